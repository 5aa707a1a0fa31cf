#pragma once
// The data side of a recycling list, written by each screen.
#include <memory>

#include "engine/ui/RectTransform.h"

namespace Game::Framework {

template <class T>
class UIListView;

template <class T>
class UIListAdapter {
 public:
  virtual ~UIListAdapter() = default;
  // Set when the adapter is attached to a list.
  UIListView<T>* listView = nullptr;

  // How many records; asked on every layout of the list.
  virtual int GetElementCount() = 0;
  // The cell's whole appearance; on creation and on a full repaint.
  virtual void OnElementRepaint(int index, T& element) = 0;
  // Fill the cell with data item index; on every reuse.
  virtual void OnElementUpdate(int index, T& element) = 0;
  // The cell object for a freshly cloned node.
  virtual std::unique_ptr<T> OnElementBind(eng::RectTransform* node) = 0;
};

}  // namespace Game::Framework
