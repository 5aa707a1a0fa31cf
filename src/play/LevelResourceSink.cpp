/*
 * Forwards the board's calls to the GameData singleton and keeps no state of its own. The add
 * methods here post no event themselves, so the caller follows them with PostGameResChange to
 * announce the change.
 */
#include "play/LevelResourceSink.h"

#include "data/player/GameData.h"
#include "framework/event/EventManager.h"
#include "framework/event/GameResChangeEvent.h"

namespace Game {

int LevelResourceSink::level() const { return GameData::instance()->level; }
int LevelResourceSink::GetResAddCount(int resId) const { return GameData::instance()->GetResAddCount(resId); }
void LevelResourceSink::AddGameRes(int resId, int amount) { GameData::instance()->AddGameRes(resId, amount); }
void LevelResourceSink::AddGameResPlus(int resId, int bonus) { GameData::instance()->AddGameResPlus(resId, bonus); }
void LevelResourceSink::PostGameResChange() { Framework::EventManager::instance()->Post(Event::GameResChangeEvent{}); }

}  // namespace Game
