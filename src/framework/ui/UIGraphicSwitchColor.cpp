/*
 * Colours the node's graphic from m_Colors by index. SetIndex does the work, on Awake as well as
 * on request, and reaches the component through graphic(), which caches what it finds.
 */
#include "framework/ui/UIGraphicSwitchColor.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/RefList.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIGraphicSwitchColor);

void UIGraphicSwitchColor::DescribeFields(eng::FieldList<UIGraphicSwitchColor>& f) {
  f.Add("index", &UIGraphicSwitchColor::index);
  f.Custom("colors", [](UIGraphicSwitchColor& c, std::string_view s, eng::FieldContext&, std::string& e) {
    return RefList::ParseColors(c.m_Colors, s, e);
  });
}

eng::Graphic* UIGraphicSwitchColor::graphic() {
  if (!m_Graphic) m_Graphic = eng::Handle<eng::Graphic>(gameObject().GetComponent<eng::Graphic>());
  return m_Graphic.get();
}

void UIGraphicSwitchColor::SetIndex(int i) {
  index = i;
  // The number is kept even when out of range: with three colours, 3 or -1 leaves the present
  // colour.
  if (i < 0 || i >= static_cast<int>(m_Colors.size())) return;
  if (eng::Graphic* g = graphic()) g->SetColor(m_Colors[static_cast<size_t>(i)]);
}

}  // namespace Game::Framework
