#pragma once
// One offered language: its id and the catalogue address of its table.
#include <string>

#include "framework/i18n/SystemLanguage.h"

namespace Game::Framework {

struct LanguageInfo {
  SystemLanguage m_language = SystemLanguage::Unknown;
  std::string m_languagePath;

  SystemLanguage language() const { return m_language; }
  const std::string& languagePath() const { return m_languagePath; }
};

}  // namespace Game::Framework
