#pragma once
// A localised UI element: joins the live set when it starts (and updates at once), leaves
// it when destroyed, not when merely hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class BaseI18nComponent : public eng::Component {
 public:
  std::string id;  // localisation key or image name

  // Takes this element's text, font or image from the loaded table; nothing when id is empty.
  virtual void I18nUpdate() = 0;

  static void DescribeFields(eng::FieldList<BaseI18nComponent>& f);

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Game::Framework
