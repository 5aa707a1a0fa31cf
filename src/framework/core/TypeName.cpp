/*
 * Turns the runtime's mangled class names into dotted ones: the ABI demangler gives the C++
 * spelling, each "::" becomes a dot, and the short form is cut from the full one.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Game::Framework {

std::string TypeName::FullOf(const std::type_info& type) {
  int status = 0;
  // The demangler's buffer comes from malloc, hence std::free; if demangling fails, the mangled
  // name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

std::string TypeName::ShortOf(const std::type_info& type) {
  std::string full = FullOf(type);
  // Template arguments may hold dots of their own; cut at the last dot before them.
  size_t end = full.find('<');
  // In "Game.List<Game.Item>" the search runs back from '<' and leaves "List<Game.Item>".
  size_t dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace Game::Framework
