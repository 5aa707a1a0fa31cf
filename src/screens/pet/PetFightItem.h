#pragma once
// One small slot of the line-up bar: its type icon and, when it holds a pet, the pet's
// picture, level, energy and quality frame.
#include "data/player/PetInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/adapter/PointerEnterExitAdapter.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"

namespace Game {

class PetFightItem : public Framework::TfObject {
 public:
  void SetClass(int index);
  // Null shows the empty face.
  void SetData(const PetInfo* pet);
  void EnableMouseEvent(bool enable);
  void SetSelect(bool) {}

  eng::Button* btn() const { return m_Btn.get(); }
  int petId() const { return m_PetId; }
  eng::Transform* empty() const { return m_Empty.get(); }
  eng::Transform* normal() const { return m_Normal.get(); }

 protected:
  void OnInit() override;

 private:
  int m_PetId = 0;
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Transform> m_Empty, m_Normal;
  eng::Handle<eng::Text> m_TextLevel, m_TextEnergy;
  eng::Handle<Framework::UIController> m_CtrlQuality;
  eng::Handle<Framework::PointerEnterExitAdapter> mouseEventAdapter;
  Framework::SpriteSlot m_ImageClass, m_Image;
};

}  // namespace Game
