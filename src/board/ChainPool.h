#pragma once
// The pool of one chain template: chain objects of kind T bound to clones of a hidden
// source node. The pool owns every chain it made.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/Chain.h"
#include "board/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Game {

class ChainPool {
 public:
  using TemplateLoader = std::function<const eng::GameObject*(const std::string& address)>;
  virtual ~ChainPool() = default;
  // A chain of this pool's kind, bound to a shown clone; the pool keeps ownership.
  virtual Chain* GetChain() = 0;
  // Takes back a chain of this pool's kind; others are ignored.
  virtual void ReleaseChain(Chain* chain) = 0;
  // Loads "Prefab/Bubble/" + template name and clones it hidden under the root.
  virtual eng::Routine Init(TemplateLoader loader) = 0;
  // Destroys every chain and clone it made; called when the board is torn down.
  virtual void Destroy() = 0;
  // Chains handed out and not yet released.
  virtual int countActive() const = 0;
};

template <class T>
class ChainPoolOf final : public ChainPool {
 public:
  ChainPoolOf(eng::Transform* parent, std::string templateName)
      : m_TemplateName(std::move(templateName)), m_Root(parent), m_pool([this] { return OnGet(); }, nullptr) {}

  eng::Routine Init(TemplateLoader loader) override {
    Prepare(loader);
    co_return;
  }
  void Prepare(const TemplateLoader& loader) {
    const eng::GameObject* prefab = loader ? loader("Prefab/Bubble/" + m_TemplateName) : nullptr;
    eng::GameObject* src = nullptr;
    if (prefab) {
      src = eng::GameObject::Instantiate(*prefab, m_Root.get());
      if (!src->transform().Find("Body"))
        eng::Log::ErrorF("chain template Prefab/Bubble/{0} lacks Body", m_TemplateName);
    } else {
      eng::Log::WarningF("chain template Prefab/Bubble/{0} is missing", m_TemplateName);
      // A stand-in with the "Body" child the chains turn.
      src = eng::GameObject::Create(m_TemplateName, m_Root.get());
      eng::GameObject::Create("Body", &src->transform());
    }
    src->transform().SetLocalPosition({0, 0, 0});
    src->transform().SetLocalScale({1, 1, 1});
    src->SetActive(false);
    m_source = src;
  }

  Chain* GetChain() override {
    T* chain = m_pool.Get();
    if (eng::Transform* t = chain->transform()) {
      t->gameObject().SetActive(true);
      if (m_source) t->SetLocalScale(m_source->transform().localScale());
    }
    m_DictActiveObject[chain] = chain;
    return chain;
  }

  void ReleaseChain(Chain* chain) override {
    T* mine = dynamic_cast<T*>(chain);
    if (!mine) return;
    if (eng::Transform* t = mine->transform()) t->gameObject().SetActive(false);
    m_DictActiveObject.erase(mine);
    m_pool.Release(mine);
  }

  void Destroy() override {
    if (m_source) eng::Destroy(m_source.get());
    for (auto& c : m_all)
      if (c->gameObject()) eng::Destroy(c->gameObject());
    m_pool.Clean();
    m_DictActiveObject.clear();
    m_source = nullptr;
  }

  int countActive() const override { return m_pool.countActive(); }

 private:
  T* OnGet() {
    auto chain = std::make_unique<T>();
    if (m_source) {
      eng::GameObject* clone = eng::GameObject::Instantiate(*m_source, m_source->transform().parent());
      clone->SetActive(true);
      clone->transform().SetLocalScale(m_source->transform().localScale());
      chain->Init(&clone->transform());
    }
    m_all.push_back(std::move(chain));
    return m_all.back().get();
  }

  eng::Handle<eng::GameObject> m_source;
  std::string m_TemplateName;
  eng::Handle<eng::Transform> m_Root;
  ObjectPool<T*> m_pool;
  std::unordered_map<const T*, T*> m_DictActiveObject;
  std::vector<std::unique_ptr<T>> m_all;
};

}  // namespace Game
