#pragma once
// The update panel's widgets behind IHotUpdateView: the panel fills the handles from its
// template, and a widget that is missing (or gone) is skipped.
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/core/IHotUpdateView.h"

namespace eng {
class Text;
class Slider;
}  // namespace eng

namespace Game::Framework {

class HotUpdateViewWidgets : public IHotUpdateView {
 public:
  eng::Handle<eng::Text> info, labelFile, labelByte;
  eng::Handle<eng::Slider> byteProgress, fileProgress;
  std::map<Widget, eng::Handle<eng::GameObject>> buttons;  // btnCheck ... btnRestart

  void SetShown(Widget widget, bool shown) override;
  void SetText(Widget widget, const std::string& text) override;
  void SetValue(Widget widget, float value) override;

 private:
  eng::GameObject* ObjectOf(Widget widget) const;
  eng::Text* TextOf(Widget widget) const;
  eng::Slider* SliderOf(Widget widget) const;
};

}  // namespace Game::Framework
