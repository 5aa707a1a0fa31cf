#pragma once
// An adapter over a list of records whose cells need a little set-up after binding.
#include <vector>

#include "framework/ui/UIListAdapter.h"

namespace Game::Framework {

template <class T1, class T2>
class BaseAdapter : public UIListAdapter<T1> {
 public:
  void SetData(std::vector<T2> data) { _data = std::move(data); }
  int GetElementCount() override { return static_cast<int>(_data.size()); }
  void OnElementRepaint(int, T1&) override {}
  std::unique_ptr<T1> OnElementBind(eng::RectTransform* node) override {
    auto e = std::make_unique<T1>();
    e->Init(node);
    InitElement(*e);
    return e;
  }

 protected:
  // Once per cell, right after it is bound to its node.
  virtual void InitElement(T1&) {}
  std::vector<T2> _data;
};

}  // namespace Game::Framework
