#pragma once
// Forwards the engine's per-object callbacks to action fields that plain objects assign, so
// game code can stay free of component classes. An unset field does nothing.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace Game::Framework {

class ComponentAdapter : public eng::Component {
  ENG_COMPONENT(ComponentAdapter)

 public:
  eng::Action<> awake;
  eng::Action<> start;
  eng::Action<> onEnable;
  eng::Action<> onDisable;
  eng::Action<> onDestroy;
  eng::Action<> update;
  eng::Action<> fixedUpdate;
  eng::Action<> lateUpdate;

  // IsAwake() (from Component) and IsStart() let a user that binds after the fact catch up:
  // an action assigned after the wake or the start never runs for it.
  bool IsStart() const { return m_isStart; }

  // Actions were bound to the original's users; a copy starts unbound.
  void OnCloned(const eng::CloneMap&) override {
    awake = start = onEnable = onDisable = onDestroy = update = fixedUpdate = lateUpdate = nullptr;
    m_isStart = false;
  }

 protected:
  void Awake() override {
    if (awake) awake();
  }
  void Start() override {
    m_isStart = true;
    if (start) start();
  }
  void OnEnable() override {
    if (onEnable) onEnable();
  }
  void OnDisable() override {
    if (onDisable) onDisable();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
  void Update() override {
    if (update) update();
  }
  void FixedUpdate() override {
    if (fixedUpdate) fixedUpdate();
  }
  void LateUpdate() override {
    if (lateUpdate) lateUpdate();
  }

 private:
  bool m_isStart = false;
};

}  // namespace Game::Framework
