/*
 * Sets the font named by m_fontName and then the text for id, leaving both alone while id is
 * empty.
 */
#include "framework/i18n/I18nBitmapFontText.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18n.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(I18nBitmapFontText);

void I18nBitmapFontText::I18nUpdate() {
  if (id.empty()) return;
  if (auto* text = Text()) {
    text->SetFont(I18n::GetFont(m_fontName));
    text->SetText(I18n::GetValue(id));
  }
}

}  // namespace Game::Framework
