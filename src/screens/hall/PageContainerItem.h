#pragma once
// One of the pager's three page slots: the page it holds and the item drawn in it.
#include <memory>

#include "framework/pool/TfObject.h"
#include "screens/hall/PageItem.h"

namespace Game {

class PageContainerItem : public Framework::TfObject {
 public:
  int index = 0;  // may be -1 or >= the page count: then the slot is released
  std::unique_ptr<PageItem> pageItem;

 protected:
  void OnInit() override {}
};

inline int PageItem::index() const { return container ? container->index : -1; }

}  // namespace Game
