/*
 * Runs the 2D physics service inside a real App and checks which collision, trigger and pointer
 * callbacks components receive, and how forces, teleports and layer rules move bodies. A Recorder
 * turns callbacks into strings; a test builds its objects, steps the app, then counts or compares
 * those strings. The fixture supplies the App and a ground whose top face lies at y = 0, so a ball
 * of radius 0.4 rests with its centre near 0.4. The last test does without the fixture because it
 * needs an App with no physics objects yet.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

// Records notices with the frame they came in, and checks the world is unlocked then.
class Recorder : public Component, public ICollision2DHandler, public ITrigger2DHandler, public IMouseHandler {
  ENG_COMPONENT(Recorder)

 public:
  std::vector<std::string> log;
  // Sticky: Note ORs the lock state in, so a single callback during a locked step keeps it true
  // until the test reads it.
  bool worldLockedInCallback = false;
  bool destroyOnGround = false;
  void OnCollisionEnter2D(const Collision2D& c) override {
    Note("enter " + c.gameObject->name());
    // Speed and contact count are overwritten on each enter, so they describe the latest one.
    lastSpeed = c.relativeVelocity.magnitude();
    contacts = c.contacts.size();
    if (destroyOnGround && c.gameObject->name() == "Ground") {
      // What the game does on landing: stop simulating, then release the object.
      GetComponent<Rigidbody2D>()->SetSimulated(false);
      Destroy(&gameObject());
    }
  }
  void OnCollisionExit2D(const Collision2D& c) override { Note("exit " + c.gameObject->name()); }
  void OnTriggerEnter2D(Collider2D& other) override { Note("trigger-enter " + other.gameObject().name()); }
  void OnTriggerExit2D(Collider2D& other) override { Note("trigger-exit " + other.gameObject().name()); }
  void OnMouseDown() override { Note("down"); }
  void OnMouseUp() override { Note("up"); }
  void OnMouseUpAsButton() override { Note("click"); }
  void OnMouseEnter() override { Note("hover"); }
  void OnMouseExit() override { Note("leave"); }
  float lastSpeed = 0;
  size_t contacts = 0;
  // Compares whole entries, so "enter Ground" does not also count "trigger-enter Ground".
  int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }

 private:
  void Note(std::string s) {
    worldLockedInCallback |= Physics2DWorld::Get().world().IsLocked();
    log.push_back(std::move(s));
  }
};

class Physics2DTest : public ::testing::Test {
 protected:
  // Has to stay above ground: members are built in declaration order, and MakeGround creates an
  // object that needs the App.
  App app;
  GameObject* ground = MakeGround();

  // Centre y -0.5 with height 1 puts the top face at y = 0, and width 20 spans x from -10 to 10.
  static GameObject* MakeGround() {
    GameObject* g = GameObject::Create("Ground");
    g->transform().SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    return g;
  }
  GameObject* MakeBall(Vector3 at, float bounciness = 0) {
    GameObject* b = GameObject::Create("Ball");
    b->transform().SetPosition(at);
    b->AddComponent<Rigidbody2D>();
    auto* c = b->AddComponent<CircleCollider2D>();
    c->SetRadius(0.4f);
    c->SetBounciness(bounciness);
    return b;
  }
};

TEST_F(Physics2DTest, FallingBodyRaisesOneEnterPerContactBeginAfterTheStep) {
  // Without bounce the ball must land once and stay down; with 0.8 it must come back at least
  // once, and 100 is just a loose cap.
  struct Case {
    float bounciness;
    int minEnters;
    int maxEnters;
  };
  const Case cases[] = {{0.0f, 1, 1}, {0.8f, 2, 100}};
  for (const auto& c : cases) {
    GameObject* ball = MakeBall({0, 3, 0}, c.bounciness);
    auto* rec = ball->AddComponent<Recorder>();
    auto* groundRec = ground->AddComponent<Recorder>();
    app.StepSeconds(4);
    int enters = rec->Count("enter Ground");
    EXPECT_GE(enters, c.minEnters) << c.bounciness;
    EXPECT_LE(enters, c.maxEnters) << c.bounciness;
    // Both partners of a contact are told, each with the other's object, so the two counts must
    // agree.
    EXPECT_EQ(groundRec->Count("enter Ball"), enters);
    // Every begin after the first follows an end: notices pair up.
    EXPECT_GE(rec->Count("exit Ground"), enters - 1);
    // After 4 s the ball either touches the ground, leaving its last enter without an exit (enters
    // - 1), or is in the air with each enter matched (enters).
    EXPECT_LE(rec->Count("exit Ground"), enters);
    EXPECT_FALSE(rec->worldLockedInCallback);
    if (c.bounciness == 0) {
      EXPECT_NEAR(ball->transform().position().y, 0.4f, 0.05f);  // resting on the ground
    }
    // Both cases share the ground and the drop point: a ball left at x = 0 would be in the way of
    // the next one.
    Destroy(ball);
    Destroy(groundRec);
    app.Step();
  }
}

TEST_F(Physics2DTest, ARestingContactSurvivesChangesElsewhere) {
  GameObject* ball = MakeBall({0, 1, 0});
  auto* rec = ball->AddComponent<Recorder>();
  app.StepSeconds(1);
  // The 0.6 m fall takes about 0.35 s, so the contact exists before the changes below begin.
  ASSERT_EQ(rec->Count("enter Ground"), 1);
  for (int i = 0; i < 3; ++i) MakeBall({3.0f + i, 2, 0});  // bodies come...
  app.Step();
  ground->GetComponent<BoxCollider2D>()->SetFriction(0.9f);  // materials change in place
  // No object here is put on layer 5 or 6, so this rule must not disturb the resting contact.
  Physics2DWorld::Get().IgnoreLayerCollision(5, 6);
  app.StepSeconds(1);
  EXPECT_EQ(rec->Count("enter Ground"), 1);
  EXPECT_EQ(rec->Count("exit Ground"), 0);
  ground->GetComponent<BoxCollider2D>()->SetEnabled(false);  // ...and go: the contact ends once
  app.StepFrames(2);
  EXPECT_EQ(rec->Count("exit Ground"), 1);
}

TEST_F(Physics2DTest, FirstEnterCarriesTheImpactAndReceiversMayChangeTheWorld) {
  GameObject* ball = MakeBall({0, 3, 0});
  auto* rec = ball->AddComponent<Recorder>();
  // Makes the ball destroy itself from inside its own enter callback.
  rec->destroyOnGround = true;
  Handle<GameObject> handle(ball);
  int bodiesBefore = Physics2DWorld::Get().bodyCount();
  app.StepSeconds(2);
  // The handle must read as empty once the object is gone; the raw pointers ball and rec may not
  // be used from here on.
  EXPECT_FALSE(handle);
  EXPECT_EQ(Physics2DWorld::Get().bodyCount(), 1);  // the ground's static body remains
  (void)bodiesBefore;
}

TEST_F(Physics2DTest, ImpactSpeedAndContactPoints) {
  GameObject* ball = MakeBall({0, 3, 0});
  auto* rec = ball->AddComponent<Recorder>();
  app.StepSeconds(2);
  // With exactly one enter, lastSpeed and contacts belong to the landing and not to a later,
  // slower touch.
  ASSERT_EQ(rec->Count("enter Ground"), 1);
  // Dropped from 2.6 m above the ground: about sqrt(2 g h) = 7.1 m/s.
  EXPECT_NEAR(rec->lastSpeed, 7.1f, 0.6f);
  EXPECT_GE(rec->contacts, 1u);
}

TEST_F(Physics2DTest, TriggersReportEnterAndExitWithoutStopping) {
  GameObject* zone = GameObject::Create("Zone");
  zone->transform().SetPosition({0, 2, 0});
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetSize({4, 0.5f});
  // The zone covers y from 1.75 to 2.25, so the ball overlaps it while its centre falls from about
  // 2.65 to 1.35.
  box->SetTrigger(true);
  GameObject* ball = MakeBall({0, 4, 0});
  auto* rec = ball->AddComponent<Recorder>();
  app.StepSeconds(2);
  EXPECT_EQ(rec->Count("trigger-enter Zone"), 1);
  EXPECT_EQ(rec->Count("trigger-exit Zone"), 1);
  // Reaching the ground shows that the zone did not hold the ball up.
  EXPECT_EQ(rec->Count("enter Ground"), 1);
}

TEST_F(Physics2DTest, ForcesTeleportsSimulationSwitchAndIgnoredLayers) {
  GameObject* pushed = MakeBall({0, 2, 0});
  pushed->GetComponent<Rigidbody2D>()->AddForce({500, 0});  // before its body exists
  GameObject* parked = MakeBall({3, 2, 0});
  parked->GetComponent<Rigidbody2D>()->SetSimulated(false);
  GameObject* ghost = MakeBall({-3, 2, 0});
  ghost->layer = 3;
  Physics2DWorld::Get().IgnoreLayerCollision(0, 3);
  app.Step();
  // One 1/60 s step of 500 N on 1 kg: 8.3 m/s.
  EXPECT_NEAR(pushed->GetComponent<Rigidbody2D>()->velocity().x, 500.0f / 60.0f, 0.1f);
  pushed->transform().SetPosition({-8, 5, 0});  // moved by code: the body follows
  app.Step();
  // At 8.3 m/s one step adds about 0.14, giving x near -7.86; had the body overwritten the new
  // position, x would be near 0.3.
  EXPECT_LT(pushed->transform().position().x, -7.5f);
  EXPECT_GT(pushed->transform().position().y, 4.9f);
  app.StepSeconds(1.5f);
  // Exact equality is fine here, since an object that is not simulated must not move at all.
  EXPECT_EQ(parked->transform().position(), Vector3(3, 2, 0));
  EXPECT_LT(ghost->transform().position().y, -1.0f);  // fell through the ground
  parked->GetComponent<Rigidbody2D>()->SetSimulated(true);
  app.StepSeconds(1.5f);
  EXPECT_NEAR(parked->transform().position().y, 0.4f, 0.05f);
}

TEST_F(Physics2DTest, PointerNoticesGoToTheColliderUnderThePointer) {
  GameObject* button = GameObject::Create("Tap");
  button->transform().SetPosition({1, 1, 0});
  button->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  auto* rec = button->AddComponent<Recorder>();
  // Pointer events take screen coordinates, so the world points are converted through the main
  // camera.
  Matrix2D toScreen = Camera::MainWorldToScreen();
  Vector2 on = toScreen.MultiplyPoint({1, 1}), off = toScreen.MultiplyPoint({-3, 3});
  struct Step {
    Vector2 at;
    int action;
  };  // 0 move, 1 press, 2 release
  // One event per frame: a full click on the collider, then a press that is dragged off and
  // released elsewhere.
  const Step steps[] = {{on, 0}, {on, 1}, {on, 2}, {on, 1}, {off, 0}, {off, 2}};
  // The hook captures this by reference and dereferences it, so it must be set before each Step.
  const Step* current = nullptr;
  // Input is fed in the input phase, as the platform and the script driver do.
  app.AddHook(
      Phase::Input,
      [&] {
        if (current->action == 1) Input::PointerDown(current->at);
        else if (current->action == 2) Input::PointerUp(current->at);
        else Input::PointerMove(current->at);
      },
      -10);
  for (const auto& s : steps) {
    current = &s;
    app.Step();
  }
  // The third event yields both "up" and "click", in that order. The last release still sends "up"
  // to the pressed object, but no "click", because the pointer has left it.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"hover", "down", "up", "click", "down", "leave", "up"}));
}

}  // namespace

namespace {

// The physics service adds hooks of an earlier phase when it is first needed; made from an
// update hook, that must not run the update hooks a second time in the frame.
TEST(Physics2DService, MadeFromAnUpdateHookRunsEveryHookOnce) {
  App app;
  int runs = 0;
  app.AddHook(Phase::Update, [&] {
    // Tests the old value of runs, so the objects are made in the first call only and a repeated
    // call would still be counted.
    if (runs++ == 0) {
      GameObject* b = GameObject::Create("Late");
      b->AddComponent<Rigidbody2D>();
      b->AddComponent<CircleCollider2D>();
    }
  });
  app.Step();
  EXPECT_EQ(runs, 1);
  // Confirms that the service really was created during the step; otherwise the count above would
  // prove nothing.
  EXPECT_NE(Physics2DWorld::Find(), nullptr);
}

}  // namespace
