#pragma once
// The in-level skill-bubble button: the chosen skill bubble's icon with its stock, a lock
// before the level that introduces it, "unlimited" on that level.
#include "data/player/BubbleSkillInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"

namespace Game {

class BtnSkillBubble : public Framework::TfObject {
 public:
  eng::Button* btn() const { return m_btn.get(); }
  void SetData(bool isLock, bool isUnLimit, const BubbleSkillInfo* data);
  // Animation state "StateUse" while a skill bubble is loaded, else "StateFree".
  void SetState(bool use);
  bool inUse() const { return m_inUse; }
  eng::Text* textCount() const { return m_TextCount.get(); }
  eng::GameObject* objLock() const { return m_ObjLock.get(); }
  eng::GameObject* objUnLimit() const { return m_ObjUnLimit.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Button> m_btn;
  eng::Handle<eng::Image> m_ImageSkill;
  eng::Handle<eng::Text> m_TextCount;
  eng::Handle<eng::GameObject> m_ObjLock;
  eng::Handle<eng::GameObject> m_ObjUnLimit;
  BubbleSkillInfo m_BubbleInfo;
  bool m_inUse = false;
};

}  // namespace Game
