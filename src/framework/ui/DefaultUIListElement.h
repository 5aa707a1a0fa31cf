#pragma once
// A cell that shows one record of type D.
#include "framework/ui/UIListElement.h"

namespace Game::Framework {

template <class D>
class DefaultUIListElement : public UIListElement {
 public:
  // On every reuse of the cell: show this record.
  virtual void UpdateData(const D& data) = 0;
  // On a full repaint of the list: refresh what does not come from the record.
  virtual void Repaint() {}
};

}  // namespace Game::Framework
