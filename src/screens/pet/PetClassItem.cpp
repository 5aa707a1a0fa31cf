/*
 * Paints one class row from the class value and marks it when its own list position equals the
 * selected one.
 */
#include "screens/pet/PetClassItem.h"

#include "data/player/PetData.h"
#include "engine/ui/Image.h"
#include "framework/i18n/I18n.h"
#include "screens/pet/PetNodes.h"

namespace Game {

// The widgets are looked up once per row; SetData tests the name label for null before using it.
void PetClassItem::OnBind() {
  m_Btn = PetNodes::Handle<eng::Button>(transform(), "");
  m_TextName = PetNodes::Handle<eng::Text>(transform(), "Text");
  m_ObjSelect = PetNodes::Node(transform(), "Select");
  m_ImageClass.Bind(PetNodes::Find<eng::Image>(transform(), "Image"));
}

void PetClassItem::SetData(int selectIndex, int petClass) {
  if (auto* t = m_TextName.get()) t->SetText(Framework::I18n::GetValue(PetData::GetViewClassName(petClass)));
  m_ImageClass.Load(PetData::GetViewClassIcon(petClass));
  PetNodes::Show(m_ObjSelect, index() == selectIndex);
}

}  // namespace Game
