/*
 * Chooses a language, loads its table asynchronously and refreshes the live UI elements. Awake
 * builds the map from language to address out of the parsed field, takes the stored or device
 * language and starts the first load; SetCurrentLanguage starts later ones and stores the choice.
 * An arriving table becomes s_Current, which the static getters read, and then the elements and
 * the onLanguageUpdate listeners are called. s_LoadSerial numbers the loads, so only the newest
 * may install its table.
 */
#include "framework/i18n/I18n.h"

#include <SDL.h>

#include <charconv>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/ResManager.h"
#include "framework/i18n/BaseI18nComponent.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(I18n);

// Splits at ';' and then at the first ':' of each item. With both ids in range, "3:a;;5:c:d" gives
// 3 with "a" and 5 with "c:d", the empty item being skipped. One bad item empties the whole list.
bool I18n::ParseLanguageInfos(std::string_view text, std::vector<LanguageInfo>& out, std::string& error) {
  out.clear();
  while (!text.empty()) {
    size_t end = text.find(';');
    std::string_view item = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (item.empty()) continue;
    size_t colon = item.find(':');
    int id = -1;
    if (colon != std::string_view::npos) {
      auto [p, ec] = std::from_chars(item.data(), item.data() + colon, id);
      // The number must end exactly at the colon: "12x:a" reads 12 but stops at 'x' and is
      // refused.
      if (ec != std::errc() || p != item.data() + colon) id = -1;
    }
    // An item without a colon fails through id, still -1; "7:" fails the length test, as 1 + 1 >=
    // 2.
    if (id < 0 || id > static_cast<int>(SystemLanguage::Unknown) || colon + 1 >= item.size()) {
      error = "language entry '" + std::string(item) + "' is not id:address";
      out.clear();
      return false;
    }
    out.push_back({static_cast<SystemLanguage>(id), std::string(item.substr(colon + 1))});
  }
  return true;
}

void I18n::DescribeFields(eng::FieldList<I18n>& f) {
  f.Custom("languages", [](I18n& i18n, std::string_view s, eng::FieldContext&, std::string& err) {
    return ParseLanguageInfos(s, i18n.m_languageInfos, err);
  });
}

std::string I18n::GetValue(const std::string& key) {
  // Until a table is installed the key itself is returned.
  if (!s_Current) return key;
  if (const std::string* text = s_Current->GetValue(key)) return *text;
  // insert reports whether the key is new, so a missing key is warned about once per installed
  // table.
  if (s_WarnedKeys.insert(key).second) eng::Log::WarningF("localisation key \"{0}\" has no text", key);
  return {};
}

std::string I18n::GetFont(const std::string& name) { return s_Current ? s_Current->GetFont(name) : std::string(); }

std::shared_ptr<eng::Sprite> I18n::GetSprite(const std::string& name) {
  return s_Current ? s_Current->GetSprite(name) : nullptr;
}

void I18n::SetCurrentLanguage(SystemLanguage language) {
  if (language == mCurrentLanguage) return;
  // The current and the stored language change without waiting for the table. For a language with
  // no address nothing is loaded and the shown table stays.
  UpdateSystemLanguage(language);
  mCurrentLanguage = language;
  SetStorageLanguage();
}

void I18n::LoadLanguage(SystemLanguage language, std::function<void()> onComplete) {
  SystemLanguage lookup = language;
  // These variants share the simplified table. Only the lookup changes: the current and stored
  // language remain as chosen.
  if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseTraditional)
    lookup = SystemLanguage::ChineseSimplified;
  auto it = m_languageDict.find(lookup);
  if (it == m_languageDict.end() || it->second.empty()) return;
  I18nLanguage::RegisterLoader();
  // If load 4 starts while 3 is pending, 3 finds s_LoadSerial at 4 on arrival and is dropped, so a
  // slow earlier load cannot replace a later choice.
  unsigned serial = ++s_LoadSerial;
  std::string address = it->second;
  ResManager::instance()->LoadAsync<I18nLanguage>(
      address, [serial, address, onComplete = std::move(onComplete)](std::shared_ptr<I18nLanguage> table) {
        if (serial != s_LoadSerial) {
          eng::Log::InfoF("language table {0} dropped: another language was chosen meanwhile", address);
          return;
        }
        if (table) {
          std::string error;
          if (!table->Init(&error)) {
            eng::Log::ErrorF("language table {0} unreadable: {1}; the previous table stays", address, error);
            return;
          }
        }
        // A failed load comes as null and is installed too; the getters then answer as they do
        // before the first table.
        s_Current = table;
        s_WarnedKeys.clear();
        if (onComplete) onComplete();
      });
}

