#pragma once
// Lookups below a shop cell's node; a node the template lacks gives null.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Game::ShopCell {

template <class T>
eng::Handle<T> Find(eng::Transform* root, std::string_view path) {
  eng::Transform* t = root ? root->Find(path) : nullptr;
  return eng::Handle<T>(t ? t->gameObject().GetComponent<T>() : nullptr);
}

inline void SetActive(eng::Transform* root, std::string_view path, bool active) {
  if (eng::Transform* t = root ? root->Find(path) : nullptr) t->gameObject().SetActive(active);
}

}  // namespace Game::ShopCell
