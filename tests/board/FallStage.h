#pragma once
// The colliders a level's scene gives falling bubbles: a wall at each side of the board and
// the "Ground" they score on. Static: colliders without a body.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace board_test {

struct FallStage {
  eng::GameObject* ground = nullptr;
  eng::GameObject* left = nullptr;
  eng::GameObject* right = nullptr;
};

// width: the board's width around x = 0; groundY: the top of the ground in world units.
inline FallStage MakeFallStage(float width, float groundY, float top = 2.0f) {
  FallStage s;
  auto box = [](const char* name, eng::Vector3 centre, eng::Vector2 size) {
    eng::GameObject* g = eng::GameObject::Create(name);
    g->transform().SetPosition(centre);
    g->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    return g;
  };
  float height = top - groundY + 4;
  s.ground = box("Ground", {0, groundY - 0.5f, 0}, {width + 4, 1});
  s.left = box("WallLeft", {-width / 2 - 0.5f, groundY + height / 2, 0}, {1, height});
  s.right = box("WallRight", {width / 2 + 0.5f, groundY + height / 2, 0}, {1, height});
  return s;
}

}  // namespace board_test
