/*
 * A small controller written as XML is played frame by frame, and its effects are checked on an
 * object, its child and an event receiver. The fixture attaches the receiver and the animator to
 * the same object, and the receiver logs each event with its frame number. Timings are counted
 * from frame0 at 60 frames a second, so the half-second default state ends on frame 30. The last
 * test parses controllers alone, without an app.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// Play runs once and stops, Spin repeats, and Intro leads into Play. A track with a path moves the
// child of that name, and one without a path moves the animated object itself.
const char* kPop = R"(<Animator default="Play">
  <State name="Play" length="0.5" next="">
    <Track property="scale"><Key t="0" x="0" y="0"/><Key t="0.25" x="1.2" y="1.2"/><Key t="0.5" x="1" y="1"/></Track>
    <Track path="Glow" property="alpha"><Key t="0" v="1"/><Key t="0.5" v="0"/></Track>
    <Track path="Glow" property="active"><Key t="0" v="1"/><Key t="0.4" v="0"/></Track>
    <Event t="0.25" function="InvokeEvent" parameter="mid"/>
    <Event t="0.5" function="InvokeEvent" parameter="end"/>
  </State>
  <State name="Spin" length="0.5" loop="true">
    <Event t="0" parameter="start"/>
    <Event t="0.5" parameter="end"/>
  </State>
  <State name="Intro" length="0.25" next="Play">
    <Event t="0.25" parameter="introEnd"/>
  </State>
</Animator>)";

class Receiver : public Component, public IAnimationEventReceiver {
  ENG_COMPONENT(Receiver)

 public:
  std::vector<std::pair<std::string, int64_t>> events;
  bool hideOnEnd = false;
  void OnAnimationEvent(const std::string& function, const std::string& parameter) override {
    EXPECT_EQ(function, "InvokeEvent");
    events.emplace_back(parameter, Time::frameCount());
    // The object is hidden from inside the callback, while the animator is still raising its
    // events.
    if (hideOnEnd && parameter == "end") gameObject().SetActive(false);  // back to its pool
  }
  int Count(const std::string& p) const {
    int n = 0;
    for (auto& e : events) n += e.first == p;
    return n;
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared: the app comes before the objects, go
  // before its child and components, and the animator before frame0 is read.
  App app;
  GameObject* go = GameObject::Create("Effect");
  GameObject* glow = GameObject::Create("Glow", &go->transform());
  SpriteRenderer* glowSprite = glow->AddComponent<SpriteRenderer>();
  Receiver* receiver = go->AddComponent<Receiver>();
  Animator* animator = MakeAnimator();
  int64_t frame0 = Time::frameCount();

  Animator* MakeAnimator() {
    auto* a = go->AddComponent<Animator>();
    a->SetController(AnimatorController::Parse(kPop));
    return a;
  }
};

TEST_F(AnimatorTest, EndArrivesOncePerPlayAndTracksFollowTheKeys) {
  // 15 frames are 0.25 s: scale is on its 1.2 key, alpha is halfway from 1 to 0, and the glow
  // stays active until 0.4 s.
  app.StepFrames(15);
  EXPECT_NEAR(go->transform().localScale().x, 1.2f, 1e-3f);
  EXPECT_NEAR(glowSprite->color.a, 0.5f, 1e-3f);
  EXPECT_TRUE(glow->activeSelf());
  // That makes 60 frames, twice the length of the state, so a repeated "end" would show. The
  // tracks hold their last keys.
  app.StepFrames(45);
  EXPECT_EQ(receiver->Count("mid"), 1);
  EXPECT_EQ(receiver->Count("end"), 1);
  EXPECT_EQ(receiver->events.back().second - frame0, 30);
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_FALSE(animator->isPlaying());

  // Showing the object again replays the default state, and "end" comes once more.
  go->SetActive(false);
  go->SetActive(true);
  // No frame has been stepped since the object was shown, so the first key is applied as part of
  // showing it.
  EXPECT_EQ(go->transform().localScale().x, 0);
  app.StepFrames(60);
  EXPECT_EQ(receiver->Count("end"), 2);
}

TEST_F(AnimatorTest, LoopsRaiseEachCycleAndStatesChain) {
  struct Case {
    const char* state;
    float seconds;
    std::vector<std::pair<std::string, int>> counts;
  };
  // Spin lasts 0.5 s, so 2 s hold four ends and five starts. Its zero for "mid" shows that Play
  // was dropped when Spin replaced it. Intro takes 0.25 s and Play 0.5 s, which both fit in 1 s.
  const Case cases[] = {
      {"Spin", 2.0f, {{"start", 5}, {"end", 4}, {"mid", 0}}},  // the fifth cycle starts at 2 s
      {"Intro", 1.0f, {{"introEnd", 1}, {"mid", 1}, {"end", 1}}},
  };
  for (const auto& c : cases) {
    receiver->events.clear();
    animator->Play(c.state);
    app.StepSeconds(c.seconds);
    for (auto& [name, n] : c.counts) EXPECT_EQ(receiver->Count(name), n) << c.state << " " << name;
  }
  EXPECT_EQ(animator->currentState(), "Play");  // Intro went on to Play
}

TEST_F(AnimatorTest, AReceiverHidingTheObjectOnEndStopsItCleanly) {
  receiver->hideOnEnd = true;
  app.StepFrames(40);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(receiver->Count("end"), 1);
  // Being hidden in the middle of an event must not leave the animator stuck: showing the object
  // plays the state again from the start.
  go->SetActive(true);
  app.StepFrames(40);
  EXPECT_EQ(receiver->Count("end"), 2);
}

// The wait is taken by value, so the suspended routine keeps it alive. The frame number is written
// through a pointer, whose target has to outlive the routine.
Routine AwaitEnd(std::shared_ptr<AnimatorStateWait> wait, int64_t* at) {
  co_await wait;
  *at = Time::frameCount();
}

TEST_F(AnimatorTest, AStateEndCanBeAwaited) {
  int64_t resumed = -1, replaced = -1;
  receiver->StartCoroutine(AwaitEnd(animator->WaitForEnd(), &resumed));
  app.StepFrames(40);
  EXPECT_EQ(resumed - frame0, 30);  // routines run after the updates of the frame that ended it
  animator->Play("Spin");           // loops for ever: only replacing it ends the wait
  receiver->StartCoroutine(AwaitEnd(animator->WaitForEnd(), &replaced));
  // 60 frames cover two cycles of Spin, and finishing a cycle does not end the wait.
  app.StepFrames(60);
  EXPECT_EQ(replaced, -1);
  animator->Play("Play");
  app.StepFrames(2);
  EXPECT_NE(replaced, -1);
}

TEST(AnimatorController, BrokenFilesAreRefusedWithTheReason) {
  struct Case {
    const char* xml;
    const char* reason;
  };
  // Each reason is only a fragment of the message, so the wording around it may change but the
  // offending name or fault has to stay in it.
  const Case cases[] = {
      {"<Animator><State name='A' length='1'>", "bad XML"},
      {"<Clip/>", "no <Animator>"},
      {"<Animator><State name='A' length='1'><Track property='size'/></State></Animator>", "size"},
      {"<Animator default='B'><State name='A' length='1'/></Animator>", "\"B\" is missing"},
      {"<Animator><State name='A' length='0'/></Animator>", "no length"},
      {"<Animator><State name='A' length='1' next='C'/></Animator>", "missing state \"C\""},
      {"<Animator><State name='A' length='1'><Event t='1.5' parameter='end'/></State></Animator>",
       "outside its length"},
  };
  for (const auto& c : cases) {
    try {
      AnimatorController::Parse(c.xml);
      // Reached only when Parse accepts the broken text. An exception of another type is not
      // caught below and fails the test as well.
      ADD_FAILURE() << c.xml;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  auto ok = AnimatorController::Parse(kPop);
  EXPECT_EQ(ok->defaultState, "Play");
  EXPECT_EQ(ok->states.size(), 3u);
}

}  // namespace
