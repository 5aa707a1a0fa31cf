#pragma once
// The game's one event bus. Named events (a name and a Bundle) and typed events (a payload
// object identified by its class) are queued when posted and delivered together at frame
// end: named events first in post order, then typed ones. An event posted by a callback
// waits for the next frame, except a typed event posted by a named callback, which is
// delivered in the same dispatch. Whether an event is queued is decided when it is posted:
// with no callback registered it is dropped.
//
// Callbacks are equal when they name the same method of the same object, so a receiver may
// unregister with a newly made callback. A callback removed during a dispatch is not called
// again, and the ones after it still are; a callback that throws is logged and the dispatch
// goes on. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/TypeName.h"
#include "framework/event/Bundle.h"

namespace Game::Framework {

class EventManager : public MonoSingleton<EventManager> {
 public:
  using NamedCallback = eng::Action<BundlePtr>;
  template <class T>
  using TypedCallback = eng::Action<const T&>;

  void Register(const std::string& eventName, NamedCallback callback) {
    RegisterInternal(eventName, std::move(callback));
  }
  void UnRegister(const std::string& eventName, const NamedCallback& callback) {
    UnRegisterInternal(eventName, callback);
  }
  void Post(const std::string& eventName, BundlePtr bundle = nullptr) { PostInternal(eventName, std::move(bundle)); }

  template <class T>
  void Register(TypedCallback<T> callback) {
    RegisterInternal<T>(std::move(callback));
  }
  template <class T>
  void UnRegister(const TypedCallback<T>& callback) {
    UnRegisterInternal<T>(callback);
  }
  // Queued under class T (the class the post names). Texts are names, never payloads.
  template <class T>
  requires(!std::is_convertible_v<T, std::string>) void Post(T eventHolder) { PostInternal<T>(std::move(eventHolder)); }

  // Callbacks registered now (for the name or class).
  size_t CallbackCount(const std::string& eventName) const;
  template <class T>
  size_t CallbackCount() const {
    auto it = m_typeEventDict.find(std::type_index(typeid(T)));
    return it == m_typeEventDict.end() ? 0 : it->second.live;
  }

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  struct EventHolder {
    std::string eventName;
    BundlePtr bundle;
  };
  struct TypeEventHolder {
    std::type_index type;
    std::shared_ptr<const void> obj;
  };
  struct TypeEventActionHolder {
    std::function<void(const void*)> action;  // casts to the registered class and calls back
    std::shared_ptr<const void> callback;     // the TypedCallback<T> as registered
    bool removed = false;
  };
  struct NamedHolder {
    NamedCallback callback;
    bool removed = false;
  };
  // Deques: a callback may register more while its own entry is being called.
  struct NamedList {
    std::deque<NamedHolder> holders;
    size_t live = 0;
  };
  struct TypedList {
    std::deque<TypeEventActionHolder> holders;
    size_t live = 0;
  };

  void RegisterInternal(const std::string& eventName, NamedCallback callback);
  void UnRegisterInternal(const std::string& eventName, const NamedCallback& callback);
  void PostInternal(const std::string& eventName, BundlePtr bundle);
  template <class T>
  void RegisterInternal(TypedCallback<T> callback);
  template <class T>
  void UnRegisterInternal(const TypedCallback<T>& callback);
  template <class T>
  void PostInternal(T eventHolder);

  void Dispatch();
  // Drops what was unregistered during a dispatch.
  void Compact();
  static void LogNotRegistered(const std::string& name);
  static void LogPostCanceled(const std::string& name);

  std::unordered_map<std::type_index, TypedList> m_typeEventDict;
  std::unordered_map<std::string, NamedList> m_eventDict;
  std::vector<EventHolder> m_events;
  std::vector<TypeEventHolder> m_typeEvents;
  std::vector<TypeEventHolder> m_typeEventsExecute;
  int m_dispatching = 0;
  bool m_dirty = false;
};

template <class T>
void EventManager::RegisterInternal(TypedCallback<T> callback) {
  auto cb = std::make_shared<const TypedCallback<T>>(std::move(callback));
  TypeEventActionHolder holder;
  holder.action = [cb](const void* obj) {
    if (*cb) (*cb)(*static_cast<const T*>(obj));
  };
  holder.callback = cb;
  TypedList& list = m_typeEventDict[std::type_index(typeid(T))];
  list.holders.push_back(std::move(holder));
  ++list.live;
}

template <class T>
void EventManager::UnRegisterInternal(const TypedCallback<T>& callback) {
  auto it = m_typeEventDict.find(std::type_index(typeid(T)));
  if (it == m_typeEventDict.end() || it->second.live == 0) {
    LogNotRegistered(TypeName::Full<T>());
    return;
  }
  TypedList& list = it->second;
  for (auto h = list.holders.begin(); h != list.holders.end(); ++h) {
    if (h->removed || !(*static_cast<const TypedCallback<T>*>(h->callback.get()) == callback)) continue;
    --list.live;
    if (m_dispatching > 0) {
      h->removed = true;
      m_dirty = true;
    } else {
      list.holders.erase(h);
      if (list.live == 0) m_typeEventDict.erase(it);
    }
    return;
  }
}

template <class T>
void EventManager::PostInternal(T eventHolder) {
  auto it = m_typeEventDict.find(std::type_index(typeid(T)));
  if (it == m_typeEventDict.end() || it->second.live == 0) {
    LogPostCanceled(TypeName::Full<T>());
    return;
  }
  m_typeEvents.push_back({std::type_index(typeid(T)), std::make_shared<const T>(std::move(eventHolder))});
}

}  // namespace Game::Framework
