#pragma once
// The single owner of the configuration tables. The first request builds every
// table; a build that fails throws its error on that request and on every later
// one, so no reader ever gets a manager without tables.
#include <exception>
#include <memory>

#include "data/config/ConfigTextLoader.h"
#include "data/config/Tables.h"

namespace Game::Framework {

class ConfigDataManager {
 public:
  // Builds on the first call; throws cfg::ConfigFormatError when the content is bad.
  static ConfigDataManager& Instance();
  // The text source of the next build (the asset roots by default).
  static void SetTextProvider(cfg::ConfigTextLoader::TextProvider provider);
  // Drops the manager, its tables and any stored build error, and restores the
  // default text source; for tests and tools that build more than once.
  static void Reset();

  // Only Instance can make the token, so only Instance makes a manager.
  class Token {
    friend class ConfigDataManager;
    Token() = default;
  };
  explicit ConfigDataManager(Token) {}
  ConfigDataManager(const ConfigDataManager&) = delete;
  ConfigDataManager& operator=(const ConfigDataManager&) = delete;

  // Set once by OnInit, never null in a manager that Instance hands out.
  std::unique_ptr<const cfg::Tables> tables;

 protected:
  void OnInit();

 private:
  nlohmann::json ConfigLoader(const std::string& path) const;

  static std::unique_ptr<ConfigDataManager> s_instance;
  static std::exception_ptr s_error;
  static cfg::ConfigTextLoader::TextProvider s_provider;
};

}  // namespace Game::Framework
