/*
 * Loads view templates by address and remembers why a parse failed. Each load calls EnsureLoader
 * first, so the catalogue knows how to parse template files before it is asked for one. The loader
 * records parse errors by address in ReadErrors, which WhyNotLoaded consults after a load gave
 * null.
 */
#include "framework/ui/ViewTemplates.h"

#include <map>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "framework/core/ResManager.h"

namespace Game::Framework {

namespace {
std::map<std::string, std::string>& ReadErrors() {
  static std::map<std::string, std::string> errors;
  return errors;
}

void EnsureLoader() {
  // The static's initialiser runs once, so repeated loads register the loader a single time.
  static const bool s_registered = [] {
    eng::AssetCatalogue::RegisterLoader<eng::TemplateDocument>(
        {eng::Templates::kExtension}, [](const eng::AssetFile& f) -> std::shared_ptr<eng::TemplateDocument> {
          try {
            auto doc =
                std::const_pointer_cast<eng::TemplateDocument>(eng::Templates::Parse(f.bytes, f.path, f.address));
            // A successful parse drops the error of an earlier attempt, so WhyNotLoaded does not
            // report a stale reason.
            ReadErrors().erase(f.address);
            return doc;
          } catch (const std::exception& e) {
            eng::Log::Warning(e.what());
            ReadErrors()[f.address] = e.what();
            return nullptr;
          }
        });
    return true;
  }();
  (void)s_registered;
}
}  // namespace

std::string ViewTemplates::WhyNotLoaded(const std::string& address) {
  // The recorded parse error comes first as the most precise. Without one, an existing template is
  // reported as unreadable, and an absent Prefab/View/PetView gives "prefab entity path:
  // Prefab/View/PetView is not exist!".
  auto it = ReadErrors().find(address);
  if (it != ReadErrors().end()) return it->second;
  if (eng::Templates::Exists(address)) return "template " + address + " could not be read";
  return eng::Format(kNoTemplate, address);
}

ViewTemplates::Template ViewTemplates::Load(const std::string& address) {
  EnsureLoader();
  return ResManager::instance()->Load<eng::TemplateDocument>(address);
}

std::shared_ptr<eng::AssetRequest<eng::TemplateDocument>> ViewTemplates::LoadAsync(
    const std::string& address, std::function<void(Template)> onComplete) {
  EnsureLoader();
  if (!onComplete) return ResManager::instance()->LoadAsync<eng::TemplateDocument>(address);
  // The callback form hands back no handle; the catalogue's own keeps the template loaded.
  return eng::AssetCatalogue::LoadAsync<eng::TemplateDocument>(address, std::move(onComplete));
}

std::shared_ptr<eng::AssetBatchRequest<eng::TemplateDocument>> ViewTemplates::LoadBatch(
    const std::vector<std::string>& addresses) {
  EnsureLoader();
  return ResManager::instance()->LoadAssetsAsync<eng::TemplateDocument>(addresses);
}

}  // namespace Game::Framework
