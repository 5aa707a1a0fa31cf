#pragma once
// The result dialog after a win: the score counts up, the earned stars pop in one by one,
// a badge marks a new best score, and cells list the lives given back and the resources
// paid out (none in an editor test play). Both buttons lead out of the level; the first tap locks them until Close.
#include <array>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Ease.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/SwitchLayout.h"
#include "framework/ui/UIView.h"
#include "screens/level/GameResItem.h"

namespace Game {

class WinView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/Life/Text", eng::BindingKind::Component, "Text"},
      {"Content", eng::BindingKind::Component, "SwitchLayout"},
      {"Content/BtnConfirm", eng::BindingKind::Component, "Button"},
      {"Content/Close", eng::BindingKind::Component, "Button"},
      {"Content/Score/Text", eng::BindingKind::Component, "Text"},
      {"Content/Stars/Stars0", eng::BindingKind::Component, "Image"},
      {"Content/Stars/Stars1", eng::BindingKind::Component, "Image"},
      {"Content/Stars/Stars2", eng::BindingKind::Component, "Image"},
      {"Content/NewRecord", eng::BindingKind::Component, "Image"},
      {"Content/RewardRoot", eng::BindingKind::Node},
  };
  static constexpr float kScoreStepSeconds = 0.02f;
  static constexpr float kStarSeconds = 0.4f;
  static constexpr float kStarInterval = 0.6f;
  static constexpr float kStarParticleSeconds = 0.5f;

  // One earned star: its image and the sparkle it plays once when it lands.
  class Star {
   public:
    void Init(eng::Image* image, Framework::UIView* host);
    void PlayParticle();
    void StopParticle();
    eng::Image* image() const { return m_image.get(); }
    eng::Transform* particleSystem() const { return m_particle.get(); }

   private:
    eng::Routine ParticleOnce();
    eng::Handle<eng::Image> m_image;
    eng::Handle<eng::Transform> m_particle;
    Framework::UIView* m_host = nullptr;
    eng::RoutineHandle m_particlePlayRoutine;
  };

  void Show(eng::Action<> nextCallback, eng::Action<> closeCallback);
  void Close();
  void UpdateRes();

  void OnBtnConfirm();
  void OnBtnClose();

  eng::Text* textScore() const { return m_textScore; }
  eng::Text* textLife() const { return m_TextLife; }
  eng::Button* btnConfirm() const { return m_btnConfirm; }
  eng::Button* btnClose() const { return m_btnClose; }
  eng::Image* newRecord() const { return m_tfNewRecord; }
  Framework::SwitchLayout* background() const { return m_SwitchBg; }
  const std::array<Star, 3>& stars() const { return m_stars; }
  std::vector<GameResItem>& resItems() { return m_ListGameRes; }

 protected:
  void OnInit() override;
  void OnHide() override;

 private:
  eng::Routine ScoreShow(int score);
  eng::Routine StarShow(int count, bool newRecord);
  void PopIn(eng::Image* image, eng::Ease ease, eng::Action<> landed);
  void Lock(bool locked);

  eng::Text* m_TextLife = nullptr;
  Framework::SwitchLayout* m_SwitchBg = nullptr;
  eng::Button* m_btnConfirm = nullptr;
  eng::Button* m_btnClose = nullptr;
  eng::Text* m_textScore = nullptr;
  std::array<Star, 3> m_stars;
  eng::Image* m_tfNewRecord = nullptr;
  std::vector<GameResItem> m_ListGameRes;
  eng::Action<> m_nextLevelCallback;
  eng::Action<> m_closeCallback;
  eng::RoutineHandle m_scoreShowRoutine;
  eng::RoutineHandle m_starShowRoutine;
};

}  // namespace Game
