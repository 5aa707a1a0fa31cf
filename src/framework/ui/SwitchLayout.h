#pragma once
// Shows one child out of a list; a negative choice hides them all and keeps the last one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class SwitchLayout : public eng::Component {
  ENG_COMPONENT(SwitchLayout)

 public:
  int activeIndex() const { return currentActiveIndex; }
  void SetActiveIndex(int value);

  int currentActiveIndex = 0;
  std::vector<eng::Handle<eng::GameObject>> currentChildren;

  static void DescribeFields(eng::FieldList<SwitchLayout>& f);
  void OnCloned(const eng::CloneMap& map) override;

 protected:
  void Awake() override { SetActiveIndex(currentActiveIndex); }
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
