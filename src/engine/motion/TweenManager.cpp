/*
 * Holds the live tweens of an app and advances them from a hook in the tween phase. New tweens
 * wait in m_added until the next Update, so callbacks can add some without disturbing the walk
 * over m_tweens.
 */
#include "engine/motion/TweenManager.h"

#include "engine/core/Time.h"

namespace eng {

TweenManager::TweenManager() {
  App::Current().AddHook(Phase::Tweens, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Get() { return App::Current().Service<TweenManager>(); }

void TweenManager::Add(TweenPtr tween) {
  if (tween) m_added.push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // A callback that calls Update again returns here, so no tween advances twice in one walk.
  if (m_updating) return;
  m_updating = true;
  for (auto& t : m_added) m_tweens.push_back(std::move(t));
  m_added.clear();
  // Index walk: callbacks may add tweens (to m_added) or kill others (flags only).
  for (size_t i = 0; i < m_tweens.size(); ++i) {
    TweenPtr t = m_tweens[i];
    // Its sequence drives it; advancing it here as well would move it twice.
    if (t->nested()) continue;
    t->Advance(t->ignoreTimeScale() ? unscaledDeltaTime : deltaTime);
  }
  // Tweens register when made, so one later put into a sequence leaves the list here.
  std::erase_if(m_tweens, [](const TweenPtr& t) { return !t->IsActive() || t->nested(); });
  m_updating = false;
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
  // Snapshot: completing runs callbacks, which may add or kill tweens.
  std::vector<TweenPtr> hit;
  for (auto* list : {&m_tweens, &m_added})
    for (auto& t : *list)
      if (t->IsActive() && !t->nested() && pred(*t)) hit.push_back(t);
  // A tween already killed by an earlier one's callback is skipped by Kill but stays in the count.
  for (auto& t : hit) t->Kill(complete);
  return static_cast<int>(hit.size());
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const Tween& t) { return t.Concerns(target); }, complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
  return KillWhere([&id](const Tween& t) { return t.id() == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

// Paused tweens count too, since IsActive looks at the killed flag alone.
int TweenManager::PlayingCount() const {
  int n = 0;
  for (auto* list : {&m_tweens, &m_added})
    for (auto& t : *list)
      if (t->IsActive() && !t->nested()) ++n;
  return n;
}

int TweenManager::PlayingCountById(const std::string& id) const {
  int n = 0;
  for (auto* list : {&m_tweens, &m_added})
    for (auto& t : *list)
      if (t->IsActive() && !t->nested() && t->id() == id) ++n;
  return n;
}

}  // namespace eng
