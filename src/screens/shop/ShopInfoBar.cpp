/*
 * Shows the resource bar for a page and posts the shop's resource set to it, at once or when the
 * bar has loaded. The flags set in OnShow and PostState tell OnHide what to undo.
 */
#include "screens/shop/ShopInfoBar.h"

#include "framework/event/EventManager.h"
#include "framework/event/ResStateEvent.h"
#include "framework/ui/UIManager.h"

namespace Game {

const std::vector<int> ShopInfoBar::kResIds = {100001, 100002, 100009, 100000, 100005, 100008, 100007, 100003};

namespace {
bool BarLoaded() { return Framework::UIManager::instance()->FindView("InfoView") != nullptr; }
}  // namespace

void ShopInfoBar::OnShow(Framework::UIView& page) {
  auto* ui = Framework::UIManager::instance();
  m_Shown = true;
  // Read before Show: afterwards the bar could count as already shown, and OnHide would leave it
  // open.
  m_IsInfoShowPre = ui->IsViewActive("InfoView");
  if (!m_IsInfoShowPre) ui->Show("InfoView");
  if (BarLoaded()) PostState();
  else page.StartCoroutine(PostWhenLoaded());
}

eng::Routine ShopInfoBar::PostWhenLoaded() {
  eng::WaitUntil loaded{[] { return BarLoaded(); }};
  co_await loaded;
  // The page may have hidden during the wait; a set posted now would get no matching back event.
  if (m_Shown) PostState();
}

void ShopInfoBar::PostState() {
  Event::ResStateEvent state;
  state.resIds = kResIds;
  Framework::EventManager::instance()->Post(std::move(state));
  m_Posted = true;
}

void ShopInfoBar::OnHide() {
  m_Shown = false;
  // Goes back only if a set was posted, so hiding before the bar has loaded takes nothing off it.
  if (m_Posted) {
    Event::ResStateEvent back;
    back.back = true;
    Framework::EventManager::instance()->Post(std::move(back));
    m_Posted = false;
  }
  if (!m_IsInfoShowPre) Framework::UIManager::instance()->Hide("InfoView");
}

}  // namespace Game
