#pragma once
// Serves the pages of a PageView: makes one item per slot and fills or releases it as the
// slot's page changes. The pager never calls the page-in and page-out hooks.
#include <memory>

#include "screens/hall/PageItem.h"

namespace Game {

class PageView;

class PageAdapter {
 public:
  virtual ~PageAdapter() = default;
  PageView* pageView = nullptr;

  virtual std::unique_ptr<PageItem> CreateItem() = 0;
  // The slot now shows page index (0 <= index < GetCount()).
  virtual void OnItemUpdate(int /*index*/, PageItem& /*item*/) {}
  // The slot holds no page (index is -1 or past the last page).
  virtual void OnItemRelease(int /*index*/, PageItem& /*item*/) {}
  virtual void OnItemPageIn(int /*index*/, PageItem& /*item*/) {}
  virtual void OnItemPageOut(int /*index*/, PageItem& /*item*/) {}
  virtual int GetCount() = 0;
  void NotifyChange() {}
};

}  // namespace Game
