/*
 * Checks how long three kinds of singleton live: one on its own child object of the engine, one
 * that is a component of the engine object, and one independent of any engine. The probe classes
 * count their creation and end in static members, which outlive the instances. The tests then
 * destroy and recreate the engine object and compare counts and pointers. The last two cover the
 * engine's own lookup, refusal and late initialisation.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/Manager.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/Singleton.h"
#include "framework/support/FrameworkTest.h"

using namespace Game::Framework;

namespace {

class Probe : public MonoSingleton<Probe> {
 public:
  static inline Probe* s_seenInOnInit = nullptr;
  static inline int s_made = 0;
  static inline int s_destroyed = 0;
  Probe() { ++s_made; }
  int state = 0;

 protected:
  // Calls instance() while the instance is still being set up. It must return this same object;
  // making another would enter OnInit again.
  void OnInit() override { s_seenInOnInit = instance(); }
  void OnDestroy() override { ++s_destroyed; }
};

class Service : public Manager<Service> {
  ENG_COMPONENT(Service)

 public:
  static inline int s_inits = 0;
  static inline int s_disposes = 0;
  void Init() override { ++s_inits; }
  void Dispose() override { ++s_disposes; }
};

class Plain : public Singleton<Plain> {
 public:
  int value = 0;
};

class SingletonTest : public fwtest::FrameworkTest {
 protected:
  // Static counters carry over between tests in one process, so each test sets them back to start
  // from zero.
  void SetUp() override {
    FrameworkTest::SetUp();
    Probe::s_seenInOnInit = nullptr;
    Probe::s_made = Probe::s_destroyed = 0;
    Service::s_inits = Service::s_disposes = 0;
  }
  // The restart of the login screen: the engine's object goes, a new one comes.
  void RestartEngine() {
    // The step lets the old engine go before the next one is made, since an engine waking beside a
    // live one is refused. Both fixture pointers are then renewed, because the tests compare
    // against them.
    eng::Destroy(engineObject);
    Step();
    engineObject = eng::GameObject::Create("Engine");
    engine = AddIdleEngine(engineObject);
  }
};

TEST_F(SingletonTest, MonoSingletonIsANamedChildOfTheEngineAndSeesItselfInOnInit) {
  Probe* p = Probe::instance();
  EXPECT_EQ(Probe::instance(), p);
  EXPECT_EQ(Probe::s_made, 1);
  EXPECT_EQ(Probe::s_seenInOnInit, p) << "OnInit reading instance gets the object being made";
  ASSERT_NE(p->gameObject(), nullptr);
  EXPECT_EQ(p->gameObject()->name(), "Probe");
  EXPECT_EQ(p->gameObject()->parentObject(), engineObject);
  EXPECT_EQ(engineObject->transform().childCount(), 1);
  EXPECT_NE(p->adapter(), nullptr);
}

TEST_F(SingletonTest, SingletonsAreFreshUnderTheNextEngine) {
  Probe::instance()->state = 7;
  Service* first = Service::instance();
  EXPECT_EQ(engineObject->GetComponent<Service>(), first);
  EXPECT_EQ(Service::instance(), first);
  EXPECT_EQ(Service::s_inits, 1);

  RestartEngine();
  EXPECT_EQ(Probe::s_destroyed, 1);
  EXPECT_EQ(Service::s_disposes, 1);
  // HasInstance only asks and creates nothing, so it has to come before the instance() call below,
  // which makes the second Probe.
  EXPECT_FALSE(Probe::HasInstance());

  Probe* again = Probe::instance();
  EXPECT_EQ(again->state, 0);
  EXPECT_EQ(Probe::s_made, 2);
  EXPECT_EQ(again->gameObject()->parentObject(), engineObject);
  Service* second = Service::instance();
  EXPECT_EQ(second, engineObject->GetComponent<Service>());
  EXPECT_EQ(Service::s_inits, 2);
}

TEST_F(SingletonTest, PlainSingletonLivesForTheProcess) {
  Plain::instance()->value = 3;
  // The value 3 survives because nothing in the restart touches this instance, unlike the Probe,
  // whose state falls back to 0.
  RestartEngine();
  EXPECT_EQ(Plain::instance()->value, 3);
}

TEST_F(SingletonTest, EngineInstanceFailsWithoutAnEngineAndOneEngineStaysInCharge) {
  EXPECT_EQ(Engine::instance(), engine);
  EXPECT_EQ(Engine::s_AwakeCount, 1);
  EXPECT_EQ(log.Count("Engine Awake."), 1);

  // A second engine is refused at its wake; destroying it leaves the first in charge.
  eng::GameObject* second = eng::GameObject::Create("Engine2");
  second->AddComponent<Engine>();
  EXPECT_TRUE(log.Contains("the multiple FrameworkEngine try to load."));
  eng::Destroy(second);
  Step();
  EXPECT_EQ(Engine::instance(), engine);

  eng::Destroy(engineObject);
  Step();
  // Two lines are expected: one from the refused engine and one from the engine in charge. The
  // awake count still ends at 0, not below it.
  EXPECT_EQ(log.Count("Engine Destroy."), 2);
  EXPECT_EQ(Engine::s_AwakeCount, 0);
  try {
    Engine::instance();
    FAIL() << "no engine in the loaded scenes";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Engine can not be called when it is not initialized.");
  }
}

TEST_F(SingletonTest, EngineFoundBeforeItsOwnWakeIsInitialisedOnce) {
  eng::Destroy(engineObject);
  Step();
  // A disabled engine does nothing at its wake; the first singleton access initialises it.
  eng::GameObject* root = eng::GameObject::Create("Main");
  // The order matters: the object is inactive while the component is added, so the engine can be
  // disabled before activation gives it a chance to wake.
  root->SetActive(false);
  Engine* e = root->AddComponent<Engine>();
  e->SetEnabled(false);
  root->SetActive(true);
  EXPECT_EQ(log.Count("Engine Awake."), 1) << "only the fixture's engine woke";
  EXPECT_FALSE(e->isInitialized());
  Probe* p = Probe::instance();
  EXPECT_TRUE(e->isInitialized());
  EXPECT_EQ(p->gameObject()->parentObject(), root);
  // The fixture's engine has been destroyed and this one was initialised without waking, so
  // neither is counted.
  EXPECT_EQ(Engine::s_AwakeCount, 0);
}

}  // namespace
