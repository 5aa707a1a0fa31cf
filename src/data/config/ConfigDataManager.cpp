/*
 * Builds the one manager on the first request and publishes it only once its tables are complete;
 * a failed build leaves its exception behind for later requests. SetTextProvider affects the next
 * build only, so it has to come before the first Instance call, or after Reset, which puts the
 * default provider back.
 */
#include "data/config/ConfigDataManager.h"

namespace Game::Framework {

std::unique_ptr<ConfigDataManager> ConfigDataManager::s_instance;
std::exception_ptr ConfigDataManager::s_error;
cfg::ConfigTextLoader::TextProvider ConfigDataManager::s_provider = &cfg::ConfigTextLoader::ReadAsset;

ConfigDataManager& ConfigDataManager::Instance() {
  if (s_instance) return *s_instance;
  // A failed build is not retried: the content will not have changed.
  if (s_error) std::rethrow_exception(s_error);
  auto manager = std::make_unique<ConfigDataManager>(Token{});
  try {
    manager->OnInit();
  } catch (...) {
    s_error = std::current_exception();
    throw;
  }
  // Reached only when OnInit returned; on a throw the local pointer destroys the unfinished
  // manager.
  s_instance = std::move(manager);
  return *s_instance;
}

void ConfigDataManager::SetTextProvider(cfg::ConfigTextLoader::TextProvider provider) {
  s_provider = std::move(provider);
}

void ConfigDataManager::Reset() {
  s_instance.reset();
  s_error = nullptr;
  s_provider = &cfg::ConfigTextLoader::ReadAsset;
}

void ConfigDataManager::OnInit() {
  tables = std::make_unique<const cfg::Tables>([this](const std::string& path) { return ConfigLoader(path); });
}

nlohmann::json ConfigDataManager::ConfigLoader(const std::string& path) const {
  return cfg::ConfigTextLoader::Make(s_provider)(path);
}

}  // namespace Game::Framework
