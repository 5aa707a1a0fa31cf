/*
 * Connects clip events to the one-shot callbacks: init looks up the adapter on this object and
 * subscribes both handlers, so callbacks may be set before or after it.
 */
#include "screens/panels/AnimationEffect.h"

#include "engine/core/GameObject.h"

namespace Game {

void AnimationEffect::OnInit() {
  eng::GameObject* root = gameObject();
  m_eventAdapter = eng::Handle<Framework::AnimationEventAdapter>(
      root ? root->GetComponent<Framework::AnimationEventAdapter>() : nullptr);
  Framework::AnimationEventAdapter* adapter = m_eventAdapter.get();
  if (!adapter) return;
  adapter->Add("end", ENG_METHOD(this, OnEnd));
  adapter->Add("mid", ENG_METHOD(this, OnMid));
}

}  // namespace Game
