// The committed bubble and chain templates give every kind what its binding finds; a
// template that lacks a part is an error that names it.
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/BubbleFactory.h"
#include "board/ChainFactory.h"
#include "board/ReboundBubble.h"
#include "engine/core/App.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/Templates.h"
#include "framework/adapter/Collision2DAdapter.h"

namespace {

using board_test::LogCapture;

// Both factories work under one container, and their templates are the committed ones because no
// loader is set. Each registered kind is made, checked and handed back before the next one.
TEST(BubbleTemplates, EveryKindBindsItsPartsFromItsTemplate) {
  eng::App app;
  eng::GameObject* container = eng::GameObject::Create("BubbleContainer");
  // The capture starts before either factory loads its templates, so a loading or binding error
  // from here to the check near the end makes the test fail.
  LogCapture log;
  Game::BubbleFactory factory;
  factory.SetBubbleContainer(&container->transform());
  factory.InitFactoryBubblesNow();
  Game::ChainFactory chains;
  chains.SetChainContainer(&container->transform());
  chains.InitFactoryChainsNow();
  for (int id : factory.RegisteredTypes()) {
    SCOPED_TRACE(id);
    Game::BubblePtr b = factory.MakeBoundBubble(id);
    ASSERT_TRUE(b && b->transform());
    bool boss = id == 27 || id == 28;  // they never fall, so they bind nothing
    EXPECT_EQ(b->m_spriteRenderers.empty(), boss);
    EXPECT_EQ(static_cast<bool>(b->m_rigidbody2D), !boss);
    EXPECT_EQ(static_cast<bool>(b->m_collider2D), !boss);
    EXPECT_EQ(static_cast<bool>(b->m_collisionEnterBrige), !boss);
    if (b->m_rigidbody2D) {
      // Binding leaves the body out of the simulation, so physics does not move a bubble while it
      // still sits on the board.
      EXPECT_FALSE(b->m_rigidbody2D->simulated());
    }
    // The cast picks the mirrors by class instead of by id, so each kind built as a ReboundBubble
    // is also checked for its extra body part.
    if (auto* mirror = dynamic_cast<Game::ReboundBubble*>(b.get())) {
      EXPECT_TRUE(mirror->m_body);
    }
    // The entity goes back under the id it was made with, because the generator that owns the pool
    // is looked up by that id.
    factory.ReleaseBubbleEntity(id, b->transform());
  }
  for (int type : {1000, 1300, 1900, 2000, 2100, 2400}) {
    Game::Chain* c = chains.GenerateChain(type);
    ASSERT_TRUE(c) << type;
    EXPECT_TRUE(c->m_Body) << type;
    chains.ReleaseChain(c);
  }
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  chains.ReleaseFactoryChains();
  factory.ReleaseFactoryBubbles();
}

TEST(BubbleTemplates, ATemplateLackingAPartTheBindingFindsIsAnErrorNamingIt) {
  struct Case {
    const char* name;
    const char* xml;
    const char* error;
  };
  // Each row leaves out one part. The first three lack a component on the root, the last two a
  // child. A child is named by its path from the root: with Color1 and Color2 present, the first
  // gap is Body/Color3.
  const Case cases[] = {
      {"BlueBubble", R"(<Object name="BlueBubble"><CircleCollider2D/><Collision2DAdapter/></Object>)",
       "bubble template Prefab/Bubble/BlueBubble lacks Rigidbody2D"},
      {"StoneBubble", R"(<Object name="StoneBubble"><Rigidbody2D/><Collision2DAdapter/></Object>)",
       "bubble template Prefab/Bubble/StoneBubble lacks CircleCollider2D"},
      {"FireBubble", R"(<Object name="FireBubble"><Rigidbody2D/><CircleCollider2D/></Object>)",
       "bubble template Prefab/Bubble/FireBubble lacks Collision2DAdapter"},
      {"ReboundBubble",
       R"(<Object name="ReboundBubble"><Rigidbody2D/><CircleCollider2D/><Collision2DAdapter/></Object>)",
       "bubble template Prefab/Bubble/ReboundBubble lacks Body"},
      {"RandomBubble",
       R"(<Object name="RandomBubble"><Rigidbody2D/><CircleCollider2D/><Collision2DAdapter/>
            <Object name="Body"><Object name="Color1"/><Object name="Color2"/></Object></Object>)",
       "bubble template Prefab/Bubble/RandomBubble lacks Body/Color3"},
  };
  eng::App app;
  eng::GameObject* shelf = eng::GameObject::Create("Shelf");
  // The instantiated templates hang under this inactive parent, which keeps them out of the
  // visible scene.
  shelf->SetActive(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = eng::Templates::Parse(c.xml, std::string(c.name) + ".ui.xml");
    eng::GameObject* broken = eng::Templates::Instantiate(*doc, &shelf->transform());
    Game::BubbleFactory factory;
    // The loader captures locals by reference. It is used by the load below, inside the same pass
    // of the loop, while those locals still exist.
    factory.SetTemplateLoader([&](const std::string& address) -> const eng::GameObject* {
      // The other kinds come from the committed files.
      if (address == std::string("Prefab/Bubble/") + c.name) return broken;
      return eng::Templates::Instantiate(address, &shelf->transform());
    });
    LogCapture log;
    factory.InitFactoryBubblesNow();
    // At least one, not exactly one: several kinds can share a template, as the mirrors do, so the
    // same error may be logged more than once.
    EXPECT_GE(log.Count(c.error), 1);
    // If the two counts are equal, each line about a lacking part is the expected one, so the
    // intact templates raised no such error.
    EXPECT_EQ(log.Count("lacks"), log.Count(c.error));
    factory.ReleaseFactoryBubbles();
  }
}

}  // namespace
