#pragma once
// A pool of wrappers, each holding a clone of one source node (hidden by the pool). The
// pool owns every wrapper it makes, for its own life; a user holds a wrapper from Get until
// Release. Release ignores null and refuses, with a warning, a wrapper already released.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolObject.h"

namespace Game::Framework {

template <class T>
class TfObjectPool {
  static_assert(std::is_base_of_v<PoolObject, T>);

 public:
  explicit TfObjectPool(eng::Transform* source) : m_SourceNode(source), m_Pool([this] { return OnClone(); }) {
    if (source) source->gameObject().SetActive(false);
  }
  TfObjectPool(const TfObjectPool&) = delete;
  TfObjectPool& operator=(const TfObjectPool&) = delete;

  T* Get() {
    T* item = m_Pool.Get();
    if (!item) return nullptr;
    static_cast<PoolObject*>(item)->OnGet();
    if (eng::GameObject* g = item->gameObject()) g->SetActive(true);
    return item;
  }

  void Release(T* target) {
    if (!target) return;
    if (m_Pool.Contains(target)) {
      eng::Log::Warning("TfObjectPool: the object is already released");
      return;
    }
    if (eng::GameObject* g = target->gameObject()) g->SetActive(false);
    static_cast<PoolObject*>(target)->OnRelease();
    m_Pool.Release(target);
  }

  int GetCount() const { return m_Pool.GetCount(); }

  // Destroys the released wrappers' nodes and the source node; wrappers still handed out
  // are left to their users. The pool must not be used afterwards.
  void Dispose() {
    while (m_Pool.GetCount() > 0) {
      T* item = Get();
      if (item && item->gameObject()) eng::Destroy(item->gameObject());
    }
    if (eng::Transform* source = m_SourceNode.get()) eng::Destroy(&source->gameObject());
    m_Pool.Dispose();
  }

 private:
  T* OnClone() {
    eng::Transform* source = m_SourceNode.get();
    if (!source) return nullptr;
    eng::GameObject* copy = eng::GameObject::Instantiate(source->gameObject(), source->parent(), false);
    copy->transform().SetLocalScale(source->localScale());
    m_Made.push_back(std::make_unique<T>());
    T* item = m_Made.back().get();
    static_cast<TfObject*>(item)->Init(&copy->transform());
    return item;
  }

  eng::Handle<eng::Transform> m_SourceNode;
  Pool<T*> m_Pool;
  std::vector<std::unique_ptr<T>> m_Made;
};

}  // namespace Game::Framework
