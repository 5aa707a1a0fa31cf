#pragma once
// Shows the loaded table's text for its key on the text widget of its object.
#include "framework/i18n/BaseI18nComponent.h"
#include "framework/i18n/II18nTextWidget.h"

namespace Game::Framework {

class I18nText : public BaseI18nComponent {
  ENG_COMPONENT(I18nText)

 public:
  // The text widget on this object, found on first use.
  II18nTextWidget* Text();
  // An empty id leaves the text as it is.
  void SetId(const std::string& newId);
  void I18nUpdate() override;
  void OnCloned(const eng::CloneMap&) override { mText = nullptr; }

 private:
  II18nTextWidget* mText = nullptr;
};

}  // namespace Game::Framework
