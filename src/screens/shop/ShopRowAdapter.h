#pragma once
// The part the shop pages' lists share: a table's own row list (not copied), one cell class
// bound per cloned node with its button wired to the page's tap, and a paint per reuse.
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/ui/UIListAdapter.h"

namespace Game {

template <class Row, class Cell>
class ShopRowAdapter : public Framework::UIListAdapter<Cell> {
 public:
  void SetData(const std::vector<const Row*>* list) { m_Data = list; }
  int GetElementCount() override { return m_Data ? static_cast<int>(m_Data->size()) : 0; }
  void OnElementUpdate(int index, Cell& item) override {
    if (const Row* row = RowAt(index)) Paint(item, *row);
  }
  void OnElementRepaint(int, Cell&) override {}
  std::unique_ptr<Cell> OnElementBind(eng::RectTransform* node) override {
    auto item = std::make_unique<Cell>();
    item->Init(node);
    Cell* cell = item.get();
    if (auto* b = cell->btn())
      b->onClick.AddListener(eng::Action<>([this, cell] { OnCellClick(*cell); }, "OnItemClick"));
    return item;
  }

 protected:
  // The row shown at a list index; null outside the data.
  const Row* RowAt(int index) const {
    return m_Data && index >= 0 && index < static_cast<int>(m_Data->size()) ? (*m_Data)[static_cast<size_t>(index)]
                                                                            : nullptr;
  }
  virtual void Paint(Cell& item, const Row& row) = 0;
  virtual void OnCellClick(Cell& item) = 0;

 private:
  const std::vector<const Row*>* m_Data = nullptr;
};

}  // namespace Game
