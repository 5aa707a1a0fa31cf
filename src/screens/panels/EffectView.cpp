/*
 * Turns each EffectEvent into icons that fly along a curve and then go back to the pool. Showing
 * and hiding switch the bus subscription; OnEffect passes the event to PlayEffect, which takes
 * items from the pool, starts one delayed tween per icon and lets them share one Flight. A
 * finished tween leads to OnArrive, which returns its item and runs the interval callback, or the
 * end callback for the last index.
 */
#include "screens/panels/EffectView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/ItemIcon.h"
#include "screens/panels/UISound.h"

namespace Game {

GAME_REGISTER_VIEW(EffectView);
ENG_REGISTER_VIEW_BINDINGS(EffectView, "Prefab/View/EffectView", EffectView::kBindings);

namespace {
constexpr int kCurrencyType = 1;
}

EffectView::~EffectView() { Listen(false); }

void EffectView::OnInit() { m_Pool = std::make_unique<Framework::TfObjectPool<EffectItem>>(BindNode("Item")); }

void EffectView::OnShow() { Listen(true); }

void EffectView::OnHide() { Listen(false); }

// m_listening makes repeated calls harmless, so a hide followed by the destructor unregisters
// once. Turning off does not create a bus just to leave it.
void EffectView::Listen(bool on) {
  // Shown at start-up before anything else asked for the bus: make it then.
  if (on == m_listening || (!on && !Framework::EventManager::HasInstance())) return;
  m_listening = on;
  auto* bus = Framework::EventManager::instance();
  if (on) bus->Register<Event::EffectEvent>(ENG_METHOD(this, OnEffect));
  else bus->UnRegister<Event::EffectEvent>(ENG_METHOD(this, OnEffect));
}

void EffectView::OnEffect(const Event::EffectEvent& e) {
  PlayEffect(e.id, e.startWordPosition, e.endWorldPosition, e.onComplete, e.onInterval);
}

void EffectView::PlayEffect(int itemId, eng::Vector3 startWorldPosition, eng::Vector3 endWordPosition,
                            eng::Action<> endCallback, eng::Action<> intervalCallback) {
  UISound::Play("Audio/hall/reward_get");
  int type = 0;
  try {
    // Looked up before any item leaves the pool, so an unknown id returns with nothing to give
    // back.
    type = ItemIcon::Type(itemId);
  } catch (const std::out_of_range&) {
    eng::Log::Warning(eng::Format("no icon flies for item {0}: it is not in the item table", itemId));
    return;
  }
  eng::Transform* root = transform();
  if (!root) return;
  eng::Vector3 s = root->InverseTransformPoint(startWorldPosition);
  eng::Vector3 e = root->InverseTransformPoint(endWordPosition);
  s.z = e.z = 0;
  // The corner takes the start's x and the end's y and serves as both control points. From (0, 0)
  // to (300, 400) the curve bends toward (0, 400), so it leaves vertically and arrives
  // horizontally.
  eng::Vector3 control{s.x, e.y, 0};
  auto flight = std::make_shared<Flight>();
  flight->count = type == kCurrencyType ? kCurrencyIcons : 1;
  flight->end = std::move(endCallback);
  flight->interval = std::move(intervalCallback);
  eng::SequencePtr together = eng::Tweens::Sequence();
  // Expires together with the view; a tween that completes later sees this and touches neither the
  // view nor the item.
  std::weak_ptr<int> alive = m_alive;
  for (int i = 0; i < flight->count; ++i) {
    EffectItem* item = m_Pool->Get();
    if (!item || !item->transform()) continue;
    m_EffectItems.push_back(item);
    ItemIcon::Load(item->icon(), itemId, true);
    eng::Transform& node = *item->transform();
    node.SetAsFirstSibling();
    node.SetLocalPosition(s);
    item->gameObject()->SetActive(true);
    eng::TweenPtr path = eng::DOLocalPath(node, {control, control, e}, kFlightSeconds, eng::PathType::CubicBezier, 10);
    // The icon with index 4 waits 0.4 s and flies 0.5 s, so a currency flight takes 0.9 s in all.
    path->SetDelay(kIconInterval * static_cast<float>(i));
    path->OnComplete(eng::Action<>(
        [this, alive, flight, i, item] {
          if (!alive.expired()) OnArrive(flight, i, item);
        },
        "OnIconArrive"));
    together->Insert(0, path);
  }
}

void EffectView::OnArrive(const std::shared_ptr<Flight>& flight, int index, EffectItem* item) {
  if (flight->count == kCurrencyIcons) UISound::Play(index == 0 ? "Audio/hall/coin_get" : "Audio/hall/coin_get_small");
  else UISound::Play("Audio/hall/life_get");
  if (eng::GameObject* g = item->gameObject()) g->SetActive(false);
  std::erase(m_EffectItems, item);
  m_Pool->Release(item);
  // With five icons, indices 0 to 3 run the interval callback and index 4 runs the end callback
  // instead. A single icon has index 0, which is also the last, so it runs just the end callback.
  if (index == flight->count - 1) {
    if (flight->end) flight->end();
  } else if (flight->interval) {
    flight->interval();
  }
}

}  // namespace Game
