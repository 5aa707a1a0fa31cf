/*
 * Setup runs in a fixed order: Init hooks the list to its node, InitWidget finds and measures the
 * parts, and OnStart allows cells to be made. Cells are created when both the start and an adapter
 * are there, whichever comes last. Scroll events only raise a flag, and the next Step does the
 * recycling. Refresh keeps the scroll position, while Repaint goes back to the top and numbers the
 * cells from 0 again.
 */
#pragma once
// A recycling list over one scroll view: it clones just enough cells to cover the visible
// height plus one row, lays them out in the content's grid, and as the content scrolls it
// moves every cell that left the visible band by a whole band of rows and has the adapter
// refill it. The cell count stays fixed however long the data is. The list is a plain
// object; it gets its wake, start and per-frame steps from a ComponentAdapter on the
// scroll view's node. The adapter is the screen's; it must outlive the list's use of it.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/adapter/ComponentAdapter.h"
#include "framework/ui/ListGeometry.h"
#include "framework/ui/UIListAdapter.h"
#include "framework/ui/UIListElement.h"

namespace Game::Framework {

// T is the cell type; it has to offer the UIListElement methods used here, such as index,
// SetIndex, Show, Hide, rectTransform and sceneObject.
template <class T>
class UIListView {
 public:
  UIListView() = default;
  // The hooks and the scroll listener capture this, so they have to go before the list does; for
  // the same reason the list cannot be copied.
  ~UIListView() { Unbind(); }
  UIListView(const UIListView&) = delete;
  UIListView& operator=(const UIListView&) = delete;

  void Init(eng::RectTransform* node);
  void SetListAdapter(UIListAdapter<T>* adapter);
  // Takes effect at the next Resize, not at once.
  void SetShowAll(bool showAll) { m_ShowAll = showAll; }
  // InitWidget replaces this value with the grid layout's constraint count when the content has
  // such a layout.
  void SetHorizontalCount(int count) { horizontalCount = count; }
  // After some items changed: refills in place, resizing when the count changed.
  void Refresh() {
    if (adapter && _isStart) InternalRepaint();
  }
  // After the data was replaced: back to the top, every cell refilled.
  void Repaint();
  void Clean();

  eng::RectTransform* transform() const { return m_Node.get(); }
  ComponentAdapter* monoAdapter() const { return m_Adapter.get(); }
  eng::ScrollRect* ScrollView() const { return m_ScrollView.get(); }
  eng::RectTransform* content() const { return m_Content.get(); }
  eng::RectTransform* viewport() const { return m_Viewport.get(); }
  const std::vector<std::unique_ptr<T>>& items() const { return m_items; }
  int spawnCount() const { return currentSpawnCount; }

  eng::Vector3 GetItemPosition(int index) const;
  int GetSpawnCount() const;
  float ContentHeight(int n) const;

  float top = 0, bottom = 0, spacingX = 0, spacingY = 0;
  int horizontalCount = 1;
  float itemHeight = 0, itemWidth = 0;
  // Distance from the viewport's centre beyond which a cell counts as out of sight. Cells 100 high
  // in a viewport 600 high give 50 + 300 = 350.
  float bufferZone = 0;

 private:
  void InitWidget();
  void OnStart();
  void Step();
  void CreateElements();
  void InternalRepaint();
  void Resize(int n);
  void PlaceAt(T& e, int index) { e.rectTransform()->SetLocalPosition(GetItemPosition(index)); }
  // Several events between two steps cost a single pass.
  void OnScrollChanged(eng::Vector2) { _isMoving = true; }
  float ViewportHeight() const { return m_Viewport ? m_Viewport->rect().height : 0; }
  // InitWidget centres the viewport's pivot, so y is 0 at its middle, positive above and negative
  // below.
  eng::Vector3 GetPositionInView(eng::Transform* node) const {
    return m_Viewport->InverseTransformPoint(node->position());
  }
  // Columns are a parameter because a short centred list is placed with fewer columns than its
  // height and cell count are worked out with.
  ListGeometry::Grid Geometry(int columns) const {
    return {top, bottom, spacingX, spacingY, itemWidth, itemHeight, columns};
  }
  void Unbind();
  // The node's name fills {0} in the message, or an empty string when the node is gone.
  [[noreturn]] void Fail(const char* what) const {
    throw std::runtime_error(eng::Format(what, m_Node ? m_Node->gameObject().name() : std::string()));
  }

