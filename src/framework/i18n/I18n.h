#pragma once
// Every text of the game in the chosen language. Code asks GetValue(key); localised UI
// elements take their texts, fonts and images from the loaded table and are refreshed when
// a table arrives. The choice is stored under "KEY_LANGUAGE"; until the player chooses,
// the device's language is used (the first offered language when it is not offered).
// One table at a time, loaded asynchronously; a table that arrives for a language no
// longer chosen is dropped, and one that is not JSON is logged and the previous one kept.
// All state is shared for the application's life. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/templates/FieldList.h"
#include "framework/i18n/I18nLanguage.h"
#include "framework/i18n/LanguageInfo.h"

namespace eng {
class Sprite;
}

namespace Game::Framework {

class BaseI18nComponent;

class I18n : public eng::Component {
  ENG_COMPONENT(I18n)

 public:
  static constexpr const char* KEY_LANGUAGE = "KEY_LANGUAGE";

  // The offered languages, the first being the fallback; set before the component wakes.
  // In a template: languages="40:I18n/zh;10:I18n/en" (language id, table address).
  std::vector<LanguageInfo> m_languageInfos;
  static void DescribeFields(eng::FieldList<I18n>& f);
  // False (error says why) unless the text is "id:address" pairs separated by ';'.
  static bool ParseLanguageInfos(std::string_view text, std::vector<LanguageInfo>& out, std::string& error);

  // The key itself while no table is loaded; the empty text (and one warning per key) for
  // a key the loaded table lacks.
  static std::string GetValue(const std::string& key);
  static std::string GetFont(const std::string& name);
  static std::shared_ptr<eng::Sprite> GetSprite(const std::string& name);

  static SystemLanguage CurrentLanguage() { return mCurrentLanguage; }
  // A different value loads that table (refreshing the UI) and stores the choice.
  static void SetCurrentLanguage(SystemLanguage language);
  static const std::shared_ptr<I18nLanguage>& Current() { return s_Current; }
  static void SetCurrent(std::shared_ptr<I18nLanguage> table) { s_Current = std::move(table); }

  static void LoadLanguage(SystemLanguage language, std::function<void()> onComplete);
  static void UpdateSystemLanguage(SystemLanguage language);
  static void SetStorageLanguage();
  SystemLanguage GetStorageLanguage() const;

  static void OnI18nComponentEnable(BaseI18nComponent* component);
  static void OnI18nComponentDisable(BaseI18nComponent* component);
  static size_t liveCount() { return mBaseI18nComponents.size(); }

  // After a language switch has refreshed the live elements.
  static inline eng::Event<> onLanguageUpdate;

  // The device's language from the platform's preferred locales; a test may set it.
  static SystemLanguage DeviceLanguage();
  static inline std::optional<SystemLanguage> s_DeviceLanguage;

  // Forgets the table, the choice, the offered languages and the live elements (a new run).
  static void Reset();

 protected:
  void Awake() override;
  bool WantsFrameCallbacks() const override { return false; }

 private:
  static void RefreshAll();

  static inline std::map<SystemLanguage, std::string> m_languageDict;
  static inline std::set<BaseI18nComponent*> mBaseI18nComponents;
  static inline SystemLanguage mCurrentLanguage = SystemLanguage::Unknown;
  static inline std::shared_ptr<I18nLanguage> s_Current;
  static inline std::set<std::string> s_WarnedKeys;
  static inline unsigned s_LoadSerial = 0;
};

}  // namespace Game::Framework
