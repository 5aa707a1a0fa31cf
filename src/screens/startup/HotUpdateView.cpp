/*
 * Connects the update panel's prefab nodes to the widget handles and forwards button taps to the
 * presenter. OnInit looks up each part by path and starts with the buttons hidden. SetText
 * translates a text where it can, then leaves the display to HotUpdateViewWidgets.
 */
#include "screens/startup/HotUpdateView.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18n.h"

namespace Game {

namespace {
// A null root, a missing node or a missing component each end in an empty handle instead of a
// failed lookup.
template <class T>
eng::Handle<T> Find(eng::Transform* root, const char* path) {
  eng::Transform* t = root ? root->Find(path) : nullptr;
  return eng::Handle<T>(t ? t->gameObject().GetComponent<T>() : nullptr);
}
}  // namespace

void HotUpdateView::OnInit() {
  eng::Transform* root = transform();
  struct Entry {
    Widget widget;
    const char* path;
    void (HotUpdateView::*click)();
    const char* name;
  };
  // One row per button: its widget key, node path, handler and the handler's name for the
  // listener. A new button needs a row here.
  const Entry entries[] = {
      {Widget::btnCheck, "BtnGroup/BtnCheck", &HotUpdateView::OnCheck, "OnCheck"},
      {Widget::btnRetry, "BtnGroup/BtnRetry", &HotUpdateView::OnRetry, "OnRetry"},
      {Widget::btnUpdate, "BtnGroup/BtnUpdate", &HotUpdateView::OnUpdate, "OnUpdate"},
      {Widget::btnDownload, "BtnGroup/BtnDownload", &HotUpdateView::OnDownload, "OnDownload"},
      {Widget::btnRestart, "BtnGroup/BtnRestart", &HotUpdateView::OnRestart, "OnRestart"},
  };
  for (const Entry& e : entries) {
    auto button = Find<eng::Button>(root, e.path);
    // A button absent from the prefab is skipped and gets no entry in buttons.
    if (!button) continue;
    button->onClick.AddListener(eng::Action<>::Bind(this, e.click, e.name));
    button->gameObject().SetActive(false);
    buttons[e.widget] = eng::Handle<eng::GameObject>(&button->gameObject());
  }
  info = Find<eng::Text>(root, "TextInfo");
  labelByte = Find<eng::Text>(root, "ByteProgress/Text");
  labelFile = Find<eng::Text>(root, "FileProgress/Text");
  byteProgress = Find<eng::Slider>(root, "ByteProgress");
  fileProgress = Find<eng::Slider>(root, "FileProgress");
}

// The text itself is the lookup key. An empty text, a missing language table or an unknown key
// falls back to the text as given, so ready-made strings pass through unchanged.
void HotUpdateView::SetText(Widget widget, const std::string& text) {
  const auto& table = Framework::I18n::Current();
  const std::string* localised = table && !text.empty() ? table->GetValue(text) : nullptr;
  HotUpdateViewWidgets::SetText(widget, localised ? *localised : text);
}

}  // namespace Game
