#pragma once
// Flying icons: on each EffectEvent one icon (five for a currency, 0.1 s apart) flies from
// where a resource was gained to its cell in the resource bar, leaving straight up or down
// and arriving sideways.
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/templates/ViewBindings.h"
#include "framework/event/EffectEvent.h"
#include "framework/pool/TfObjectPool.h"
#include "framework/ui/UIView.h"
#include "screens/panels/EffectItem.h"

namespace Game {

class EffectView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Item/ImageIcon", eng::BindingKind::Component, "Image"},
  };
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kIconInterval = 0.1f;
  static constexpr int kCurrencyIcons = 5;

  ~EffectView() override;
  // An id missing from the item table plays the start sound and flies nothing.
  void PlayEffect(int itemId, eng::Vector3 startWorldPosition, eng::Vector3 endWordPosition,
                  eng::Action<> endCallback = {}, eng::Action<> intervalCallback = {});
  const std::vector<EffectItem*>& effectItems() const { return m_EffectItems; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  struct Flight {
    int count = 0;
    eng::Action<> end;
    eng::Action<> interval;
  };
  void OnEffect(const Event::EffectEvent& e);
  void OnArrive(const std::shared_ptr<Flight>& flight, int index, EffectItem* item);
  void Listen(bool on);

  std::unique_ptr<Framework::TfObjectPool<EffectItem>> m_Pool;
  std::vector<EffectItem*> m_EffectItems;
  bool m_listening = false;
  std::shared_ptr<int> m_alive = std::make_shared<int>();  // tween callbacks may outlive the view
};

}  // namespace Game
