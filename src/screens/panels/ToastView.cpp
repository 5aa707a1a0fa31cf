/*
 * Turns each ToastEvent that arrives while the view is shown into a pooled toast that rises, fades
 * and returns to the pool. OnShow and OnHide switch the subscription through Listen, and the
 * destructor ends it too. A toast stays in _showToasts from its start until its tween sequence
 * completes.
 */
#include "screens/panels/ToastView.h"

#include <algorithm>

#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(ToastView);
ENG_REGISTER_VIEW_BINDINGS(ToastView, "Prefab/View/ToastView", ToastView::kBindings);

ToastView::~ToastView() { Listen(false); }

void ToastView::OnInit() { _toastPool = std::make_unique<Framework::TfObjectPool<ToastItem>>(BindNode("Toast")); }

void ToastView::OnShow() { Listen(true); }

void ToastView::OnHide() { Listen(false); }

void ToastView::Listen(bool on) {
  // Shown at start-up before anything else asked for the bus: make it then.
  if (on == m_listening || (!on && !Framework::EventManager::HasInstance())) return;
  // The flag follows the subscription, so a second OnShow doesn't register the handler twice.
  m_listening = on;
  auto* bus = Framework::EventManager::instance();
  if (on) bus->Register<Event::ToastEvent>(ENG_METHOD(this, OnToast));
  else bus->UnRegister<Event::ToastEvent>(ENG_METHOD(this, OnToast));
}

void ToastView::OnToast(const Event::ToastEvent& e) {
  ToastItem* item = _toastPool->Get();
  if (!item || !item->transform()) return;
  item->SetText(e.text);
  _showToasts.push_back(item);
  eng::Transform& node = *item->transform();
  node.SetLocalPosition({0, 0, 0});
  node.SetAsLastSibling();
  eng::CanvasGroup* group = item->canvasGroup();
  if (group) group->alpha = 1;
  eng::SequencePtr life = eng::Tweens::Sequence();
  life->Insert(0, eng::DOLocalMove(node, {0, kRise, 0}, kStepSeconds));
  // The fade begins as the rise ends: the toast reaches 100 units at 0.5 s, then alpha runs from 1
  // to 0 until 1 s.
  if (group)
    life->Insert(kStepSeconds, eng::TweenTo<float>(
                                   eng::Handle<eng::Object>(group), [group] { return group->alpha; },
                                   [group](const float& a) { group->alpha = a; }, 0.0f, kStepSeconds));
  std::weak_ptr<int> alive = m_alive;
  life->OnComplete(eng::Action<>(
      [this, item, alive] {
        // Tested before any member is touched, since this dangles once the view is gone.
        if (alive.expired()) return;
        std::erase(_showToasts, item);
        _toastPool->Release(item);
      },
      "OnToastEnd"));
}

}  // namespace Game
