#pragma once
// What a localised text element needs of the text widget on its object: its text and
// font. Text widgets implement it; the element finds it on its own object.
#include <string>

namespace Game::Framework {

class II18nTextWidget {
 public:
  virtual ~II18nTextWidget() = default;
  virtual void SetI18nText(const std::string& text) = 0;
  // Font file address; empty: the widget's default font.
  virtual void SetI18nFont(const std::string& /*font*/) {}
};

}  // namespace Game::Framework
