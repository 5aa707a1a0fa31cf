/*
 * Finds the sign text and the two buttons once in OnInit; Show then fills the text and stores the
 * callbacks, and OnOk or OnCancel uses them up.
 */
#include "editor/ConfirmView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18n.h"

namespace Game {

void ConfirmView::OnInit() {
  if (eng::Transform* t = transform()->Find("Content/Sign")) m_textSign = t->gameObject().GetComponent<eng::Text>();
  if (eng::Transform* t = transform()->Find("Content/Ok"))
    if (auto* b = t->gameObject().GetComponent<eng::Button>()) b->onClick.AddListener([this] { OnOk(); });
  if (eng::Transform* t = transform()->Find("Content/Cancel"))
    if (auto* b = t->gameObject().GetComponent<eng::Button>()) b->onClick.AddListener([this] { OnCancel(); });
}

void ConfirmView::Show(const std::string& sign, std::function<void()> okCallback,
                       std::function<void()> cancelCallback) {
  UIChildView::Show();
  if (eng::Text* t = m_textSign.get()) t->SetText(Framework::I18n::GetValue(sign));
  m_okCallback = std::move(okCallback);
  m_cancelCallback = std::move(cancelCallback);
}

void ConfirmView::OnOk() {
  // The callback is moved to a local, the members are cleared and the dialog is hidden before the
  // call, so a callback that calls Show again keeps its new callbacks and its open dialog. An
  // empty callback just closes.
  std::function<void()> callback = std::move(m_okCallback);
  m_okCallback = nullptr;
  m_cancelCallback = nullptr;
  Hide();
  if (callback) callback();
}

void ConfirmView::OnCancel() {
  std::function<void()> callback = std::move(m_cancelCallback);
  m_okCallback = nullptr;
  m_cancelCallback = nullptr;
  Hide();
  if (callback) callback();
}

}  // namespace Game
