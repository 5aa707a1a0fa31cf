// The calculation worker: one pending calculation at a time, failures logged on the main
// thread, stopped and joined on quit. The tests wait on the worker's own idle signal.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "BoardFixture.h"
#include "board/CalculateThread.h"
#include "engine/core/App.h"

using namespace Game;
using board_test::LogCapture;

namespace {

constexpr std::chrono::seconds kPatience{10};

TEST(CalculateThreadTest, ACalculationPostedBeforeStopStillRunsOnce) {
  eng::App app;
  std::atomic<int> runs{0};
  std::thread::id worker;
  {
    CalculateThread thread;
    thread.Calculate([&] {
      worker = std::this_thread::get_id();
      ++runs;
    });
    thread.Stop();  // joins: the calculation has run when Stop returns
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(thread.IsRunning());
    thread.Calculate([&] { ++runs; });  // a stopped worker takes nothing
  }
  EXPECT_EQ(runs, 1);
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(CalculateThreadTest, WorkPostedDuringARunIsNotLost) {
  eng::App app;
  CalculateThread thread;
  std::promise<void> started, release;
  std::shared_future<void> go = release.get_future().share();
  std::atomic<int> second{0};
  thread.Calculate([&, go] {
    started.set_value();
    go.wait();
  });
  started.get_future().wait();
  thread.Calculate([&] { ++second; });  // while the first runs
  release.set_value();
  ASSERT_TRUE(thread.WaitIdle(kPatience));
  EXPECT_EQ(second, 1);
  // Many posts in a row never overflow anything; the last one runs.
  std::atomic<int> last{0};
  for (int i = 1; i <= 50; ++i) thread.Calculate([&, i] { last = i; });
  ASSERT_TRUE(thread.WaitIdle(kPatience));
  EXPECT_EQ(last, 50);
}

TEST(CalculateThreadTest, AFailureIsLoggedOnTheMainThreadOnALaterFrame) {
  eng::App app;
  LogCapture log;
  CalculateThread thread;
  thread.Calculate([] { throw std::runtime_error("division by zero"); });
  ASSERT_TRUE(thread.WaitIdle(kPatience));
  EXPECT_EQ(log.Count("division by zero"), 0);  // not from the worker
  app.Step();
  EXPECT_EQ(log.Count("division by zero"), 1);
  std::atomic<int> runs{0};
  thread.Calculate([&] { ++runs; });
  ASSERT_TRUE(thread.WaitIdle(kPatience));
  EXPECT_EQ(runs, 1);
  app.Step();
  EXPECT_EQ(log.Count("division by zero"), 1);
}

TEST(CalculateThreadTest, QuittingStopsTheWorkerOnceAndDropsTheHandler) {
  std::atomic<int> runs{0};
  auto app = std::make_unique<eng::App>();
  const size_t before = app->onApplicationQuit.size();
  CalculateThread thread;
  EXPECT_EQ(app->onApplicationQuit.size(), before + 1);
  thread.Calculate([&] { ++runs; });
  app->onApplicationQuit.Invoke();
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(app->onApplicationQuit.size(), before);
  app.reset();  // the real quit finds nothing left to stop
  thread.Stop();
  EXPECT_EQ(runs, 1);
}

TEST(CalculateThreadTest, TheInstanceIsMadeOnceAndStaysAfterStop) {
  eng::App app;
  CalculateThread* first = CalculateThread::GetInstance();
  EXPECT_EQ(CalculateThread::GetInstance(), first);
  first->Stop();
  EXPECT_EQ(CalculateThread::GetInstance(), first);
}

}  // namespace
