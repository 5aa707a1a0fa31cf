/*
 * Loads a list of sprites from template addresses and, on Apply, hands the image the one at the
 * controller's index or the default. An unset controller or image leaves the picture as it is.
 */
#include "framework/ui/UIControllerImageItem.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldParse.h"
#include "framework/ui/UIController.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIControllerImageItem);

void UIControllerImageItem::DescribeFields(eng::FieldList<UIControllerImageItem>& f) {
  f.Add("controller", &UIControllerImageItem::controller);
  f.Add("image", &UIControllerImageItem::image);
  f.Add("spriteDefault", &UIControllerImageItem::spriteDefault);
  f.Custom("sprites", [](UIControllerImageItem& item, std::string_view s, eng::FieldContext&, std::string& err) {
    item.sprites.clear();
    for (auto& address : eng::FieldParse::SplitList(s, ';')) {
      auto sprite = eng::LoadSpriteAsset(address);
      // One missing address fails the whole field; skipping it would shift the later sprites to
      // the wrong states.
      if (!sprite) {
        err = "no sprite at address '" + address + "'";
        return false;
      }
      item.sprites.push_back(std::move(sprite));
    }
    return true;
  });
}

void UIControllerImageItem::Apply() {
  UIController* c = controller.get();
  eng::Image* img = image.get();
  if (!c || !img) return;
  // A negative state shows the default, as a state past the list does.
  bool inList = c->index >= 0 && c->index < static_cast<int>(sprites.size());
  // With two sprites, index 1 takes the second, while 2 and -1 take spriteDefault.
  img->SetSprite(inList ? sprites[static_cast<size_t>(c->index)] : spriteDefault);
}

}  // namespace Game::Framework
