#pragma once
// The object templates the factories copy from, built once per address from the template
// files under a hidden node, so nothing on the shelf ever wakes or draws.
#include <map>
#include <string>

#include "engine/core/GameObject.h"

namespace Game {

class TemplateShelf {
 public:
  TemplateShelf() = default;
  TemplateShelf(const TemplateShelf&) = delete;
  TemplateShelf& operator=(const TemplateShelf&) = delete;
  ~TemplateShelf() { Clear(); }

  // The template at an address ("Prefab/Bubble/BlueBubble"); null when there is no such
  // file, and null with an error naming the file when it does not build.
  const eng::GameObject* Load(const std::string& address);
  // Destroys every template on the shelf.
  void Clear();

 private:
  eng::Handle<eng::GameObject> m_root;
  std::map<std::string, eng::Handle<eng::GameObject>> m_loaded;
};

}  // namespace Game
