/*
 * Declares a view whose state falls into three groups: the id of the shown pet, two coroutine
 * handles for the feed wait and the energy countdown, and the widgets the template supplies.
 * kBindings lists the template nodes the view works with, each by path, kind and, for a component,
 * its type name. Widget pointers start at null, and the progress bars and effect handlers start as
 * empty unique_ptrs, so the accessors that dereference them need those objects to have been
 * created first. Pet() turns the id into a pet and may give null, while the paint methods take a
 * reference and so need a pet already found.
 */
#pragma once
// One hatched pet and the ways to raise it: feeding up to the level cap of its quality
// step (press and hold repeats), awakening with its pieces and coins, and the energy page
// with its countdown, the instant point for Time items and the refill dialog. The view
// holds the pet's instance id and looks the pet up for every step.
#include <memory>
#include <vector>

#include "data/player/PetInfo.h"
#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/event/ResItemChangeEvent.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIToggleGroup.h"
#include "framework/ui/UIView.h"
#include "screens/hall/DotProgressBar.h"
#include "screens/hall/LevelEffectHandler.h"
#include "screens/hall/SuperDotProgressBar.h"
#include "screens/pet/AwakeEffectHandler.h"
#include "screens/pet/PetResBar.h"
#include "screens/pet/UpgradeEffectHandler.h"

namespace Game {

class PetDetailView : public Framework::UIView {
 public:
  // The language handler is static: a view destroyed while shown must not leave it behind.
  ~PetDetailView() override;

  // Both timings are in seconds and public, so code outside the view can read 0.1 and 0.5 from
  // here instead of keeping its own copies.
  static constexpr float kFeedHoldSeconds = 0.1f;
  static constexpr float kFeedSeconds = 0.5f;

  // Paths are matched as text, so renaming or moving a node in the template means changing its row
  // here and the string used to bind it. A Node row has no type name. The type name, not the
  // node's name, tells what to bind: ImageIcon under UpgradeRoot/Normal is a Button, while
  // ImageIcon under AwakeRoot is an Image.
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnDetail", eng::BindingKind::Component, "Button"},
      {"Content/CtrlPage", eng::BindingKind::Component, "UIController"},
      {"Content/ToggleGroup", eng::BindingKind::Component, "UIToggleGroup"},
      {"Content/ToggleGroup/Toggle0/Tips", eng::BindingKind::Node},
      {"Content/ToggleGroup/Toggle1/Tips", eng::BindingKind::Node},
      {"Content/ToggleGroup/Toggle2/Tips", eng::BindingKind::Node},
      {"Content/CtrlQuality", eng::BindingKind::Component, "UIController"},
      {"Content/CtrlType", eng::BindingKind::Component, "UIController"},
      {"Content/CtrlAwakeState", eng::BindingKind::Component, "UIController"},
      {"Content/ImageIcon/Image", eng::BindingKind::Component, "Image"},
      {"Content/TextName", eng::BindingKind::Component, "Text"},
      {"Content/TextLevel", eng::BindingKind::Component, "Text"},
      {"Content/Quality/Text", eng::BindingKind::Component, "Text"},
      {"Content/QualitySmall/Text", eng::BindingKind::Component, "Text"},
      {"Content/SkillInfo/Text", eng::BindingKind::Component, "Text"},
      {"Content/SkillSpeed/Text", eng::BindingKind::Component, "Text"},
      {"Content/SkillSpeed/Image", eng::BindingKind::Component, "Image"},
      {"Content/AwakeProgress", eng::BindingKind::Node},
      {"Content/EnergyProgress", eng::BindingKind::Node},
      {"Content/UpgradeRoot/TextDes", eng::BindingKind::Component, "Text"},
      {"Content/UpgradeRoot/TextLevel", eng::BindingKind::Component, "Text"},
      {"Content/UpgradeRoot/Normal", eng::BindingKind::Node},
      {"Content/UpgradeRoot/Max", eng::BindingKind::Node},
      {"Content/UpgradeRoot/Normal/BtnFeed", eng::BindingKind::Component, "Button"},
      {"Content/UpgradeRoot/Normal/ImageIcon", eng::BindingKind::Component, "Button"},
      {"Content/UpgradeRoot/Normal/Slider", eng::BindingKind::Component, "Slider"},
      {"Content/UpgradeRoot/Normal/Slider/Text", eng::BindingKind::Component, "Text"},
      {"Content/UpgradeRoot/Max/QualityMax", eng::BindingKind::Component, "Text"},
      {"Content/AwakeRoot/BtnEnergy", eng::BindingKind::Component, "Button"},
      {"Content/AwakeRoot/BtnEnergy/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/AwakeRoot/ImageIcon", eng::BindingKind::Component, "Image"},
      {"Content/AwakeRoot/Slider", eng::BindingKind::Component, "Slider"},
      {"Content/AwakeRoot/Slider/Text", eng::BindingKind::Component, "Text"},
      {"Content/AwakeRoot/AwakeProgress", eng::BindingKind::Node},
      {"Content/AwakeInfo/AwakeStep/TextLevel", eng::BindingKind::Component, "Text"},
      {"Content/AwakeInfo/AwakeStep/TextSkillNext", eng::BindingKind::Component, "Text"},
      {"Content/AwakeInfo/Normal/Text", eng::BindingKind::Component, "Text"},
      {"Content/AwakeInfo/Normal/EnergyProgress", eng::BindingKind::Node},
      {"Content/CtrlRecoveryState", eng::BindingKind::Component, "UIController"},
      {"Content/RecoveryRoot/TextEnergy", eng::BindingKind::Component, "Text"},
      {"Content/RecoveryRoot/EnergyProgress", eng::BindingKind::Node},
      {"Content/RecoveryRoot/Text", eng::BindingKind::Component, "Text"},
      {"Content/RecoveryRoot/Time", eng::BindingKind::Node},
      {"Content/RecoveryRoot/Time/TextTime", eng::BindingKind::Component, "Text"},
      {"Content/RecoveryRoot/BtnRecover", eng::BindingKind::Component, "Button"},
      {"Content/RecoveryRoot/BtnFast", eng::BindingKind::Component, "Button"},
      {"Content/RecoveryRoot/BtnFast/TextCount", eng::BindingKind::Component, "Text"},
      {"EffectContent", eng::BindingKind::Node},
  };

