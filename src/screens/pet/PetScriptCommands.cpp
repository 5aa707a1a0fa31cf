// Scenario commands that set up and check pets the way play would leave them:
//   clock-forward MINUTES         the game clock runs MINUTES ahead from now on
//   set-res ID COUNT              a resource set to exactly COUNT
//   pet-egg ITEM COUNT            COUNT eggs of the egg item
//   pet-add PET [LEVEL [STEP]]    a hatched pet of the species at a level and quality step
//   pet-pieces PET COUNT          the species' pieces in the bag set to COUNT
//   pet-expect count N            pets and eggs owned
//   pet-expect eggs N             eggs owned
//   pet-expect level PET N        level of the first pet of the species
//   pet-expect step PET N         quality step of the first pet of the species
//   pet-expect energy PET N       energy of the first pet of the species
//   pet-expect pieces PET N       pieces of the species in the bag
//   pet-expect fight N            fight slots holding a pet
#include <chrono>
#include <cstdlib>
#include <string>

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/GoodsData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/script/ScriptDriver.h"

namespace Game {

namespace {

using eng::ScriptDriver;
using Line = ScriptDriver::Line;

int Arg(const Line& line, size_t i) { return i < line.args.size() ? std::atoi(line.args[i].c_str()) : 0; }

std::string ClockForward(const Line& line, ScriptDriver&) {
  static double s_minutes = 0;
  if (line.args.size() != 1) return "expected: clock-forward MINUTES";
  s_minutes += std::strtod(line.args[0].c_str(), nullptr);
  eng::DateTime::SetClock(nullptr);
  eng::DateTime base = eng::DateTime::Now().Add(eng::TimeSpan::FromMinutes(s_minutes));
  auto start = std::chrono::steady_clock::now();
  eng::DateTime::SetClock([base, start] {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    return eng::DateTime(base.Ticks() + us * 10);
  });
  return {};
}

std::string SetRes(const Line& line, ScriptDriver&) {
  if (line.args.size() != 2) return "expected: set-res ID COUNT";
  UserData* user = UserData::instance();
  int id = Arg(line, 0), want = Arg(line, 1), have = user->GetRes(id);
  if (want > have) user->addRes(id, want - have, false, {});
  if (want < have) user->subRes(id, have - want, false, {});
  return {};
}

std::string PetEgg(const Line& line, ScriptDriver&) {
  if (line.args.size() != 2) return "expected: pet-egg ITEM COUNT";
  PetData::instance()->AddEge(Arg(line, 0), Arg(line, 1));
  return {};
}

std::string PetAdd(const Line& line, ScriptDriver&) {
  if (line.args.empty()) return "expected: pet-add PET [LEVEL [STEP]]";
  const auto& tables = *Framework::ConfigDataManager::Instance().tables;
  if (!tables.PetConfig().GetOrDefault(Arg(line, 0))) return "no pet row " + line.args[0];
  PetInfo* pet = PetData::instance()->AddPet(Arg(line, 0));
  if (line.args.size() > 1) pet->level = Arg(line, 1);
  if (line.args.size() > 2) {
    const auto* step = tables.PetQualityLevelConfig().GetOrDefault(Arg(line, 2));
    if (!step) return "no quality step " + line.args[2];
    pet->qualityLevel = step->Id();
    pet->quality = step->Quality();
    pet->energy = step->Energy();
  }
  PetData::instance()->Save();
  PetData::instance()->OnPetListChange.Invoke();
  return {};
}

std::string PetPieces(const Line& line, ScriptDriver&) {
  if (line.args.size() != 2) return "expected: pet-pieces PET COUNT";
  GoodsData::instance()->setGoods(Arg(line, 0), Arg(line, 1));
  GoodsData::instance()->save();
  return {};
}

std::string Expect(const std::string& what, int want, int got) {
  return want == got ? std::string() : eng::Format("{0}: expected {1}, found {2}", what, want, got);
}

std::string PetExpect(const Line& line, ScriptDriver&) {
  if (line.args.size() < 2) return "expected: pet-expect count|eggs|level|step|energy|pieces|fight ...";
  PetData* data = PetData::instance();
  const std::string& kind = line.args[0];
  if (kind == "count") return Expect("pets and eggs", Arg(line, 1), static_cast<int>(data->GetPetList().size()));
  if (kind == "eggs") return Expect("eggs", Arg(line, 1), static_cast<int>(data->GetPetList(1).size()));
  if (kind == "fight") return Expect("fight slots", Arg(line, 1), data->GetFightCount());
  if (line.args.size() < 3) return "expected: pet-expect " + kind + " PET N";
  if (kind == "pieces") {
    GoodsItemInfo* goods = GoodsData::instance()->getGoods(Arg(line, 1));
    return Expect("pieces of " + line.args[1], Arg(line, 2), goods ? goods->count : 0);
  }
  const PetInfo* pet = data->GetPet(Arg(line, 1));
  if (!pet) return "no pet " + line.args[1];
  if (kind == "level") return Expect("level of " + line.args[1], Arg(line, 2), pet->level);
  if (kind == "step") return Expect("quality step of " + line.args[1], Arg(line, 2), pet->qualityLevel);
  if (kind == "energy") return Expect("energy of " + line.args[1], Arg(line, 2), pet->energy);
  return "unknown pet-expect " + kind;
}

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("clock-forward", ClockForward);
  ScriptDriver::Register("set-res", SetRes);
  ScriptDriver::Register("pet-egg", PetEgg);
  ScriptDriver::Register("pet-add", PetAdd);
  ScriptDriver::Register("pet-pieces", PetPieces);
  ScriptDriver::Register("pet-expect", PetExpect);
  return true;
}();

}  // namespace

}  // namespace Game
