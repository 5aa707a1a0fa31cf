/*
 * Registers and posts named events, and delivers both the named and the typed queue from the
 * adapter's lateUpdate hook. Each callback list keeps a live count beside its entries, because an
 * entry unregistered during a dispatch stays in place, marked, until Compact. Posting and delivery
 * therefore test the count and not the list's size. m_dispatching tells a removal whether to mark
 * or to erase at once.
 */
#include "framework/event/EventManager.h"

#include "engine/core/App.h"

namespace Game::Framework {

void EventManager::OnInit() { adapter()->lateUpdate = ENG_METHOD(this, Dispatch); }

void EventManager::OnDestroy() {
  // The hook is cleared only while it still names this object's Dispatch, so one set by another
  // owner stays.
  if (ComponentAdapter* a = adapter(); a && a->lateUpdate == eng::Action<>(ENG_METHOD(this, Dispatch)))
    a->lateUpdate = nullptr;
  m_eventDict.clear();
  m_events.clear();
  m_typeEventDict.clear();
  m_typeEvents.clear();
}

void EventManager::LogNotRegistered(const std::string& name) {
  eng::Log::Info(eng::Format("eventName : {0} had not been registered", name));
}

void EventManager::LogPostCanceled(const std::string& name) {
  eng::Log::Info(eng::Format("eventName : {0} had not been registered,post was canceled", name));
}

size_t EventManager::CallbackCount(const std::string& eventName) const {
  auto it = m_eventDict.find(eventName);
  return it == m_eventDict.end() ? 0 : it->second.live;
}

void EventManager::RegisterInternal(const std::string& eventName, NamedCallback callback) {
  // The first registration of a name makes its list. Equal callbacks are not merged: one
  // registered twice is called twice per event and takes two removals.
  NamedList& list = m_eventDict[eventName];
  list.holders.push_back({std::move(callback), false});
  ++list.live;
}

void EventManager::UnRegisterInternal(const std::string& eventName, const NamedCallback& callback) {
  auto it = m_eventDict.find(eventName);
  if (it == m_eventDict.end() || it->second.live == 0) {
    LogNotRegistered(eventName);
    return;
  }
  NamedList& list = it->second;
  // The most recently added occurrence goes, as with a combined callback.
  for (auto h = list.holders.rbegin(); h != list.holders.rend(); ++h) {
    if (h->removed || !(h->callback == callback)) continue;
    // The count drops at once even if the entry is only marked, so a post later in the same
    // dispatch already sees the name as unregistered.
    --list.live;
    if (m_dispatching > 0) {
      h->removed = true;
      m_dirty = true;
    } else {
      // base() of a reverse iterator points one past its element, so the step forward is needed to
      // erase this entry and not its neighbour.
      list.holders.erase(std::next(h).base());
      if (list.live == 0) m_eventDict.erase(it);
    }
    return;
  }
}

void EventManager::PostInternal(const std::string& eventName, BundlePtr bundle) {
  auto it = m_eventDict.find(eventName);
  if (it == m_eventDict.end() || it->second.live == 0) {
    LogPostCanceled(eventName);
    return;
  }
  m_events.push_back({eventName, std::move(bundle)});
}

void EventManager::Dispatch() {
  ++m_dispatching;
  if (!m_events.empty()) {
    // Taken out first: named events posted now wait for the next frame, and an event is
    // delivered once whatever its callbacks do.
    std::vector<EventHolder> batch;
    batch.swap(m_events);
    for (const EventHolder& ev : batch) {
      auto it = m_eventDict.find(ev.eventName);
      // Posting made the same test, but the last callback may have been unregistered since.
      if (it == m_eventDict.end() || it->second.live == 0) continue;
      // Callbacks may register new names while this reference is held: a rehash of the map leaves
      // its elements in place, and UnRegisterInternal erases no list during a dispatch.
      std::deque<NamedHolder>& holders = it->second.holders;
      // Callbacks added during this event's delivery are called from the next event on.
      const size_t n = holders.size();
      for (size_t i = 0; i < n; ++i) {
        if (holders[i].removed) continue;
        const NamedCallback& cb = holders[i].callback;
        if (cb) eng::Guarded("EventManager", [&] { cb(ev.bundle); });
      }
    }
  }
  if (!m_typeEvents.empty()) {
    for (auto& ev : m_typeEvents) m_typeEventsExecute.push_back(std::move(ev));
    m_typeEvents.clear();
    for (size_t e = 0; e < m_typeEventsExecute.size(); ++e) {
      const TypeEventHolder& ev = m_typeEventsExecute[e];
      auto it = m_typeEventDict.find(ev.type);
      if (it == m_typeEventDict.end() || it->second.live == 0) continue;
      std::deque<TypeEventActionHolder>& holders = it->second.holders;
      // The live length: a callback added now to this class is called for this event too.
      for (size_t i = 0; i < holders.size(); ++i) {
        if (holders[i].removed) continue;
        const auto& action = holders[i].action;
        eng::Guarded("EventManager", [&] { action(ev.obj.get()); });
      }
    }
    m_typeEventsExecute.clear();
  }
  if (--m_dispatching == 0 && m_dirty) Compact();
}

// m_dirty does not say which list holds marked entries, so both maps are walked in full; lists
// left without live callbacks go too.
void EventManager::Compact() {
  for (auto it = m_eventDict.begin(); it != m_eventDict.end();) {
    std::erase_if(it->second.holders, [](const NamedHolder& h) { return h.removed; });
    it = it->second.live == 0 ? m_eventDict.erase(it) : std::next(it);
  }
  for (auto it = m_typeEventDict.begin(); it != m_typeEventDict.end();) {
    std::erase_if(it->second.holders, [](const TypeEventActionHolder& h) { return h.removed; });
    it = it->second.live == 0 ? m_typeEventDict.erase(it) : std::next(it);
  }
  m_dirty = false;
}

}  // namespace Game::Framework
