/*
 * Turns waking and clicking into static events shared by all players; an empty path or an unset
 * event sends nothing.
 */
#include "framework/audio/UIAudioClipPlayer.h"

#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIAudioClipPlayer);

void UIAudioClipPlayer::Awake() {
  if (!m_ClipPath.empty() && onAudioLoadEvent) onAudioLoadEvent.Invoke(m_ClipPath);
}

void UIAudioClipPlayer::OnPointerClick(eng::PointerEventData&) {
  if (!m_ClipPath.empty() && onAudioPlayEvent) onAudioPlayEvent.Invoke(m_ClipPath);
}

}  // namespace Game::Framework
