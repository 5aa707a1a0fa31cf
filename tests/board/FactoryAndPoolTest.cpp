/*
 * Checks how pieces are pooled and how the bubble and chain factories hand them out by id. An
 * object goes from Get to its user and back through Release, which must refuse one the pool
 * already holds. The bubble factory maps each kind to a generator with a template and a pool,
 * while several chain ids can draw from one pool. Pieces are reused, so the tests change a piece,
 * release it and check that the next user gets it with its state set anew.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BubbleKinds.h"
#include "board/Chain.h"
#include "board/ObjectPool.h"

using namespace Game;
using board_test::BoardFixture;
using board_test::LogCapture;

namespace {

TEST(ObjectPoolTest, ASecondReleaseOfAHeldObjectIsRefused) {
  int made = 0, released = 0;
  std::vector<std::unique_ptr<int>> store;
  ObjectPool<int*> pool(
      [&] {
        // The store owns the integers and the pool only passes raw pointers around. Each integer
        // has its own allocation, so growth of the vector does not move it.
        store.push_back(std::make_unique<int>(made++));
        return store.back().get();
      },
      [&](int*) { ++released; });
  int* a = pool.Get();
  int* b = pool.Get();
  EXPECT_EQ(pool.countAll, 2);
  EXPECT_EQ(pool.countActive(), 2);
  LogCapture log;
  EXPECT_TRUE(pool.Release(a));
  EXPECT_TRUE(pool.Release(b));
  // b was released last, so comparing with the newest held object alone would miss a. The pool has
  // to look through everything it holds.
  EXPECT_FALSE(pool.Release(a));  // not the last one released, still already held
  EXPECT_FALSE(pool.Release(b));
  EXPECT_EQ(log.Count("Internal error. Trying to destroy object that is already released to pool."), 2);
  EXPECT_EQ(pool.countInactive(), 2);
  EXPECT_EQ(pool.countActive(), pool.countAll - pool.countInactive());
  // The release callback ran for the two accepted releases and not for the two refused ones.
  EXPECT_EQ(released, 2);
  int* x = pool.Get();
  int* y = pool.Get();
  EXPECT_NE(x, y);  // never the same object twice
}

// The values expected of one kind. A negative colour means the colour is not checked, as for the
// random bubble.
struct KindCase {
  int id;
  const char* templateName;
  int color;
  bool active;
};

TEST(BubbleFactoryTest, EveryKindIsRegisteredUnderItsId) {
  eng::App app;
  BubbleFactory factory;
  std::vector<std::string> asked;
  // The loader notes each address and returns null, so the test needs no template files: bubbles
  // must still be generated with their type, colour and active flag.
  factory.SetTemplateLoader([&](const std::string& address) -> const eng::GameObject* {
    asked.push_back(address);
    return nullptr;
  });
  LogCapture log;
  factory.InitFactoryBubblesNow();
  const KindCase kinds[] = {{1, "BlueBubble", 1, true},      {5, "YellowBubble", 5, true},
                            {8, "DragonRedBubble", 3, true}, {13, "LightningBubble", 0, true},
                            {19, "RandomBubble", -1, true},  {20, "StoneBubble", 0, false},
                            {26, "CloudBubble", 0, false},   {29, "ReboundBubble", 0, false},
                            {31, "ReboundBubble", 0, false}, {32, "TransparentBubble", 0, false}};
  for (const KindCase& k : kinds) {
    BubblePtr b = factory.GenerateBubble(k.id);
    ASSERT_NE(b, nullptr) << k.id;
    EXPECT_EQ(b->m_bubbleType, k.id);
    if (k.color >= 0) {
      EXPECT_EQ(b->m_color, k.color) << k.id;
    }
    EXPECT_EQ(b->m_isActive, k.active) << k.id;
    EXPECT_EQ(factory.generator(k.id)->GetEntityTemplateName(), k.templateName);
  }
  EXPECT_EQ(factory.RegisteredTypes().size(), 31u);
  // The three mirror kinds share one template, asked for once.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "Prefab/Bubble/ReboundBubble"), 1);
  EXPECT_EQ(log.Count("prefab is null bubbleType: 1,path: Prefab/Bubble/BlueBubble"), 1);

  LogCapture quiet;
  // 0 stands for an empty cell and gives null without a message, while an unregistered id such as
  // 23 gives null and logs an error.
  EXPECT_EQ(factory.GenerateBubble(0), nullptr);
  EXPECT_TRUE(quiet.lines.empty());
  EXPECT_EQ(factory.GenerateBubble(23), nullptr);
  EXPECT_EQ(quiet.Count("can not find bubble 23"), 1);
  EXPECT_EQ(factory.GenerateBubbleEntity(23), nullptr);
}

TEST(BubbleFactoryTest, EntitiesComeBackShownAtBoardScale) {
  eng::App app;
  eng::GameObject* container = eng::GameObject::Create("BubbleContainer");
  BubbleFactory factory;
  factory.SetBubbleContainer(&container->transform());
  factory.InitFactoryBubblesNow();
  eng::GameObject* node = factory.GenerateBubbleEntity(3);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->transform().parent(), &container->transform());
  // The scale is spoiled on purpose, so that the check after reuse proves it is set back.
  node->transform().SetLocalScale({2, 2, 2});
  int completed = 0;
  // The hook is static and captures a local by reference, so it has to be cleared before the test
  // ends, or a later release would call it with a dangling reference.
  BubbleFactory::s_completeTweens = [&](eng::GameObject&) { ++completed; };
  factory.ReleaseBubbleEntity(3, &node->transform());
  BubbleFactory::s_completeTweens = nullptr;
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(node->activeSelf());
  eng::GameObject* again = factory.GenerateBubbleEntity(3);
  EXPECT_EQ(again, node);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_FLOAT_EQ(again->transform().localScale().x, Bubble::NORMAL_SCALE);
  // One entity was taken, returned and taken again, so one is in use. A release that was not
  // counted would give 2.
  EXPECT_EQ(factory.generator(3)->pool()->countActive(), 1);
  factory.ReleaseFactoryBubbles();
  app.Step();  // destroys are deferred to the frame end
  EXPECT_EQ(container->transform().childCount(), 0);
}

TEST(ChainFactoryTest, ChainIdsDrawFromTheirPoolsAndTurnTheirBodies) {
  eng::App app;
  eng::GameObject* container = eng::GameObject::Create("BubbleContainer");
  ChainFactory factory;
  factory.SetChainContainer(&container->transform());
  factory.InitFactoryChainsNow();
  // Ids that differ only in how the piece is turned can share a pool: 1300, 1400 and 1500 do,
  // while 1900 and 2000 have separate ones.
  EXPECT_EQ(factory.pool(1500), factory.pool(1300));
  EXPECT_NE(factory.pool(1900), factory.pool(2000));
  EXPECT_EQ(factory.GenerateChain(0), nullptr);
  EXPECT_EQ(factory.GenerateChain(3000), nullptr);

  Chain* flipped = factory.GenerateChain(1500);
  ASSERT_NE(flipped, nullptr);
  EXPECT_TRUE(flipped->m_isLock);
  ASSERT_NE(flipped->m_Body, nullptr);
  // Type 1500 is the shared piece turned by 120 degrees and mirrored through a negative y scale.
  // Both values stay on the piece after release, so generating must set both each time.
  EXPECT_FLOAT_EQ(flipped->m_Body->localEulerAngles().z, 120);
  EXPECT_LT(flipped->m_Body->localScale().y, 0);
  factory.ReleaseChain(flipped);
  Chain* reused = factory.GenerateChain(1400);  // the same piece, unflipped for its new type
  EXPECT_EQ(reused, flipped);
  EXPECT_GT(reused->m_Body->localScale().y, 0);
  EXPECT_FLOAT_EQ(reused->m_Body->localEulerAngles().z, 0);

  Chain* link = factory.GenerateChain(2200);
  EXPECT_FALSE(link->m_isLock);
  // This link is flipped by a half turn around x, not by a negative scale. The z angle reads back
  // as -120, not as 240.
  EXPECT_FLOAT_EQ(link->m_Body->localEulerAngles().x, 180);
  EXPECT_FLOAT_EQ(link->m_Body->localEulerAngles().z, -120);
  EXPECT_EQ(factory.pool(2200)->countActive(), 1);
  factory.ReleaseChain(link);
  EXPECT_EQ(factory.pool(2200)->countActive(), 0);
  factory.ReleaseFactoryChains();
}

}  // namespace
