/*
 * Keeps the records and answers the list's calls: how many there are, a new cell for a node, and
 * the record for a cell's index. SetData only stores the records and tells no list about them.
 */
#pragma once
// The ready-made adapter over a list of records, each shown by a DefaultUIListElement.
#include <optional>
#include <vector>

#include "framework/ui/DefaultUIListElement.h"
#include "framework/ui/UIListAdapter.h"

namespace Game::Framework {

template <class T, class D>
class DefaultUIListAdapter : public UIListAdapter<T> {
 public:
  void SetData(std::vector<D> data) { _data = std::move(data); }
  // Before the first SetData there is no vector, which counts as zero records.
  int GetElementCount() override { return _data ? static_cast<int>(_data->size()) : 0; }
  void OnElementRepaint(int, T& element) override { element.Repaint(); }
  void OnElementUpdate(int index, T& element) override {
    // An index outside the records leaves the cell showing what it showed before.
    if (_data && index >= 0 && index < static_cast<int>(_data->size())) element.UpdateData((*_data)[index]);
  }
  std::unique_ptr<T> OnElementBind(eng::RectTransform* node) override {
    auto e = std::make_unique<T>();
    e->Init(node);
    return e;
  }

 protected:
  std::optional<std::vector<D>> _data;
};

}  // namespace Game::Framework
