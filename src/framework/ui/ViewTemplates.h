#pragma once
// How the view manager reaches its templates: blocking, asynchronous and batch loads by
// address through the asset access service (ResManager). A missing or malformed template yields null (the
// catalogue logs the address); WhyNotLoaded then says which.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/templates/TemplateDocument.h"

namespace Game::Framework {

class ViewTemplates {
 public:
  using Template = std::shared_ptr<eng::TemplateDocument>;
  static constexpr const char* kNoTemplate = "prefab entity path: {0} is not exist!";
  // Why the template at address gave null: kNoTemplate for one that is not there, else the
  // file, the line and why it does not read.
  static std::string WhyNotLoaded(const std::string& address);
  static Template Load(const std::string& address);
  static std::shared_ptr<eng::AssetRequest<eng::TemplateDocument>> LoadAsync(
      const std::string& address, std::function<void(Template)> onComplete = {});
  static std::shared_ptr<eng::AssetBatchRequest<eng::TemplateDocument>> LoadBatch(
      const std::vector<std::string>& addresses);
};

}  // namespace Game::Framework