  eng::Handle<eng::RectTransform> m_Node;
  eng::Handle<ComponentAdapter> m_Adapter;
  eng::Handle<eng::ScrollRect> m_ScrollView;
  eng::Handle<eng::RectTransform> m_Viewport;
  eng::Handle<eng::RectTransform> m_Content;
  eng::Handle<eng::RectTransform> m_ItemNode;
  eng::Handle<eng::GridLayoutGroup> m_GridLayoutGroup;
  std::vector<std::unique_ptr<T>> m_items;
  // Kept so that Unbind can remove the same listener that InitWidget added.
  eng::Action<eng::Vector2> m_scrollListener;
  UIListAdapter<T>* adapter = nullptr;
  int currentSpawnCount = 0;
  // The record count at the last layout; when the adapter reports another one, the content has to
  // be resized.
  int dataCount = 0;
  float lastContentPosY = 0;
  bool _isStart = false;
  bool _isMoving = false;
  bool m_ShowAll = false;
  bool m_centred = false;
};

// Leaves any earlier node first. The new node may have woken or started before the hooks were set,
// so those steps are then run here, in the same order.
template <class T>
void UIListView<T>::Init(eng::RectTransform* node) {
  Unbind();
  m_Node = eng::Handle<eng::RectTransform>(node);
  ComponentAdapter* a = node->gameObject().GetOrAddComponent<ComponentAdapter>();
  m_Adapter = eng::Handle<ComponentAdapter>(a);
  a->awake = eng::Action<>([this] { InitWidget(); }, "InitWidget");
  a->start = eng::Action<>([this] { OnStart(); }, "Start");
  a->update = eng::Action<>([this] { Step(); }, "Update");
  if (a->IsAwake()) InitWidget();
  if (a->IsStart()) OnStart();
}

template <class T>
void UIListView<T>::Unbind() {
  if (ComponentAdapter* a = m_Adapter.get()) a->awake = a->start = a->update = nullptr;
  if (eng::ScrollRect* s = m_ScrollView.get()) s->onValueChanged.RemoveListener(m_scrollListener);
}

// Finds the scroll view's parts and takes the grid settings from the content's layout group, or
// else from the fields and the template item. A missing part throws, since later steps use these
// handles unchecked.
template <class T>
void UIListView<T>::InitWidget() {
  eng::ScrollRect* scroll = m_Node->gameObject().template GetComponent<eng::ScrollRect>();
  if (!scroll) Fail("viewport null,scrollRect name : {0}");
  m_ScrollView = eng::Handle<eng::ScrollRect>(scroll);
  m_scrollListener = eng::Action<eng::Vector2>([this](eng::Vector2 v) { OnScrollChanged(v); }, "OnScrollChanged");
  scroll->onValueChanged.AddListener(m_scrollListener);
  m_Viewport = eng::Handle<eng::RectTransform>(scroll->viewport());
  if (!m_Viewport) Fail("viewport null,scrollRect name : {0}");
  m_Content = eng::Handle<eng::RectTransform>(scroll->content());
  if (!m_Content) Fail("content null,scrollRect name : {0}");
  eng::GridLayoutGroup* grid = m_Content->gameObject().template GetComponent<eng::GridLayoutGroup>();
  m_GridLayoutGroup = eng::Handle<eng::GridLayoutGroup>(grid);
  if (grid) {
    top = static_cast<float>(grid->padding.top);
    bottom = static_cast<float>(grid->padding.bottom);
    spacingX = grid->spacing.x;
    spacingY = grid->spacing.y;
    horizontalCount = grid->constraintCount;
    m_centred = grid->childAlignment == eng::TextAnchor::UpperCenter;
    // The list places its cells itself; an active layout group would arrange them again.
    grid->SetEnabled(false);
  }
  if (horizontalCount < 1) horizontalCount = 1;
  // Both the recycling test and the content's start position measure from the viewport's centre.
  m_Viewport->SetPivot({0.5f, 0.5f});
  // Either way the content's pivot is at its top, so a change of height moves the lower edge only.
  if (grid && grid->startAxis == eng::GridLayoutGroup::Axis::Vertical) {
    m_Content->SetPivot({0, 1});
    m_Content->SetAnchors({0, 0}, {0, 1});
  } else {
    m_Content->SetPivot({0.5f, 1});
    m_Content->SetAnchors({0, 1}, {1, 1});
  }
  if (m_Content->transform().childCount() == 0) Fail("itemNode null,scrollRect name : {0}");
  // The content's first child is the template for all cells, so it must come before any other
  // child.
  m_ItemNode = eng::Handle<eng::RectTransform>(dynamic_cast<eng::RectTransform*>(m_Content->GetChild(0)));
  if (!m_ItemNode) Fail("itemNode null,scrollRect name : {0}");
  if (grid) {
    itemWidth = grid->cellSize.x;
    itemHeight = grid->cellSize.y;
  } else {
    itemWidth = m_ItemNode->rect().width;
    itemHeight = m_ItemNode->rect().height;
  }
  m_ItemNode->SetSizeDelta({itemWidth, itemHeight});
  lastContentPosY = 0;
  // The template itself is not a cell; CreateElements shows the clones that have a record.
  m_ItemNode->gameObject().SetActive(false);
  bufferZone = itemHeight * 0.5f + ViewportHeight() * 0.5f;
}

template <class T>
void UIListView<T>::OnStart() {
  _isStart = true;
  if (adapter) CreateElements();
}

// Null detaches the adapter, and Step and Refresh then do nothing. Before the start the adapter is
// only stored, and OnStart creates the cells.
template <class T>
void UIListView<T>::SetListAdapter(UIListAdapter<T>* a) {
  adapter = a;
  if (a) a->listView = this;
  if (!_isStart || !a) return;
  // A second adapter reuses the cells made for the first.
  if (m_items.empty()) CreateElements();
  else Repaint();
}

template <class T>
float UIListView<T>::ContentHeight(int n) const {
  return ListGeometry::ContentHeight(Geometry(horizontalCount), n);
}

template <class T>
void UIListView<T>::Resize(int n) {
  m_Content->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, ContentHeight(n));
  if (m_ShowAll) {
    // The list grows and shrinks with its data instead of scrolling.
    m_Node->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, ContentHeight(n));
    // Computed after the node's resize, because the viewport's height may have changed with it.
    bufferZone = itemHeight * 0.5f + ViewportHeight() * 0.5f;
  }
}

