#pragma once
// Turns view names into shown views: loads a view's template the first time it is needed,
// makes the view object, and keeps the shown views stacked by layer with one shared
// dimming panel (the mask) directly beneath the most recently shown masked view. Views are
// made once and kept until unloaded. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/TypeName.h"
#include "framework/event/Bundle.h"
#include "framework/ui/UIView.h"
#include "framework/ui/ViewInfo.h"
#include "framework/ui/ViewRequest.h"
#include "framework/ui/ViewTemplates.h"

namespace Game::Framework {

class UIManager : public MonoSingleton<UIManager> {
 public:
  UIManager();
  ~UIManager() override;

  // "Canvas/ViewRoot", "Canvas/Panel/ViewRootMenu" and "MainCamera" under the engine's
  // object, looked up again once the cached one is gone.
  eng::RectTransform* viewRoot();
  eng::RectTransform* viewRootMenu();
  eng::Camera* mainCamera();

  // Shows the view, loading it first when needed. While its load is running, the latest
  // Show or Hide decides whether it is shown when it arrives. A show of a shown view (or a
  // further show during its load) hands the bundle to the view's OnShowAgain.
  void Show(std::string_view name, BundlePtr bundle = nullptr);
  void Hide(std::string_view name);
  bool IsViewActive(std::string_view name) const;

  // The loaded view as a T; an empty name means T's class name. Null when not loaded;
  // throws when the loaded view is of another class.
  template <class T>
  T* GetView(std::string_view name = {}) const;
  UIView* FindView(std::string_view name) const;

  void OnViewShow(UIView* view, BundlePtr bundle);
  void OnViewHide(UIView* view, BundlePtr bundle);

  void LoadView(std::string_view name);
  // Calls back with the view once loaded (at once when it is); never for an unregistered
  // name or a template that cannot be made. Callers of a load in flight share its view.
  void LoadViewAsync(std::string_view name, std::function<void(UIView*)> onComplete);
  // Null when already loaded or unregistered.
  std::shared_ptr<ViewLoadRequest> LoadViewAsync(std::string_view name);
  // One batch for the listed views that are registered and not loaded; null when none.
  std::shared_ptr<ViewsLoadRequest> LoadViewsAsync(const std::vector<std::string>& names);

  void UnloadView(std::string_view name);
  void UnloadAllViews();

  // Shown views, bottom first, and the shown masked views in the order they were shown.
  const std::vector<UIView*>& shownViews() const { return m_Views; }
  const std::vector<UIView*>& maskViews() const { return m_MaskViews; }
  eng::RectTransform* mask() const { return m_Mask.get(); }
  bool IsLoading(std::string_view name) const { return m_Loading.count(std::string(name)) > 0; }

 protected:
  void OnInit() override;
  void OnDestroy() override {}

 private:
  struct Loading {
    bool started = false;
    bool show = false;
    BundlePtr bundle;
    std::vector<BundlePtr> again;  // later shows of the same load, oldest first
    std::vector<std::function<void(UIView*)>> callbacks;
    std::vector<std::function<void()>> failures;
  };

  const ViewInfo* Info(std::string_view name) const;
  void StartLoad(const ViewInfo& info);
  bool IsLoadStarted(const std::string& name) const;
  void FinishLoad(const std::string& name, ViewTemplates::Template tpl);
  UIView* InitViewEntity(const std::string& name, ViewTemplates::Template tpl);
  // Says why the view was not built; a view start-up needs stops start-up instead.
  void NotBuilt(const std::string& name, const std::string& message, bool asError);
  void PlaceMaskBeneath(UIView* view);
  void RestackSiblings();
  void DestroyView(const std::string& name);

  eng::Handle<eng::RectTransform> m_viewRoot;
  eng::Handle<eng::RectTransform> m_viewRootMenu;
  eng::Handle<eng::RectTransform> m_Mask;
  eng::Handle<eng::Camera> m_mainCamera;
  std::unordered_map<std::string, const ViewInfo*> m_ViewInfoDict;
  std::unordered_map<std::string, std::unique_ptr<UIView>> m_ViewDict;
  std::unordered_map<std::string, ViewTemplates::Template> m_ViewTemplateDict;
  std::vector<UIView*> m_Views;
  std::vector<UIView*> m_MaskViews;
  std::unordered_map<std::string, Loading> m_Loading;
};

template <class T>
T* UIManager::GetView(std::string_view name) const {
  UIView* v = FindView(name.empty() ? std::string_view(TypeName::Short<T>()) : name);
  if (!v) return nullptr;
  T* t = dynamic_cast<T*>(v);
  if (!t) throw std::logic_error("view " + std::string(name) + " is not a " + TypeName::Short<T>());
  return t;
}

}  // namespace Game::Framework
