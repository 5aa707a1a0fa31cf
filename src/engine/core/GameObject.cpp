/*
 * Builds, copies, moves and searches the tree of scene objects and runs the component callbacks
 * that follow from activity changes. Ownership travels as a unique_ptr between a parent's child
 * list and a scene's root list, while callers receive raw pointers. Creation, cloning and
 * reparenting first put the object in its list and then settle its active state. PropagateActive
 * is the shared path for changes of state: it updates flags through the subtree, then wakes or
 * disables components. Callbacks can destroy objects, so code that continues after one checks a
 * Handle first.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->m_parent) g = g->m_parent;
  return g->m_scene;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateImpl(std::move(name), parent, std::make_unique<Transform>());
}

// The raw pointer g is taken first because ownership moves into the parent's or scene's list
// before the return. The transform is owned as the first component, and m_transform is only a
// shortcut to it. The active flag is set directly, so no callbacks run here.
GameObject* GameObject::CreateImpl(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
  App& app = App::Current();
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject* g = owned.get();
  g->m_name = std::move(name);
  t->m_gameObject = g;
  g->m_transform = t.get();
  g->m_components.push_back(std::move(t));
  if (parent) {
    g->m_parent = &parent->gameObject();
    g->m_parent->m_children.push_back(std::move(owned));
    g->m_activeInHierarchy = g->m_parent->m_activeInHierarchy;
  } else {
    Scene* s = app.activeScene();
    if (!s) s = SceneManager::CreateScene("Untitled");
    g->m_scene = s;
    s->m_roots.push_back(std::move(owned));
    g->m_activeInHierarchy = true;
  }
  return g;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner must be set before waking, because WakeComponent reads it. On an inactive object the
  // component stays asleep until PropagateActive turns the object on.
  c->m_gameObject = this;
  m_components.push_back(std::move(component));
  if (m_activeInHierarchy && !m_destroyPending) WakeComponent(c);
  return c;
}

// Runs Awake at most once, then OnEnable if the component can still go live. The flag is set
// before the call, so a nested wake does not repeat Awake.
void GameObject::WakeComponent(Component* c) {
  GameObject& g = c->gameObject();
  Handle<GameObject> alive(&g);
  if (!c->m_awoken) {
    c->m_awoken = true;
    Guarded(c->TypeName(), [&] { c->Awake(); });
  }
  // Awake may have destroyed or deactivated the object. The handle is tested first because g would
  // dangle if the object were gone.
  if (alive && g.m_activeInHierarchy && c->m_enabled && !c->m_live && !c->m_destroyed) {
    App::Current().RegisterLive(c);
    Guarded(c->TypeName(), [&] { c->OnEnable(); });
  }
}

// Copies the subtree without running Awake or OnEnable. The result has no parent or scene and is
// still inactive in the hierarchy; the caller supplies these. Each source and copy pair goes into
// the map for OnCloned to use later, and anything already being destroyed is left out.
std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& src, CloneMap& map) {
  std::unique_ptr<GameObject> g(new GameObject());
  g->m_name = src.m_name;
  g->m_activeSelf = src.m_activeSelf;
  g->tag = src.tag;
  g->layer = src.layer;
  map.Add(&src, g.get());
  for (auto& c : src.m_components) {
    if (c->m_destroyed) continue;
    auto copy = c->CloneComponent();
    copy->m_gameObject = g.get();
    map.Add(c.get(), copy.get());
    if (c.get() == src.m_transform) g->m_transform = static_cast<Transform*>(copy.get());
    g->m_components.push_back(std::move(copy));
  }
  for (auto& ch : src.m_children) {
    if (ch->m_destroyPending) continue;
    auto child = CloneTree(*ch, map);
    child->m_parent = g.get();
    g->m_children.push_back(std::move(child));
  }
  return g;
}

GameObject* GameObject::Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
  App& app = App::Current();
  CloneMap map;
  std::unique_ptr<GameObject> root = CloneTree(source, map);
  std::vector<GameObject*> all;
  root->CollectSubtree(all);
  // This waits until the whole tree is cloned, so a component can look up a counterpart that was
  // copied after it.
  for (GameObject* g : all)
    for (auto& c : g->m_components) Guarded(c->TypeName(), [&] { c->OnCloned(map); });
  GameObject* g = root.get();
  if (parent) {
    g->m_parent = &parent->gameObject();
    g->m_parent->m_children.push_back(std::move(root));
  } else {
    Scene* s = app.activeScene();
    if (!s) s = SceneManager::CreateScene("Untitled");
    g->m_scene = s;
    s->m_roots.push_back(std::move(root));
  }
  if (worldPositionStays) {
    g->m_transform->SetPosition(source.transform().position());
  }
  g->m_transform->OnParentChanged();
  bool parentActive = g->m_parent ? g->m_parent->m_activeInHierarchy : true;
  // Cloned objects start with m_activeInHierarchy false, so this call sees a change for those that
  // should be active and wakes their components.
  g->PropagateActive(parentActive);
  return g;
}

// Lists a parent before its descendants, inactive and pending objects included; callers filter.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (auto& ch : m_children) ch->CollectSubtree(out);
}

void GameObject::SetActive(bool on) {
  if (m_activeSelf == on) return;
  m_activeSelf = on;
  bool parentActive = m_parent ? m_parent->m_activeInHierarchy : true;
  // Under an inactive parent the effective state does not change, so only the object's own flag is
  // recorded and no callback runs.
  PropagateActive(parentActive);
}

void GameObject::PropagateActive(bool parentActive) {
  // First settle the flags of the whole subtree, then run the callbacks, so that a
  // component waking up already sees its active children.
  std::vector<GameObject*> changed;
  struct Walk {
    static void Run(GameObject* g, bool parentOn, std::vector<GameObject*>& out) {
      bool on = parentOn && g->m_activeSelf;
      // An unchanged object ends the walk, since its children depend on this flag alone. If a
      // parent goes off, a child that was already off by itself is skipped with its whole branch.
      if (on == g->m_activeInHierarchy) return;
      g->m_activeInHierarchy = on;
      out.push_back(g);
      for (auto& ch : g->m_children) Run(ch.get(), on, out);
    }
  };
  Walk::Run(this, parentActive, changed);
  if (changed.empty()) return;
  App& app = App::Current();
  // Handles replace the raw pointers because a callback for one object may destroy another one
  // further down the list.
  std::vector<Handle<GameObject>> handles(changed.begin(), changed.end());
  for (auto& h : handles) {
    GameObject* g = h.get();
    if (!g || g->m_destroyPending) continue;
    bool on = g->m_activeInHierarchy;
    // Indexing survives a callback that adds components and makes the vector reallocate, which
    // would invalidate iterators.
    for (size_t i = 0; i < g->m_components.size(); ++i) {
      Component* c = g->m_components[i].get();
      if (c->m_destroyed) continue;
      if (on) {
        // A callback of an earlier component may have switched the object off again, so the
        // remaining ones are not woken.
        if (!g->m_activeInHierarchy) break;
        if (!c->m_awoken) {
          c->m_awoken = true;
          Guarded(c->TypeName(), [&] { c->Awake(); });
          if (!h || !g->m_activeInHierarchy) break;
        }
        if (c->m_enabled && !c->m_live && !c->m_destroyed) {
          app.RegisterLive(c);
          Guarded(c->TypeName(), [&] { c->OnEnable(); });
          if (!h) break;
        }
      } else {
        app.routines().StopAll(c);
        if (c->m_live) {
          app.UnregisterLive(c);
          Guarded(c->TypeName(), [&] { c->OnDisable(); });
          if (!h) break;
        }
      }
    }
  }
}

// Hands ownership to the caller: dropping the result destroys the object and its subtree. Both
// owner links are cleared, and null comes back if the list does not hold this object.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      std::unique_ptr<GameObject> owned = std::move(*it);
      list.erase(it);
      m_parent = nullptr;
      m_scene = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void GameObject::Reparent(GameObject* newParent, int index) {
  // Read before detaching, which clears the links that scene() follows.
  Scene* oldScene = scene();
  std::unique_ptr<GameObject> owned = DetachFromOwner();
  if (!owned) return;
  if (newParent) {
    m_parent = newParent;
    auto& list = newParent->m_children;
    // The index counts positions after removal: moving A to 2 within A, B, C first leaves B, C and
    // then gives B, C, A. A negative or too large index appends.
    if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(owned));
    else list.insert(list.begin() + index, std::move(owned));
  } else {
    Scene* s = oldScene ? oldScene : App::Current().activeScene();
    m_scene = s;
    s->m_roots.push_back(std::move(owned));
  }
  PropagateActive(m_parent ? m_parent->m_activeInHierarchy : true);
}

// A path is split at its first slash: for "a/b/c" the root must be named "a" and its transform
// looks up "b/c". A plain name is searched depth first, root by root, in scene order.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  App& app = App::Current();
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (auto& s : app.scenes()) {
    for (auto& root : s->roots()) {
      if (!root->activeInHierarchy() || root->IsDestroyPending()) continue;
      if (isPath) {
        size_t slash = nameOrPath.find('/');
        if (root->name() != nameOrPath.substr(0, slash)) continue;
        Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        continue;
      }
      std::vector<GameObject*> all;
      root->CollectSubtree(all);
      for (GameObject* g : all)
        if (g->activeInHierarchy() && !g->IsDestroyPending() && g->name() == nameOrPath) return g;
    }
  }
  return nullptr;
}

void Destroy(GameObject* object) {
  if (!object || object->IsDestroyPending()) return;
  App::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
  if (!component) return;
  // Refused because transform() dereferences m_transform without a check, so an object must keep
  // its transform.
  if (dynamic_cast<Transform*>(component)) {
    Log::Warning("Destroying a Transform is not allowed; destroy its GameObject instead.");
    return;
  }
  App::Current().QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
  if (object) App::Current().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parentObject()) {
    Log::Warning("DontDestroyOnLoad only works for root objects.");
    return;
  }
  Scene* keep = App::Current().dontDestroyScene();
  if (object->scene() == keep) return;
  auto& roots = object->scene()->m_roots;
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() == object) {
      // Ownership moves straight to the other scene's list, so the object is not destroyed, its
      // active state is unchanged and no callbacks run.
      std::unique_ptr<GameObject> owned = std::move(*it);
      roots.erase(it);
      owned->m_scene = keep;
      keep->m_roots.push_back(std::move(owned));
      return;
    }
  }
}

}  // namespace eng
