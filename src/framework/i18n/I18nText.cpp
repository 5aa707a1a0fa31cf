#include "framework/i18n/I18nText.h"

#include "engine/core/GameObject.h"
#include "framework/i18n/I18n.h"

namespace Game::Framework {

II18nTextWidget* I18nText::Text() {
  if (!mText) mText = GetComponent<II18nTextWidget>();
  return mText;
}

void I18nText::SetId(const std::string& newId) {
  id = newId;
  I18nUpdate();
}

void I18nText::I18nUpdate() {
  if (id.empty()) return;
  if (auto* text = Text()) text->SetI18nText(I18n::GetValue(id));
}

}  // namespace Game::Framework
