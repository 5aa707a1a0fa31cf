/*
 * Checks coroutine routines that belong to a component: the frame on which a wait resumes, how
 * nested routines and exceptions pass back to the parent, and what ends a routine early.
 * StartCoroutine runs a routine at once up to its first suspension, and app steps then resume it
 * when its wait is over. Tests therefore count the starting run as well: one start and three steps
 * let Counter reach 4. Locals are handed to routines by reference, so they must outlive the frames
 * that are stepped.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

class Host : public Component {
  ENG_COMPONENT(Host)
};

struct RoutineFixture : ::testing::Test {
  App app;
  GameObject* go = GameObject::Create("host");
  Host* host = go->AddComponent<Host>();
  std::vector<std::string> errors;
  // Initialised after errors, which the sink fills; the destructor restores the former sink before
  // errors is gone.
  Log::Sink previous = Log::SetSink([this](LogLevel l, const std::string& s) {
    if (l == LogLevel::Error) errors.push_back(s);
  });
  ~RoutineFixture() override { Log::SetSink(previous); }
};

// Frame in which the routine resumed after the await, relative to the frame it started in.
Routine RecordResume(std::vector<int64_t>& frames, int which) {
  frames.push_back(Time::frameCount());
  switch (which) {
    case 0: co_await WaitForSeconds{0}; break;
    case 1: co_await NextFrame{}; break;
    case 2: co_await WaitForSeconds{0.5f}; break;
    case 3: co_await WaitFrames{3}; break;
    case 4: co_await WaitForSecondsRealtime{0.25f}; break;
  }
  frames.push_back(Time::frameCount());
}

struct WaitCase {
  const char* name;
  int which;
  int64_t framesLater;
};
std::ostream& operator<<(std::ostream& os, const WaitCase& c) { return os << c.name; }

class RoutineWaits : public RoutineFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumesOnTheExpectedFrame) {
  std::vector<int64_t> frames;
  app.Step();
  host->StartCoroutine(RecordResume(frames, GetParam().which));
  ASSERT_EQ(frames.size(), 1u) << "the first step runs at once";
  // The bound stops the test when a routine never resumes; the longest wait in the table takes 30
  // frames.
  for (int i = 0; i < 60 && frames.size() < 2; ++i) app.Step();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1] - frames[0], GetParam().framesLater);
}

// The expected frames imply 60 steps a second: 0.5 s is 30 frames and 0.25 s is 15, for real time
// too. Waiting zero seconds still costs one frame.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaits,
                         ::testing::Values(WaitCase{"zeroSeconds", 0, 1}, WaitCase{"nextFrame", 1, 1},
                                           WaitCase{"halfSecond", 2, 30}, WaitCase{"threeFrames", 3, 3},
                                           WaitCase{"realtime", 4, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine Child(std::vector<std::string>& log, bool suspend) {
  log.push_back("child");
  if (suspend) co_await NextFrame{};
  log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log, bool suspend) {
  log.push_back("parent " + std::to_string(Time::frameCount()));
  co_await Child(log, suspend);
  log.push_back("parent end " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineFixture, NestedRoutineThatDoesNotSuspendContinuesInTheSameFrame) {
  std::vector<std::string> log;
  app.Step();
  host->StartCoroutine(Parent(log, false));
  EXPECT_EQ(log, (std::vector<std::string>{"parent 1", "child", "child end", "parent end 1"}));
}

TEST_F(RoutineFixture, NestedRoutineThatSuspendsResumesItsParentWhenItEnds) {
  std::vector<std::string> log;
  app.Step();
  host->StartCoroutine(Parent(log, true));
  EXPECT_EQ(log.size(), 2u);
  app.Step();
  // The child's end and the parent's continuation share frame 2; no extra frame is spent on the
  // way back.
  EXPECT_EQ(log, (std::vector<std::string>{"parent 1", "child", "child end", "parent end 2"}));
}

Routine Thrower(int& steps) {
  ++steps;
  co_await NextFrame{};
  ++steps;
  throw std::runtime_error("boom");
}

Routine Counter(int& count) {
  for (;;) {
    ++count;
    co_await NextFrame{};
  }
}

TEST_F(RoutineFixture, ExceptionEndsOnlyThatRoutineAndIsLogged) {
  int steps = 0, count = 0;
  host->StartCoroutine(Thrower(steps));
  host->StartCoroutine(Counter(count));
  app.StepFrames(3);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(count, 4);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_EQ(app.routines().count(), 1u);
}

Routine CatchChild(std::string& caught) {
  try {
    // Lives in this routine's frame, so the reference given to Thrower stays valid while both are
    // suspended.
    int steps = 0;
    co_await Thrower(steps);
  } catch (const std::exception& e) {
    caught = e.what();
  }
}

TEST_F(RoutineFixture, ExceptionInNestedRoutineReachesItsParent) {
  std::string caught;
  host->StartCoroutine(CatchChild(caught));
  app.StepFrames(2);
  EXPECT_EQ(caught, "boom");
  // Caught by the parent, the exception is not logged as an unhandled one is.
  EXPECT_TRUE(errors.empty());
}

struct HostCase {
  const char* name;
  int action;
  bool keepsRunning;
};
std::ostream& operator<<(std::ostream& os, const HostCase& c) { return os << c.name; }
class RoutineHostState : public RoutineFixture, public ::testing::WithParamInterface<HostCase> {};

TEST_P(RoutineHostState, HostStateDecidesWhetherTheRoutineLives) {
  int count = 0;
  host->StartCoroutine(Counter(count));
  switch (GetParam().action) {
    case 0: go->SetActive(false); break;
    case 1: Destroy(go); break;
    case 2: host->SetEnabled(false); break;
    case 3: host->StopAllCoroutines(); break;
  }
  app.StepFrames(3);
  // The start alone makes count 1, so anything above it means the routine was resumed. Disabling
  // only the component is the one action here that lets it go on.
  EXPECT_EQ(count > 1, GetParam().keepsRunning) << count;
}

INSTANTIATE_TEST_SUITE_P(Host, RoutineHostState,
                         ::testing::Values(HostCase{"deactivated", 0, false}, HostCase{"destroyed", 1, false},
                                           HostCase{"componentDisabled", 2, true}, HostCase{"stopped", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineFixture, RoutineCannotStartOnAnInactiveHost) {
  int count = 0;
  go->SetActive(false);
  RoutineHandle h = host->StartCoroutine(Counter(count));
  // Refused altogether: the handle is empty and not even the part before the first wait has run.
  EXPECT_FALSE(h);
  EXPECT_EQ(count, 0);
}

TEST_F(RoutineFixture, WaitUntilIsTestedOnceAFrameFromTheNext) {
  int tests = 0;
  bool flag = false, resumed = false;
  // A lambda coroutine reaches its captures through the closure object, so r must be a named local
  // that lives until the routine ends.
  auto r = [&]() -> Routine {
    co_await WaitUntil{[&] {
      ++tests;
      return flag;
    }};
    resumed = true;
  };
  host->StartCoroutine(r());
  EXPECT_EQ(tests, 0);
  app.StepFrames(2);
  // One test for each step and none at the start, so the third step is the first to see the flag.
  EXPECT_EQ(tests, 2);
  flag = true;
  app.Step();
  EXPECT_TRUE(resumed);
}

// Has no awaiter members; IsDone alone makes it something a routine can wait on.
struct Request {
  bool done = false;
  bool IsDone() const { return done; }
};

TEST_F(RoutineFixture, AwaitsAPollableRequestAndStopsByHandle) {
  Request req;
  bool resumed = false;
  auto r = [&]() -> Routine {
    co_await req;
    resumed = true;
  };
  RoutineHandle h = host->StartCoroutine(r());
  app.StepFrames(2);
  EXPECT_FALSE(resumed);
  req.done = true;
  app.Step();
  EXPECT_TRUE(resumed);
  EXPECT_FALSE(app.routines().IsRunning(h));

  int count = 0;
  RoutineHandle c = host->StartCoroutine(Counter(count));
  host->StopCoroutine(c);
  app.StepFrames(2);
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineFixture, RoutineThatDeactivatesItsOwnHostEndsCleanly) {
  int after = 0;
  auto r = [&]() -> Routine {
    co_await NextFrame{};
    // Runs inside the routine being ended: the body goes on to the next co_await, and the
    // scheduler must not resume it from there.
    go->SetActive(false);
    co_await NextFrame{};
    ++after;
  };
  host->StartCoroutine(r());
  app.StepFrames(3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(app.routines().count(), 0u);
}

}  // namespace
