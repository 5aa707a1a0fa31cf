/*
 * Checks tweens and sequences by stepping an App a fixed number of frames and comparing
 * transforms, values and callback frames with results worked out by hand. The app advances 1/60 s
 * a frame, so a time in seconds times 60 gives the frame where something is due. Most tests share
 * one fixture, whose callbacks note the frame they ran in, and read those notes after stepping.
 * Linear easing is set where a value is checked partway, so that the expected number follows
 * directly from the elapsed time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"

using namespace eng;

namespace {

// Members are initialised in the order they are declared, so the app exists before the object is
// created, and the starting frame is read last. Keep that order when adding members.
class TweenTest : public ::testing::Test {
 protected:
  App app;
  GameObject* go = GameObject::Create("Tweened");
  Transform& tf = go->transform();
  std::map<std::string, std::vector<int64_t>> fired;  // name -> frames it fired in
  // The name is captured by value, so the callback may outlive the argument. An entry appears in
  // the map only when its callback first fires, and the first frame stepped by a test counts as 1.
  Action<> Mark(std::string name) {
    return [this, name] { fired[name].push_back(Time::frameCount() - m_frame0); };
  }
  int64_t m_frame0 = Time::frameCount();
};

// Frame k ends at k/60 s after the sequence was built.
TEST_F(TweenTest, SequenceCallbacksFireAtTheirTimes) {
  auto seq = Tweens::Sequence();
  // One cycle, in seconds: the move runs 0 to 0.5, the joined scale 0 to 0.25, and the interval
  // ends at 0.75. The inserted move waits until 0.1 + 0.1 and ends at 0.3, which is frame 18. The
  // callback at 1.0 lies beyond the interval and stretches the cycle to 60 frames.
  seq->AppendCallback(Mark("start"))
      ->Append(DOLocalMoveX(tf, 1, 0.5f)->OnComplete(Mark("move")))
      ->Join(DOScale(tf, 2.0f, 0.25f)->OnComplete(Mark("joinedScale")))
      ->AppendCallback(Mark("afterMove"))
      ->AppendInterval(0.25f)
      ->AppendCallback(Mark("afterInterval"))
      ->Insert(0.1f, DOLocalMoveY(tf, 3, 0.1f)->SetDelay(0.1f)->OnComplete(Mark("insertedWithDelay")))
      ->InsertCallback(1.0f, Mark("late"));
  // The second cycle adds 60 to each frame, except that "start" goes from 1 to 60: the new cycle
  // begins within the frame that ends the old one. OnStepComplete fires for both cycles,
  // OnComplete just after the last.
  seq->SetLoops(2)->OnStepComplete(Mark("cycle"))->OnComplete(Mark("done"));
  app.StepFrames(130);
  struct Case {
    const char* name;
    std::vector<int64_t> frames;
  };
  const Case cases[] = {
      {"start", {1, 60}},  {"joinedScale", {15, 75}}, {"insertedWithDelay", {18, 78}},
      {"move", {30, 90}},  {"afterMove", {30, 90}},   {"afterInterval", {45, 105}},
      {"late", {60, 120}}, {"cycle", {60, 120}},      {"done", {120}},
  };
  for (const auto& c : cases) EXPECT_EQ(fired[c.name], c.frames) << c.name;
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(tf.localPosition(), Vector3(1, 3, 0));
}

TEST_F(TweenTest, PrependShiftsTheTimelineAndJoinFollowsAnInterval) {
  auto seq = Tweens::Sequence();
  // Each prepend pushes everything already there back by 0.1 s, so "c" ends at 0.2 s (frame 12),
  // "a" at 0.45 s (27) and "b" at 0.2 + 0.25 + 0.1 = 0.55 s (33). The whole lasts 0.2 + 0.5 = 0.7
  // s, or 42 frames.
  seq->Append(DOLocalMoveX(tf, 1, 0.25f)->OnComplete(Mark("a")))
      ->AppendInterval(0.25f)
      ->Join(DOScale(tf, 2.0f, 0.1f)->OnComplete(Mark("b")))  // with the interval, at 0.25
      ->Prepend(DOLocalMoveY(tf, 1, 0.1f)->OnComplete(Mark("c")))
      ->PrependInterval(0.1f);
  seq->OnComplete(Mark("done"));
  EXPECT_NEAR(seq->Duration(), 0.7f, 1e-5f);
  app.StepFrames(50);
  struct Case {
    const char* name;
    int64_t frame;
  };
  const Case cases[] = {{"c", 12}, {"a", 27}, {"b", 33}, {"done", 42}};
  for (const auto& c : cases) EXPECT_EQ(fired[c.name], std::vector<int64_t>{c.frame}) << c.name;
}

TEST_F(TweenTest, TweenOnDestroyedTargetStopsSilentlyAndItsSequenceGoesOn) {
  GameObject* other = GameObject::Create("Other");
  auto alone = DOLocalMove(other->transform(), {5, 0, 0}, 1.0f)->OnComplete(Mark("aloneDone"))->OnUpdate(Mark("upd"));
  auto seq = Tweens::Sequence();
  // Both scales last 0.5 s and only one loses its target, so the closing callback is still due at
  // frame 30.
  seq->Append(DOScale(other->transform(), 3.0f, 0.5f)->OnComplete(Mark("nestedDone")))
      ->Join(DOScale(tf, 2.0f, 0.5f))
      ->AppendCallback(Mark("seqEnd"));
  app.StepFrames(10);
  Destroy(other);
  app.StepFrames(60);
  EXPECT_FALSE(alone->IsActive());
  // count() is used because operator[] would add an empty entry for the name.
  EXPECT_EQ(fired.count("aloneDone"), 0u);
  EXPECT_EQ(fired.count("nestedDone"), 0u);
  EXPECT_EQ(fired["upd"].size(), 10u);  // nothing ran once the target was gone
  EXPECT_EQ(fired["seqEnd"], std::vector<int64_t>{30});
  EXPECT_EQ(tf.localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndKillWithoutStaysPut) {
  struct Case {
    bool complete;
    bool byTarget;
    Vector3 expected;
    int completions;
  };
  const Case cases[] = {
      {true, false, {4, 0, 0}, 1},
      {true, true, {4, 0, 0}, 1},
      {false, false, {1, 0, 0}, 0},  // a quarter of the way, linear
      {false, true, {1, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    // The cases share one transform, so each must start from the origin again.
    tf.SetLocalPosition({});
    int completions = 0, kills = 0;
    auto t = DOLocalMove(tf, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; })->OnKill([&] {
      ++kills;
    });
    // 15 of 60 frames is a quarter of the time, hence x = 1 on the way to 4 when the tween is
    // killed without completing.
    app.StepFrames(15);
    if (c.byTarget) EXPECT_EQ(Tweens::Kill(go, c.complete), 1);  // the object's transform tweens
    else t->Kill(c.complete);
    // Asking for completion here makes the check stricter: if the dead tween still reacted, x
    // would jump to 4 and the completion count would rise.
    t->Kill(true);  // a second kill does nothing
    app.StepFrames(60);
    EXPECT_NEAR(tf.localPosition().x, c.expected.x, 1e-4f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(kills, 1);
  }
}

TEST_F(TweenTest, CompletingASequenceRunsItsRemainingPartsOnce) {
  auto seq = Tweens::Sequence();
  seq->Append(DOLocalMoveX(tf, 2, 0.5f)->OnComplete(Mark("a")))
      ->AppendCallback(Mark("cb"))
      ->Append(DOScale(tf, 0.5f, 0.5f));
  seq->OnComplete(Mark("done"));
  // Three frames are a tenth of the first move, so the move, the callback and the scale are all
  // still unfinished when Complete is called.
  app.StepFrames(3);
  seq->Complete();
  // Stepping on for a second shows that nothing fires again after the forced end.
  app.StepFrames(60);
  EXPECT_EQ(tf.localPosition().x, 2);
  EXPECT_EQ(tf.localScale(), Vector3(0.5f, 0.5f, 0.5f));
  for (const char* n : {"a", "cb", "done"}) EXPECT_EQ(fired[n].size(), 1u) << n;
}

TEST_F(TweenTest, LoopTypesEndWhereTheyShould) {
  struct Case {
    LoopType type;
    int loops;
    float atEnd;
    float atOneAndHalf;
  };
  // 45 frames are 0.75 s, or one and a half loops of 0.5 s. Restart is then halfway through a
  // fresh 0 to 1, Yoyo halfway back from 1 to 0, and Incremental halfway from 1 to 2. Another 30
  // frames pass the end at 1 s.
  const Case cases[] = {
      {LoopType::Restart, 2, 1, 0.5f},
      {LoopType::Yoyo, 2, 0, 0.5f},
      {LoopType::Incremental, 2, 2, 1.5f},
  };
  for (const auto& c : cases) {
    tf.SetLocalPosition({});
    DOLocalMoveX(tf, 1, 0.5f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
    app.StepFrames(45);
    EXPECT_NEAR(tf.localPosition().x, c.atOneAndHalf, 1e-4f);
    app.StepFrames(30);
    EXPECT_NEAR(tf.localPosition().x, c.atEnd, 1e-4f);
  }
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndBackOvershoots) {
  // Walks the enum by number, so an ease is covered only if its value lies between Linear and
  // InOutBounce, and each number in that range must be a valid ease.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
    EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
    // A value just before the end must already be close to 1, which catches a curve that jumps
    // there on the last step.
    EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 0.999f), 1, 0.05f) << e;
  }
  EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(EaseEvaluate(Ease::InQuad, 0.5f), 0.5f);
  EXPECT_GT(EaseEvaluate(Ease::OutQuad, 0.5f), 0.5f);

  // The default ease, and a custom curve that rises to 2 and comes back to 1.
  DOScale(tf, 3.0f, 1.0f);
  float value = 0;
  // The curve's value multiplies the distance from 0 to 10: at 0.5 s it is 2, giving 20, and at 1
  // s it is 1, giving 10. The lambdas refer to locals, so the tween must finish before the test
  // returns, which the 30 + 30 frames ensure.
  Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 10, 1.0f)
      ->SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}}));
  app.StepFrames(30);
  // The scale goes from 1 to 3, so the eased fraction is multiplied by the distance 2 and added to
  // 1.
  EXPECT_NEAR(tf.localScale().x, 1 + 2 * EaseEvaluate(Tweens::defaultEase, 0.5f), 1e-3f);
  EXPECT_NEAR(value, 20, 1e-3f);
  // A rolling number passes through whole values only and lands on the target.
  int count = 0;
  std::vector<int> seen;
  Tweens::To<int>([&] { return count; },
                  [&](const int& v) {
                    count = v;
                    seen.push_back(v);
                  },
                  7, 0.1f)
      ->SetEase(Ease::Linear);
  app.StepFrames(30);
  EXPECT_NEAR(value, 10, 1e-3f);
  EXPECT_EQ(count, 7);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
  Time::SetTimeScale(0);
  DOLocalMoveX(tf, 1, 0.5f)->SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on unscaled time, so it finishes while the move above stands
  // still at time scale 0.
  DOScale(tf, 2.0f, 0.5f)->SetUpdate(true)->SetEase(Ease::Linear);
  auto slowed = Tweens::Delay(1.0f);
  Time::SetTimeScale(1);
  slowed->SetTimeScale(0.5f);
  Time::SetTimeScale(0);
  app.StepFrames(30);
  EXPECT_EQ(tf.localPosition().x, 0);
  EXPECT_NEAR(tf.localScale().x, 2, 1e-4f);
  // The time scale is global state, so this also leaves it at 1 for the tests that follow.
  Time::SetTimeScale(1);
  app.StepFrames(60);
  EXPECT_TRUE(slowed->IsActive());  // 1 s at half speed needs 2 s
  app.StepFrames(60);
  EXPECT_FALSE(slowed->IsActive());
}

TEST_F(TweenTest, RotationsPunchesAndPaths) {
  tf.SetLocalEulerAngles({0, 0, 350});
  DOLocalRotate(tf, {0, 0, 10}, 0.5f)->SetEase(Ease::Linear);  // the short way: +20 degrees
  app.StepFrames(15);
  EXPECT_NEAR(tf.localEulerAngles().z, 360, 1e-3f);
  app.StepFrames(15);
  // LocalAxisAdd treats the vector as an amount to add, not a target: the first turn ended at 350
  // + 20 = 370, and 370 - 360 gives 10.
  DOLocalRotate(tf, {0, 0, -360}, 0.5f, RotateMode::LocalAxisAdd);
  app.StepFrames(30);
  EXPECT_NEAR(tf.localEulerAngles().z, 10, 1e-3f);

  tf.SetLocalScale({1, 1, 1});
  float peak = 0;
  // A punch swings away and returns, so its height can only be seen by sampling each update.
  // Afterwards the scale must be exactly the starting one.
  DOPunchScale(tf, {2, 2, 2}, 0.5f, 1, 1)->OnUpdate([&] { peak = std::max(peak, tf.localScale().x); });
  app.StepFrames(31);
  EXPECT_GT(peak, 1.5f);
  EXPECT_EQ(tf.localScale(), Vector3(1, 1, 1));

  tf.SetLocalPosition({});
  bool passed = false;
  // Sampled on each update, because the curve must pass through the first waypoint and not merely
  // bend towards it.
  DOLocalPath(tf, {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom)->SetEase(Ease::Linear)->OnUpdate([&] {
    if (Vector3::Distance(tf.localPosition(), {1, 1, 0}) < 0.05f) passed = true;
  });
  app.StepFrames(61);
  EXPECT_TRUE(passed);
  EXPECT_NEAR(Vector3::Distance(tf.localPosition(), {2, 0, 0}), 0, 1e-4f);
}

// Has no behaviour of its own; it is there because coroutines are started on a component.
class Host : public Component {
  ENG_COMPONENT(Host)
};

// The tween is taken by value so that the coroutine keeps its own pointer while suspended. The
// target of "at" must outlive the wait.
Routine AwaitTween(TweenPtr tween, int64_t* at) {
  co_await tween;
  *at = Time::frameCount();
}

TEST_F(TweenTest, ARoutineCanAwaitATween) {
  auto* host = go->AddComponent<Host>();
  int64_t done = -1, killed = -1;
  host->StartCoroutine(AwaitTween(DOScale(tf, 2.0f, 0.25f), &done));
  // With -1 loops it never completes by itself, so only the kill below can resume the waiting
  // routine.
  auto endless = DOLocalMoveX(tf, 1, 0.1f)->SetLoops(-1);
  host->StartCoroutine(AwaitTween(endless, &killed));
  app.StepFrames(20);
  EXPECT_EQ(done - m_frame0, 16);  // tweens run after routines: seen on the next frame
  EXPECT_EQ(killed, -1);
  endless->Kill();
  app.Step();
  // A kill without completion also ends the wait, and the routine resumes in the next frame, 20 +
  // 1.
  EXPECT_EQ(killed - m_frame0, 21);
}

}  // namespace
