/*
 * Wraps the config tables so that a missing row becomes a logged error and a null. The single
 * lookups pass through Checked, while TypedPet and Complete build on them to test a whole pet
 * before a caller uses it.
 */
#include "screens/pet/PetRows.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game {

namespace {

// The tables pointer is dereferenced untested, so the config must be loaded before any lookup
// here.
const cfg::Tables& Tables() { return *Framework::ConfigDataManager::Instance().tables; }

template <class Row>
const Row* Checked(const Row* row, const char* table, int key) {
  if (!row) eng::Log::Error(eng::Format("{0} has no row {1}", table, key));
  return row;
}

}  // namespace

const cfg::PetConfigItem* PetRows::Pet(int id) {
  return Checked(Tables().PetConfig().GetOrDefault(id), "PetConfig", id);
}

const cfg::PetLevelConfigItem* PetRows::Level(int level) {
  return Checked(Tables().PetLevelConfig().GetOrDefault(level), "PetLevelConfig", level);
}

const cfg::PetQualityLevelConfigItem* PetRows::Quality(int qualityLevel) {
  return Checked(Tables().PetQualityLevelConfig().GetOrDefault(qualityLevel), "PetQualityLevelConfig", qualityLevel);
}

const cfg::PetQualityLevelConfigItem* PetRows::NextQuality(int qualityLevel) {
  // Relies on quality steps having consecutive ids: step 4 looks for row 5, and a gap would read
  // as the last step.
  return Tables().PetQualityLevelConfig().GetOrDefault(qualityLevel + 1);
}

const cfg::PetSkillConfigItem* PetRows::Skill(int id) {
  return Checked(Tables().PetSkillConfig().GetOrDefault(id), "PetSkillConfig", id);
}

const cfg::ItemConfigItem* PetRows::Item(int id) {
  return Checked(Tables().ItemConfig().GetOrDefault(id), "ItemConfig", id);
}

const cfg::PetConfigItem* PetRows::TypedPet(int id) {
  const cfg::PetConfigItem* row = Pet(id);
  // A null row was already logged by Pet, so only a bad type is reported here; type 6, for
  // instance, is logged and refused.
  if (row && (row->Type() < 1 || row->Type() > kTypeCount)) {
    eng::Log::Error(eng::Format("pet {0} has type {1}, outside 1 to {2}", id, row->Type(), kTypeCount));
    return nullptr;
  }
  return row;
}

bool PetRows::Complete(const PetInfo& pet) {
  const cfg::PetConfigItem* row = TypedPet(pet.baseId);
  // The skill id comes from the species row, so that row is tested first. Evaluation stops at the
  // first missing row, which gives one error per call.
  return row && Level(pet.level) && Quality(pet.qualityLevel) && Skill(row->Skill());
}

}  // namespace Game
