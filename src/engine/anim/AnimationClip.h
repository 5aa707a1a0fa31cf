#pragma once
// One state of an animator: a length, whether it loops, the state that follows it, the
// property tracks it plays and the named events it raises.
//   <State name="Play" length="0.5" loop="false" next="">
//     <Track path="Sprite" property="scale"><Key t="0" x="0" y="0"/><Key t="0.2" x="1" y="1"/></Track>
//     <Track property="alpha"><Key t="0" v="1"/><Key t="0.5" v="0"/></Track>
//     <Track path="Glow" property="active"><Key t="0" v="1"/><Key t="0.4" v="0"/></Track>
//     <Event t="0.5" function="InvokeEvent" parameter="end"/>
//   </State>
// Properties: position (local x, y), scale (local x, y), rotation (local z degrees),
// alpha (0..1), active (0 or 1, held until the next key). path is a child path from the
// animated object, empty for the object itself. Keys interpolate linearly.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace pugi {
class xml_node;
}

namespace eng {

class GameObject;

enum class AnimProperty { Position, Scale, Rotation, Alpha, Active };

struct AnimKey {
  float time = 0;
  Vector2 value;  // alpha, rotation and active use x
};

struct AnimTrack {
  std::string path;
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimKey> keys;  // by time
  Vector2 Evaluate(float time) const;
};

struct AnimEvent {
  float time = 0;
  std::string function = "InvokeEvent";
  std::string parameter;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;
  bool loop = false;
  std::string next;  // the state that follows a non-looping clip's end; empty: stay at the end
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // by time

  // Reads a <State> element; throws std::runtime_error naming what is wrong.
  static AnimationClip FromXml(const pugi::xml_node& state);
  // Sets every track's value at time on root's subtree (missing paths are skipped).
  void Apply(GameObject& root, float time) const;
};

}  // namespace eng
