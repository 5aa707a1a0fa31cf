#pragma once
// One language table: a JSON object of key -> text (a non-string value is taken as its
// JSON text), plus the language's fonts and images by name. The catalogue loads a table
// from a ".json" file; fonts (font file addresses) and images are added by whoever builds
// the table in code.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/i18n/SystemLanguage.h"

namespace eng {
class Sprite;
}

namespace Game::Framework {

class I18nLanguage {
 public:
  SystemLanguage m_language = SystemLanguage::ChineseSimplified;
  std::shared_ptr<std::string> m_textAsset;
  std::vector<std::pair<std::string, std::string>> m_fonts;  // name, font file address
  std::vector<std::shared_ptr<eng::Sprite>> m_sprites;       // by their names

  SystemLanguage language() const { return m_language; }
  const std::shared_ptr<std::string>& textAsset() const { return m_textAsset; }

  // Fills the maps. False (error says why) when the text is not a JSON object; the maps
  // are then left empty.
  bool Init(std::string* error = nullptr);

  // Null when missing.
  const std::string* GetValue(const std::string& key) const;
  // Empty when missing.
  std::string GetFont(const std::string& name) const;
  std::shared_ptr<eng::Sprite> GetSprite(const std::string& name) const;
  size_t size() const { return mValueDict.size(); }

  // Lets the catalogue load tables (".json"); once per process.
  static void RegisterLoader();

 private:
  std::map<std::string, std::string> mValueDict;
  std::map<std::string, std::string> mFontDict;
  std::map<std::string, std::shared_ptr<eng::Sprite>> mSpriteDict;
};

}  // namespace Game::Framework
