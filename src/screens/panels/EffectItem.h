/*
 * Holds the image of a pooled icon and the sprite slot that loads into it; EffectView borrows
 * items and gives them back on arrival.
 */
#pragma once
// One flying icon.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/pool/PoolObject.h"
#include "framework/ui/SpriteSlot.h"

namespace Game {

class EffectItem : public Framework::PoolObject {
 public:
  eng::Image* imageIcon() const { return m_ImageIcon.get(); }
  Framework::SpriteSlot& icon() { return m_Icon; }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Image> m_ImageIcon;
  Framework::SpriteSlot m_Icon;
};

}  // namespace Game
