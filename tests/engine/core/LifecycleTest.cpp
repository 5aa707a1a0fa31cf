/*
 * Drives a small app frame by frame and checks when components are woken, enabled, started,
 * updated and destroyed, and what cloning and moving objects does to references and positions.
 * Recorder writes its callbacks, except for updates and cloning, as text into the log that g_log
 * points to, so a test can compare their exact order across objects. Tests clear the log between
 * phases, which keeps an expected list to the events of one phase.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Points to a log only while a LifecycleFixture exists; Say tests it for null.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
  ENG_COMPONENT(Recorder)
 public:
  std::string tagName = "r";
  bool throwInUpdate = false;
  int updates = 0;
  Handle<GameObject> link;  // re-pointed when cloned

 protected:
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override {
    // Counted before the throw, so a failing component still shows how many frames reached it.
    ++updates;
    if (throwInUpdate) throw std::runtime_error("update failed");
  }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
  void OnCloned(const CloneMap& map) override { map.Remap(link); }

 private:
  void Say(const char* what) {
    if (g_log) g_log->push_back(tagName + "." + what);
  }
};

class Killer : public Component {
  ENG_COMPONENT(Killer)
 public:
  GameObject* victim = nullptr;
  bool victimAliveAfterDestroy = false;
  void Update() override {
    if (!victim) return;
    Destroy(victim);
    // A fresh handle made right after Destroy shows whether the object is still alive in the same
    // frame.
    victimAliveAfterDestroy = Handle<GameObject>(victim) ? true : false;
    victim = nullptr;
  }
};

struct LifecycleFixture : ::testing::Test {
  App app;
  std::vector<std::string> log;
  LifecycleFixture() { g_log = &log; }
  // log is destroyed before app, being declared after it, so the pointer is cleared first:
  // components going down with app could otherwise write to a dead vector.
  ~LifecycleFixture() override { g_log = nullptr; }
};

TEST_F(LifecycleFixture, AwakeAndEnableOrderAcrossActivation) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", &parent->transform());
  auto* p = parent->AddComponent<Recorder>();
  p->tagName = "p";
  auto* c = child->AddComponent<Recorder>();
  c->tagName = "c";
  auto* disabled = child->AddComponent<Recorder>();
  disabled->tagName = "d";
  disabled->SetEnabled(false);
  EXPECT_TRUE(log.empty()) << "nothing wakes while inactive";

  // Parent before child, and each enabled component's Awake directly before its own OnEnable. The
  // disabled one gets Awake alone, and the step below gives it no Start either.
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "d.Awake"}));
  log.clear();
  app.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"p.Start", "c.Start"}));
  log.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}))
      << "awake runs once";
}

TEST_F(LifecycleFixture, DestroyIsDeferredToFrameEndAndHandlesTestFalseAfter) {
  GameObject* go = GameObject::Create("doomed");
  GameObject* child = GameObject::Create("child", &go->transform());
  auto* r = child->AddComponent<Recorder>();
  Handle<GameObject> hg(go);
  Handle<Recorder> hr(r);
  app.Step();
  log.clear();

  auto* k = GameObject::Create("killer")->AddComponent<Killer>();
  // Only the parent is named as victim; the recorder sits on its child, so its callbacks show that
  // the child goes too.
  k->victim = go;
  app.Step();  // Start of killer
  app.Step();
  EXPECT_TRUE(k->victimAliveAfterDestroy) << "still there during the frame";
  EXPECT_FALSE(hg);
  EXPECT_FALSE(hr);
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleFixture, ExceptionInOneUpdateDoesNotStopTheFrame) {
  std::vector<std::string> errors;
  auto prev = Log::SetSink([&](LogLevel l, const std::string& s) {
    if (l == LogLevel::Error) errors.push_back(s);
  });
  auto* a = GameObject::Create("a")->AddComponent<Recorder>();
  auto* b = GameObject::Create("b")->AddComponent<Recorder>();
  a->throwInUpdate = true;
  app.StepFrames(3);
  // Put back before the checks, since the sink holds a reference to the local errors.
  Log::SetSink(prev);
  EXPECT_EQ(a->updates, 3);
  EXPECT_EQ(b->updates, 3);
  EXPECT_EQ(errors.size(), 3u);
}

TEST_F(LifecycleFixture, CloneRepointsReferencesInsideTheSubtreeOnly) {
  GameObject* outside = GameObject::Create("outside");
  GameObject* src = GameObject::Create("src");
  GameObject* inner = GameObject::Create("inner", &src->transform());
  inner->transform().SetLocalPosition({1, 2, 0});
  inner->transform().SetLocalScale({2, 2, 1});
  auto* r1 = src->AddComponent<Recorder>();
  // Points inside the cloned subtree, so the copy must point to its own inner; r2 points outside
  // it and must keep its target.
  r1->link = inner;
  auto* r2 = inner->AddComponent<Recorder>();
  r2->link = outside;

  GameObject* copy = GameObject::Instantiate(*src, &outside->transform());
  Transform* copyInner = copy->transform().Find("inner");
  ASSERT_NE(copyInner, nullptr);
  EXPECT_EQ(copy->GetComponent<Recorder>()->link.get(), &copyInner->gameObject());
  EXPECT_EQ(copyInner->gameObject().GetComponent<Recorder>()->link.get(), outside);
  EXPECT_EQ(copyInner->localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(copyInner->localScale(), Vector3(2, 2, 1));
  EXPECT_EQ(copy->transform().parent(), &outside->transform());
}

TEST_F(LifecycleFixture, HierarchyPathsSiblingOrderAndWorldPositions) {
  GameObject* root = GameObject::Create("Canvas");
  GameObject* a = GameObject::Create("A", &root->transform());
  GameObject* b = GameObject::Create("B", &root->transform());
  GameObject::Create("Deep", &b->transform());
  EXPECT_EQ(root->transform().Find("B/Deep")->Path(), "Canvas/B/Deep");
  EXPECT_EQ(root->transform().Find("B/Missing"), nullptr);
  // A was first, so moving it last leaves B at index 0 and A at 1.
  a->transform().SetAsLastSibling();
  EXPECT_EQ(root->transform().GetChild(1), &a->transform());

  root->transform().SetLocalPosition({10, 0, 0});
  root->transform().SetLocalScale({2, 2, 1});
  b->transform().SetLocalPosition({1, 1, 0});
  // Local (1, 1) scaled by 2 and moved by (10, 0) gives (12, 2).
  EXPECT_EQ(b->transform().position(), Vector3(12, 2, 0));
  // true keeps the world placement: with no parent left to scale it, the local scale itself
  // becomes 2.
  b->transform().SetParent(nullptr, true);
  EXPECT_EQ(b->transform().position(), Vector3(12, 2, 0));
  EXPECT_EQ(b->transform().localScale(), Vector3(2, 2, 1));
}

}  // namespace
