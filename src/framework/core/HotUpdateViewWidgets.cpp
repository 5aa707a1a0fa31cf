/*
 * Finds the object behind a widget id and applies a shown state, text or value to it, doing
 * nothing when the id has no such object.
 */
#include "framework/core/HotUpdateViewWidgets.h"

#include "engine/ui/RectTransform.h"  // Slider.h needs it complete
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game::Framework {

eng::Text* HotUpdateViewWidgets::TextOf(Widget w) const {
  switch (w) {
    case Widget::info: return info.get();
    case Widget::labelFile: return labelFile.get();
    case Widget::labelByte: return labelByte.get();
    default: return nullptr;
  }
}

eng::Slider* HotUpdateViewWidgets::SliderOf(Widget w) const {
  switch (w) {
    case Widget::byteProgress: return byteProgress.get();
    case Widget::fileProgress: return fileProgress.get();
    default: return nullptr;
  }
}

// Each lookup gives null for ids outside its kind, so the search falls through from texts to
// sliders to the button map.
eng::GameObject* HotUpdateViewWidgets::ObjectOf(Widget w) const {
  if (auto* t = TextOf(w)) return &t->gameObject();
  if (auto* s = SliderOf(w)) return &s->gameObject();
  auto it = buttons.find(w);
  return it == buttons.end() ? nullptr : it->second.get();
}

void HotUpdateViewWidgets::SetShown(Widget w, bool shown) {
  if (auto* go = ObjectOf(w)) go->SetActive(shown);
}

void HotUpdateViewWidgets::SetText(Widget w, const std::string& text) {
  if (auto* t = TextOf(w)) t->SetText(text);
}

void HotUpdateViewWidgets::SetValue(Widget w, float value) {
  // Setting without notifying keeps progress reports from firing the slider's change listeners as
  // a drag would.
  if (auto* s = SliderOf(w)) s->SetValueWithoutNotify(value);
}

}  // namespace Game::Framework
