#include "framework/ui/ViewTemplates.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "framework/core/ResManager.h"

namespace Game::Framework {

namespace {
void EnsureLoader() {
  static const bool s_registered = [] {
    eng::AssetCatalogue::RegisterLoader<eng::TemplateDocument>(
        {eng::Templates::kExtension}, [](const eng::AssetFile& f) -> std::shared_ptr<eng::TemplateDocument> {
          try {
            return std::const_pointer_cast<eng::TemplateDocument>(eng::Templates::Parse(f.bytes, f.path, f.address));
          } catch (const std::exception& e) {
            eng::Log::Warning(e.what());
            return nullptr;
          }
        });
    return true;
  }();
  (void)s_registered;
}
}  // namespace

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
