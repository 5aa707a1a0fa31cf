#pragma once
// One cell of the reward overlay: the item's icon and "x count".
#include "data/player/RewardInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolObject.h"
#include "framework/ui/SpriteSlot.h"

namespace Game {

class RewardItem : public Framework::PoolObject {
 public:
  void SetData(const RewardInfo& reward) { SetData(reward.id, reward.count); }
  // An id missing from the item table shows the count without an icon.
  void SetData(int id, int count);
  eng::Image* imageIcon() const { return m_ImageIcon.get(); }
  eng::Text* textCount() const { return m_TextCount.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Image> m_ImageIcon;
  eng::Handle<eng::Text> m_TextCount;
  Framework::SpriteSlot m_Icon;
};

}  // namespace Game
