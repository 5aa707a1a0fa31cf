/*
 * Loads the game scene through the template builder and checks the two things level play needs
 * from it: the nodes it finds by path, and the physics that brings a falling bubble to rest on the
 * ground. Each test gets a freshly loaded scene, and the fall is simulated by stepping the app.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Templates.h"

namespace {

class GroundProbe : public eng::Component, public eng::ICollision2DHandler {
  ENG_COMPONENT(GroundProbe)

 public:
  bool onGround = false;
  // Once set it stays set, so touching a wall before or after the ground does not change the
  // answer.
  void OnCollisionEnter2D(const eng::Collision2D& c) override { onGround |= c.gameObject->name() == "Ground"; }
};

class GameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder has to be in place before the scene is asked for, and the root is looked up only
    // after a step.
    eng::Templates::InstallSceneBuilder();
    eng::SceneManager::LoadScene("Scene/Game", eng::LoadSceneMode::Additive);
    app.Step();
    root = eng::GameObject::Find("GameRoot");
    ASSERT_NE(root, nullptr);
  }
  eng::GameObject* Ball(eng::Vector3 at, eng::Vector2 push) {
    eng::GameObject* ball =
        eng::GameObject::Create("Ball", &root->transform().Find("Content/DropContainer")->transform());
    ball->transform().SetPosition(at);
    auto* body = ball->AddComponent<eng::Rigidbody2D>();
    ball->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
    body->AddForce(push, eng::ForceMode2D::Impulse);
    return ball;
  }
  eng::App app;
  eng::GameObject* root = nullptr;
};

TEST_F(GameScene, HoldsTheNodesLevelPlayLooksUp) {
  for (const char* path : {"Bg", "Content", "Content/BubbleContainer", "Content/DropContainer",
                           "Content/EffectContainer", "Content/EmitContainer", "Content/Ground"})
    EXPECT_NE(root->transform().Find(path), nullptr) << path;
  auto* bg = root->transform().Find("Bg")->gameObject().GetComponent<eng::SpriteRenderer>();
  ASSERT_NE(bg, nullptr);
  ASSERT_NE(bg->sprite, nullptr) << "the level background";
  // The background covers the design screen in world units, as the board is measured.
  EXPECT_NEAR(bg->sprite->worldSize().x, 7.5f, 0.01f);
  EXPECT_NE(eng::GameObject::Find("GameRoot/Content/EmitContainer"), nullptr) << "the tutorial's path";
}

TEST_F(GameScene, FallingBubblesLandOnGroundEvenWhenPushedSideways) {
  // Pushed hard left or right from the top of the board, a fall still ends on "Ground":
  // the walls keep it inside the width and it comes to rest on screen.
  for (float push : {-6.0f, 0.0f, 6.0f}) {
    eng::GameObject* ball = Ball({0, 5, 0}, {push, 0});
    auto* probe = ball->AddComponent<GroundProbe>();
    float widest = 0;
    // Ends at the landing or after 600 frames, so a ball that never lands fails the check below
    // and does not hang the test.
    for (int frame = 0; frame < 600 && !probe->onGround; ++frame) {
      app.Step();
      widest = std::max(widest, std::abs(ball->transform().position().x));
    }
    EXPECT_TRUE(probe->onGround) << push;
    // Half of the 7.5 units that the background is wide.
    EXPECT_LT(widest, 3.75f) << push;
    EXPECT_GT(ball->transform().position().y, -6.67f) << "lands above the bottom edge";
    // The old ball goes before the next push, so that the two cannot collide.
    eng::Destroy(ball);
    app.Step();
  }
}

}  // namespace
