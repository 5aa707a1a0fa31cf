#pragma once
// One header of the pet book: a pet type's icon, name and how far its species are raised;
// the open header is lit.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIToggleGroup.h"

namespace Game {

class PetClassicItem : public Framework::TfObject {
 public:
  void SetData(bool select, int type, float progress);
  eng::Button* btn() const { return m_Btn.get(); }
  eng::Text* textProgress() const { return m_TextProgress.get(); }
  Framework::UIToggle* toggleBg() const { return m_ToggleBg.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Text> m_TextProgress, m_TextClass;
  eng::Handle<Framework::UIToggle> m_ToggleBg;
  Framework::SpriteSlot m_ImageClass;
};

}  // namespace Game
