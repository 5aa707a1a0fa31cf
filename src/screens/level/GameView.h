/*
 * Declares a screen that level play drives through plain setters. The node pointers are null until
 * OnInit binds them from the prefab paths in kBindings, and they point into the view's node tree
 * without owning it. Goal display depends on order: SetPassType chooses m_passIcon, and only then
 * can LevelProcessCountChange pulse it.
 */
#pragma once
// The in-level screen around the board: the head-up panel (level, score with its star bar,
// goal counter and icon) and the child views "MenuView" (pause, skill bubble, pet, collected
// resources, line-up) and "MaskView" (the click catcher while input is locked). Level play
// drives it; it keeps no game state.
#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/Tab.h"
#include "framework/ui/UIView.h"

namespace Game {

class MaskView;
class MenuView;

class GameView : public Framework::UIView {
 public:
  // A star marker on the score bar: its two-state Tab, lit or unlit.
  class StarItem : public Framework::TfObject {
   public:
    void SetActive(bool lit);
    // False also when the marker has no Tab.
    bool lit() const;

   protected:
    void OnInit() override;

   private:
    eng::Handle<Framework::Tab> m_tab;
  };

  // Seconds a particle node stays active before PlayParticleForOnce switches it off.
  static constexpr float kEffectSeconds = 0.8f;
  // OnInit looks nodes up by these same path strings, so a path renamed here must be renamed there
  // and in the prefab too.
  static constexpr eng::Binding kBindings[] = {
      {"Content/DragonFlyEndPosition", eng::BindingKind::Node},
      {"Content/StarFlyEndPosition", eng::BindingKind::Node},
      {"InfoView", eng::BindingKind::Node},
      {"InfoView/Bg", eng::BindingKind::Node},
      {"InfoView/ScoreProcess", eng::BindingKind::Node},
      {"InfoView/LevelProcess", eng::BindingKind::Node},
      {"InfoView/LevelProcess/Count", eng::BindingKind::Component, "Text"},
      {"InfoView/LevelProcess/AllCount", eng::BindingKind::Component, "Text"},
      {"InfoView/LevelProcess/LevelRoot/Level", eng::BindingKind::Component, "Text"},
      {"InfoView/ScoreProcess/Score", eng::BindingKind::Component, "Text"},
      {"InfoView/ScoreProcess/StarProcess/Process", eng::BindingKind::Component, "Slider"},
      {"InfoView/ScoreProcess/StarProcess/Star0", eng::BindingKind::Component, "Tab"},
      {"InfoView/ScoreProcess/StarProcess/Star1", eng::BindingKind::Component, "Tab"},
      {"InfoView/ScoreProcess/StarProcess/Star2", eng::BindingKind::Component, "Tab"},
      {"InfoView/LevelProcess/ImageDragon", eng::BindingKind::Node},
      {"InfoView/LevelProcess/ImageClear", eng::BindingKind::Node},
      {"InfoView/LevelProcess/ImageBoss", eng::BindingKind::Node},
      {"InfoView/LevelProcess/Particle", eng::BindingKind::Node},
      {"InfoView/ScoreProcess/StarProcess/StarParticle", eng::BindingKind::Node},
      {"MenuView", eng::BindingKind::ChildView, "MenuView"},
      {"MaskView", eng::BindingKind::ChildView, "MaskView"},
  };

  GameView();
  ~GameView() override;

  // GameView only binds the two fly-end nodes; it moves nothing to them itself.
  eng::Transform* dragonFlyEndRoot = nullptr;
  eng::Transform* starFlyEndRoot = nullptr;
  eng::Transform* m_infoView = nullptr;
  eng::RectTransform* m_scoreProcess = nullptr;
  eng::RectTransform* m_dragonProcess = nullptr;
  eng::Text* m_textLevelProcessCount = nullptr;
  eng::Text* m_textAllLevelProcessCount = nullptr;
  eng::Text* m_TextLevel = nullptr;
  eng::Text* m_textScore = nullptr;
  eng::Slider* m_imgStarProcess = nullptr;
  eng::RectTransform* m_starProcessRect = nullptr;
  // Index i belongs to node "Star" + i and is lit when i is below the star count.
  std::array<StarItem, 3> m_stars;
  eng::Transform* m_dragonIcon = nullptr;
  eng::Transform* m_clearIcon = nullptr;
  eng::Transform* m_bossIcon = nullptr;
  // One of the three icons above, or null before the first SetPassType.
  eng::Transform* m_passIcon = nullptr;
  eng::Transform* m_dragonParticle = nullptr;
  eng::Transform* m_starParticle = nullptr;

  MenuView* menuView();
  MaskView* maskView();

  void SetPassType(int passType);
  // Sets score, bar and stars at once without the star effect, which only SetStarCount plays.
  void SetScore(int score, float starProcess, int starCount);
  // Leaves the stars as they are.
  void SetScore(int score, float starProcess);
  void SetStarProcessPosition(float star1Process, float star2Process);
  void SetStarCount(int starCount);
  void LevelProcessCountChange(int passType, int count);
  void SetAllLevelProcessCount(int count);
  // Writes the same text as LevelProcessCountChange, but with no pulse or particle.
  void SetSaveLevelProcessCount(int count);
  // The index must be 0 to 2; at() throws beyond that.
  eng::Transform* GetStarPosition(int index) { return m_stars.at(index).transform(); }
  void ShowInfo();
  void HideInfo();
  void DoShowInfo();
  void PlayParticleForOnce(eng::Transform* effect);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void SlideInPanels();
  // The sign of dx picks the side the panel comes from: negative left, positive right. Its size
  // counts panel widths.
  static void SlideIn(eng::RectTransform* panel, float dx);

  // Kept so that the next count change can end a pulse still running.
  eng::TweenPtr m_passPulse;
};

}  // namespace Game
