/*
 * Checks three pools: a plain one over raw pointers, one that clones a transform, and one that
 * wraps its clones in a PoolObject with hooks. The fixture builds an item under a view, and the
 * transform-based pools take this item, or a copy of it, as the source of their clones. Refused
 * releases are seen through return values or through the captured log. Destruction is checked only
 * after Dispose and a stepped frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/pool/Pool.h"
#include "framework/pool/TfObjectPool.h"
#include "framework/pool/TransformPool.h"
#include "framework/support/FrameworkTest.h"

using namespace Game::Framework;

namespace {

class PoolTest : public fwtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    view = eng::GameObject::Create("View");
    source = eng::GameObject::Create("Item", &view->transform());
    source->transform().SetLocalScale({2, 3, 1});
    source->transform().SetLocalPosition({5, 6, 0});
  }
  eng::GameObject* view = nullptr;
  eng::GameObject* source = nullptr;
};

TEST_F(PoolTest, PlainPoolIsLastReleasedFirstOutAndRefusesDoubleRelease) {
  int made = 0;
  // The factory hands out null, so an item that comes back as &a or &b can only be a reused one;
  // made counts the factory calls.
  Pool<int*> pool([&]() -> int* {
    ++made;
    return nullptr;
  });
  int a = 1, b = 2;
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(pool.Release(&a));
  EXPECT_TRUE(pool.Release(&b));
  // a lies beneath b by now, so the duplicate check has to look at every held item, not just the
  // latest.
  EXPECT_FALSE(pool.Release(&a));
  EXPECT_FALSE(pool.Release(nullptr));
  EXPECT_EQ(pool.GetCount(), 2);
  EXPECT_EQ(pool.Get(), &b);
  EXPECT_EQ(pool.Get(), &a);
  EXPECT_EQ(made, 1);
  pool.Release(&a);
  pool.Dispose();
  EXPECT_EQ(pool.GetCount(), 0);
}

TEST_F(PoolTest, TransformPoolClonesBesideTheSourceWithItsLocalScale) {
  eng::GameObject* other = eng::GameObject::Create("Other");
  other->transform().SetLocalScale({10, 10, 1});
  struct Case {
    eng::Transform* root;
    eng::Transform* parent;
  };
  // Without a root the clones go beside the source; with one they go under it. That root is scaled
  // by 10, so a clone that kept its world scale instead of its local one would fail.
  for (Case c : {Case{nullptr, &view->transform()}, Case{&other->transform(), &other->transform()}}) {
    // Each round clones a source of its own, because the pool hides the one it is given.
    eng::GameObject* src = eng::GameObject::Instantiate(*source, &view->transform());
    src->transform().SetLocalScale({2, 3, 1});
    TransformPool pool(&src->transform(), c.root);
    EXPECT_FALSE(src->activeSelf()) << "the source is hidden";
    eng::Transform* t = pool.Get();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->gameObject().activeSelf());
    EXPECT_EQ(t->parent(), c.parent);
    EXPECT_EQ(t->localScale(), (eng::Vector3{2, 3, 1}));
    EXPECT_EQ(t->localPosition(), (eng::Vector3{5, 6, 0}));
    pool.Release(t);
    pool.Release(t);
    pool.Release(nullptr);
    EXPECT_FALSE(t->gameObject().activeSelf());
    EXPECT_EQ(pool.GetCount(), 1);
    EXPECT_EQ(pool.Get(), t) << "the very item comes back";
  }
  // Both rounds share one log, and each also released null, so a total of 2 shows that null is
  // dropped without a warning.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2) << "one refused double release per pool";
}

TEST_F(PoolTest, DisposeDestroysReleasedItemsAndTheSourceButNotHandedOutOnes) {
  TransformPool pool(&source->transform());
  eng::Transform* items[4];
  for (auto*& t : items) t = pool.Get();
  for (int i = 0; i < 3; ++i) pool.Release(items[i]);
  // Handles are taken while the objects live, since they can be asked later whether their object
  // is gone; a raw pointer could not.
  eng::Handle<eng::GameObject> released(&items[0]->gameObject()), kept(&items[3]->gameObject()), src(source);
  pool.Dispose();
  Step();
  EXPECT_FALSE(released);
  EXPECT_FALSE(src);
  EXPECT_TRUE(kept);
  // The view held the source and four clones; the source and three released clones are gone, which
  // leaves items[3].
  EXPECT_EQ(view->transform().childCount(), 1);
}

// Notes whether the node is active at the moment of each hook, which makes the order of hook and
// activation visible in one string.
class Cell : public PoolObject {
 public:
  std::string trace;
  int inits = 0;

 protected:
  void OnInit() override { ++inits; }
  void OnGet() override { trace += gameObject()->activeSelf() ? "get-shown," : "get-hidden,"; }
  void OnRelease() override { trace += gameObject()->activeSelf() ? "rel-shown," : "rel-hidden,"; }
};

TEST_F(PoolTest, TfObjectPoolRunsHooksAroundActivationAndReusesWrappers) {
  TfObjectPool<Cell> pool(&source->transform());
  Cell* c = pool.Get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->inits, 1);
  EXPECT_EQ(c->transform()->parent(), &view->transform());
  EXPECT_EQ(c->transform()->localScale(), (eng::Vector3{2, 3, 1}));
  EXPECT_TRUE(c->gameObject()->activeSelf());
  pool.Release(c);
  pool.Release(c);
  pool.Release(nullptr);
  EXPECT_EQ(log.Count("TfObjectPool: the object is already released"), 1);
  EXPECT_EQ(pool.Get(), c);
  EXPECT_EQ(c->inits, 1);
  // OnGet runs before the node is shown and OnRelease after it is hidden. The refused second
  // release adds no entry.
  EXPECT_EQ(c->trace, "get-hidden,rel-hidden,get-hidden,");
  Cell* d = pool.Get();
  EXPECT_NE(d, c);
  pool.Release(d);
  pool.Dispose();
  Step();
  // The wrapper is read after Dispose, so the pool has to keep it alive until the pool itself
  // goes; just its node is destroyed.
  EXPECT_EQ(d->gameObject(), nullptr) << "released wrapper's node destroyed";
  EXPECT_NE(c->gameObject(), nullptr) << "handed-out one survives";
}

}  // namespace
