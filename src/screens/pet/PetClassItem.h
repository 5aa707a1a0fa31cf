#pragma once
// One class of the class filter dialog: icon, name and the mark of the chosen class.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class PetClassItem : public Framework::UIListElement {
 public:
  void SetData(int selectIndex, int petClass);
  eng::Button* btn() const { return m_Btn.get(); }
  eng::Transform* objSelect() const { return m_ObjSelect.get(); }
  eng::Text* textName() const { return m_TextName.get(); }

 protected:
  void OnBind() override;

 private:
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Text> m_TextName;
  eng::Handle<eng::Transform> m_ObjSelect;
  Framework::SpriteSlot m_ImageClass;
};

}  // namespace Game
