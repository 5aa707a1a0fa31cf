/*
 * Keeps a list of events and fires the one whose position equals the controller's index when the
 * controller calls Apply. The template gives just the number of entries; the listeners are added
 * to them in code.
 */
#include "framework/ui/UIControllerEngineEventItem.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldParse.h"
#include "framework/ui/UIController.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIControllerEngineEventItem);

void UIControllerEngineEventItem::DescribeFields(eng::FieldList<UIControllerEngineEventItem>& f) {
  f.Add("controller", &UIControllerEngineEventItem::controller);
  f.Custom("eventCount",
           [](UIControllerEngineEventItem& item, std::string_view s, eng::FieldContext&, std::string& err) {
             int n = 0;
             if (!eng::FieldParse::ParseInt(s, n) || n < 0) {
               err = "cannot read count '" + std::string(s) + "'";
               return false;
             }
             item.engineEvents.resize(static_cast<size_t>(n));
             return true;
           });
}

void UIControllerEngineEventItem::Apply() {
  UIController* c = controller.get();
  // With eventCount 3, index 2 fires the last event, while 3 or -1 fires nothing.
  if (!c || c->index < 0 || c->index >= static_cast<int>(engineEvents.size())) return;
  engineEvents[static_cast<size_t>(c->index)].Invoke();
}

}  // namespace Game::Framework
