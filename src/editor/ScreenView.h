#pragma once
// The editor's window-size chooser: a drop-down of the presets and a confirm button.
#include <functional>

#include "engine/core/Object.h"
#include "framework/ui/UIChildView.h"

namespace eng {
class Dropdown;
}

namespace Game {

class ScreenView : public Framework::UIChildView {
 public:
  std::function<void(int)> OnScreenChoose;
  eng::Dropdown* dropDown() const { return m_dropDown.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Dropdown> m_dropDown;
};

}  // namespace Game
