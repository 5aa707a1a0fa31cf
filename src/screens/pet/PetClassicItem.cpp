/*
 * Paints one pet book header, with the text colour and the background toggle both following the
 * selected flag.
 */
#include "screens/pet/PetClassicItem.h"

#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "screens/pet/PetNodes.h"

namespace Game {

void PetClassicItem::OnInit() {
  eng::Transform* root = transform();
  m_Btn = PetNodes::Handle<eng::Button>(root, "");
  m_TextProgress = PetNodes::Handle<eng::Text>(root, "TextProgress");
  m_TextClass = PetNodes::Handle<eng::Text>(root, "TextClass");
  m_ToggleBg = PetNodes::Handle<Framework::UIToggle>(root, "Bg");
  m_ImageClass.Bind(PetNodes::Find<eng::Image>(root, "IconClass"));
}

void PetClassicItem::SetData(bool select, int type, float progress) {
  m_ImageClass.Load(PetData::GetPetClassIcon(type));
  // White text for the open header, black for the others.
  eng::Color color = select ? eng::Color{1, 1, 1, 1} : eng::Color{0, 0, 0, 1};
  if (auto* t = m_TextClass.get()) {
    t->SetText(PetData::GetPetClassName(type));
    t->SetColor(color);
  }
  if (auto* t = m_TextProgress.get()) {
    // Progress is a fraction, scaled to a percentage with one decimal: 0.256 shows as 25.6%.
    t->SetText(eng::Format("{0:0.0}%", progress * 100));
    t->SetColor(color);
  }
  if (auto* toggle = m_ToggleBg.get()) toggle->SetActive(select);
}

}  // namespace Game
