#pragma once
// A graphic's colour chosen by index from a list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Graphic.h"

namespace Game::Framework {

class UIGraphicSwitchColor : public eng::Component {
  ENG_COMPONENT(UIGraphicSwitchColor)

 public:
  int index = 0;
  std::vector<eng::Color> m_Colors;

  void SetIndex(int i);
  // The graphic of this node, found on first use.
  eng::Graphic* graphic();

  static void DescribeFields(eng::FieldList<UIGraphicSwitchColor>& f);
  void OnCloned(const eng::CloneMap&) override { m_Graphic.reset(); }

 protected:
  void Awake() override { SetIndex(index); }
  bool WantsFrameCallbacks() const override { return false; }

 private:
  eng::Handle<eng::Graphic> m_Graphic;
};

}  // namespace Game::Framework
