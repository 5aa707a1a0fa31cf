/*
 * Keeps a component's enabled flag in step with the app's live list and its enable callbacks, and
 * hands its routines to the app's scheduler with the component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

namespace eng {

// Awake, started, live and owner fields keep their defaults, so a copy begins its own lifecycle.
Component::Component(const Component& o) : Object(o), m_enabled(o.m_enabled) {}

Component::~Component() {
  if (m_live) {
    // The list holds raw pointers, so a live component must leave it; the app may already be gone.
    if (App* app = App::TryCurrent()) app->UnregisterLive(this);
  }
}

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name(); }

bool Component::isActiveAndEnabled() const {
  return m_enabled && m_gameObject && m_gameObject->activeInHierarchy() && !m_destroyed;
}

void Component::SetEnabled(bool on) {
  if (m_enabled == on) return;
  m_enabled = on;
  // On an inactive object only the flag changes.
  if (!m_gameObject || !m_gameObject->activeInHierarchy() || m_destroyed) return;
  App& app = App::Current();
  if (on) {
    app.RegisterLive(this);
    Guarded(TypeName(), [&] { OnEnable(); });
  } else {
    app.UnregisterLive(this);
    Guarded(TypeName(), [&] { OnDisable(); });
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return App::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (handle) App::Current().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
  if (App* app = App::TryCurrent()) app->routines().StopAll(this);
}

}  // namespace eng
