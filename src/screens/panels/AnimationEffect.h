#pragma once
// A single animated effect whose clip events "end" and "mid" run callbacks, each at most
// once per setting. Without an event adapter on its object the callbacks never run.
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/adapter/AnimationEventAdapter.h"
#include "framework/pool/TfObject.h"

namespace Game {

class AnimationEffect : public Framework::TfObject {
 public:
  void SetEndCallback(eng::Action<> callback) { m_endCallback = std::move(callback); }
  void SetMidCallback(eng::Action<> callback) { m_midCallback = std::move(callback); }

 protected:
  void OnInit() override;

 private:
  static void RunOnce(eng::Action<>& slot) {
    eng::Action<> callback = std::move(slot);
    slot = nullptr;
    if (callback) callback();
  }
  void OnEnd() { RunOnce(m_endCallback); }
  void OnMid() { RunOnce(m_midCallback); }

  eng::Handle<Framework::AnimationEventAdapter> m_eventAdapter;
  eng::Action<> m_endCallback;
  eng::Action<> m_midCallback;
};

}  // namespace Game
