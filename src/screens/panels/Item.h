#pragma once
// A reward cell of a recycling list: the item's icon and its count as a plain number.
#include "data/player/RewardInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class Item : public Framework::UIListElement {
 public:
  // An id missing from the item table shows the count without an icon.
  void SetData(const RewardInfo& reward);
  eng::Text* textCount() const { return m_TextCount.get(); }
  eng::Image* imageIcon() const { return m_ImageIcon.get(); }

 protected:
  void OnBind() override;

 private:
  eng::Handle<eng::Text> m_TextCount;
  eng::Handle<eng::Image> m_ImageIcon;
  Framework::SpriteSlot m_Icon;
};

}  // namespace Game
