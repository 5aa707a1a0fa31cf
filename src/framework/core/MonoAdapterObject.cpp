/*
 * Ties a plain object to a scene object and passes routine calls to the ComponentAdapter there.
 */
#include "framework/core/MonoAdapterObject.h"

#include "engine/core/Log.h"

namespace Game::Framework {

// A null trans clears all three handles, and OnInit still runs, so an override must allow for a
// missing adapter.
void MonoAdapterObject::Init(eng::Transform* trans) {
  m_Transform = trans;
  m_GameObject = trans ? &trans->gameObject() : nullptr;
  m_Adapter = trans ? trans->gameObject().GetOrAddComponent<ComponentAdapter>() : nullptr;
  OnInit();
}

eng::RoutineHandle MonoAdapterObject::StartCoroutine(eng::Routine routine) {
  ComponentAdapter* a = m_Adapter.get();
  if (!a) {
    eng::Log::Warning("StartCoroutine refused: the object is not bound to a scene object");
    return {};
  }
  return a->StartCoroutine(std::move(routine));
}

void MonoAdapterObject::StopCoroutine(const eng::RoutineHandle& routine) {
  // Without an adapter there is nothing to stop, so this stays silent, unlike StartCoroutine.
  if (ComponentAdapter* a = m_Adapter.get()) a->StopCoroutine(routine);
}

void MonoAdapterObject::StopAllCoroutines() {
  if (ComponentAdapter* a = m_Adapter.get()) a->StopAllCoroutines();
}

}  // namespace Game::Framework
