/*
 * Gives static access to the scenes held by the current App. Lookups and creation work on its list
 * at once, while loads and unloads are only queued there.
 */
#include "engine/core/Scene.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : m_name(std::move(name)) {}
// Defined here, where GameObject is a complete type, because destroying m_roots deletes the
// objects.
Scene::~Scene() = default;

void SceneManager::SetBuilder(Builder builder) { App::Current().sceneBuilder() = std::move(builder); }

Scene* SceneManager::GetActiveScene() { return App::Current().activeScene(); }

void SceneManager::SetActiveScene(Scene* scene) { App::Current().SetActiveScene(scene); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
  // Names need not be unique, as CreateScene does not check them; the first match in list order
  // wins.
  for (auto& s : App::Current().scenes())
    if (s->name() == name) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(App::Current().scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& s = App::Current().scenes();
  return index >= 0 && index < static_cast<int>(s.size()) ? s[static_cast<size_t>(index)].get() : nullptr;
}

Scene* SceneManager::CreateScene(const std::string& name) {
  App& app = App::Current();
  app.scenes().push_back(std::make_unique<Scene>(name));
  Scene* s = app.scenes().back().get();
  if (!app.activeScene()) app.SetActiveScene(s);
  return s;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  App::Current().QueueSceneLoad(name, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  // A routine can co_await the returned pointer: the wait keeps its own reference and polls IsDone
  // from the next frame on.
  auto op = std::make_shared<AsyncOperation>();
  App::Current().QueueSceneLoad(name, mode, op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  App::Current().QueueSceneUnload(name, op);
  return op;
}

}  // namespace eng
