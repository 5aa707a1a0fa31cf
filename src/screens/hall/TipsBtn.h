#pragma once
// A button with a red-dot marker child "Tips": the owner wires the button's taps and hands
// the marker to the red-dot system, which shows it exactly while its dot is on.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/pool/TfObject.h"

namespace Game {

class TipsBtn : public Framework::TfObject {
 public:
  eng::Transform* tips() const { return m_Tips.get(); }
  eng::Button* btn() const { return m_Btn.get(); }

 protected:
  // Subclasses call this first.
  void OnInit() override;

 private:
  eng::Handle<eng::Transform> m_Tips;
  eng::Handle<eng::Button> m_Btn;
};

}  // namespace Game
