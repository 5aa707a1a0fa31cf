#pragma once
// A localised text that also takes its font from the table.
#include <string>

#include "framework/i18n/I18nText.h"

namespace Game::Framework {

class I18nBitmapFontText : public I18nText {
  ENG_COMPONENT(I18nBitmapFontText)

 public:
  std::string m_fontName;
  void I18nUpdate() override;
};

}  // namespace Game::Framework