void I18n::RefreshAll() {
  // An element's update may destroy another: walk a copy, skipping those gone meanwhile.
  auto live = mBaseI18nComponents;
  for (auto* c : live)
    if (mBaseI18nComponents.count(c)) c->I18nUpdate();
}

void I18n::UpdateSystemLanguage(SystemLanguage language) {
  LoadLanguage(language, [] {
    // The elements go first, so listeners find them already updated.
    RefreshAll();
    onLanguageUpdate.Invoke();
  });
}

void I18n::SetStorageLanguage() { eng::PlayerPrefs::SetInt(KEY_LANGUAGE, static_cast<int>(mCurrentLanguage)); }

SystemLanguage I18n::GetStorageLanguage() const {
  // -1 means nothing is stored; ids accepted by ParseLanguageInfos start at 0.
  int stored = eng::PlayerPrefs::GetInt(KEY_LANGUAGE, -1);
  return stored == -1 ? DeviceLanguage() : static_cast<SystemLanguage>(stored);
}

// The set holds raw pointers, so an element must leave it before it is freed; its OnDestroy does
// that.
void I18n::OnI18nComponentEnable(BaseI18nComponent* component) { mBaseI18nComponents.insert(component); }
void I18n::OnI18nComponentDisable(BaseI18nComponent* component) { mBaseI18nComponents.erase(component); }

void I18n::Awake() {
  // emplace keeps the first entry when a language is listed twice.
  for (const auto& info : m_languageInfos) m_languageDict.emplace(info.language(), info.languagePath());
  SystemLanguage language = GetStorageLanguage();
  // A language that is not listed gives way to the first listed one. This is not written to the
  // preferences, so a stored choice is tried again at the next start.
  if (!m_languageDict.count(language) && !m_languageInfos.empty()) language = m_languageInfos.front().language();
  mCurrentLanguage = language;
  // Elements that started before the first table arrives show it as soon as it does.
  UpdateSystemLanguage(language);
}

// A set s_DeviceLanguage overrides detection. Otherwise the result is English when SDL reports no
// locale, and Unknown for a language code outside the table.
SystemLanguage I18n::DeviceLanguage() {
  if (s_DeviceLanguage) return *s_DeviceLanguage;
  SystemLanguage found = SystemLanguage::English;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends its list with an entry whose language is null, so this also covers an empty list.
    // Only the first, most preferred locale counts.
    if (locales[0].language) {
      std::string lang = locales[0].language;
      std::string country = locales[0].country ? locales[0].country : "";
      static const std::map<std::string, SystemLanguage> byCode = {
          {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
          {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
          {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
          {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
          {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
          {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
          {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
          {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
          {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
          {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
          {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
          {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
          {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
          {"vi", SystemLanguage::Vietnamese},
      };
      if (lang == "zh") {
        // "zh" with "TW" gives ChineseTraditional, with "CN" ChineseSimplified, and without a
        // country plain Chinese.
        found = (country == "TW" || country == "HK" || country == "MO") ? SystemLanguage::ChineseTraditional
                : country.empty()                                       ? SystemLanguage::Chinese
                                                                        : SystemLanguage::ChineseSimplified;
      } else if (auto it = byCode.find(lang); it != byCode.end()) {
        found = it->second;
      } else {
        found = SystemLanguage::Unknown;
      }
    }
    SDL_free(locales);
  }
  return found;
}

void I18n::Reset() {
  m_languageDict.clear();
  mBaseI18nComponents.clear();
  mCurrentLanguage = SystemLanguage::Unknown;
  s_Current.reset();
  s_WarnedKeys.clear();
  // Makes loads still under way drop their tables instead of filling the state just cleared.
  ++s_LoadSerial;
  onLanguageUpdate.Clear();
}

}  // namespace Game::Framework
