#pragma once
// Icons of the level screens arrive asynchronously by address; until then an image keeps
// its template sprite, and an image gone meanwhile is left alone.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {
class Image;
}

namespace Game::LevelIcons {

void Load(eng::Image* image, const std::string& address);
// Sets the alpha and keeps the colour.
void SetAlpha(eng::Image* image, float alpha);

// The line-up icons: child i of list shows pet class i + 1, dimmed until its slot is filled.
std::vector<eng::Handle<eng::Image>> BindFightIcons(eng::Transform* list);
// Bright for a fight slot that holds a pet, dimmed to 0.5 otherwise.
void ShowFightLineUp(const std::vector<eng::Handle<eng::Image>>& icons);

// The component of a node below root; null when either is missing.
template <class T>
T* FindIn(eng::Transform* root, const char* path) {
  eng::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace Game::LevelIcons
