#pragma once
// One entry button of the shop tab, bound to the button on its own node.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/core/MonoAdapterObject.h"

namespace Game {

class ShopItem : public Framework::MonoAdapterObject {
 public:
  eng::Button* btn() const { return m_Btn.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Button> m_Btn;
};

}  // namespace Game
