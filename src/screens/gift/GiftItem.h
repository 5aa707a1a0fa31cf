#pragma once
// One gift box on the gift dialog: its name and icon.
#include "data/config/ItemConfigItem.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/SpriteSlot.h"

namespace Game {

class GiftItem : public Framework::TfObject {
 public:
  void SetData(const cfg::ItemConfigItem& itemCfg);
  // The icon's node: what flies to the gift button when the box is stored.
  eng::Transform* GetImage() const;
  eng::Text* textName() const { return m_TextName.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Text> m_TextName;
  eng::Handle<eng::Image> m_ImageIcon;
  Framework::SpriteSlot m_Icon;
};

}  // namespace Game
