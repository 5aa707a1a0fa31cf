/*
 * Compile-time strings equal to the name column of ViewConfig's rows, which is the key
 * ViewConfig::Find compares, and not to the class column. The constants stand in the same order as
 * the rows, which makes the two lists easy to compare. Nothing ties them together at compile time:
 * a constant without a row still compiles, and Find returns null for it. A new view therefore
 * needs both a constant and a row.
 */
#pragma once
// The view names, one constant per view class, so callers never spell them by hand.
// TaskView has no registry row.

namespace Game::Framework {

// These are plain character pointers, so == between two of them compares addresses, not text;
// compare through std::string or std::string_view, as ViewConfig::Find does. Static constexpr
// members are implicitly inline, so many sources can include this header without a separate
// definition.
struct ViewConst {
  static constexpr const char* LoadingView = "LoadingView";
  static constexpr const char* LoadingCloudView = "LoadingCloudView";
  static constexpr const char* ToastView = "ToastView";
  static constexpr const char* EffectView = "EffectView";
  static constexpr const char* LoginView = "LoginView";
  static constexpr const char* HallView = "HallView";
  static constexpr const char* InfoView = "InfoView";
  static constexpr const char* LevelView = "LevelView";
  static constexpr const char* LevelStarView = "LevelStarView";
  static constexpr const char* GiftView = "GiftView";
  static constexpr const char* GiftRewardView = "GiftRewardView";
  static constexpr const char* GiftUnlockView = "GiftUnlockView";
  static constexpr const char* HallMenuView = "HallMenuView";
  static constexpr const char* GameView = "GameView";
  static constexpr const char* GameEditView = "GameEditView";
  static constexpr const char* WinEffectView = "WinEffectView";
  static constexpr const char* QuitConfirmView = "QuitConfirmView";
  static constexpr const char* CancelPropsView = "CancelPropsView";
  static constexpr const char* GuideSignView = "GuideSignView";
  static constexpr const char* GuideView = "GuideView";
  static constexpr const char* GuideLevelView = "GuideLevelView";
  static constexpr const char* WinView = "WinView";
  static constexpr const char* LoseView = "LoseView";
  static constexpr const char* PassConditionView = "PassConditionView";
  static constexpr const char* BuyToContinueView = "BuyToContinueView";
  static constexpr const char* ShopView = "ShopView";
  static constexpr const char* ShopDiamondView = "ShopDiamondView";
  static constexpr const char* ShopSaleView = "ShopSaleView";
  static constexpr const char* ShopExchangeView = "ShopExchangeView";
  // Here the constant and its text differ: the constant carries the class name, the text the
  // registry name. Find("ExchangeView") reaches the row whose class is ShopExchangeDetailView, so
  // changing the text to match the constant would break that lookup.
  static constexpr const char* ShopExchangeDetailView = "ExchangeView";
  static constexpr const char* OnlineView = "OnlineView";
  static constexpr const char* NoticeView = "NoticeView";
  static constexpr const char* MailView = "MailView";
  static constexpr const char* MailDetailView = "MailDetailView";
  static constexpr const char* SettingView = "SettingView";
  static constexpr const char* GMView = "GMView";
  static constexpr const char* AchievementView = "AchievementView";
  static constexpr const char* PetBookView = "PetBookView";
  static constexpr const char* PetView = "PetView";
  static constexpr const char* RewardView = "RewardView";
  static constexpr const char* RuleView = "RuleView";
  static constexpr const char* PetClassView = "PetClassView";
  static constexpr const char* PetBookDetailView = "PetBookDetailView";
  static constexpr const char* PetBornView = "PetBornView";
  static constexpr const char* PetBornResultView = "PetBornResultView";
  static constexpr const char* PetDetailView = "PetDetailView";
  static constexpr const char* PetEnergyView = "PetEnergyView";
  static constexpr const char* PetEnergyDesView = "PetEnergyDesView";
  static constexpr const char* PetFightView = "PetFightView";
  static constexpr const char* BubbleSkillView = "BubbleSkillView";
  static constexpr const char* BubbleExchangeView = "BubbleExchangeView";
  static constexpr const char* StartView = "StartView";
  static constexpr const char* EvaluateView = "EvaluateView";
  static constexpr const char* PetChooseView = "PetChooseView";
  // ViewConfig::Find returns null for this name, so code that looks it up must handle a missing
  // row.
  static constexpr const char* TaskView = "TaskView";
};

}  // namespace Game::Framework
