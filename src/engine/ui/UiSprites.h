#pragma once
// Sprites and textures of UI templates by address. Generated shapes come under "Builtin/":
//   Builtin/White, Builtin/RoundRect, Builtin/RoundRectSmall, Builtin/Pill, Builtin/Circle,
//   Builtin/Glossy (a rounded button face lighter at the top), Builtin/Frame (outline only),
//   Builtin/Check, Builtin/Arrow.
// Rounded shapes carry 9-slice borders so sliced images keep their corners at any size.
// Anything else loads from the content roots (.png, .jpg), unless a loader is installed (the
// asset catalogue plugs in there).
#include <functional>
#include <memory>
#include <string_view>

namespace eng {

class Sprite;
class Texture;

class UiSprites {
 public:
  using Loader = std::function<std::shared_ptr<Sprite>(std::string_view address)>;

  static std::shared_ptr<Sprite> Load(std::string_view address);
  static std::shared_ptr<Texture> LoadTexture(std::string_view address);
  static void SetLoader(Loader loader);
  static void ClearCache();

  // A white rounded rectangle of the given size and corner radius; gloss > 0 brightens the
  // top half (multiplied by the image colour, it reads as a lit button).
  static std::shared_ptr<Sprite> RoundedRect(int width, int height, int radius, float gloss = 0, int outline = 0);
};

}  // namespace eng
