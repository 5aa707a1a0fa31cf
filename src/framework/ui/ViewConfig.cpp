/*
 * Holds the table that ties a view's opening name to its template address, driving class, layer
 * and behaviour flags. Row turns the short table entries into ViewInfo records, Value builds the
 * table once and hands out a read-only span over it, and Find searches that span by name. The
 * flags are only stored here; nothing in this code acts on them. Adding a view means adding a row
 * and raising the array size with it.
 */
#include "framework/ui/ViewConfig.h"

#include <array>

namespace Game::Framework {

namespace {

using L = ViewLayer;

// name, class, layer, mask, single, persistent
ViewInfo Row(const char* name, const char* cls, ViewLayer layer, bool mask, bool single, bool persistent) {
  // The template address comes from the class, not the name: the row for ExchangeView gets
  // Prefab/View/ShopExchangeDetailView. The layer moves from third argument to last field, because
  // ViewInfo is filled in declaration order. The three flags are all bool, so swapping two of them
  // in a row still compiles and silently changes the view's behaviour.
  return ViewInfo{name, std::string("Prefab/View/") + cls, cls, mask, single, persistent, layer};
}

}  // namespace

std::span<const ViewInfo> ViewConfig::Value() {
  // The size must equal the number of rows, now 54. An extra row fails to compile, but a size left
  // too large fills the end with default records whose name is empty. Being a function-local
  // static, the table is built on the first call, even one made during static initialisation.
  static const std::array<ViewInfo, 54> s_rows = {
      Row("LoadingView", "LoadingView", L::Top, false, false, true),
      Row("LoadingCloudView", "LoadingCloudView", L::Top, false, false, true),
      Row("ToastView", "ToastView", L::Top, false, false, true),
      Row("EffectView", "EffectView", L::Effect, false, false, true),
      Row("LoginView", "LoginView", L::Default, false, false, false),
      Row("HallView", "HallView", L::Default, false, false, false),
      Row("InfoView", "InfoView", L::Property, false, false, false),
      Row("LevelView", "LevelView", L::Default, false, true, false),
      Row("LevelStarView", "LevelStarView", L::Normal, true, false, false),
      Row("GiftView", "GiftView", L::Normal, true, false, false),
      Row("GiftRewardView", "GiftRewardView", L::Normal, true, false, false),
      Row("GiftUnlockView", "GiftUnlockView", L::Normal, true, false, false),
      Row("HallMenuView", "HallMenuView", L::LowProperty, false, true, false),
      Row("GameView", "GameView", L::Default, false, true, false),
      Row("GameEditView", "GameEditView", L::Default, false, true, false),
      Row("WinEffectView", "WinEffectView", L::Normal, false, false, false),
      Row("QuitConfirmView", "QuitConfirmView", L::LowProperty, true, false, false),
      Row("CancelPropsView", "CancelPropsView", L::LowProperty, false, false, false),
      Row("GuideSignView", "GuideSignView", L::Normal, false, false, false),
      Row("GuideView", "GuideView", L::Normal, false, false, false),
      Row("GuideLevelView", "GuideLevelView", L::Normal, false, false, false),
      Row("WinView", "WinView", L::Normal, true, false, false),
      Row("LoseView", "LoseView", L::LowProperty, true, false, false),
      Row("PassConditionView", "PassConditionView", L::Normal, false, false, false),
      Row("BuyToContinueView", "BuyToContinueView", L::LowProperty, false, false, false),
      Row("ShopView", "ShopView", L::Default, false, false, false),
      Row("ShopDiamondView", "ShopDiamondView", L::LowProperty, false, false, false),
      Row("ShopSaleView", "ShopSaleView", L::LowProperty, false, false, false),
      Row("ShopExchangeView", "ShopExchangeView", L::LowProperty, false, false, false),
      Row("ExchangeView", "ShopExchangeDetailView", L::Normal, true, false, false),
      Row("OnlineView", "OnlineView", L::Normal, true, false, false),
      Row("NoticeView", "NoticeView", L::Normal, true, false, false),
      Row("MailView", "MailView", L::Normal, true, false, false),
      Row("MailDetailView", "MailDetailView", L::Normal, true, false, false),
      Row("SettingView", "SettingView", L::Normal, true, false, false),
      Row("GMView", "GMView", L::Normal, true, false, false),
      Row("AchievementView", "AchievementView", L::Normal, true, false, false),
      Row("PetBookView", "PetBookView", L::LowProperty, false, false, false),
      Row("PetView", "PetView", L::Default, false, false, false),
      Row("RewardView", "RewardView", L::High, false, false, false),
      Row("RuleView", "RuleView", L::Normal, false, false, false),
      Row("PetClassView", "PetClassView", L::Normal, true, false, false),
      Row("PetBookDetailView", "PetBookDetailView", L::LowProperty, false, false, false),
      Row("PetBornView", "PetBornView", L::LowProperty, true, false, false),
      Row("PetBornResultView", "PetBornResultView", L::Normal, true, false, false),
      Row("PetDetailView", "PetDetailView", L::LowProperty, false, false, false),
      Row("PetEnergyView", "PetEnergyView", L::Normal, true, false, false),
      Row("PetEnergyDesView", "PetEnergyDesView", L::Normal, true, false, false),
      Row("PetFightView", "PetFightView", L::Normal, true, false, false),
      Row("BubbleSkillView", "BubbleSkillView", L::LowProperty, true, false, false),
      Row("BubbleExchangeView", "BubbleExchangeView", L::Normal, true, false, false),
      Row("StartView", "StartView", L::Normal, true, false, false),
      Row("EvaluateView", "EvaluateView", L::Normal, true, false, false),
      Row("PetChooseView", "PetChooseView", L::LowProperty, false, false, false),
  };
  // The span points into the static array, so it and the row pointers taken from it stay valid
  // until static objects are destroyed at exit.
  return s_rows;
}

// Linear search with an exact, case-sensitive match on the name column; the first match wins, so
// names should stay unique. ExchangeView finds its row, while its class name
// ShopExchangeDetailView gives null.
const ViewInfo* ViewConfig::Find(std::string_view name) {
  for (const ViewInfo& row : Value())
    if (row.name == name) return &row;
  // An unknown name is reported only by this null, so callers must check before reading the row.
  return nullptr;
}

}  // namespace Game::Framework
