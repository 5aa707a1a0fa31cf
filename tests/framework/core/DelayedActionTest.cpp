/*
 * Pins down the rules for delayed calls. An action, identified by its object and method, can be
 * pending once: a second post is dropped with a "has delay" warning and the first time stands.
 * Post runs on the next frame and PostDelay after a number of seconds, which the tests count as 60
 * frames each. The calls depend on an active host object, and an entry disappears when its run
 * finishes, throws, is cleared or loses its host, after which the same action can be posted again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "framework/core/BaseObject.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/MonoAdapterObject.h"
#include "framework/support/FrameworkTest.h"

using namespace Game::Framework;

namespace {

class Counter : public MonoAdapterObject {
 public:
  int runs = 0;
  void Tick() { ++runs; }
  // The repost happens while this run's own entry is still pending, so it is dropped with a
  // warning instead of starting an endless chain.
  void TickAndRepost() {
    ++runs;
    Post(ENG_METHOD(this, TickAndRepost));
  }
  // Counts before throwing, so a test can tell a run that failed from one that never came.
  void Throw() {
    ++runs;
    throw std::runtime_error("boom");
  }
};

class DelayedActionTest : public fwtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    host = eng::GameObject::Create("Host");
    // Binds the counter to the host: deactivating or destroying the host ends the counter's
    // pending runs, which several tests below rely on.
    counter.Init(&host->transform());
  }
  int Warnings(const std::string& method) const { return log.Count("has delay : " + method); }

  eng::GameObject* host = nullptr;
  Counter counter;
};

// One scenario checked at two moments. Run counts are totals since the start, not increases
// between the checks, and framesAfter is added to framesBefore.
struct PendingCase {
  const char* name;
  std::function<void(Counter&)> post;  // at frame 0
  int framesBefore;                    // frames stepped before the first check
  int runsBefore;
  int framesAfter;  // further frames
  int runsAfter;
  int warnings;
};
// GoogleTest finds this by name lookup and prints the case's name on failure instead of its raw
// bytes.
void PrintTo(const PendingCase& c, std::ostream* os) { *os << c.name; }

class OnePendingRun : public DelayedActionTest, public ::testing::WithParamInterface<PendingCase> {};

// Each post builds its action anew: the same method of the same object is one action.
TEST_P(OnePendingRun, RunsOnceAtTheFirstGivenTime) {
  const PendingCase& c = GetParam();
  c.post(counter);
  EXPECT_EQ(counter.runs, 0) << "never during the post";
  Step(c.framesBefore);
  EXPECT_EQ(counter.runs, c.runsBefore);
  Step(c.framesAfter);
  EXPECT_EQ(counter.runs, c.runsAfter);
  EXPECT_EQ(Warnings("Tick") + Warnings("TickAndRepost"), c.warnings);
  EXPECT_FALSE(counter.HasDelay(ENG_METHOD(&counter, Tick)));
}

// The numbers after each lambda are framesBefore, runsBefore, framesAfter, runsAfter and warnings.
// The first case, 1, 1, 5, 1, 1, reads: one run after one frame, still one after five more, and
// one warning.
INSTANTIATE_TEST_SUITE_P(Cases, OnePendingRun,
                         ::testing::Values(PendingCase{"PostTwiceInOneFrame",
                                                       [](Counter& c) {
                                                         c.Post(ENG_METHOD(&c, Tick));
                                                         c.Post(ENG_METHOD(&c, Tick));
                                                       },
                                                       1, 1, 5, 1, 1},
                                           PendingCase{"LongerDelayKeepsItsTime",
                                                       [](Counter& c) {
                                                         // At 60 frames the half-second post would have run
                                                         // around frame 30, yet the count is 0. At 60 + 66 =
                                                         // 126 frames the two-second run, due around frame
                                                         // 120, has come once.
                                                         c.PostDelay(2, ENG_METHOD(&c, Tick));
                                                         c.PostDelay(0.5f, ENG_METHOD(&c, Tick));
                                                       },
                                                       60, 0, 66, 1, 1},
                                           PendingCase{"ClearThenPostIsAccepted",
                                                       [](Counter& c) {
                                                         c.PostDelay(1, ENG_METHOD(&c, Tick));
                                                         // Clearing removes the entry, so the following post
                                                         // is accepted without a warning. The check at frame
                                                         // 71 lies past the cancelled one-second mark, where
                                                         // a surviving run would make the count 2.
                                                         c.ClearDelay(ENG_METHOD(&c, Tick));
                                                         c.Post(ENG_METHOD(&c, Tick));
                                                       },
                                                       1, 1, 70, 1, 0},
                                           PendingCase{"ClearAllCancelsEverything",
                                                       [](Counter& c) {
                                                         c.Post(ENG_METHOD(&c, Tick));
                                                         // A different method makes a second, separate
                                                         // action, so neither post is refused and clearing
                                                         // has two entries to cancel.
                                                         c.PostDelay(1, ENG_METHOD(&c, TickAndRepost));
                                                         c.ClearAllDelay();
                                                       },
                                                       1, 0, 70, 0, 0},
                                           PendingCase{"RepostFromItsOwnRunIsDropped",
                                                       [](Counter& c) { c.Post(ENG_METHOD(&c, TickAndRepost)); }, 1, 1,
                                                       5, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedActionTest, ZeroDelayRunsOnTheNextFrameNotDuringTheCurrentOne) {
  counter.Post(ENG_METHOD(&counter, Tick));
  EXPECT_TRUE(counter.HasDelay(ENG_METHOD(&counter, Tick)));
  Step();
  EXPECT_EQ(counter.runs, 1);
}

// However a pending run ends, its entry goes, so the next post is accepted.
TEST_F(DelayedActionTest, EntryGoesWhenTheRunThrowsOrTheHostStops) {
  // The exception must not escape from the step: it ends up in the log, and the entry is removed
  // all the same.
  counter.Post(ENG_METHOD(&counter, Throw));
  Step();
  EXPECT_EQ(counter.runs, 1);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_FALSE(counter.HasDelay(ENG_METHOD(&counter, Throw)));

  counter.PostDelay(1, ENG_METHOD(&counter, Tick));
  // Reactivating the host does not revive the old run. Over 70 frames the one-second run would
  // have come due, so a total of 2 is the throwing run plus the new post.
  host->SetActive(false);
  Step();
  EXPECT_FALSE(counter.HasDelay(ENG_METHOD(&counter, Tick)));
  host->SetActive(true);
  counter.Post(ENG_METHOD(&counter, Tick));
  Step(70);
  EXPECT_EQ(counter.runs, 2) << "the deactivated run never came; the new one did";
  EXPECT_EQ(Warnings("Tick"), 0);
}

// Routines stopped while routines are being stepped keep their frames until the step ends.
TEST_F(DelayedActionTest, RunEndedByDeactivationInsideARoutineIsNoLongerPending) {
  // The driver lives on another object, because deactivating the host would otherwise stop the
  // very routine that does it.
  eng::GameObject* other = eng::GameObject::Create("Other");
  auto* driver = other->AddComponent<ComponentAdapter>();
  counter.PostDelay(1, ENG_METHOD(&counter, Tick));
  // The pointers are passed as parameters, which are copied into the coroutine frame; captures
  // would stay in the lambda object and not travel with the frame.
  auto body = [](Counter* c, eng::GameObject* h) -> eng::Routine {
    co_await eng::NextFrame{};
    h->SetActive(false);
    h->SetActive(true);
    // Posted in the same step in which the old run was ended, so the entry must already be gone.
    // Three frames are far short of one second, so the single run is this one.
    c->Post(ENG_METHOD(c, Tick));
  };
  driver->StartCoroutine(body(&counter, host));
  Step(3);
  EXPECT_EQ(counter.runs, 1);
  EXPECT_EQ(Warnings("Tick"), 0);
}

TEST_F(DelayedActionTest, InactiveOrDestroyedHostRefusesWithAWarning) {
  host->SetActive(false);
  counter.Post(ENG_METHOD(&counter, Tick));
  EXPECT_FALSE(counter.HasDelay(ENG_METHOD(&counter, Tick)));
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);

  host->SetActive(true);
  counter.PostDelay(1, ENG_METHOD(&counter, Tick));
  // The counter outlives its host here, so its methods must still be callable and must refuse the
  // post.
  eng::Destroy(host);
  Step();
  EXPECT_FALSE(counter.HasDelay(ENG_METHOD(&counter, Tick)));
  counter.Post(ENG_METHOD(&counter, Tick));
  EXPECT_FALSE(counter.HasDelay(ENG_METHOD(&counter, Tick)));
  Step(70);
  EXPECT_EQ(counter.runs, 0);
}

TEST_F(DelayedActionTest, APendingRunDiesWithItsObject) {
  auto doomed = std::make_unique<Counter>();
  doomed->Init(&host->transform());
  // 0.1 seconds is about 6 frames, so the 10 frames stepped below go past the moment at which the
  // run was due.
  doomed->PostDelay(0.1f, ENG_METHOD(doomed.get(), Tick));
  doomed.reset();
  Step(10);  // under the sanitizer, a run after the object's end would be caught here
  SUCCEED();
}

TEST_F(DelayedActionTest, BaseObjectUsersShareOnePendingMap) {
  struct Plain : BaseObject {
    void Go() { BaseObject::Post(action); }
    eng::Action<> action;
  };
  int runs = 0;
  eng::Action<> shared([&] { ++runs; }, "Shared");
  Plain a, b;
  // Both objects hold copies of one action, and copies count as the same action. The second post
  // is therefore dropped although another object makes it: one run, one warning.
  a.action = b.action = shared;
  a.Go();
  b.Go();
  EXPECT_EQ(CoroutineManager::instance()->gameObject()->parentObject(), engineObject);
  Step(2);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(log.Count("has delay : Shared"), 1);
}

}  // namespace
