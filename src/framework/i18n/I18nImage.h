#pragma once
// Shows the loaded table's image named by id, at its native size.
#include "framework/i18n/BaseI18nComponent.h"
#include "framework/i18n/II18nImageWidget.h"

namespace Game::Framework {

class I18nImage : public BaseI18nComponent {
  ENG_COMPONENT(I18nImage)

 public:
  II18nImageWidget* Image();
  void I18nUpdate() override;
  void OnCloned(const eng::CloneMap&) override { mImage = nullptr; }

 private:
  II18nImageWidget* mImage = nullptr;
};

}  // namespace Game::Framework
