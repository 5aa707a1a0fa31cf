#pragma once
// Base of the module loaders: a routine that loads what its module needs behind the
// loading view, reporting progress from 0 to 1.
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/core/BaseObject.h"
#include "framework/ui/ILoadingView.h"

namespace Game::Framework {

class ModuleLoader : public BaseObject {
 public:
  ~ModuleLoader() override;

  static void SetLoadingView(ILoadingView* view) { s_LoadingView = view; }
  static inline ILoadingView* s_LoadingView = nullptr;

  float progress() const { return m_Progress; }
  void SetProgress(float value);
  void StartLoad();
  void EndLoad();

  // Behind the loading view, before the module's OnLoad; report progress with SetProgress.
  virtual eng::Routine Load() = 0;
  // When the module unloads: release what Load brought in.
  virtual void UnLoad() = 0;

 protected:
  // Samples the function once a frame (through the update list) into progress.
  void StartTickProgress(eng::Func<float> tickFunc);
  void StopTickProgress();

 private:
  void Tick();
  float m_Progress = 0;
  eng::Func<float> m_TickFunc;
  bool m_ticking = false;
};

}  // namespace Game::Framework
