#pragma once
// The data side of the older grid list; the operations mean what they mean for the newer
// list's adapter.
#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/ui/ListElementOld.h"

namespace Game::Framework {

class IUIListAdapterOld {
 public:
  virtual ~IUIListAdapterOld() = default;
  // How many records; asked on every layout of the list.
  virtual int GetElementCount() = 0;
  virtual void OnElementRepaint(int index, ListElementOld& element) = 0;
  virtual void OnElementUpdate(int index, ListElementOld& element) = 0;
  virtual std::unique_ptr<ListElementOld> OnElementBind(eng::RectTransform* node) = 0;
};

}  // namespace Game::Framework
