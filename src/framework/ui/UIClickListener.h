#pragma once
// Tells single, long and double clicks apart: a click is decided doubleClickInterval after
// its release unless a second release comes first; the first press's length decides
// between long and single. Times are in ticks of 100 ns of the unscaled clock.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

namespace Game::Framework {

class UIClickListener : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  ENG_COMPONENT(UIClickListener)

 public:
  static constexpr int64_t kTicksPerSecond = 10000000;
  eng::UIEvent<> onLongClick, onDoubleClick, onSingleClick;
  float m_DoubleClickInterval = 2000000;
  float m_LongClickTime = 10000000;

  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;
  static int64_t NowTicks();

  static void DescribeFields(eng::FieldList<UIClickListener>& f);
  void OnCloned(const eng::CloneMap&) override {
    onLongClick.RemoveAllListeners();
    onDoubleClick.RemoveAllListeners();
    onSingleClick.RemoveAllListeners();
  }

 protected:
  void Update() override;

 private:
  int64_t m_singleClickStartTime = 0;
  int64_t m_singleClickEndTime = 0;
  int64_t m_singleClickTime = 0;
  int m_clickCount = 0;
};

}  // namespace Game::Framework
