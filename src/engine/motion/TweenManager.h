#pragma once
// The per-app service that runs the tweens: once a frame in the tween phase, every
// playing tween advances by the frame's scaled delta (unscaled for tweens that ignore the
// time scale). Tweens made during the tween phase start on the next frame; finished,
// killed and target-less tweens are dropped after the walk.
#include <vector>

#include "engine/core/App.h"
#include "engine/motion/Tween.h"

namespace eng {

class TweenManager : public AppService {
 public:
  TweenManager();
  ~TweenManager() override;

  // The service of the current app.
  static TweenManager& Get();

  void Add(TweenPtr tween);
  void Update(float deltaTime, float unscaledDeltaTime);
  // Kills (optionally completing) every live tween that concerns target; returns how many.
  int Kill(const Object* target, bool complete);
  int KillById(const std::string& id, bool complete);
  int KillAll(bool complete);
  // Live top-level tweens (sequences count once).
  int PlayingCount() const;
  int PlayingCountById(const std::string& id) const;

 private:
  template <class Pred>
  int KillWhere(Pred pred, bool complete);

  std::vector<TweenPtr> m_tweens;
  std::vector<TweenPtr> m_added;  // made since the last walk
  bool m_updating = false;
};

}  // namespace eng
