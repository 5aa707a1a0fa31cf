#include "framework/audio/UIAudioClipPlayer.h"

namespace Game::Framework {

void UIAudioClipPlayer::Awake() {
  if (!m_ClipPath.empty() && onAudioLoadEvent) onAudioLoadEvent.Invoke(m_ClipPath);
}

void UIAudioClipPlayer::OnPointerClick(eng::PointerEventData&) {
  if (!m_ClipPath.empty() && onAudioPlayEvent) onAudioPlayEvent.Invoke(m_ClipPath);
}

}  // namespace Game::Framework
