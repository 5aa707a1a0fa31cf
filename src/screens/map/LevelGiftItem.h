#pragma once
// The gift box beside a level's node while the level's record holds a gift; its icon is
// the box's item icon, loaded on demand.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/pool/PoolObject.h"
#include "framework/ui/SpriteSlot.h"

namespace Game {

class LevelGiftItem : public Framework::PoolObject {
 public:
  eng::Handle<eng::Image> spriteRenderer;
  eng::Handle<eng::Button> giftButton;

  void SetId(int id);
  // Raise the marker above the tutorial's dim layer, and put it back.
  virtual void ShowToGuide();
  virtual void RevertFromGuide();
  int id() const { return m_Id; }

 protected:
  void OnInit() override;

 private:
  Framework::SpriteSlot m_Icon;
  int m_SiblingIndex = 0;  // the authored place of "Sprite" among its siblings
  int m_Id = 0;
};

}  // namespace Game
