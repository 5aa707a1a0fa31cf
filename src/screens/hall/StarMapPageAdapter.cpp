/*
 * Connects the pager to the map data, using the page number directly as the chapter's index in the
 * list.
 */
#include "screens/hall/StarMapPageAdapter.h"

#include "data/player/MapData.h"
#include "screens/hall/StarMapItem.h"

namespace Game {

std::unique_ptr<PageItem> StarMapPageAdapter::CreateItem() { return std::make_unique<StarMapItem>(); }

// The downcast relies on CreateItem making StarMapItem objects.
void StarMapPageAdapter::OnItemUpdate(int index, PageItem& item) { static_cast<StarMapItem&>(item).Fill(index); }

void StarMapPageAdapter::OnItemRelease(int, PageItem& item) { static_cast<StarMapItem&>(item).Release(); }

int StarMapPageAdapter::GetCount() { return static_cast<int>(MapData::instance()->GetAllMapInfos().size()); }

}  // namespace Game
