#pragma once
// One button of the hall's bottom tab bar: its red dot "Root/Tips" and the four states of
// its animator ("MenuBtnStateShow" and "MenuBtnStateHide" settle a tab at once,
// "MenuBtnShow" and "MenuBtnHide" play the change).
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/pool/TfObject.h"

namespace Game {

class MenuItem : public Framework::TfObject {
 public:
  eng::Button* btn() const { return m_Btn.get(); }
  eng::Transform* tips() const { return m_Tips.get(); }
  eng::Animator* animator() const { return m_Animator.get(); }

  void SetShowState() { Play("MenuBtnStateShow"); }
  void SetHideState() { Play("MenuBtnStateHide"); }
  void Show() { Play("MenuBtnShow"); }
  void Hide() { Play("MenuBtnHide"); }

 protected:
  void OnInit() override;

 private:
  void Play(const char* state) {
    if (eng::Animator* a = m_Animator.get()) a->Play(state);
  }

  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Transform> m_Tips;
  eng::Handle<eng::Animator> m_Animator;
};

}  // namespace Game
