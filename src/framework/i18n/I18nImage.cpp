/*
 * Gives the object's image widget, kept after the first find, the sprite for id on each refresh.
 */
#include "framework/i18n/I18nImage.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "framework/i18n/I18n.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(I18nImage);

eng::Image* I18nImage::Image() {
  if (!mImage) mImage = GetComponent<eng::Image>();
  return mImage.get();
}

void I18nImage::I18nUpdate() {
  if (id.empty()) return;
  if (auto* image = Image()) {
    image->SetSprite(I18n::GetSprite(id));
    // After SetSprite, because the size comes from the sprite just set.
    image->SetNativeSize();
  }
}

}  // namespace Game::Framework
