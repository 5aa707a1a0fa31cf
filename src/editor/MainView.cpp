/*
 * Checks the typed level number and hands a good one to OnStartEdit; each refused input puts its
 * own message in the sign line and leaves the chooser open.
 */
#include "editor/MainView.h"

#include "editor/GameEditView.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18n.h"

namespace Game {

namespace {
template <class T>
T* Find(eng::Transform* root, const char* path) {
  // A null root, a missing node or a missing component all give null, and OnInit then leaves that
  // control unwired.
  eng::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void MainView::OnInit() {
  m_level = Find<eng::InputField>(transform(), "Content/Level");
  m_textSign = Find<eng::Text>(transform(), "Content/Sign");
  SetSign("");
  if (auto* b = Find<eng::Button>(transform(), "Content/Path"))
    b->onClick.AddListener([this] {
      if (OnPathClick) OnPathClick();
    });
  if (auto* b = Find<eng::Button>(transform(), "Content/StartEdit")) b->onClick.AddListener([this] { OnStartClick(); });
}

void MainView::SetSign(const std::string& key) {
  if (eng::Text* t = m_textSign.get()) t->SetText(key.empty() ? std::string() : Framework::I18n::GetValue(key));
}

void MainView::SetLevel(int level) {
  if (eng::InputField* f = m_level.get()) f->SetText(std::to_string(level));
}

void MainView::OnStartClick() {
  const std::string text = m_level ? m_level->text() : std::string();
  // Empty is tested first because ParseWhole would report it just like a wrong number.
  if (text.empty()) {
    SetSign("editor_sign_empty");
    return;
  }
  std::optional<int> level = GameEditView::ParseWhole(text);
  if (!level) {
    SetSign("editor_sign_nan");
    eng::Log::Warning("level chooser: \"" + text + "\" is not a whole number");
    return;
  }
  // Levels run from 1 to 300, both included.
  if (*level < 1 || *level > 300) {
    SetSign("editor_sign_range");
    return;
  }
  SetSign("");
  // Closes only if there is a callback to take the level; the callback runs before Hide.
  if (OnStartEdit) {
    OnStartEdit(*level);
    Hide();
  }
}

}  // namespace Game
