/*
 * Compares the current reward row's required seconds with the time counted so far, for both the
 * red dot and the payout. A payout grants the item, completes the row, then announces the change,
 * so listeners and the red dot see the next row.
 */
#include "data/system/OnlineSystem.h"

#include "data/config/RedDotType.h"
#include "data/player/OnlineData.h"
#include "data/system/ItemSystem.h"
#include "data/system/RedDotSystem.h"
#include "data/system/ScreenBridge.h"
#include "data/system/SoundBridge.h"
#include "data/system/ToastSystem.h"
#include "framework/event/EventManager.h"
#include "framework/event/OnlineUpdateEvent.h"

namespace Game {

void OnlineSystem::OnLoad() {
  RedDotSystem::instance()->AddCheckFunction(cfg::RedDotType::Online,
                                             [] { return OnlineSystem::instance()->CheckOnline(); });
}

void OnlineSystem::OnUnload() { RedDotSystem::instance()->RemoveCheckFunction(cfg::RedDotType::Online); }

bool OnlineSystem::CheckOnline() const {
  const OnlineData* data = OnlineData::instance();
  const auto* row = data->GetCurrentCfg();
  // Without a current row nothing is due. With 300 seconds required and 300 counted the difference
  // is 0, which already counts as due.
  return row && OnlineData::RequiredSeconds(*row) - data->onlineTime.value() <= 0;
}

void OnlineSystem::ReceiveReward(eng::Vector3 position) {
  OnlineData* data = OnlineData::instance();
  const auto* row = data->GetCurrentCfg();
  if (!row) return;
  if (OnlineData::RequiredSeconds(*row) - data->onlineTime.value() > 0) {
    ToastSystem::instance()->Show(ScreenBridge::GetValue("时间未到").value_or("时间未到"));
    return;
  }
  ItemSystem::instance()->AddItem(row->Reward(), row->RewardCount(), true, position);
  SoundBridge::PlaySfx("Audio/purchase_success");
  // Must follow the grant, which still reads the current row, and precede the event and the
  // red-dot check, which would otherwise see the row just paid.
  data->CompleteCurrent();
  Framework::EventManager::instance()->Post(Event::OnlineUpdateEvent{});
  RedDotSystem::instance()->CheckChange(cfg::RedDotType::Online);
}

}  // namespace Game
