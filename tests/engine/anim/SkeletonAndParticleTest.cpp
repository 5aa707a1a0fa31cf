/*
 * Skeleton playback is checked through a log of callbacks and through the pose it computes, and
 * particles through their number and position over time. The skeleton fixture builds one object
 * with three short animations, and Watch attaches logging handlers to each entry as it is set or
 * queued. The particle test uses an object of its own, which it hides and shows to start the
 * system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"

using namespace eng;

namespace {

// Each animation uses a different motion, so a pose can be matched to one of them: pulse changes
// the scale, wobble the rotation and fly the offset.
const char* kPet = R"(<Skeleton sprite="">
  <Animation name="idle" duration="0.5" motion="pulse"><Event t="0.25" name="blink"/></Animation>
  <Animation name="attack" duration="0.25" motion="wobble" amplitude="10"><Event t="0.1" name="hit"/></Animation>
  <Animation name="fly" duration="1" motion="fly"/>
</Skeleton>)";

class SkeletonTest : public ::testing::Test {
 protected:
  App app;
  GameObject* go = GameObject::Create("Pet");
  SkeletonAnimation* skel = Make();
  std::vector<std::string> log;

  SkeletonAnimation* Make() {
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(SkeletonData::Parse(kPet));
    return s;
  }
  std::shared_ptr<TrackEntry> Watch(std::shared_ptr<TrackEntry> e) {
    // The name is copied into the handlers, so they do not need to look at the entry when they
    // run.
    std::string n = e->animationName();
    e->complete = [this, n](TrackEntry&) { log.push_back(n + " complete"); };
    e->end = [this, n](TrackEntry&) { log.push_back(n + " end"); };
    e->event = [this, n](TrackEntry&, const std::string& ev) { log.push_back(n + " " + ev); };
    return e;
  }
};

TEST_F(SkeletonTest, CompletionsEventsQueuesAndReplacement) {
  // idle blinks at 0.25 s and completes at 0.5 s in every cycle. attack is queued at 1 s, waits
  // for the third cycle to finish at 1.5 s, hits at 1.6 s and completes at 1.75 s, just as the
  // second step ends.
  Watch(skel->SetAnimation(0, "idle", true));
  app.StepSeconds(1.0f);                          // two cycles
  Watch(skel->AddAnimation(0, "attack", false));  // after the current cycle
  app.StepSeconds(0.75f);
  Watch(skel->SetAnimation(0, "fly", true));
  app.StepFrames(1);
  // fly adds nothing to the log: it has no events, and its cycle of one second is not over after a
  // single frame.
  EXPECT_EQ(log,
            (std::vector<std::string>{"idle blink", "idle complete", "idle blink", "idle complete", "idle blink",
                                      "idle complete", "idle end", "attack hit", "attack complete", "attack end"}));
  EXPECT_EQ(skel->GetCurrent(0)->animationName(), "fly");
  EXPECT_EQ(skel->SetAnimation(0, "missing", false), nullptr);
}

TEST_F(SkeletonTest, MotionMovesThePictureNotTheTransform) {
  struct Case {
    const char* anim;
    float seconds;
    bool scaled;
    bool turned;
    bool lifted;
  };
  // Each time is a quarter of the animation's duration, well away from both ends of the cycle.
  const Case cases[] = {
      {"idle", 0.125f, true, false, false},
      {"attack", 0.0625f, false, true, false},
      {"fly", 0.25f, false, false, true},
  };
  for (const auto& c : cases) {
    skel->SetAnimation(0, c.anim, true);
    app.StepSeconds(c.seconds);
    auto pose = skel->CurrentPose();
    EXPECT_EQ(std::abs(pose.scale - 1) > 1e-3f, c.scaled) << c.anim;
    // Rotation is not judged for the lifted case, so fly may turn the picture as well without
    // failing.
    EXPECT_EQ(std::abs(pose.rotation) > 1e-3f && !c.lifted, c.turned) << c.anim;
    EXPECT_EQ(std::abs(pose.offset.y) > 1e-3f, c.lifted) << c.anim;
  }
  EXPECT_EQ(go->transform().localPosition(), Vector3());
  EXPECT_EQ(go->transform().localScale(), Vector3(1, 1, 1));
}

TEST(ParticleSystemTest, BurstRateLifetimeGravityAndRestart) {
  App app;
  GameObject* go = GameObject::Create("Sparkles");
  // The object is hidden while the fields are set, because showing it starts playback with the
  // values it has then.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->duration = 0.5f;
  ps->burstCount = 10;
  ps->rateOverTime = 20;
  ps->startLifetime = 0.5f;
  ps->gravityModifier = 1;
  ps->startSpeed = 0.001f;
  go->SetActive(true);  // shown: plays
  // The burst is there at once, before a single frame has been stepped.
  EXPECT_EQ(ps->particleCount(), 10);
  app.StepFrames(30);  // 0.5 s: the burst plus about 10 more from the rate
  EXPECT_FALSE(ps->isEmitting());
  // Burst particles live for about 0.5 s and may be gone by now, so the bound allows for only the
  // later ones being left.
  EXPECT_GE(ps->particleCount(), 8);
  float lowest = 0;
  // The start speed is close to zero, so a clear drop can only come from gravity.
  for (auto& p : ps->particles()) lowest = std::min(lowest, p.position.y);
  EXPECT_LT(lowest, -0.5f);  // gravity pulled the oldest down
  app.StepFrames(60);        // every lifetime (at most 0.6 s) is over
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(ps->isEmitting());
  ps->loop = true;
  // Two seconds are four times the duration, so only looping can keep the system emitting.
  app.StepSeconds(2);
  EXPECT_TRUE(ps->isEmitting());
  // Passing true removes the live particles at once instead of letting them run out.
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
