#pragma once
// Put on buttons in view templates: announces its clip path for loading when it wakes and
// for playing when clicked; the game manager routes both to the audio manager.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class UIAudioClipPlayer : public eng::Component, public eng::IPointerClickHandler {
  ENG_COMPONENT(UIAudioClipPlayer)

 public:
  std::string m_ClipPath;

  static inline eng::Event<const std::string&> onAudioPlayEvent;
  static inline eng::Event<const std::string&> onAudioLoadEvent;

  void OnPointerClick(eng::PointerEventData& e) override;
  static void DescribeFields(eng::FieldList<UIAudioClipPlayer>& f) {
    f.Add("m_ClipPath", &UIAudioClipPlayer::m_ClipPath);
  }

 protected:
  void Awake() override;
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
