/*
 * Wraps the text in a ToastEvent and posts it, so callers need no toast view.
 */
#include "data/system/ToastSystem.h"

#include "framework/event/EventManager.h"
#include "framework/event/ToastEvent.h"

namespace Game {

void ToastSystem::Show(const std::string& text) {
  Event::ToastEvent e;
  e.text = text;
  Framework::EventManager::instance()->Post(e);
}

}  // namespace Game
