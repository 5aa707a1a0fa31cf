/*
 * Exercises the tree of red dots: a node gets its value from a trigger or from its check function,
 * passes it up to its parents and switches the markers listening to it. A parent is on while at
 * least one child is on, so turning a child off makes its siblings count. Nodes come from the
 * config table through OnLoad or are made on first use, and OnUnload drops them together with
 * their listeners and checks. The tests work on one shared instance, so the order of calls decides
 * what they see.
 */
#include <gtest/gtest.h>

#include "data/config/ConfigContent.h"
#include "data/support/DataTest.h"
#include "data/system/RedDotSystem.h"

namespace {

using cfg::RedDotType;
using datatest::DataTest;
using Game::RedDotSystem;

class RedDotSystemTest : public DataTest {
 protected:
  RedDotSystem* dots() { return RedDotSystem::instance(); }
  eng::Transform* Marker(const char* name) { return &eng::GameObject::Create(name)->transform(); }
};

TEST_F(RedDotSystemTest, AParentIsOnWhileAnyChildIsOn) {
  dots()->AddRedNode(RedDotType::Pet, RedDotType::Hall);
  dots()->AddRedNode(RedDotType::Achievement, RedDotType::Hall);
  // Both children go on before either goes off: the third step would fail if a parent simply
  // copied its last changed child.
  struct Step {
    RedDotType type;
    bool value;
    bool hall;
  } steps[] = {{RedDotType::Pet, true, true},
               {RedDotType::Achievement, true, true},
               {RedDotType::Pet, false, true},
               {RedDotType::Achievement, false, false}};
  for (const Step& s : steps) {
    dots()->TriggerChange(s.type, s.value);
    EXPECT_EQ(dots()->GetValue(RedDotType::Hall), s.hall);
  }
}

TEST_F(RedDotSystemTest, TheTableTreeLightsGrandparents) {
  dots()->OnLoad();
  auto* mark = Marker("HallDot");
  dots()->AddListener(RedDotType::Hall, mark);
  dots()->TriggerChange(RedDotType::Shop, false);  // whatever the shop check found
  // MailItem sits two levels below Hall, so the change has to climb through Mail.
  dots()->TriggerChange(RedDotType::MailItem, true);
  EXPECT_TRUE(dots()->GetValue(RedDotType::Mail));
  EXPECT_TRUE(dots()->GetValue(RedDotType::Hall));
  EXPECT_TRUE(mark->gameObject().activeSelf());
  dots()->TriggerChange(RedDotType::MailItem, false);
  EXPECT_FALSE(dots()->GetValue(RedDotType::Hall));
  EXPECT_FALSE(mark->gameObject().activeSelf());
  // Level has no path to MailItem, so the changes above must not reach it.
  EXPECT_FALSE(dots()->GetValue(RedDotType::Level)) << "a top node of its own";
}

TEST_F(RedDotSystemTest, ListenersFollowTheNodeFromTheMomentTheyAreAdded) {
  auto* on = Marker("On");
  auto* off = Marker("Off");
  // Triggered before any listener exists; the marker added next has to take over the value already
  // stored.
  dots()->TriggerChange(RedDotType::Pet, true);
  dots()->AddListener(RedDotType::Pet, on);
  // Switched on first, so that finding it off shows that adding a listener also pushes an off
  // value.
  off->gameObject().SetActive(true);
  dots()->AddListener(RedDotType::Online, off);
  EXPECT_TRUE(on->gameObject().activeSelf());
  EXPECT_FALSE(off->gameObject().activeSelf());
  // Makes the marker disagree with the node, so that any write by the next trigger would be
  // noticed.
  on->gameObject().SetActive(false);  // switched by hand
  dots()->TriggerChange(RedDotType::Pet, true);
  EXPECT_FALSE(on->gameObject().activeSelf()) << "an unchanged value touches no listener";
  dots()->RemoveListener(RedDotType::Pet, on);
  // Off and on again are two real changes; a marker that was still registered would end up active.
  dots()->TriggerChange(RedDotType::Pet, false);
  dots()->TriggerChange(RedDotType::Pet, true);
  EXPECT_FALSE(on->gameObject().activeSelf()) << "removed";
  dots()->RemoveListener(RedDotType::Sign, on);  // no node: nothing
}

TEST_F(RedDotSystemTest, ADestroyedMarkerDropsOut) {
  auto* mark = Marker("Gone");
  dots()->AddListener(RedDotType::Pet, mark);
  eng::Destroy(&mark->gameObject());
  // Destruction takes effect with the frame, so one step has to pass before the trigger can find
  // the marker gone. The list is cleaned during that trigger.
  Step();
  dots()->TriggerChange(RedDotType::Pet, true);
  EXPECT_TRUE(dots()->GetRedNode(RedDotType::Pet)->nodeList.empty());
}

TEST_F(RedDotSystemTest, ChecksRunWhenRegisteredAndOnRequest) {
  bool result = true;
  int runs = 0;
  dots()->AddCheckFunction(RedDotType::Pet, [&] {
    // Counts the calls as well as returning a value, because registering a check already runs it
    // once.
    ++runs;
    return result;
  });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(dots()->GetValue(RedDotType::Pet));
  result = false;
  dots()->CheckChange(RedDotType::Pet);
  EXPECT_FALSE(dots()->GetValue(RedDotType::Pet));
  // A null function clears the check without running anything, so the value set next by hand
  // stays.
  dots()->AddCheckFunction(RedDotType::Pet, nullptr);
  dots()->TriggerChange(RedDotType::Pet, true);
  dots()->CheckChange(RedDotType::Pet);
  EXPECT_TRUE(dots()->GetValue(RedDotType::Pet)) << "no check: the value stays";
  // One run from registering and one from the first request; the request made after clearing adds
  // none.
  EXPECT_EQ(runs, 2);
  dots()->AddCheckFunction(RedDotType::Online, [] { return true; });
  // The function passed is a different one from that registered, and the check is removed all the
  // same: the type alone decides.
  dots()->RemoveCheckFunction(RedDotType::Online, [] { return false; });
  EXPECT_FALSE(static_cast<bool>(dots()->GetRedNode(RedDotType::Online)->checkChangeFunc))
      << "whatever check is passed";
}

TEST_F(RedDotSystemTest, UnloadDropsTheTreeListenersAndChecks) {
  dots()->OnLoad();
  auto* mark = Marker("Dot");
  dots()->AddListener(RedDotType::Pet, mark);
  dots()->TriggerChange(RedDotType::Pet, true);
  dots()->OnUnload();
  // Covers the types numbered 1 to 16; None, which is 0, has a test of its own.
  for (int t = 1; t <= 16; ++t) EXPECT_FALSE(dots()->GetValue(static_cast<RedDotType>(t))) << t;
  dots()->TriggerChange(RedDotType::Pet, false);
  // Unloading forgets the marker but does not switch it off, so whoever owns it has to hide it.
  EXPECT_TRUE(mark->gameObject().activeSelf()) << "no longer updated";
  EXPECT_EQ(dots()->GetRedNode(RedDotType::Shop)->checkChangeFunc, nullptr);
}

TEST_F(RedDotSystemTest, NoneHasNoNodeAndIsIgnored) {
  EXPECT_EQ(dots()->GetRedNode(RedDotType::None), nullptr);
  // None as a parent makes a top node, so there is nothing to pass a change on to.
  dots()->AddRedNode(RedDotType::Pet, RedDotType::None);
  EXPECT_EQ(dots()->GetRedNode(RedDotType::Pet)->parent, nullptr);
  dots()->TriggerChange(RedDotType::None, true);
  dots()->AddListener(RedDotType::None, Marker("x"));
  dots()->AddCheckFunction(RedDotType::None, [] { return true; });
  dots()->CheckChange(RedDotType::None);
  dots()->RemoveCheckFunction(RedDotType::None);
  EXPECT_FALSE(dots()->GetValue(RedDotType::None));
}

TEST_F(RedDotSystemTest, LoadSkipsATableRowWithoutAType) {
  cfgtest::ConfigContent content;
  // Row 2 has type 0, which is None, and names the same parent as row 3. Hall must therefore end
  // up with one child, not two, and the log must name the skipped row.
  content["reddotconfig"] =
      R"([{"id":1,"type":1,"parent":0},{"id":2,"type":0,"parent":1},{"id":3,"type":3,"parent":1}])";
  // The reset comes first so that tables already read are dropped, and OnLoad follows once the new
  // text is in place.
  Game::Framework::ConfigDataManager::Reset();
  Game::Framework::ConfigDataManager::SetTextProvider(content.Provider());
  dots()->OnLoad();
  EXPECT_TRUE(log.Contains("red-dot row 2"));
  EXPECT_EQ(dots()->GetRedNode(RedDotType::Hall)->children.size(), 1u);
}

}  // namespace
