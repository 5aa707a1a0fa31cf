/*
 * Turns a JSON text and the font and sprite lists into three maps, and answers lookups from those
 * maps alone. The loader only stores the text, so lookups find nothing until Init has run.
 */
#include "framework/i18n/I18nLanguage.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"

namespace Game::Framework {

bool I18nLanguage::Init(std::string* error) {
  // Emptied first, so a second Init keeps nothing of the earlier content.
  mValueDict.clear();
  mFontDict.clear();
  mSpriteDict.clear();
  if (m_textAsset) {
    // With false as the third argument bad text gives a discarded value instead of an exception.
    auto json = nlohmann::json::parse(*m_textAsset, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      if (error) *error = json.is_discarded() ? "the table is not JSON" : "the table is not a JSON object";
      return false;
    }
    // A string is stored without its quotes; the number 5 becomes the text "5".
    for (auto& [key, value] : json.items())
      mValueDict[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  for (const auto& [name, font] : m_fonts) mFontDict[name] = font;
  for (const auto& sprite : m_sprites)
    if (sprite) mSpriteDict[sprite->name] = sprite;
  return true;
}

const std::string* I18nLanguage::GetValue(const std::string& key) const {
  auto it = mValueDict.find(key);
  return it == mValueDict.end() ? nullptr : &it->second;
}

std::string I18nLanguage::GetFont(const std::string& name) const {
  auto it = mFontDict.find(name);
  return it == mFontDict.end() ? std::string() : it->second;
}

std::shared_ptr<eng::Sprite> I18nLanguage::GetSprite(const std::string& name) const {
  auto it = mSpriteDict.find(name);
  return it == mSpriteDict.end() ? nullptr : it->second;
}

void I18nLanguage::RegisterLoader() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::AssetCatalogue::RegisterLoader<I18nLanguage>({".json"}, [](const eng::AssetFile& f) {
    auto table = std::make_shared<I18nLanguage>();
    std::string_view b = f.bytes;
    // Drops a UTF-8 byte order mark, which the JSON text must not carry along.
    if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
    table->m_textAsset = std::make_shared<std::string>(b);
    return table;
  });
}

}  // namespace Game::Framework
