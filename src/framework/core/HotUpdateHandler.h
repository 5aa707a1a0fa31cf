#pragma once
// Turns the content update's reports into the update panel's texts, bars and buttons, and
// tells the login screen when the game may start (up to date) or must restart (updated).
// A newer major version shows the download button, which calls onDownload: the login
// screen sets it (the store page) and keeps its own way on; the presenter calls no service.
#include <functional>
#include <string>

#include "framework/core/AssetEventData.h"
#include "framework/core/IAssetsManagerListener.h"
#include "framework/core/IHotUpdateListener.h"
#include "framework/core/IHotUpdatePresenter.h"
#include "framework/core/IHotUpdateView.h"

namespace Game::Framework {

class HotUpdateManager;

class HotUpdateHandler : public IHotUpdatePresenter, public IAssetsManagerListener {
 public:
  ~HotUpdateHandler() override;

  void SetHotUpdateListener(IHotUpdateListener* listener) { m_HotUpdateListener = listener; }
  void SetHotUpdateView(IHotUpdateView* view) { m_UpdateView = view; }
  std::string GetLocalVersion() const;

  void OnLoad();
  // Stops the reports: the manager forgets this presenter.
  void OnUnload();

  void Retry() override;
  void CheckUpdate() override;
  void HotUpdate() override;
  void Download() override;
  void Restart() override;
  void OnUpdateCallback(const AssetEventData& eventData) override;

  void UpdateCallback(const AssetEventData& eventData);
  void CheckCallback(const AssetEventData& eventData);

  std::function<void()> onDownload;

  bool updating() const { return m_Updating; }
  bool canRetry() const { return m_CanRetry; }

 private:
  using W = IHotUpdateView::Widget;
  void Show(W w, bool shown);
  void Text(W w, const std::string& text);
  void Value(W w, float value);
  // The bound manager while it still exists.
  HotUpdateManager* Manager() const;
  void ClearManagerListener();
  void End();
  void AllowLogin();

  IHotUpdateView* m_UpdateView = nullptr;
  bool m_Updating = false;
  bool m_CanRetry = false;
  HotUpdateManager* m_HotUpdateManager = nullptr;
  std::function<void()> m_UpdateListener;
  int failCount = 0;
  IHotUpdateListener* m_HotUpdateListener = nullptr;
};

}  // namespace Game::Framework
