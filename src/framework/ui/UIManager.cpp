/*
 * Loads, shows, hides and unloads the views by their configured names. A request for a view that
 * is not built yet is gathered in one m_Loading entry per name, so that requests share a load, and
 * FinishLoad then builds the view and answers them. Built views live in m_ViewDict; the shown ones
 * are also in m_Views, ordered by layer, and those that want the mask are in m_MaskViews.
 * OnViewShow and OnViewHide change these lists before they call the view's own code, and
 * RestackSiblings derives the drawing order from them.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "framework/core/Engine.h"
#include "framework/ui/ViewConfig.h"
#include "framework/ui/ViewFactory.h"
#include "framework/ui/ViewScriptCommands.h"

namespace Game::Framework {

namespace {
constexpr const char* kNotInConfig = "view not in config name : ";
// Without these the game cannot start: one that cannot be built stops start-up.
constexpr const char* kStartUpViews[] = {"LoginView", "LoadingView", "LoadingCloudView", "ToastView"};

// An empty handle is looked up again on each call, so a node that appears later is still found. A
// RectTransform is the node's transform itself, hence the cast instead of a component lookup.
template <class T>
T* Cached(eng::Handle<T>& cache, const char* path) {
  if (!cache) {
    eng::Transform* t = Engine::instance()->transform().Find(path);
    if constexpr (std::is_same_v<T, eng::RectTransform>) cache = eng::Handle<T>(dynamic_cast<eng::RectTransform*>(t));
    else cache = eng::Handle<T>(t ? t->gameObject().GetComponent<T>() : nullptr);
  }
  return cache.get();
}

template <class V>
bool Contains(const std::vector<V>& list, const V& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

eng::RectTransform* UIManager::viewRoot() { return Cached(m_viewRoot, "Canvas/ViewRoot"); }
eng::RectTransform* UIManager::viewRootMenu() { return Cached(m_viewRootMenu, "Canvas/Panel/ViewRootMenu"); }
eng::Camera* UIManager::mainCamera() { return Cached(m_mainCamera, "MainCamera"); }

void UIManager::OnInit() {
  m_ViewDict.clear();
  m_Views.clear();
  m_MaskViews.clear();
  eng::Transform* root = viewRoot();
  auto* mask = root ? dynamic_cast<eng::RectTransform*>(root->Find("Mask")) : nullptr;
  if (!mask) throw std::runtime_error("UIManager: the view root has no UI node \"Mask\"");
  m_Mask = eng::Handle<eng::RectTransform>(mask);
  mask->SetSizeDelta({100, 100});
  m_ViewInfoDict.reserve(ViewConfig::Value().size());
  // Stores pointers to the rows, so the configuration table must stay in place as long as the
  // manager uses them. If a name occurs twice, the later row wins.
  for (const ViewInfo& row : ViewConfig::Value()) m_ViewInfoDict[row.name] = &row;
  ViewScriptCommands::Install();
}

const ViewInfo* UIManager::Info(std::string_view name) const {
  auto it = m_ViewInfoDict.find(std::string(name));
  return it == m_ViewInfoDict.end() ? nullptr : it->second;
}

UIView* UIManager::FindView(std::string_view name) const {
  auto it = m_ViewDict.find(std::string(name));
  return it == m_ViewDict.end() ? nullptr : it->second.get();
}

// Looks at the node's own active flag, not at that of its parents.
bool UIManager::IsViewActive(std::string_view name) const {
  UIView* v = FindView(name);
  return v && v->sceneObject() && v->sceneObject()->activeSelf();
}

// A shown view gets CallShowAgain and keeps its place in the order; a built but hidden one goes
// through OnViewShow. Otherwise the wish is noted in the loading entry, which may already exist
// because of LoadViewAsync, and a load starts only if none is running.
void UIManager::Show(std::string_view name, BundlePtr bundle) {
  if (UIView* v = FindView(name)) {
    if (Contains(m_Views, v)) v->CallShowAgain(std::move(bundle));
    else OnViewShow(v, std::move(bundle));
    return;
  }
  const ViewInfo* info = Info(name);
  if (!info) {
    eng::Log::Info(kNotInConfig + std::string(name));
    return;
  }
  Loading& l = m_Loading[info->name];
  // Shows asked while the template loads reach the view in order, as if it had been there.
  if (l.show) {
    l.again.push_back(std::move(bundle));
  } else {
    l.show = true;
    l.bundle = std::move(bundle);
  }
  if (!l.started) StartLoad(*info);
}

void UIManager::Hide(std::string_view name) {
  if (UIView* v = FindView(name)) {
    OnViewHide(v, nullptr);
    return;
  }
  // A hide issued while the view is on its way wins over the earlier show.
  auto it = m_Loading.find(std::string(name));
  // Only the wish to show is dropped: the load goes on, and its callbacks still get the view.
  if (it != m_Loading.end()) {
    it->second.show = false;
    it->second.bundle = nullptr;
    it->second.again.clear();
  }
}

bool UIManager::IsLoadStarted(const std::string& name) const {
  auto it = m_Loading.find(name);
  return it != m_Loading.end() && it->second.started;
}

// The flag is set before the load begins, so later requests join it. The name is copied because
// the callback may run after this call has returned, when the manager itself may be gone.
void UIManager::StartLoad(const ViewInfo& info) {
  m_Loading[info.name].started = true;
  std::string name = info.name;
  ViewTemplates::LoadAsync(info.template_, [name](ViewTemplates::Template tpl) {
    if (UIManager::HasInstance()) UIManager::instance()->FinishLoad(name, std::move(tpl));
  });
}

// Takes the pending entry out before running any callback, so a request made from one starts with
// a fresh entry. Without a view only the failure handlers run; otherwise the callbacks come first,
// then the show, then the repeated shows.
void UIManager::FinishLoad(const std::string& name, ViewTemplates::Template tpl) {
  auto it = m_Loading.find(name);
  Loading pending;
  if (it != m_Loading.end()) {
    pending = std::move(it->second);
    m_Loading.erase(it);
  }
  // Loaded meanwhile by a blocking load: that view stands.
  UIView* view = FindView(name);
  if (!view) {
    if (!tpl) {
      const ViewInfo* info = Info(name);
      NotBuilt(name, ViewTemplates::WhyNotLoaded(info ? info->template_ : name), true);
    } else {
      view = InitViewEntity(name, std::move(tpl));
    }
  }
  if (!view) {
    for (auto& f : pending.failures) f();
    return;
  }
  for (auto& cb : pending.callbacks)
    if (cb) cb(view);
  if (!pending.show) return;
  OnViewShow(view, std::move(pending.bundle));
  // Checked each time, because the view's own show code may have hidden it.
  for (BundlePtr& b : pending.again)
    if (Contains(m_Views, view)) view->CallShowAgain(std::move(b));
}

// A view needed at start-up goes to FailStartUp whatever asError says; for the others it only
// picks the log level.
void UIManager::NotBuilt(const std::string& name, const std::string& message, bool asError) {
  if (std::find(std::begin(kStartUpViews), std::end(kStartUpViews), name) != std::end(kStartUpViews)) {
    Engine::FailStartUp(message);
    return;
  }
  if (asError) eng::Log::Error(message);
  else eng::Log::Info(message);
}

// Builds the node under the view root, then the view object on it, and registers both the view and
// its template only after Init has succeeded. On failure it returns null.
UIView* UIManager::InitViewEntity(const std::string& name, ViewTemplates::Template tpl) {
  const ViewInfo* info = Info(name);
  if (!info || !tpl) return nullptr;
  eng::RectTransform* root = viewRoot();
  eng::GameObject* go = nullptr;
  try {
    go = eng::Templates::Instantiate(*tpl, root);
  } catch (const std::exception& e) {
    NotBuilt(name, e.what(), true);
    return nullptr;
  }
  auto* rt = dynamic_cast<eng::RectTransform*>(&go->transform());
  if (!rt) {
    eng::DestroyImmediate(go);
    NotBuilt(name, "view " + name + ": the template's root is not a UI node", true);
    return nullptr;
  }
  // Anchors at opposite corners with a zero size delta make the view fill the root.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalScale({1, 1, 1});
  rt->SetSizeDelta({0, 0});
  // Stays inactive until OnViewShow, so loading a view does not display it.
  go->SetActive(false);
  go->SetName(info->name);
  std::unique_ptr<UIView> view = ViewFactory::Create(info->type);
  view->name = info->name;
  try {
    view->Init(rt);
  } catch (const std::exception& e) {
    // No half-made view stays behind: neither its node nor an entry.
    view.reset();
    eng::DestroyImmediate(go);
    NotBuilt(name, "view " + name + ": " + e.what(), true);
    return nullptr;
  }
  UIView* made = view.get();
  m_ViewTemplateDict[name] = std::move(tpl);
  m_ViewDict[name] = std::move(view);
  return made;
}

// Blocks until the template is there and does not show the view. A load already running for the
// same name is not stopped; FinishLoad then finds this view and keeps it.
void UIManager::LoadView(std::string_view name) {
  if (FindView(name)) return;
  const ViewInfo* info = Info(name);
  if (!info) {
    eng::Log::Info(kNotInConfig + std::string(name));
    return;
  }
  ViewTemplates::Template tpl = ViewTemplates::Load(info->template_);
  if (!tpl) {
    NotBuilt(info->name, ViewTemplates::WhyNotLoaded(info->template_), false);
    return;
  }
  InitViewEntity(info->name, std::move(tpl));
}

// For a view already built the callback runs before this returns. It is not called for an unknown
// name or a failed load.
void UIManager::LoadViewAsync(std::string_view name, std::function<void(UIView*)> onComplete) {
  if (UIView* v = FindView(name)) {
    if (onComplete) onComplete(v);
    return;
  }
  const ViewInfo* info = Info(name);
  if (!info) {
    eng::Log::Info(kNotInConfig + std::string(name));
    return;
  }
  m_Loading[info->name].callbacks.push_back(std::move(onComplete));
  if (!IsLoadStarted(info->name)) StartLoad(*info);
}

// Returns null both for a view already built and for an unknown name, so the caller has to tell
// these apart. The callback holds the request weakly: once the caller drops it, the result is
// ignored.
std::shared_ptr<ViewLoadRequest> UIManager::LoadViewAsync(std::string_view name) {
  if (FindView(name)) return nullptr;
  const ViewInfo* info = Info(name);
  if (!info) {
    eng::Log::Info(kNotInConfig + std::string(name));
    return nullptr;
  }
  auto request = std::make_shared<ViewLoadRequest>();
  std::weak_ptr<ViewLoadRequest> weak = request;
  LoadViewAsync(name, [weak](UIView* v) {
    if (auto r = weak.lock()) r->Finish(v);
  });
  return request;
}

// Skips names that are built, repeated or unknown: for A, B, A with B already built, only A is
// loaded. With nothing left to load the result is null.
std::shared_ptr<ViewsLoadRequest> UIManager::LoadViewsAsync(const std::vector<std::string>& names) {
  std::vector<std::string> wanted;
  for (const std::string& n : names) {
    if (FindView(n) || Contains(wanted, n)) continue;
    if (!Info(n)) {
      eng::Log::Info(kNotInConfig + n);
      continue;
    }
    wanted.push_back(n);
  }
  if (wanted.empty()) return nullptr;
  auto request = std::make_shared<ViewsLoadRequest>();
  auto results = std::make_shared<std::vector<UIView*>>(wanted.size(), nullptr);
  // Set to the full number before any load starts, so an early finish cannot end the request too
  // soon. The slots in results keep the order of the names, not that of arrival.
  auto left = std::make_shared<size_t>(wanted.size());
  std::weak_ptr<ViewsLoadRequest> weak = request;
  for (size_t i = 0; i < wanted.size(); ++i) {
    // Each view shares any load already in flight; the request ends when all are in.
    auto finish = [weak, results, left, i](UIView* v) {
      (*results)[i] = v;
      if (--*left == 0)
        if (auto r = weak.lock()) {
          std::vector<UIView*> made;
          for (UIView* x : *results)
            if (x) made.push_back(x);
          r->Finish(std::move(made));
        }
    };
    // FinishLoad runs either the callbacks or the failures, so each view is counted once.
    m_Loading[wanted[i]].callbacks.push_back(finish);
    // A load that ends without a view still counts, so the request does not hang.
    m_Loading[wanted[i]].failures.push_back([finish] { finish(nullptr); });
    if (!IsLoadStarted(wanted[i])) StartLoad(*Info(wanted[i]));
  }
  return request;
}

// Taking the mask out from below the view moves the view down by one. With the mask at 1 and the
// view at 4, index 3 puts the mask just beneath; with the mask at 6, it takes index 4 and pushes
// the view to 5.
void UIManager::PlaceMaskBeneath(UIView* view) {
  eng::Transform* mask = m_Mask.get();
  if (!mask || !view->transform() || view->transform()->parent() != mask->parent()) return;
  int m = mask->GetSiblingIndex();
  int v = view->transform()->GetSiblingIndex();
  mask->SetSiblingIndex(m <= v ? v - 1 : v);
}

void UIManager::RestackSiblings() {
  // Rebuilt from the shown list, so a masked view never lifts a newer view above a higher
  // layer: the shown views in layer order, the mask just beneath the latest masked one.
  eng::RectTransform* root = viewRoot();
  if (!root) return;
  UIView* masked = m_MaskViews.empty() ? nullptr : m_MaskViews.back();
  // Shown views take the first indices and other children end up behind them. For A, masked B and
  // C the result is A 0, mask 1, B 2, C 3.
  int index = 0;
  for (UIView* v : m_Views) {
    if (!v->transform() || v->transform()->parent() != root) continue;
    if (v == masked && m_Mask && m_Mask->parent() == root) m_Mask->SetSiblingIndex(index++);
    v->transform()->SetSiblingIndex(index++);
  }
}

void UIManager::OnViewShow(UIView* view, BundlePtr bundle) {
  if (!view || Contains(m_Views, view)) return;
  const ViewInfo* info = Info(view->name);
  if (!info) return;
  if (info->single) {
    // Over a copy: hiding runs view code that may show or hide others.
    std::vector<UIView*> shown = m_Views;
    // Goes from the top of the stack down. Each view is checked again, since hiding one may
    // already have hidden another.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      const ViewInfo* other = Info((*it)->name);
      if (Contains(m_Views, *it) && !(other && other->persistent)) OnViewHide(*it, nullptr);
    }
  }
  if (view->transform()) view->transform()->SetAsLastSibling();
  // The view goes after those of its own or a lower layer: with layers 0, 1, 1, 3 shown, a new
  // view on layer 1 is inserted at position 3.
  size_t at = 0;
  while (at < m_Views.size()) {
    const ViewInfo* other = Info(m_Views[at]->name);
    if (other && other->layer > info->layer) break;
    ++at;
  }
  m_Views.insert(m_Views.begin() + static_cast<std::ptrdiff_t>(at), view);
  if (info->mask) {
    if (!Contains(m_MaskViews, view)) m_MaskViews.push_back(view);
    if (m_Mask && !m_Mask->gameObject().activeSelf()) m_Mask->gameObject().SetActive(true);
  }
  RestackSiblings();
  if (view->sceneObject()) view->sceneObject()->SetActive(true);
  // Set before CallShow, so the view's show code can read it.
  view->bundle = std::move(bundle);
  eng::Log::Info("view " + view->name + " show");
  view->CallShow();
}

// Leaves the lists before CallHide, so a nested hide of the same view does nothing and the hide
// code can show it again.
void UIManager::OnViewHide(UIView* view, BundlePtr bundle) {
  if (!view || !Contains(m_Views, view)) return;
  std::erase(m_Views, view);
  if (Contains(m_MaskViews, view)) {
    std::erase(m_MaskViews, view);
    // While another masked view is shown, the mask stays on and RestackSiblings puts it beneath
    // that one.
    if (m_MaskViews.empty() && m_Mask) {
      m_Mask->gameObject().SetActive(false);
      m_Mask->SetAsLastSibling();
    }
  }
  if (view->transform()) view->transform()->SetAsLastSibling();
  RestackSiblings();
  if (view->sceneObject()) view->sceneObject()->SetActive(false);
  view->bundle = std::move(bundle);
  eng::Log::Info("view " + view->name + " hide");
  view->CallHide();
}

// Hides the view first, so its hide code still has a node. The entry in m_ViewDict remains, and
// the caller has to erase it.
void UIManager::DestroyView(const std::string& name) {
  auto it = m_ViewDict.find(name);
  if (it == m_ViewDict.end()) return;
  UIView* view = it->second.get();
  OnViewHide(view, nullptr);
  if (view->sceneObject()) eng::Destroy(view->sceneObject());
  m_ViewTemplateDict.erase(name);
}

void UIManager::UnloadView(std::string_view name) {
  if (!FindView(name)) {
    eng::Log::WarningF("view named: {0} is not loaded!", std::string(name));
    return;
  }
  // Copied because the name may point into the view's own string, which the erase below frees.
  std::string key(name);
  DestroyView(key);
  m_ViewDict.erase(key);
}

void UIManager::UnloadAllViews() {
  // Destroying runs hide code that may change m_ViewDict, so the names are collected before the
  // loop.
  std::vector<std::string> names;
  for (auto& [n, v] : m_ViewDict) names.push_back(n);
  for (const std::string& n : names) DestroyView(n);
  m_ViewDict.clear();
}

}  // namespace Game::Framework
