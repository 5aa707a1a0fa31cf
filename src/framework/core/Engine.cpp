#include "framework/core/Engine.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Game::Framework {

Engine* Engine::instance() {
  if (!s_Engine) {
    Engine* found = FindInScenes();
    if (!found) throw std::runtime_error("Engine can not be called when it is not initialized.");
    found->Initialize();
  }
  return s_Engine.get();
}

Engine* Engine::FindInScenes() {
  if (!eng::App::TryCurrent()) return nullptr;
  for (int i = 0; i < eng::SceneManager::sceneCount(); ++i) {
    eng::Scene* scene = eng::SceneManager::GetSceneAt(i);
    if (!scene || !scene->isLoaded()) continue;
    for (auto& root : scene->roots()) {
      if (root->IsDestroyPending()) continue;
      if (Engine* e = root->GetComponentInChildren<Engine>()) return e;
    }
  }
  return nullptr;
}

void Engine::Initialize() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  s_Engine = eng::Handle<Engine>(this);
  if (!gameObject().transform().parent()) eng::DontDestroyOnLoad(&gameObject());
}

void Engine::Awake() {
  if (!enabled()) return;
  eng::Log::Info("Engine Awake.");
  if (s_AwakeCount != 0) throw std::runtime_error("the multiple FrameworkEngine try to load.");
  s_AwakeCount = 1;
  Initialize();
}

void Engine::OnEnable() { eng::Log::Info("Engine OnEnable"); }

void Engine::OnDisable() { eng::Log::Info("Engine OnDisable"); }

void Engine::OnDestroy() {
  // A second engine refused at its wake must not clear the state of the one in charge.
  if (m_isInitialized) {
    s_AppSettings.reset();
    s_AwakeCount = 0;
    m_isInitialized = false;
    s_Engine.reset();
  }
  eng::Log::Info("Engine Destroy.");
}

}  // namespace Game::Framework
