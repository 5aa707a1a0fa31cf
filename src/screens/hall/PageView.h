#pragma once
// A horizontal pager of any number of pages over three slots: the shown page and its two
// neighbours. A drag or flick (or PagePre and PageNext) slides the slots one page width;
// the slot that falls off one side moves to the other and is refilled for its new page.
// The node's first three children are the slots; its rect's width is the page width.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/motion/Sequence.h"
#include "engine/ui/PointerEventData.h"
#include "framework/adapter/PointerDragAdapter.h"
#include "framework/pool/TfObject.h"
#include "screens/hall/PageAdapter.h"
#include "screens/hall/PageContainerItem.h"

namespace Game {

class PageView : public Framework::TfObject {
 public:
  // Seconds a slide of one whole page takes.
  float m_Speed = 0.3f;
  std::function<void(int)> OnPageChange;

  // The adapter must outlive the pager's use of it.
  void SetAdapter(PageAdapter* adapter);
  // Stops a running slide, puts every slot home for the page and fills it; the callback
  // runs only when the page changed.
  void SetPage(int pageIndex);
  void PagePre();
  void PageNext();
  void Refresh();

  int currentIndex() const { return m_CurrentIndex; }
  int count() const { return m_Count; }
  bool isMoving() const { return m_isMoving; }
  float width() const;
  const std::vector<std::unique_ptr<PageContainerItem>>& containers() const { return m_ContainerItems; }
  // The running slide, or null.
  eng::SequencePtr sequence() const { return m_isMoving ? m_Sequence : nullptr; }

  // Drag handlers; deltas arrive in screen pixels and are measured in the pager's space.
  void OnBeginDrag(eng::PointerEventData& e);
  void OnDrag(eng::PointerEventData& e);
  void OnEndDrag(eng::PointerEventData& e);

 protected:
  void OnInit() override;

 private:
  enum class Slide { Pre, Next, Back };
  void StartSlide(Slide slide);
  void OnSlideEnd(Slide slide);
  void Fill(PageContainerItem& container);
  eng::Vector3 Home(int k) const;
  float LocalDeltaX(const eng::PointerEventData& e) const;

  eng::Handle<Framework::PointerDragAdapter> m_Adapter;
  std::vector<std::unique_ptr<PageContainerItem>> m_ContainerItems;
  PageAdapter* m_PageAdapter = nullptr;
  int m_CurrentIndex = 0;
  int m_Count = 0;
  float m_DeltaX = 0;
  bool m_isMoving = false;
  bool m_dragging = false;
  eng::SequencePtr m_Sequence;
};

}  // namespace Game
