#pragma once
// A red-dot button with a label "Text" and an animator on its own object, both driven by
// the owner.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "screens/hall/TipsBtn.h"

namespace Game {

class TextTipsBtn : public TipsBtn {
 public:
  eng::Text* text() const { return m_Text.get(); }
  eng::Animator* anim() const { return m_Anim.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Text> m_Text;
  eng::Handle<eng::Animator> m_Anim;
};

}  // namespace Game
