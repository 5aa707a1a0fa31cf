#include "framework/i18n/I18nImage.h"

#include "engine/core/GameObject.h"
#include "framework/i18n/I18n.h"

namespace Game::Framework {

II18nImageWidget* I18nImage::Image() {
  if (!mImage) mImage = GetComponent<II18nImageWidget>();
  return mImage;
}

void I18nImage::I18nUpdate() {
  if (id.empty()) return;
  if (auto* image = Image()) {
    image->SetI18nSprite(I18n::GetSprite(id));
    image->SetNativeSize();
  }
}

}  // namespace Game::Framework
