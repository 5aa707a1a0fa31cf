#pragma once
// The Good, Great and Excellent banners of a big drop.
#include <functional>
#include <string>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace Game {

class DropEffectHandler {
 public:
  explicit DropEffectHandler(eng::Transform* container);
  // Leaving the level hides a banner still showing.
  ~DropEffectHandler();
  // Up to 10 Good, 11 to 15 Great, 16 and more Excellent, each with its sound.
  void PlayDropEffect(eng::Transform* effectRoot, int dropCount, eng::Vector3 localPosition);
  void PlayGood(eng::Transform* root, eng::Vector3 local) { Show(m_goodEffect, root, local); }
  void PlayGreat(eng::Transform* root, eng::Vector3 local) { Show(m_greatEffect, root, local); }
  void PlayExcellent(eng::Transform* root, eng::Vector3 local) { Show(m_excellentEffect, root, local); }
  // The banner name and sound of a drop count.
  static const char* BannerOf(int dropCount);
  static const char* SoundOf(int dropCount);
  std::function<void(const std::string&)> m_playSfx;
  eng::Handle<eng::Transform> m_goodEffect;
  eng::Handle<eng::Transform> m_greatEffect;
  eng::Handle<eng::Transform> m_excellentEffect;

 private:
  void Show(const eng::Handle<eng::Transform>& banner, eng::Transform* root, eng::Vector3 local);
  std::vector<eng::Handle<eng::GameObject>> m_banners;
};

}  // namespace Game
