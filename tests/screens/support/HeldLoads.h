#pragma once
// Routes every sprite slot's load into a list the test answers in the order it likes, with
// a sprite named after its address.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/ui/SpriteSlot.h"

namespace screentest {

class HeldLoads {
 public:
  HeldLoads() {
    Game::Framework::SpriteSlot::SetLoader([this](const std::string& address, Game::Framework::SpriteSlot::Done done) {
      pending.push_back({address, std::move(done)});
    });
  }
  ~HeldLoads() { Game::Framework::SpriteSlot::SetLoader(nullptr); }
  // Answers the pending load of that address (the oldest one).
  bool Answer(const std::string& address) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      if (it->address != address) continue;
      auto done = std::move(it->done);
      pending.erase(it);
      auto sprite = std::make_shared<eng::Sprite>();
      sprite->name = address;
      done(sprite);
      return true;
    }
    return false;
  }
  struct Load {
    std::string address;
    Game::Framework::SpriteSlot::Done done;
  };
  std::vector<Load> pending;
};

inline std::string SpriteName(const eng::Image* image) {
  return image && image->sprite() ? image->sprite()->name : std::string();
}

}  // namespace screentest
