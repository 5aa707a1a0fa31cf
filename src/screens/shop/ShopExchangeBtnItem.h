#pragma once
// The shop tab's entry to the exchange page: the time left until the daily refresh,
// redrawn every 0.1 s while the tab is shown, and the shop's red dot.
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopItem.h"

namespace Game {

class ShopExchangeBtnItem : public ShopItem {
 public:
  static constexpr float kStepSeconds = 0.1f;

  void StartCount();
  void StopCount();
  eng::Transform* transTips() const { return m_Tips.get(); }
  eng::Text* textTime() const { return m_TextTime.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Routine DoCountTime();

  eng::Handle<eng::Text> m_TextTime;
  eng::Handle<eng::Transform> m_Tips;
  eng::RoutineHandle m_CountTimeRoutine;
};

}  // namespace Game
