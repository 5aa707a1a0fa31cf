/*
 * Loads sprites into images and dims or brightens the pet line-up. BindFightIcons builds the icon
 * list once, and ShowFightLineUp takes that list whenever the line-up has to be shown.
 */
#include "screens/level/LevelIcons.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "data/player/PetData.h"
#include "framework/core/ResManager.h"

namespace Game::LevelIcons {

void Load(eng::Image* image, const std::string& address) {
  if (!image || address.empty()) return;
  // The callback holds a handle, not the raw pointer, because the image may be destroyed before
  // the sprite arrives.
  eng::Handle<eng::Image> target(image);
  Framework::ResManager::instance()->LoadAsync<eng::Sprite>(address, [target](std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* img = target.get(); img && sprite) img->SetSprite(std::move(sprite));
  });
}

void SetAlpha(eng::Image* image, float alpha) {
  if (!image) return;
  eng::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

std::vector<eng::Handle<eng::Image>> BindFightIcons(eng::Transform* list) {
  std::vector<eng::Handle<eng::Image>> icons;
  if (!list) return icons;
  for (int i = 0; i < list->childCount(); ++i) {
    auto* icon = list->GetChild(i)->gameObject().GetComponent<eng::Image>();
    Load(icon, PetData::GetPetClassIcon(i + 1));
    SetAlpha(icon, 0.5f);
    // Added even when the child has no Image, so that list index and fight slot stay aligned.
    icons.emplace_back(icon);
  }
  return icons;
}

void ShowFightLineUp(const std::vector<eng::Handle<eng::Image>>& icons) {
  const auto& fight = PetData::instance()->GetPetFightList();
  // A fight list of {7, 0} with three icons gives 1, 0.5 and 0.5; the size test covers the third.
  for (size_t i = 0; i < icons.size(); ++i) SetAlpha(icons[i].get(), i < fight.size() && fight[i] > 0 ? 1.0f : 0.5f);
}

}  // namespace Game::LevelIcons
