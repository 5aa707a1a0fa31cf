#pragma once
// Shows the loaded table's image named by id, at its native size.
#include "engine/core/Object.h"
#include "framework/i18n/BaseI18nComponent.h"

namespace eng {
class Image;
}

namespace Game::Framework {

class I18nImage : public BaseI18nComponent {
  ENG_COMPONENT(I18nImage)

 public:
  eng::Image* Image();
  void I18nUpdate() override;
  static void DescribeFields(eng::FieldList<I18nImage>& f) { f.Inherit<BaseI18nComponent>(); }
  void OnCloned(const eng::CloneMap&) override { mImage = {}; }

 private:
  eng::Handle<eng::Image> mImage;
};

}  // namespace Game::Framework
