#pragma once
// One price of the skill-bubble exchange: the resource's icon and the amount asked.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/SpriteSlot.h"

namespace Game {

class CostItem : public Framework::TfObject {
 public:
  explicit CostItem(eng::Transform* node) { Init(node); }

  eng::Text* textCount() const { return m_TextCount.get(); }
  int itemId() const { return m_ItemId; }

  void SetData(int itemId, int count);
  void Show(bool shown);

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Text> m_TextCount;
  eng::Handle<eng::Image> m_ImageIcon;
  Framework::SpriteSlot m_Icon;
  int m_ItemId = 0;
};

}  // namespace Game
