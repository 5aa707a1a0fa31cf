#pragma once
// Serves the hall's chapter pages: one page per chapter of the map data.
#include "screens/hall/PageAdapter.h"

namespace Game {

class StarMapPageAdapter : public PageAdapter {
 public:
  std::unique_ptr<PageItem> CreateItem() override;
  void OnItemUpdate(int index, PageItem& item) override;
  void OnItemRelease(int index, PageItem& item) override;
  int GetCount() override;
};

}  // namespace Game
