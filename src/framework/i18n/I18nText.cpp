/*
 * Writes the text for id to the text widget, which is looked up again on each call until one is
 * found.
 */
#include "framework/i18n/I18nText.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18n.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(I18nText);

eng::Text* I18nText::Text() {
  if (!mText) mText = GetComponent<eng::Text>();
  return mText.get();
}

void I18nText::SetId(const std::string& newId) {
  id = newId;
  // Virtual, so a derived element refreshes in its own way.
  I18nUpdate();
}

void I18nText::I18nUpdate() {
  if (id.empty()) return;
  if (auto* text = Text()) text->SetText(I18n::GetValue(id));
}

}  // namespace Game::Framework
