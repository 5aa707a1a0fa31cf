/*
 * Keeps three slots in page order, left, middle and right, with the middle one on the current
 * page. A drag shifts the slots directly; on release OnEndDrag picks a slide, StartSlide tweens
 * the slots to its targets and OnSlideEnd recycles the outer slot, so one page turn refills one
 * slot. While a slide runs, m_isMoving holds off drags and page turns, whereas SetPage cuts the
 * slide short. OnInit has to run before SetAdapter, which makes items for the slots that exist at
 * that moment.
 */
#include "screens/hall/PageView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void PageView::OnInit() {
  eng::Transform* root = transform();
  if (!root) return;
  auto* drag = root->gameObject().GetOrAddComponent<Framework::PointerDragAdapter>();
  drag->onBeginDrag = ENG_METHOD(this, OnBeginDrag);
  drag->onDrag = ENG_METHOD(this, OnDrag);
  drag->onEndDrag = ENG_METHOD(this, OnEndDrag);
  m_Adapter = eng::Handle<Framework::PointerDragAdapter>(drag);
  for (int k = 0; k < 3 && k < root->childCount(); ++k) {
    auto container = std::make_unique<PageContainerItem>();
    container->Init(root->GetChild(k));
    // Slots 0, 1 and 2 start on pages -1, 0 and 1, which matches a current index of 0.
    container->index = k - 1;
    container->transform()->SetLocalPosition(Home(k));
    m_ContainerItems.push_back(std::move(container));
  }
}

float PageView::width() const {
  auto* rt = dynamic_cast<eng::RectTransform*>(transform());
  return rt ? rt->rect().width : 0;
}

eng::Vector3 PageView::Home(int k) const { return {width() * static_cast<float>(k - 1), 0, 0}; }

// The page count is read here and kept, so a change in the adapter's count takes effect with the
// next SetAdapter. A null adapter leaves the old items in place and turns Fill into a no-op.
void PageView::SetAdapter(PageAdapter* adapter) {
  m_PageAdapter = adapter;
  if (!adapter) return;
  adapter->pageView = this;
  m_Count = adapter->GetCount();
  for (auto& container : m_ContainerItems) {
    container->pageItem = adapter->CreateItem();
    // Set before Init, so that the item's index() already gives the slot's page during its own
    // set-up.
    container->pageItem->container = container.get();
    container->pageItem->Init(container->transform());
    Fill(*container);
  }
}

void PageView::Fill(PageContainerItem& container) {
  if (!m_PageAdapter || !container.pageItem) return;
  if (container.index >= 0 && container.index < m_Count)
    m_PageAdapter->OnItemUpdate(container.index, *container.pageItem);
  else m_PageAdapter->OnItemRelease(container.index, *container.pageItem);
}

void PageView::SetPage(int pageIndex) {
  if (m_isMoving) {
    m_Sequence->Kill(false);
    // Left set, the flag would block every later drag and page turn, as it is otherwise cleared in
    // OnSlideEnd.
    m_isMoving = false;
  }
  // Always re-homed and refilled: a killed slide must not leave the slots part way, and
  // what a page shows may have changed since it was last filled.
  bool changed = pageIndex != m_CurrentIndex;
  m_CurrentIndex = pageIndex;
  for (size_t k = 0; k < m_ContainerItems.size(); ++k) {
    PageContainerItem& c = *m_ContainerItems[k];
    // Page 5 puts pages 4, 5 and 6 in the slots.
    c.index = pageIndex + static_cast<int>(k) - 1;
    c.transform()->SetLocalPosition(Home(static_cast<int>(k)));
    Fill(c);
  }
  if (changed && OnPageChange) OnPageChange(m_CurrentIndex);
}

void PageView::Refresh() {
  for (auto& c : m_ContainerItems) Fill(*c);
}

void PageView::PagePre() {
  if (!m_isMoving) StartSlide(Slide::Pre);
}

void PageView::PageNext() {
  if (!m_isMoving) StartSlide(Slide::Next);
}

