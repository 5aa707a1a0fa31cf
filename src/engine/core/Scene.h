#pragma once
// Scenes: named sets of root objects, loaded single (replacing every scene but the one of
// objects kept across loads) or additive. A scene is built by the registered builder
// (templates build "Scene/Main" and the level scene); loads complete at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace eng {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& name() const { return m_name; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }
  bool isLoaded() const { return m_loaded; }

 private:
  friend class GameObject;
  friend class App;
  friend class SceneManager;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject* object);
  std::string m_name;
  bool m_loaded = true;
  std::vector<std::unique_ptr<GameObject>> m_roots;
};

enum class LoadSceneMode { Single, Additive };

// Progress of a load that completes on a later frame.
class AsyncOperation {
 public:
  bool IsDone() const { return m_done; }
  float progress() const { return m_done ? 1.0f : m_progress; }
  bool succeeded() const { return m_succeeded; }
  Event<> completed;

  void Complete(bool ok) {
    m_progress = 1;
    m_succeeded = ok;
    m_done = true;
    completed.Invoke();
  }
  void SetProgress(float p) { m_progress = p; }

 private:
  bool m_done = false;
  bool m_succeeded = false;
  float m_progress = 0;
};

class SceneManager {
 public:
  // Fills a new scene with its objects; returns false when no scene of that name exists.
  using Builder = std::function<bool(Scene&)>;
  static void SetBuilder(Builder builder);

  static Scene* GetActiveScene();
  static void SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  // An empty scene, made active when no scene is active.
  static Scene* CreateScene(const std::string& name);

  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  // Raised after a scene has been built and its objects woken.
  static inline Event<Scene*, LoadSceneMode> sceneLoaded;
};

}  // namespace eng
