#pragma once
// What one page of a PageView shows; its adapter makes it and fills it for the page its
// container holds.
#include "framework/pool/TfObject.h"

namespace Game {

class PageContainerItem;

class PageItem : public Framework::TfObject {
 public:
  PageContainerItem* container = nullptr;
  // The page of its container (may be -1 or past the last page).
  int index() const;
};

}  // namespace Game
