#pragma once
// Names of classes as the system writes them: "Game.Event.ToastEvent" in log lines,
// "EventManager" for a singleton's scene object.
#include <string>
#include <typeinfo>

namespace Game::Framework {

class TypeName {
 public:
  // Namespaces joined by dots.
  static std::string FullOf(const std::type_info& type);
  // Without the namespaces.
  static std::string ShortOf(const std::type_info& type);

  template <class T>
  static const std::string& Full() {
    static const std::string s = FullOf(typeid(T));
    return s;
  }
  template <class T>
  static const std::string& Short() {
    static const std::string s = ShortOf(typeid(T));
    return s;
  }
};

}  // namespace Game::Framework