  void UpdateInfo();
  void UpdateEnergy();
  void OnPageChange(int index);
  // Down and up receive the pointer event while the click handler takes no argument, like the
  // listeners that the other views here add to a Button's onClick.
  void OnFeedDown(eng::PointerEventData&);
  void OnFeedUp(eng::PointerEventData&);
  void OnFeedClick();
  void OnAwakeClick();
  void OnFoodClick();
  void OnResItemChange(const Event::ResItemChangeEvent& e);
  // PetEnergyView adds a handler of this same shape to PetSystem's OnPetEnergyChange and compares
  // ids there, because the pet passed in can be another one than the pet on screen.
  void OnPetEnergyUpdate(PetInfo& pet);
  void OnFastRecoverClick();
  void OnRecoverClick();
  void OnEnergyDetailClick();

  int petId() const { return m_PetId; }
  eng::Text* textName() const { return m_TextName; }
  bool isUpgrading() const { return m_IsUpgrading; }
  Framework::UIController* ctrlAwakeState() const { return m_CtrlAwakeState; }
  Framework::UIController* ctrlRecoveryState() const { return m_CtrlRecoveryState; }
  // Dereferences the unique_ptr without a test, so it must not be called before the bar exists;
  // the same goes for awakeProgress() and awakeEffects().
  DotProgressBar& previewEnergyProgress() { return *m_PreviewEnergy; }
  SuperDotProgressBar& awakeProgress() { return *m_AwakeProgress; }
  // Reports the truth value of the handle and nothing else, so the handle has to turn empty once
  // the countdown stops. PetEnergyView gets this by assigning {} to its own handle after
  // StopCoroutine.
  bool countdownRunning() const { return static_cast<bool>(m_EnergyRecoverUpdateRoutine); }
  AwakeEffectHandler& awakeEffects() { return *m_AwakeEffect; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // The shown pet while it exists and is hatched.
  PetInfo* Pet() const;
  eng::Routine WaitStartFeed();
  void FeedStep(int need);
  void StartEnergyRecoverUpdate();
  void StopEnergyRecoverUpdate();
  eng::Routine DoEnergyRecoverUpdate();
  // Takes the pet by const reference, as PaintUpgrade and PaintAwake do: painting cannot change
  // the pet through it, and the caller has to rule out a null from Pet() first.
  void PaintCountdown(const PetInfo& pet);
  void StopFeed();
  void PaintUpgrade(const PetInfo& pet);
  void PaintAwake(const PetInfo& pet);

  // An id and not a pointer, so that a pet which goes away while the view is open shows up as null
  // from Pet() instead of leaving a dangling pointer here.
  int m_PetId = 0;
  bool m_IsUpgrading = false;
  bool m_EnableFeedProgress = false;
  bool m_EnableFeedTrigger = false;
  eng::RoutineHandle m_EnergyRecoverUpdateRoutine;
  // Kept apart from the countdown's handle so that the wait before feeding can be stopped while
  // the countdown runs on, and the other way round.
  eng::RoutineHandle m_WaitFeedRoutine;

  Framework::UIController* m_CtrlPage = nullptr;
  Framework::UIToggleGroup* m_ToggleGroup = nullptr;
  // A list, since the template has one Tips node for each of Toggle0 to Toggle2; keeping them in
  // that order lets a tab's index pick its own node.
  std::vector<eng::Transform*> m_TabTips;
  Framework::UIController* m_CtrlQuality = nullptr;
  Framework::UIController* m_CtrlType = nullptr;
  Framework::UIController* m_CtrlAwakeState = nullptr;
  Framework::UIController* m_CtrlRecoveryState = nullptr;
  eng::Text *m_TextName = nullptr, *m_TextLevel = nullptr, *m_TextQuality = nullptr, *m_TextQualitySmall = nullptr;
  eng::Text *m_TextSkill = nullptr, *m_TextSkillSpeed = nullptr;
  eng::Text *m_TextUpgradeDes = nullptr, *m_TextUpgradeLevel = nullptr, *m_TextFood = nullptr,
            *m_TextQualityMax = nullptr;
  eng::Transform *m_UpgradeNormal = nullptr, *m_UpgradeMax = nullptr;
  eng::Slider* m_FeedSlider = nullptr;
  eng::Text *m_TextAwakeCoin = nullptr, *m_TextPieces = nullptr, *m_TextNeedLevel = nullptr, *m_TextSkillNext = nullptr;
  eng::Text* m_TextPreviewEnergy = nullptr;
  eng::Slider* m_PieceSlider = nullptr;
  eng::Text *m_TextEnergy = nullptr, *m_TextRecovery = nullptr, *m_TextTime = nullptr, *m_TextFastCost = nullptr;
  // The two buttons are held as Transform although kBindings lists them as Button, so these
  // members reach the node itself and not its click event.
  eng::Transform *m_Time = nullptr, *m_BtnRecover = nullptr, *m_BtnFast = nullptr;
  Framework::SpriteSlot m_ImageIcon, m_ImageSkill, m_ImagePiece;
  // Two bars for the two AwakeProgress nodes in kBindings; the three DotProgressBars below
  // likewise match the three EnergyProgress nodes. All five are null until created.
  std::unique_ptr<SuperDotProgressBar> m_AwakeProgress, m_AwakeProgressPage;
  std::unique_ptr<DotProgressBar> m_EnergyProgress, m_PreviewEnergy, m_RecoveryEnergy;
  std::unique_ptr<UpgradeEffectHandler> m_UpgradeEffect;
  std::unique_ptr<AwakeEffectHandler> m_AwakeEffect;
  std::unique_ptr<LevelEffectHandler> m_LevelEffect;
  // Held by value, so it lives exactly as long as the view. Members are destroyed from last to
  // first after the destructor body, so this one goes before the effect handlers and the bars.
  PetResBar m_ResBar;
};

}  // namespace Game
