/*
 * Connects the dialog's text and buttons at init; Show then sets the text and replaces any
 * callback still waiting.
 */
#include "screens/panels/ItemConfirmView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Game {

void ItemConfirmView::OnInit() {
  m_textContent = eng::Handle<eng::Text>(Bind<eng::Text>("Text"));
  Bind<eng::Button>("Confirm")->onClick.AddListener(ENG_METHOD(this, OnClickConfirm));
  Bind<eng::Button>("Cancel")->onClick.AddListener(ENG_METHOD(this, OnClickCancel));
}

void ItemConfirmView::Show(const std::string& content, eng::Action<> confirmCallback) {
  if (eng::Text* t = m_textContent.get()) t->SetText(content);
  m_confirmCallback = std::move(confirmCallback);
}

void ItemConfirmView::OnClickCancel() {
  Hide();
  // Without a registry row the view manager does not know the dialog: close its node.
  if (eng::GameObject* g = sceneObject()) g->SetActive(false);
}

void ItemConfirmView::OnClickConfirm() {
  // Moved out and cleared before the call, so a second press does nothing, and a callback that
  // calls Show again does not lose the new callback it stores.
  eng::Action<> callback = std::move(m_confirmCallback);
  m_confirmCallback = nullptr;
  if (callback) callback();
}

}  // namespace Game
