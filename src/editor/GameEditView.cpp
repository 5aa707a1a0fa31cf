/*
 * Wires the toolbar in OnInit and passes input on: a button click runs its std::function member,
 * and a number field's text goes through ParseWhole before its callback gets the value. In the
 * other direction the setters write to the bound widgets. The level and the state key are also
 * remembered, because OnLanguageUpdate has to write both texts again in the new language; OnShow
 * registers that handler and OnHide removes it.
 */
#include "editor/GameEditView.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIToggleGroup.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(GameEditView);
ENG_REGISTER_VIEW_BINDINGS(GameEditView, "Prefab/View/GameEditView", GameEditView::kBindings);

std::optional<int> GameEditView::ParseWhole(const std::string& text) {
  std::string_view s = text;
  // std::from_chars refuses a leading plus sign, so it is taken off first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Leftover characters or overflow count as no number: "12a" stops before the a, and
  // "99999999999" doesn't fit an int.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

void GameEditView::OnInit() {
  auto button = [this](const char* path, std::function<void()> GameEditView::*callback) {
    // Captures the member pointer, not the function behind it, so a callback set or replaced after
    // OnInit still takes effect.
    Bind<eng::Button>(path)->onClick.AddListener([this, callback] {
      if (this->*callback) (this->*callback)();
    });
  };
  button("Menu/Play", &GameEditView::OnPlayClick);
  button("Menu/Save", &GameEditView::OnSaveClick);
  button("Menu/Quit", &GameEditView::OnQuitClick);
  button("Menu/Path", &GameEditView::OnPathClick);
  button("Menu/AddOne", &GameEditView::OnAddOneClick);
  button("Menu/AddTen", &GameEditView::OnAddTenClick);
  button("Menu/DelOne", &GameEditView::OnDelOneClick);
  button("Menu/DelTen", &GameEditView::OnDelTenClick);
  button("Menu/Screen", &GameEditView::OnScreenClick);
  m_textLevel = Bind<eng::Text>("Menu/LevelInfo");
  m_emitCount = Bind<eng::InputField>("Menu/EmitInfo");
  m_star1 = Bind<eng::InputField>("Menu/Star1Info");
  m_star2 = Bind<eng::InputField>("Menu/Star2Info");
  m_star3 = Bind<eng::InputField>("Menu/Star3Info");
  Field(m_emitCount.get(), &GameEditView::OnEmitCountChange);
  Field(m_star1.get(), &GameEditView::OnStar1Change);
  Field(m_star2.get(), &GameEditView::OnStar2Change);
  Field(m_star3.get(), &GameEditView::OnStar3Change);
  m_textState = Bind<eng::Text>("State/StateInfo");
  m_tabGroup = Bind<Framework::UIToggleGroup>("Menu/ModeTabGroup");
  m_tabGroup->OnValueChange.AddListener([this](int index) { OnTabChange(index); });
}

void GameEditView::Field(eng::InputField* field, std::function<void(int)> GameEditView::*callback) {
  field->onValueChanged.AddListener([this, callback](const std::string& text) {
    std::optional<int> value = ParseWhole(text);
    // Text that is no whole number raises no callback, so while a field is empty or half typed the
    // receiver hears nothing.
    if (value && this->*callback) (this->*callback)(*value);
  });
}

void GameEditView::OnTabChange(int index) {
  if (OnPassTypeChange) OnPassTypeChange(index);
}

// Covers a view destroyed while still shown, which would otherwise leave a handler pointing at a
// dead object.
GameEditView::~GameEditView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate)); }

void GameEditView::OnShow() { Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, OnLanguageUpdate)); }

void GameEditView::OnHide() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate)); }

void GameEditView::OnLanguageUpdate() {
  SetLevel(m_level);
  SetState(m_stateKey);
}

void GameEditView::SetLevel(int level) {
  m_level = level;
  if (eng::Text* t = m_textLevel.get()) t->SetText(eng::Format(Framework::I18n::GetValue("editor_level"), level));
}

void GameEditView::SetEmitCount(int count) {
  if (eng::InputField* f = m_emitCount.get()) f->SetText(std::to_string(count));
}

void GameEditView::SetStar(int star1, int star2, int star3) {
  if (eng::InputField* f = m_star1.get()) f->SetText(std::to_string(star1));
  if (eng::InputField* f = m_star2.get()) f->SetText(std::to_string(star2));
  if (eng::InputField* f = m_star3.get()) f->SetText(std::to_string(star3));
}

void GameEditView::SetPassType(int passType) {
  if (Framework::UIToggleGroup* g = m_tabGroup.get()) g->SetToggleActive(passType);
}

int GameEditView::passType() const {
  Framework::UIToggleGroup* g = m_tabGroup.get();
  // Without the toggle group the pass type reads as 0.
  return g ? g->GetActiveToggleIndex() : 0;
}

void GameEditView::SetState(const std::string& key) {
  m_stateKey = key;
  if (eng::Text* t = m_textState.get()) t->SetText(key.empty() ? std::string() : Framework::I18n::GetValue(key));
}

}  // namespace Game