// A centred list with fewer records than columns is laid out by its record count: 2 records in a
// 4-column grid are placed as 2 columns. This asks the adapter for the count on each call.
template <class T>
eng::Vector3 UIListView<T>::GetItemPosition(int index) const {
  int columns = horizontalCount;
  if (m_centred && adapter) {
    int n = adapter->GetElementCount();
    // An empty centred grid keeps the full column count rather than dividing by zero.
    if (n > 0 && n < horizontalCount) columns = n;
  }
  return ListGeometry::ItemPosition(Geometry(columns), index, currentSpawnCount);
}

template <class T>
int UIListView<T>::GetSpawnCount() const {
  return ListGeometry::SpawnCount(Geometry(horizontalCount), ViewportHeight());
}

// Resizes before counting cells, because in show-all mode the viewport can grow with the data and
// then needs more of them. The adapter's OnElementBind must return a cell, as it is used at once.
template <class T>
void UIListView<T>::CreateElements() {
  int n = adapter->GetElementCount();
  Resize(n);
  // Puts the content's top at the viewport's top: half of a 600-high viewport is 300 above its
  // centre.
  m_Content->SetLocalPosition({0, ViewportHeight() * 0.5f, 0});
  // Needed before PlaceAt, which passes it to the geometry.
  currentSpawnCount = GetSpawnCount();
  for (int i = 0; i < currentSpawnCount; ++i) {
    eng::GameObject* clone = eng::GameObject::Instantiate(m_ItemNode->gameObject(), m_Content.get());
    clone->transform().SetLocalScale(m_ItemNode->localScale());
    clone->SetName(std::to_string(i));
    auto* node = static_cast<eng::RectTransform*>(&clone->transform());
    std::unique_ptr<T> e = adapter->OnElementBind(node);
    // Taken before the move, which leaves e empty.
    T& element = *e;
    m_items.push_back(std::move(e));
    element.SetIndex(i);
    PlaceAt(element, i);
    if (i > n - 1) {
      element.Hide();
    } else {
      element.Show();
      adapter->OnElementUpdate(i, element);
      adapter->OnElementRepaint(i, element);
    }
  }
  dataCount = n;
  lastContentPosY = m_Content->localPosition().y;
}

