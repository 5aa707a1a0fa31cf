#pragma once
// Fires the event entry of its controller's state (none for a state past the list).
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/UIEvent.h"

namespace Game::Framework {

class UIController;

class UIControllerEngineEventItem : public eng::Component {
  ENG_COMPONENT(UIControllerEngineEventItem)

 public:
  eng::Handle<UIController> controller;
  // One event per state; screens add their listeners.
  std::vector<eng::UIEvent<>> engineEvents;

  void Apply();

  static void DescribeFields(eng::FieldList<UIControllerEngineEventItem>& f);
  void OnCloned(const eng::CloneMap& map) override {
    map.Remap(controller);
    for (auto& e : engineEvents) e.RemoveAllListeners();
  }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
