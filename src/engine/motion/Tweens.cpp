/*
 * Forwards the static entry points to the current app's TweenManager and creates the registered
 * sequences behind Sequence and Delay.
 */
#include "engine/motion/Tweens.h"

#include "engine/motion/TweenManager.h"

namespace eng {

void Tweens::Register(const TweenPtr& tween) { TweenManager::Get().Add(tween); }

SequencePtr Tweens::Sequence() {
  // Qualified because a plain Sequence would name this member function.
  auto s = std::make_shared<eng::Sequence>();
  Register(s);
  return s;
}

TweenPtr Tweens::Delay(float seconds) {
  auto s = std::make_shared<eng::Sequence>();
  // The interval alone gives the sequence its length, so OnComplete runs once the seconds have
  // passed.
  s->AppendInterval(seconds);
  Register(s);
  return s;
}

int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Get().Kill(target, complete); }
int Tweens::KillById(const std::string& id, bool complete) { return TweenManager::Get().KillById(id, complete); }
int Tweens::KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
int Tweens::PlayingCount() { return TweenManager::Get().PlayingCount(); }
int Tweens::PlayingCountById(const std::string& id) { return TweenManager::Get().PlayingCountById(id); }

}  // namespace eng