// At the first or last page a turn outward becomes Back, which returns the slots to their homes
// and leaves the current index alone.
void PageView::StartSlide(Slide slide) {
  if (slide == Slide::Pre && m_CurrentIndex <= 0) slide = Slide::Back;
  if (slide == Slide::Next && m_CurrentIndex >= m_Count - 1) slide = Slide::Back;
  float w = width();
  m_Sequence = eng::Tweens::Sequence();
  for (size_t k = 0; k < m_ContainerItems.size(); ++k) {
    eng::Transform* t = m_ContainerItems[k]->transform();
    int home = static_cast<int>(k) - 1;
    // With a width of 600, Next sends the slots from -600, 0 and 600 to -1200, -600 and 0.
    float targetX = w * static_cast<float>(slide == Slide::Pre ? home + 1 : slide == Slide::Next ? home - 1 : home);
    eng::Vector3 target{targetX, 0, 0};
    // The time shrinks with the distance left: after a drag of 150 to the left on a width of 600,
    // Next has 450 to go and takes 450 / 600 * 0.3 = 0.225 s. A zero width gives a zero duration
    // instead of a division by zero.
    float duration = w > 0 ? std::fabs(targetX - t->localPosition().x) / w * m_Speed : 0;
    m_Sequence->Insert(0, eng::DOLocalMove(*t, target, duration)->SetEase(eng::Ease::Linear));
  }
  m_isMoving = true;
  m_Sequence->OnComplete(eng::Action<>([this, slide] { OnSlideEnd(slide); }, "OnSlideEnd"));
}

// With pages 1, 2 and 3 in the slots, Next moves the first slot to the end and gives it page 1 + 3
// = 4, leaving 2, 3 and 4. The list must stay in left-to-right order, because SetPage and
// StartSlide work out each home from the position in it.
void PageView::OnSlideEnd(Slide slide) {
  m_isMoving = false;
  if (slide == Slide::Back || m_ContainerItems.size() < 3) return;
  float w = width();
  PageContainerItem* moved = nullptr;
  if (slide == Slide::Pre) {
    --m_CurrentIndex;
    auto last = std::move(m_ContainerItems.back());
    m_ContainerItems.pop_back();
    last->index -= 3;
    last->transform()->SetLocalPosition({-w, 0, 0});
    moved = last.get();
    m_ContainerItems.insert(m_ContainerItems.begin(), std::move(last));
  } else {
    ++m_CurrentIndex;
    auto first = std::move(m_ContainerItems.front());
    m_ContainerItems.erase(m_ContainerItems.begin());
    first->index += 3;
    first->transform()->SetLocalPosition({w, 0, 0});
    moved = first.get();
    m_ContainerItems.push_back(std::move(first));
  }
  Fill(*moved);
  if (OnPageChange) OnPageChange(m_CurrentIndex);
}

float PageView::LocalDeltaX(const eng::PointerEventData& e) const {
  eng::Transform* t = transform();
  return t ? t->InverseTransformVector(eng::Vector3(e.delta)).x : e.delta.x;
}

void PageView::OnBeginDrag(eng::PointerEventData&) {
  // A drag that begins during a slide stays ignored to its end, even if the slide finishes first.
  m_dragging = !m_isMoving;
  if (m_dragging) m_DeltaX = 0;
}

void PageView::OnDrag(eng::PointerEventData& e) {
  if (m_isMoving || !m_dragging) return;
  float dx = LocalDeltaX(e);
  m_DeltaX += dx;
  for (auto& c : m_ContainerItems) {
    eng::Vector3 p = c->transform()->localPosition();
    p.x += dx;
    c->transform()->SetLocalPosition(p);
  }
}

// A last delta above 1 in the direction of the whole drag counts as a flick and turns the page
// however short the drag was. Otherwise the drag must pass half a page: on a width of 600, a slow
// 310 to the right goes to the previous page and 250 slides back.
void PageView::OnEndDrag(eng::PointerEventData& e) {
  if (m_isMoving || !m_dragging) return;
  m_dragging = false;
  float dx = LocalDeltaX(e);
  float w = width();
  if (dx > 1 && m_DeltaX > 0) StartSlide(Slide::Pre);
  else if (dx < -1 && m_DeltaX < 0) StartSlide(Slide::Next);
  else if (m_DeltaX > w * 0.5f) StartSlide(Slide::Pre);
  else if (m_DeltaX < -w * 0.5f) StartSlide(Slide::Next);
  else StartSlide(Slide::Back);
}

}  // namespace Game
