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
  static void DescribeFields(eng::FieldList<I18nBitmapFontText>& f) {
    f.Inherit<BaseI18nComponent>();
    f.Add("m_fontName", &I18nBitmapFontText::m_fontName);
  }
};

}  // namespace Game::Framework
