/*
 * Applies the test panel's input to the player's data. Each of the three action buttons reads its
 * fields through Read and ReadInt and returns without effect on values outside its range. Items
 * and pets must also be in their config tables before anything is written. The pet button then
 * brings the achievement and red dots up to date and saves.
 */
#include "screens/panels/GMView.h"

#include <charconv>
#include <limits>

#include "data/config/AchievementType.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/RedDotType.h"
#include "data/player/AchievementData.h"
#include "data/player/GoodsData.h"
#include "data/player/LevelData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/system/AchievementSystem.h"
#include "data/system/RedDotSystem.h"
#include "data/system/ToastSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(GMView);
ENG_REGISTER_VIEW_BINDINGS(GMView, "Prefab/View/GMView", GMView::kBindings);

void GMView::OnInit() {
  m_InputLevel = eng::Handle<eng::InputField>(Bind<eng::InputField>("Content/InputLevel"));
  m_InputId = eng::Handle<eng::InputField>(Bind<eng::InputField>("Content/InputId"));
  m_InputCount = eng::Handle<eng::InputField>(Bind<eng::InputField>("Content/InputCount"));
  m_InputPetId = eng::Handle<eng::InputField>(Bind<eng::InputField>("Content/InputPetId"));
  m_InputPetCount = eng::Handle<eng::InputField>(Bind<eng::InputField>("Content/InputPetCount"));
  Bind<eng::Button>("Content/BtnLevel")->onClick.AddListener(ENG_METHOD(this, OnLevelClick));
  Bind<eng::Button>("Content/BtnRes")->onClick.AddListener(ENG_METHOD(this, OnResClick));
  Bind<eng::Button>("Content/BtnPet")->onClick.AddListener(ENG_METHOD(this, OnPetClick));
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
}

void GMView::OnShow() { Framework::UITween::ScaleIn(this); }

// from_chars takes no leading space or plus sign and reports overflow in ec, while comparing end
// with the end of the text rejects trailing characters. So "12" gives 12 and "-5" gives -5, but
// "12a", " 12" and "3000000000" give none. Sign and range are left to the callers.
std::optional<int> GMView::ReadInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int GMView::SaturatingAdd(int value, int add) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Compares by subtraction because the sum itself could overflow, which is undefined for int.
  // With value 2147483600 and add 100, kMax - add is 2147483547, so the result is kMax.
  if (add > 0 && value > kMax - add) return kMax;
  return value + add;
}

std::optional<int> GMView::Read(const eng::Handle<eng::InputField>& field) const {
  // An empty handle reads as none, just like unreadable text, so the callers need one check for
  // both.
  return field ? ReadInt(field->text()) : std::nullopt;
}

void GMView::OnLevelClick() {
  auto level = Read(m_InputLevel);
  if (!level || *level < 1 || *level > kMaxLevel) return;
  LevelData::instance()->currentLevel = *level;
}

void GMView::OnResClick() {
  auto id = Read(m_InputId), count = Read(m_InputCount);
  if (!id || !count || *id <= 0 || *count <= 0) return;
  // Only what the item table knows can be granted; the stored totals never wrap.
  if (!Framework::ConfigDataManager::Instance().tables->ItemConfig().GetOrDefault(*id)) return;
  UserData* user = UserData::instance();
  // Grants only the part that still fits. Holding 2147483640 and asking for 100 gives an add of 7;
  // at the maximum the add is 0 and the next line returns.
  int add = SaturatingAdd(user->GetRes(*id), *count) - user->GetRes(*id);
  if (add <= 0) return;
  user->addRes(*id, add, true, eng::Vector3{0, 0, 0});
}

void GMView::OnPetClick() {
  auto id = Read(m_InputPetId), count = Read(m_InputPetCount);
  if (!id || !count || *id <= 0 || *count <= 0) return;
  if (!Framework::ConfigDataManager::Instance().tables->PetConfig().GetOrDefault(*id)) {
    if (ToastSystem::HasInstance()) ToastSystem::instance()->Show("不存在");
    return;
  }
  PetData* pets = PetData::instance();
  GoodsData* goods = GoodsData::instance();
  // A pet is owned once, and further copies are stored as goods under the same id. A count of 3
  // gives three goods if the pet is owned, or the pet and two goods if it is new.
  if (pets->HasPet(*id)) {
    goods->addGoods(*id, *count, Enum::GoodsType::Normal);
    goods->save();
  } else {
    pets->AddPet(*id);
    if (*count > 1) {
      goods->addGoods(*id, *count - 1, Enum::GoodsType::Normal);
      goods->save();
    }
    // Reached only for a pet that was not owned before, since extra copies do not go through
    // AddPet. It runs ahead of the red dot checks below.
    if (AchievementInfo* info = AchievementData::instance()->getAchievementByType(Enum::AchievementType::PetCount))
      AchievementSystem::instance()->UpdatePetCount(info);
  }
  RedDotSystem::instance()->CheckChange(cfg::RedDotType::Achievement);
  RedDotSystem::instance()->CheckChange(cfg::RedDotType::Pet);
  pets->Save();
}

}  // namespace Game
