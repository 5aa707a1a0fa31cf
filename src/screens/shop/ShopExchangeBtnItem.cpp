/*
 * Runs the exchange entry's countdown to midnight as a coroutine, which StartCount begins and
 * StopCount ends.
 */
#include "screens/shop/ShopExchangeBtnItem.h"

#include "screens/shop/ShopCell.h"
#include "screens/shop/ShopTime.h"

namespace Game {

void ShopExchangeBtnItem::OnInit() {
  ShopItem::OnInit();
  m_TextTime = ShopCell::Find<eng::Text>(transform(), "TextTime");
  m_Tips = eng::Handle<eng::Transform>(transform()->Find("Tips"));
}

void ShopExchangeBtnItem::StartCount() {
  // Ends a loop that is still running, so repeated starts never leave two of them writing the same
  // text.
  StopCount();
  m_CountTimeRoutine = StartCoroutine(DoCountTime());
}

void ShopExchangeBtnItem::StopCount() {
  if (m_CountTimeRoutine) StopCoroutine(m_CountTimeRoutine);
  m_CountTimeRoutine = {};
}

// Has no end of its own, so it runs until the coroutine is stopped.
eng::Routine ShopExchangeBtnItem::DoCountTime() {
  for (;;) {
    eng::DateTime now = eng::DateTime::Now();
    if (eng::Text* text = m_TextTime.get()) text->SetText(ShopTime::Left(now, ShopTime::NextMidnight(now)));
    co_await eng::WaitForSeconds{kStepSeconds};
  }
}

}  // namespace Game