template <class T>
void UIListView<T>::Repaint() {
  if (!adapter || !_isStart) return;
  int n = adapter->GetElementCount();
  Resize(n);
  // Otherwise leftover scroll speed would carry the content away from the top again.
  m_ScrollView->StopMovement();
  m_Content->SetLocalPosition({0, ViewportHeight() * 0.5f, 0});
  lastContentPosY = m_Content->localPosition().y;
  for (size_t k = 0; k < m_items.size(); ++k) {
    int i = static_cast<int>(k);
    T& element = *m_items[k];
    // After scrolling, the cells may stand for records 12 to 23, say; this sets them back to 0 to
    // 11.
    element.SetIndex(i);
    PlaceAt(element, i);
    if (i > n - 1) {
      element.Hide();
    } else {
      element.Show();
      adapter->OnElementUpdate(i, element);
      adapter->OnElementRepaint(i, element);
    }
  }
  dataCount = n;
}

// With an unchanged count, cells in range are refilled where they are. Otherwise each cell keeps
// its index and is shown or hidden by the new count: when 10 records become 7, the cell at index 8
// is hidden, and it returns if the list grows again.
template <class T>
void UIListView<T>::InternalRepaint() {
  int n = adapter->GetElementCount();
  if (n == dataCount) {
    for (auto& e : m_items)
      if (e->index() >= 0 && e->index() < n) adapter->OnElementUpdate(e->index(), *e);
    return;
  }
  Resize(n);
  for (auto& e : m_items) {
    int i = e->index();
    PlaceAt(*e, i);
    if (n == 0 || i < 0 || i > n - 1) {
      e->Hide();
    } else {
      e->Show();
      adapter->OnElementUpdate(i, *e);
    }
  }
  dataCount = n;
}

// Destroys the nodes before the cell objects that hold their handles. With no cells left, the next
// SetListAdapter after the start creates new ones.
template <class T>
void UIListView<T>::Clean() {
  for (auto& e : m_items)
    if (e->sceneObject()) eng::DestroyImmediate(e->sceneObject());
  m_items.clear();
}

template <class T>
void UIListView<T>::Step() {
  if (!_isStart || !adapter || !_isMoving) return;
  float y = m_Content->localPosition().y;
  float dy = y - lastContentPosY;
  if (std::fabs(dy) > 0.1f) {
    int n = adapter->GetElementCount();
    // Done before recycling, so the content's height and the range test below use the same count.
    if (n != dataCount) InternalRepaint();
    int count = static_cast<int>(m_items.size());
    for (auto& e : m_items) {
      float p = GetPositionInView(e->transform()).y;
      int shift = 0;
      // Scrolling back moves a cell from below the viewport to above it, one whole pool lower in
      // index; the next line does the opposite. With 12 cells, index 2 becomes 14 on the way down
      // and 2 again on the way up.
      if (dy < 0 && p < -bufferZone) shift = -count;
      if (dy > 0 && p > bufferZone) shift = count;
      if (shift == 0) continue;
      int index = e->index() + shift;
      e->SetIndex(index);
      PlaceAt(*e, index);
      // The cell is hidden but keeps its index and place, so a shift the other way brings it back
      // into the data.
      if (index < 0 || index > n - 1) {
        e->sceneObject()->SetActive(false);
      } else {
        e->sceneObject()->SetActive(true);
        adapter->OnElementUpdate(index, *e);
      }
    }
  }
  lastContentPosY = m_Content->localPosition().y;
  _isMoving = false;
}

}  // namespace Game::Framework
