#pragma once
// The egg dialog: the countdown to the hatch, speed-ups for diamonds or a rewarded advert,
// and the hatch for coins once the time is up. The hatch changes the egg, the coins, the
// bag and the counters in one step, so a crash keeps either the egg or its result.
#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIView.h"
#include "screens/pet/PetResBar.h"

namespace Game {

struct PetInfo;

class PetBornView : public Framework::UIView {
 public:
  static constexpr int kBornCost = 200;
  static constexpr int kSpeedUpDiamondInterval = 30;  // minutes bought per diamond
  static constexpr int kSpeedUpAdMinutes = 60;

  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnAd", eng::BindingKind::Component, "Button"},
      {"Content/BtnSpeedUp", eng::BindingKind::Component, "Button"},
      {"Content/BtnSpeedUp/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/BtnBorn", eng::BindingKind::Component, "Button"},
      {"Content/BtnBorn/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/BtnBorn/Icon", eng::BindingKind::Component, "Image"},
      {"Content/CtrlState", eng::BindingKind::Component, "UIController"},
      {"Content/Icon", eng::BindingKind::Component, "Image"},
      {"Content/IconDiamond", eng::BindingKind::Component, "Image"},
      {"Content/ImageRandom", eng::BindingKind::Node},
      {"Content/TextTime", eng::BindingKind::Component, "Text"},
  };

  void UpdateInfo();
  void OnAdClick();
  void OnAdCallback(bool reward);
  void OnSpeedUpClick();
  void OnBornClick();

  int eggId() const { return m_PetId; }
  Framework::UIController* ctrlState() const { return m_CtrlState; }
  eng::Text* textDiamond() const { return m_TextDiamond; }
  eng::Text* textTime() const { return m_TextTime; }
  eng::Text* textCost() const { return m_TextCost; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // The dialog's egg while it is still an egg; null once it hatched or was removed.
  PetInfo* Egg() const;
  eng::Routine DoUpdateTime();
  void StopUpdateTime();
  void PaintTime(const PetInfo& egg);

  int m_PetId = 0;
  eng::RoutineHandle m_UpdateTimeRoutine;
  eng::Text* m_TextDiamond = nullptr;
  eng::Text* m_TextCost = nullptr;
  eng::Text* m_TextTime = nullptr;
  Framework::UIController* m_CtrlState = nullptr;
  eng::Transform* m_ImageRandom = nullptr;
  eng::Image* m_ImageSkillNode = nullptr;
  Framework::SpriteSlot m_ImageCost, m_ImageIcon, m_ImageSkill;
  PetResBar m_ResBar;
};

}  // namespace Game
