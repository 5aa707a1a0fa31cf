/*
 * Turns a clip file into a checked set of states and shares the result by address. Load looks in
 * the cache first, then resolves and reads the file and hands its text to Parse, which throws on
 * the first problem; Load turns that into a warning and a null result.
 */
#include "engine/anim/AnimatorController.h"

#include <pugixml.hpp>

#include <stdexcept>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  return cache;
}
}  // namespace

// The pointer refers into the map, so it is good only while the controller lives.
const AnimationClip* AnimatorController::Find(std::string_view state) const {
  auto it = states.find(state);
  return it == states.end() ? nullptr : &it->second;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view xml) {
  pugi::xml_document doc;
  auto result = doc.load_buffer(xml.data(), xml.size());
  if (!result) throw std::runtime_error(std::string("bad XML: ") + result.description());
  auto root = doc.child("Animator");
  if (!root) throw std::runtime_error("no <Animator> element");
  auto c = std::make_shared<AnimatorController>();
  for (auto s : root.children("State")) {
    AnimationClip clip = AnimationClip::FromXml(s);
    std::string name = clip.name;
    // The name is copied out first because the clip is moved into the map in the same call.
    if (!c->states.emplace(name, std::move(clip)).second) throw std::runtime_error("state \"" + name + "\" twice");
  }
  c->defaultState = root.attribute("default").as_string();
  // The map is sorted by name, so the fallback asks the document for its first state: with "Play"
  // written before "Idle", "Play" is chosen.
  if (c->defaultState.empty() && !c->states.empty())
    c->defaultState = root.child("State").attribute("name").as_string();
  if (!c->defaultState.empty() && !c->Find(c->defaultState))
    throw std::runtime_error("default state \"" + c->defaultState + "\" is missing");
  // Checked after all states are read, so a state may go on to one written later in the file.
  for (auto& [name, clip] : c->states)
    if (!clip.next.empty() && !c->Find(clip.next))
      throw std::runtime_error("state \"" + name + "\" goes on to a missing state \"" + clip.next + "\"");
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& address) {
  auto& cache = Cache();
  if (auto it = cache.find(address); it != cache.end()) return it->second;
  std::shared_ptr<const AnimatorController> c;
  auto path = AssetPaths::Resolve(address, {".anim.xml", ".xml"});
  auto text = path ? AssetPaths::ReadFile(*path) : std::nullopt;
  if (!text) {
    Log::WarningF("Animator: no clip file at \"{0}\"", address);
  } else {
    try {
      c = Parse(*text);
    } catch (const std::exception& e) {
      Log::WarningF("Animator: clip file \"{0}\": {1}", address, std::string(e.what()));
    }
  }
  // Failures are stored as null too, so a bad address warns once and isn't read again until
  // ClearCache.
  cache[address] = c;
  return c;
}

// Animators keep the controller they already share; only later Load calls read the files again.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace eng
