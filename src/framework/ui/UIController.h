#pragma once
// Changes the look of a node tree by one state index: shows or hides visible items, swaps
// the sprites of image items and fires the events of event items. The index set before the
// component starts is applied when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "framework/ui/UIControllerEngineEventItem.h"
#include "framework/ui/UIControllerImageItem.h"
#include "framework/ui/UIControllerItem.h"
#include "framework/ui/UIControllerVisibleItem.h"

namespace Game::Framework {

class UIController : public eng::Component {
  ENG_COMPONENT(UIController)

 public:
  int index = 0;
  std::vector<UIControllerItem> controllerItems;

  void SetIndex(int activeIndex);
  void UpdateIndex();
  void AddVisibleItem(UIControllerVisibleItem* item);
  void AddImageItem(UIControllerImageItem* item);
  void AddEventItem(UIControllerEngineEventItem* item);

  // Template upkeep: keep each list to the items that name this controller.
  void CheckVisibleItem(UIControllerVisibleItem* item);
  void CheckVisibleItems();
  void CheckImageItem(UIControllerImageItem* item);
  void CheckImageItems();
  void CheckEventItem(UIControllerEngineEventItem* item);
  void CheckEventItems();

  const std::vector<eng::Handle<UIControllerVisibleItem>>& visibleItems() const { return m_VisibleItems; }
  bool started() const { return m_Started; }

  static void DescribeFields(eng::FieldList<UIController>& f);
  void OnCloned(const eng::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  std::vector<eng::Handle<UIControllerVisibleItem>> m_VisibleItems;
  std::vector<eng::Handle<UIControllerImageItem>> m_ImageItems;
  std::vector<eng::Handle<UIControllerEngineEventItem>> m_EventItems;
  bool m_Started = false;
};

}  // namespace Game::Framework
