#pragma once
// A cell that shows one record of type D.
#include "framework/ui/UIListElement.h"

namespace Game::Framework {

template <class D>
class DefaultUIListElement : public UIListElement {
 public:
  virtual void UpdateData(const D& data) = 0;
  virtual void Repaint() {}
};

}  // namespace Game::Framework
