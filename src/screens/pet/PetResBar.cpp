/*
 * Announces a screen's resource set through ResStateEvent and remembers what has to be undone on
 * leaving. The order is Push, any number of Replace calls, then Pop; Replace and Pop do nothing
 * outside that span.
 */
#include "screens/pet/PetResBar.h"

#include "framework/event/EventManager.h"
#include "framework/event/ResStateEvent.h"
#include "framework/ui/UIManager.h"

namespace Game {

namespace {
void Post(bool back, bool replace, std::vector<int> ids) {
  Event::ResStateEvent e;
  e.back = back;
  e.replace = replace;
  e.resIds = std::move(ids);
  Framework::EventManager::instance()->Post(e);
}
}  // namespace

void PetResBar::Push(std::vector<int> resIds) {
  Framework::UIManager* ui = Framework::UIManager::instance();
  // Must be read before Show, or the bar would seem to have been opened by someone else and Pop
  // would leave it up.
  m_ShowedInfo = !ui->IsViewActive("InfoView");
  if (m_ShowedInfo) ui->Show("InfoView");
  m_Pushed = true;
  Post(false, false, std::move(resIds));
}

void PetResBar::Replace(std::vector<int> resIds) {
  if (m_Pushed) Post(false, true, std::move(resIds));
}

void PetResBar::Pop() {
  if (!m_Pushed) return;
  m_Pushed = false;
  Post(true, false, {});
  if (m_ShowedInfo) Framework::UIManager::instance()->Hide("InfoView");
  m_ShowedInfo = false;
}

}  // namespace Game
