#pragma once
// The hall's online-reward button: a red-dot button with a time badge and its own
// animator. The hall places it, writes the badge and plays "Active" and "None".
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "screens/hall/TipsBtn.h"

namespace Game {

class OnlineBtn : public TipsBtn {
 public:
  eng::Transform* transTime() const { return m_TransTime.get(); }
  eng::Text* textTime() const { return m_TextTime.get(); }
  eng::Animator* animator() const { return m_Animator.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Transform> m_TransTime;
  eng::Handle<eng::Text> m_TextTime;
  eng::Handle<eng::Animator> m_Animator;
};

}  // namespace Game
