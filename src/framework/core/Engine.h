#pragma once
// The scene component on the root object of scene "Main": the one engine of the process
// and the parent object of every framework singleton. Destroying its object tears the
// framework down; the next singleton access builds it anew under the next engine.
// (The start-up routine, the main-thread queue and the pause notices live with start-up.)
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/AppSettings.h"

namespace Game::Framework {

class Engine : public eng::Component {
  ENG_COMPONENT(Engine)

 public:
  static constexpr const char* GameEngineType = "Game.GameEngine";
  static constexpr const char* StartMethod = "Start";

  // The recorded engine; before its own wake, the loaded scenes' Engine is found and
  // initialised. Throws "Engine can not be called when it is not initialized." when the
  // loaded scenes hold none.
  static Engine* instance();
  // Null before the settings asset arrives and after the engine is destroyed.
  static AppSettings* appSettings() { return s_AppSettings.get(); }

  // Makes this component the one engine and keeps its object across scene loads; once only.
  void Initialize();
  bool isInitialized() const { return m_isInitialized; }

  static inline eng::Handle<Engine> s_Engine;
  static inline std::shared_ptr<AppSettings> s_AppSettings;
  static inline int s_AwakeCount = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsFrameCallbacks() const override { return false; }

 private:
  static Engine* FindInScenes();
  bool m_isInitialized = false;
};

}  // namespace Game::Framework
