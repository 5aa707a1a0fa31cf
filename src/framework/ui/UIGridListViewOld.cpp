/*
 * Scrolls a long list through a fixed pool of cells, moving cells that leave the view instead of
 * creating new ones. Waking caches the content and its parent view and measures the template item;
 * init then builds the pool once both the start and an adapter have come, in either order. Each
 * cell carries the data index it stands for, while the adapter supplies the count and the
 * contents. Update compares the content's y with the last one recorded, so methods that move the
 * content record its new position too.
 */
#include "framework/ui/UIGridListViewOld.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIGridListViewOld);

void UIGridListViewOld::DescribeFields(eng::FieldList<UIGridListViewOld>& f) {
  f.Add("scrollView", &UIGridListViewOld::scrollView);
  f.Add("itemNode", &UIGridListViewOld::itemNode);
  f.Add("top", &UIGridListViewOld::top);
  f.Add("bottom", &UIGridListViewOld::bottom);
  f.Add("spacingX", &UIGridListViewOld::spacingX);
  f.Add("spacingY", &UIGridListViewOld::spacingY);
  f.Add("horizontalCount", &UIGridListViewOld::horizontalCount);
}

// The copy constructor takes both handles as they are, so they have to be mapped here to the
// clone's own nodes.
void UIGridListViewOld::OnCloned(const eng::CloneMap& map) {
  map.Remap(scrollView);
  map.Remap(itemNode);
}

eng::ScrollRect* UIGridListViewOld::ScrollView() {
  if (!scrollView) scrollView = eng::Handle<eng::ScrollRect>(gameObject().GetComponent<eng::ScrollRect>());
  return scrollView.get();
}

void UIGridListViewOld::initWidget() {
  if (m_View) return;
  eng::ScrollRect* scroll = ScrollView();
  m_Content = eng::Handle<eng::RectTransform>(scroll ? scroll->content() : nullptr);
  if (!m_Content) return;
  m_View = eng::Handle<eng::RectTransform>(dynamic_cast<eng::RectTransform*>(m_Content->parent()));
  if (horizontalCount <= 0) horizontalCount = 1;
  if (eng::RectTransform* item = itemNode.get()) {
    itemHeight = item->rect().height;
    itemWidth = item->rect().width;
    item->gameObject().SetActive(false);
  }
  lastContentPosY = 0;
  // Half an item plus half the view: an item 100 high in a view 600 high gives 50 + 300 = 350, the
  // distance from the view's centre at which a centred cell is just out of sight.
  m_bufferZone = itemHeight * 0.5f + ViewHeight() * 0.5f;
}

void UIGridListViewOld::Start() {
  _isStart = true;
  if (adapter) init();
}

void UIGridListViewOld::SetAdapter(IUIListAdapterOld* a) {
  adapter = a;
  if (_isStart && a) init();
}

void UIGridListViewOld::Resize(int n) {
  if (eng::RectTransform* c = m_Content.get())
    c->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, ListGeometry::ContentHeight(Geometry(), n));
}

void UIGridListViewOld::init() {
  eng::RectTransform* item = itemNode.get();
  if (!m_Content || !item) return;
  int n = adapter->GetElementCount();
  // Set before any cell is placed, because GetItemPosition passes it on to the geometry.
  currentSpawnCount = ListGeometry::SpawnCount(Geometry(), ViewHeight());
  Resize(n);
  // Cells made by an earlier adapter are reused, never doubled.
  for (int i = static_cast<int>(m_items.size()); i < currentSpawnCount; ++i) {
    eng::GameObject* clone = eng::GameObject::Instantiate(item->gameObject());
    clone->transform().SetParent(m_Content.get(), false);
    clone->transform().SetLocalScale(item->localScale());
    clone->SetName(std::to_string(i));
    m_items.push_back(adapter->OnElementBind(static_cast<eng::RectTransform*>(&clone->transform())));
  }
  for (int i = 0; i < currentSpawnCount; ++i) Repaint(*m_items[static_cast<size_t>(i)], i, n);
  dataCount = n;
  lastContentPosY = m_Content->localPosition().y;
}

void UIGridListViewOld::refresh() {
  if (adapter && !_isStart) internalRepaint();
}

void UIGridListViewOld::repaint() {
  if (!adapter || !_isStart || !m_Content) return;
  int n = adapter->GetElementCount();
  Resize(n);
  if (eng::ScrollRect* scroll = ScrollView()) scroll->StopMovement();
  m_Content->SetLocalPosition({0, ViewHeight() * 0.5f, 0});
  // Read after the jump, so that the next Update does not take it for scrolling.
  lastContentPosY = m_Content->localPosition().y;
  for (size_t k = 0; k < m_items.size(); ++k) Repaint(*m_items[k], static_cast<int>(k), n);
  dataCount = n;
}

void UIGridListViewOld::Repaint(ListElementOld& e, int i, int n) {
  e.SetIndex(i);
  Place(e, i);
  // With 5 records, slot 4 is the last one filled; slot 5 is placed but hidden.
  if (i > n - 1) {
    e.hide();
  } else {
    adapter->OnElementUpdate(i, e);
    e.show();
    adapter->OnElementRepaint(i, e);
  }
}

// Keeps the scroll position and each cell's index. With an unchanged count only the cells in range
// are updated; otherwise the content is resized and cells are placed again, then hidden or shown
// by the new count.
void UIGridListViewOld::internalRepaint() {
  if (!m_Content) return;
  int n = adapter->GetElementCount();
  if (n == dataCount) {
    for (auto& e : m_items)
      if (e->index() >= 0 && e->index() < n) adapter->OnElementUpdate(e->index(), *e);
    return;
  }
  Resize(n);
  for (auto& e : m_items) {
    int i = e->index();
    Place(*e, i);
    if (n == 0 || i < 0 || i > n - 1) {
      e->hide();
    } else {
      adapter->OnElementUpdate(i, *e);
      e->show();
    }
  }
  dataCount = n;
}

void UIGridListViewOld::clean() {
  for (auto& e : m_items) e->hide();
}

void UIGridListViewOld::Update() {
  if (!adapter || !m_Content || !m_View) return;
  float y = m_Content->localPosition().y;
  float dy = y - lastContentPosY;
  if (std::fabs(dy) > 0.1f) {
    int n = adapter->GetElementCount();
    if (n != dataCount) internalRepaint();
    int count = static_cast<int>(m_items.size());
    for (auto& e : m_items) {
      float p = m_View->InverseTransformPoint(e->transform()->position()).y;
      int shift = 0;
      // Content moving down pushes cells past the lower edge, and they go back by one pool: with
      // 12 cells, index 14 becomes 2.
      if (dy < 0 && p < -m_bufferZone) shift = -count;
      if (dy > 0 && p > m_bufferZone) shift = count;
      if (shift == 0) continue;
      int index = e->index() + shift;
      e->SetIndex(index);
      Place(*e, index);
      // A hidden cell keeps its out-of-range index, so a later shift can bring it back: -9 plus 12
      // is 3.
      if (index < 0 || index > n - 1) {
        e->hide();
      } else {
        e->show();
        adapter->OnElementUpdate(index, *e);
      }
    }
  }
  lastContentPosY = m_Content->localPosition().y;
}

}  // namespace Game::Framework
