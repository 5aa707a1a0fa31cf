/*
 * Passes progress and show or hide calls to the one loading view all loaders share, and can sample
 * progress from an update-list entry; with no view set, progress is still stored.
 */
#include "framework/module/ModuleLoader.h"

#include "framework/core/UpdateManager.h"

namespace Game::Framework {

// Takes the update entry out, so it can't call into a destroyed loader.
ModuleLoader::~ModuleLoader() { StopTickProgress(); }

void ModuleLoader::SetProgress(float value) {
  m_Progress = value;
  if (s_LoadingView) s_LoadingView->OnProgress(value);
}

void ModuleLoader::StartLoad() {
  if (s_LoadingView) s_LoadingView->Show();
}

void ModuleLoader::EndLoad() {
  if (s_LoadingView) s_LoadingView->Hide();
}

void ModuleLoader::StartTickProgress(eng::Func<float> tickFunc) {
  m_TickFunc = std::move(tickFunc);
  UpdateManager::instance()->AddUpdate(ENG_METHOD(this, Tick));
  m_ticking = true;
}

void ModuleLoader::StopTickProgress() {
  // The flag lets Load stop the sampling and the destructor call this again without effect.
  if (!m_ticking) return;
  m_ticking = false;
  if (UpdateManager::HasInstance()) UpdateManager::instance()->RemoveUpdate(ENG_METHOD(this, Tick));
}

void ModuleLoader::Tick() {
  if (m_TickFunc) SetProgress(m_TickFunc());
}

}  // namespace Game::Framework
