#pragma once
// The states of an animator, read from a clip file under assets/Anim/:
//   <Animator default="Play"> <State .../> ... </Animator>     (see AnimationClip)
// Files are read once per address and shared.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace eng {

class AnimatorController {
 public:
  std::string defaultState;
  std::map<std::string, AnimationClip, std::less<>> states;

  const AnimationClip* Find(std::string_view state) const;
  // Parses a whole file's text; throws std::runtime_error with the reason.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view xml);
  // The controller at an address ("Anim/Pop" is assets/Anim/Pop.anim.xml), or null with a
  // warning naming the address when it is missing or broken.
  static std::shared_ptr<const AnimatorController> Load(const std::string& address);
  static void ClearCache();
};

}  // namespace eng
