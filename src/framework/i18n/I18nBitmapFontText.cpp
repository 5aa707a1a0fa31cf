#include "framework/i18n/I18nBitmapFontText.h"

#include "framework/i18n/I18n.h"

namespace Game::Framework {

void I18nBitmapFontText::I18nUpdate() {
  if (id.empty()) return;
  if (auto* text = Text()) {
    text->SetI18nFont(I18n::GetFont(m_fontName));
    text->SetI18nText(I18n::GetValue(id));
  }
}

}  // namespace Game::Framework
