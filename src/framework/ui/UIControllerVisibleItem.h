#pragma once
// A node shown exactly while every controller it follows stands at one of its states.
// Template: holders="../Ctrl#UIController:0,2;~/Other#UIController:1".
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "framework/ui/UIControllerVisibleHolder.h"

namespace Game::Framework {

class UIControllerVisibleItem : public eng::Component {
  ENG_COMPONENT(UIControllerVisibleItem)

 public:
  std::vector<UIControllerVisibleHolder> controllerHolders;

  bool Follows(const UIController* c) const;
  void Apply();

  static void DescribeFields(eng::FieldList<UIControllerVisibleItem>& f);
  void OnCloned(const eng::CloneMap& map) override {
    for (auto& h : controllerHolders) map.Remap(h.controller);
  }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
