#pragma once
// What a skeletal-animation stand-in knows of a character: its picture and its named
// animations, each a duration, a procedural motion of the picture and named events.
//   <Skeleton sprite="Sprites/Pet/Cat" pixelsPerUnit="100">
//     <Animation name="idle" duration="1.2" motion="pulse" amplitude="0.05">
//       <Event t="0.6" name="blink"/>
//     </Animation>
//   </Skeleton>
// Motions: none, pulse (scale), wobble (turn, degrees), fly (bob up and down, units),
// bounce (hop, units). Files live under assets/Anim/ ("Anim/Cat" is Cat.skel.xml).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SkeletonMotion { None, Pulse, Wobble, Fly, Bounce };

struct SkeletonEvent {
  float time = 0;
  std::string name;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 1;
  SkeletonMotion motion = SkeletonMotion::None;
  float amplitude = 0;
  std::vector<SkeletonEvent> events;  // by time
};

class SkeletonData {
 public:
  std::string sprite;  // address of the picture
  float pixelsPerUnit = 100;
  std::map<std::string, SkeletonAnimationData, std::less<>> animations;

  const SkeletonAnimationData* Find(std::string_view name) const;
  // Throws std::runtime_error with the reason.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view xml);
  // Null, with a warning naming the address, when missing or broken; read once per address.
  static std::shared_ptr<const SkeletonData> Load(const std::string& address);
};

}  // namespace eng
