/*
 * Paints one small line-up slot: SetClass sets its type icon from the slot number, and SetData
 * switches between the empty and the filled face and fills in the pet. OnInit has to run first, as
 * it collects the nodes both of them paint and attaches the pointer enter and exit adapter that
 * EnableMouseEvent switches.
 */
#include "screens/pet/PetFightItem.h"

#include <string>

#include "data/player/PetData.h"
#include "engine/ui/Image.h"
#include "screens/pet/PetNodes.h"
#include "screens/pet/PetRows.h"

namespace Game {

void PetFightItem::OnInit() {
  eng::Transform* root = transform();
  m_Btn = PetNodes::Handle<eng::Button>(root, "");
  m_Empty = PetNodes::Node(root, "Empty");
  m_Normal = PetNodes::Node(root, "Normal");
  m_TextLevel = PetNodes::Handle<eng::Text>(root, "Normal/TextLevel");
  m_TextEnergy = PetNodes::Handle<eng::Text>(root, "Normal/TextEnergy");
  m_CtrlQuality = PetNodes::Handle<Framework::UIController>(root, "Normal/CtrlQuality");
  m_ImageClass.Bind(PetNodes::Find<eng::Image>(root, "ImageClass"));
  m_Image.Bind(PetNodes::Find<eng::Image>(root, "Normal/Image"));
  if (gameObject())
    mouseEventAdapter = eng::Handle<Framework::PointerEnterExitAdapter>(
        gameObject()->GetOrAddComponent<Framework::PointerEnterExitAdapter>());
}

// Slot 0 shows the icon of class 1, as classes count from 1.
void PetFightItem::SetClass(int index) { m_ImageClass.Load(PetData::GetPetClassIcon(index + 1)); }

void PetFightItem::SetData(const PetInfo* pet) {
  const cfg::PetConfigItem* row = pet ? PetRows::Pet(pet->baseId) : nullptr;
  // The id stays 0 when the pet has no config row, so petId() agrees with the face shown.
  m_PetId = row ? pet->id : 0;
  PetNodes::Show(m_Empty, !row);
  PetNodes::Show(m_Normal, row != nullptr);
  if (!row) return;
  if (auto* t = m_TextEnergy.get()) t->SetText(std::to_string(pet->energy));
  if (auto* t = m_TextLevel.get()) t->SetText(std::to_string(pet->level));
  if (auto* c = m_CtrlQuality.get()) c->SetIndex(pet->quality);
  m_Image.Load(row->SmallIcon());
}

void PetFightItem::EnableMouseEvent(bool enable) {
  if (auto* a = mouseEventAdapter.get()) a->SetEnabled(enable);
}

}  // namespace Game
