#pragma once
// Small lookups of the widgets of cells and cards that bind by child path.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Game::PetNodes {

// The component of type T on the node at path below root; null when either is missing.
template <class T>
T* Find(eng::Transform* root, std::string_view path) {
  eng::Transform* node = root ? (path.empty() ? root : root->Find(path)) : nullptr;
  return node ? node->gameObject().GetComponent<T>() : nullptr;
}

template <class T>
eng::Handle<T> Handle(eng::Transform* root, std::string_view path) {
  return eng::Handle<T>(Find<T>(root, path));
}

inline eng::Handle<eng::Transform> Node(eng::Transform* root, std::string_view path) {
  return eng::Handle<eng::Transform>(root ? root->Find(path) : nullptr);
}

inline void Show(eng::Transform* node, bool on) {
  if (node) node->gameObject().SetActive(on);
}
inline void Show(const eng::Handle<eng::Transform>& node, bool on) { Show(node.get(), on); }

inline bool Shown(const eng::Transform* node) { return node && node->gameObject().activeSelf(); }

}  // namespace Game::PetNodes
