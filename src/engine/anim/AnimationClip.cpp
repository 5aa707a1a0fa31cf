/*
 * Reads an animation state from XML and poses an object from it at a given time. FromXml checks
 * the state and sorts keys and events by time, Apply walks the tracks, and Evaluate gives each one
 * its value. FromXml throws on what it refuses, so no half-read clip gets out. Looping, next and
 * the events are only stored here; Apply uses just the tracks and the time it is given.
 */
#include "engine/anim/AnimationClip.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/anim/AnimatedAlpha.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

AnimProperty ParseProperty(const std::string& s) {
  if (s == "position") return AnimProperty::Position;
  if (s == "scale") return AnimProperty::Scale;
  if (s == "rotation") return AnimProperty::Rotation;
  if (s == "alpha") return AnimProperty::Alpha;
  if (s == "active") return AnimProperty::Active;
  throw std::runtime_error("unknown animated property \"" + s + "\"");
}

}  // namespace

Vector2 AnimTrack::Evaluate(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Needs the keys sorted by time. The two returns above leave only times strictly inside the
  // range, so both neighbours exist. Keys at 0.2 and 0.6 with values 10 and 30 give at 0.3 a
  // fraction of 0.25 and the value 15.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimKey& k) { return t < k.time; });
  const AnimKey& b = *it;
  const AnimKey& a = *(it - 1);
  // Active is a switch and holds the earlier key's value until the next key.
  if (property == AnimProperty::Active || b.time <= a.time) return a.value;
  return Vector2::Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
}

AnimationClip AnimationClip::FromXml(const pugi::xml_node& state) {
  AnimationClip clip;
  clip.name = state.attribute("name").as_string();
  if (clip.name.empty()) throw std::runtime_error("a state without a name");
  clip.length = state.attribute("length").as_float(1);
  if (clip.length <= 0) throw std::runtime_error("state \"" + clip.name + "\" has no length");
  clip.loop = state.attribute("loop").as_bool(false);
  clip.next = state.attribute("next").as_string();
  for (auto t : state.children("Track")) {
    AnimTrack track;
    track.path = t.attribute("path").as_string();
    track.property = ParseProperty(t.attribute("property").as_string());
    for (auto k : t.children("Key")) {
      AnimKey key;
      key.time = k.attribute("t").as_float();
      // A single v fills x only, which is the part rotation, alpha and active read; position and
      // scale take x and y.
      if (k.attribute("v")) key.value = {k.attribute("v").as_float(), 0};
      else key.value = {k.attribute("x").as_float(), k.attribute("y").as_float()};
      track.keys.push_back(key);
    }
    // Stable, so keys with equal times keep their file order and make a jump: just after that time
    // the last of them counts.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    clip.tracks.push_back(std::move(track));
  }
  for (auto e : state.children("Event")) {
    AnimEvent ev;
    ev.time = e.attribute("t").as_float();
    ev.function = e.attribute("function").as_string("InvokeEvent");
    ev.parameter = e.attribute("parameter").as_string();
    // The small margin lets through a time that exceeds the length by rounding alone.
    if (ev.time < 0 || ev.time > clip.length + 1e-5f)  // it would never be raised
      throw std::runtime_error("state \"" + clip.name + "\": event \"" + ev.parameter + "\" lies outside its length");
    clip.events.push_back(std::move(ev));
  }
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  return clip;
}

void AnimationClip::Apply(GameObject& root, float time) const {
  for (const AnimTrack& track : tracks) {
    Transform* t = track.path.empty() ? &root.transform() : root.transform().Find(track.path);
    if (!t) continue;
    Vector2 v = track.Evaluate(time);
    switch (track.property) {
      case AnimProperty::Position: {
        Vector3 p = t->localPosition();
        // Tracks hold two numbers, so z keeps the value it has.
        t->SetLocalPosition({v.x, v.y, p.z});
        break;
      }
      case AnimProperty::Scale: {
        Vector3 s = t->localScale();
        t->SetLocalScale({v.x, v.y, s.z});
        break;
      }
      case AnimProperty::Rotation: {
        Vector3 e = t->localEulerAngles();
        t->SetLocalEulerAngles({e.x, e.y, v.x});
        break;
      }
      case AnimProperty::Alpha: {
        if (auto* sr = t->gameObject().GetComponent<SpriteRenderer>()) sr->color.a = v.x;
        std::vector<IAnimatedAlpha*> targets;
        t->gameObject().GetComponents(targets);
        for (auto* a : targets) a->SetAnimatedAlpha(v.x);
        break;
      }
      case AnimProperty::Active:
        // A clip can't switch its own root on or off; such a track has no effect.
        if (t != &root.transform()) t->gameObject().SetActive(v.x > 0.5f);
        break;
    }
  }
}

}  // namespace eng
