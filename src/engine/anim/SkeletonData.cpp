/*
 * Turns a character's XML description into SkeletonData and hands out one shared instance per
 * address. Parse does the strict part and throws on the first thing it can't accept; Load wraps
 * it, turns such an error into a warning and a null pointer, and remembers the outcome in a static
 * map. The result is shared as const, so several users can hold one instance without changing it
 * for each other.
 */
#include "engine/anim/SkeletonData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Matches names exactly, case included. The row's amplitude is only a default: "wobble" without an
// amplitude attribute gives 8, while an explicit amplitude="0" stays 0.
SkeletonMotion ParseMotion(const std::string& s, float& amplitude, bool hasAmplitude) {
  struct Row {
    const char* name;
    SkeletonMotion motion;
    float amplitude;
  };
  static const Row rows[] = {{"none", SkeletonMotion::None, 0},
                             {"pulse", SkeletonMotion::Pulse, 0.06f},
                             {"wobble", SkeletonMotion::Wobble, 8.0f},
                             {"fly", SkeletonMotion::Fly, 0.15f},
                             {"bounce", SkeletonMotion::Bounce, 0.2f}};
  for (const Row& r : rows)
    if (s == r.name) {
      if (!hasAmplitude) amplitude = r.amplitude;
      return r.motion;
    }
  throw std::runtime_error("unknown motion \"" + s + "\"");
}

}  // namespace

const SkeletonAnimationData* SkeletonData::Find(std::string_view name) const {
  auto it = animations.find(name);
  return it == animations.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view xml) {
  pugi::xml_document doc;
  auto result = doc.load_buffer(xml.data(), xml.size());
  if (!result) throw std::runtime_error(std::string("bad XML: ") + result.description());
  auto root = doc.child("Skeleton");
  if (!root) throw std::runtime_error("no <Skeleton> element");
  auto data = std::make_shared<SkeletonData>();
  data->sprite = root.attribute("sprite").as_string();
  data->pixelsPerUnit = root.attribute("pixelsPerUnit").as_float(100);
  for (auto a : root.children("Animation")) {
    SkeletonAnimationData anim;
    anim.name = a.attribute("name").as_string();
    if (anim.name.empty()) throw std::runtime_error("an animation without a name");
    anim.duration = a.attribute("duration").as_float(1);
    if (anim.duration <= 0) throw std::runtime_error("animation \"" + anim.name + "\" has no duration");
    anim.amplitude = a.attribute("amplitude").as_float(0);
    anim.motion =
        ParseMotion(a.attribute("motion").as_string("none"), anim.amplitude, !a.attribute("amplitude").empty());
    for (auto e : a.children("Event"))
      anim.events.push_back({e.attribute("t").as_float(), e.attribute("name").as_string()});
    // Stable, so events with equal times keep their order in the file.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
    // Copied before the move takes anim's contents, because both the key and the error text need
    // it.
    std::string name = anim.name;
    if (!data->animations.emplace(name, std::move(anim)).second)
      throw std::runtime_error("animation \"" + name + "\" twice");
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& address) {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  if (auto it = cache.find(address); it != cache.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  auto path = AssetPaths::Resolve(address, {".skel.xml"});
  auto text = path ? AssetPaths::ReadFile(*path) : std::nullopt;
  if (!text) {
    Log::WarningF("Skeleton: no file at \"{0}\"", address);
  } else {
    try {
      data = Parse(*text);
    } catch (const std::exception& e) {
      Log::WarningF("Skeleton: \"{0}\": {1}", address, std::string(e.what()));
    }
  }
  // A failure is stored as null too, so a broken address warns once, and a file corrected while
  // the program runs is not picked up.
  cache[address] = data;
  return data;
}

}  // namespace eng
