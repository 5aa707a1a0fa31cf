/*
 * Starts sprite loads through the custom loader if one is set, else through ResManager. The
 * callback carries the ticket of its request and writes to the image if that ticket is still
 * current.
 */
#include "framework/ui/SpriteSlot.h"

#include "engine/render/Sprite.h"
#include "framework/core/ResManager.h"

namespace Game::Framework {

namespace {
SpriteSlot::Loader& CustomLoader() {
  static SpriteSlot::Loader s_loader;
  return s_loader;
}
}  // namespace

void SpriteSlot::SetLoader(Loader loader) { CustomLoader() = std::move(loader); }

void SpriteSlot::Bind(eng::Image* image) {
  m_Image = eng::Handle<eng::Image>(image);
  // Without this, a load begun earlier could still land on the previously bound image.
  Cancel();
}

void SpriteSlot::Load(const std::string& address, bool hideUntilLoaded) {
  int ticket = ++*m_generation;
  // Weak, so an answer arriving after the slot is destroyed finds no counter and is dropped.
  std::weak_ptr<int> generation = m_generation;
  eng::Handle<eng::Image> image = m_Image;
  if (hideUntilLoaded)
    if (eng::Image* target = image.get()) target->SetEnabled(false);
  Done done = [generation, ticket, image](std::shared_ptr<eng::Sprite> sprite) {
    auto current = generation.lock();
    if (!current || *current != ticket || !sprite) return;
    if (eng::Image* target = image.get()) {
      target->SetSprite(std::move(sprite));
      target->SetEnabled(true);
    }
  };
  if (const Loader& custom = CustomLoader()) {
    custom(address, std::move(done));
    return;
  }
  ResManager::instance()->LoadAsync<eng::Sprite>(address, std::move(done));
}

}  // namespace Game::Framework
