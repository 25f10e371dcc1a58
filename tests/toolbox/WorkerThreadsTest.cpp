// The worker threads: every item of a run exactly once, checkpoints after the
// items before them, and a run started inside a run (from an item or from a
// checkpoint) done in order on its own thread instead of waiting for itself.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "toolbox/WorkerThreads.h"

namespace {

TEST(WorkerThreads, RequestedThreadsOrOnePerCoreTheProgramMayUse) {
  EXPECT_EQ(WorkerThreadsFor(3), 3);
  EXPECT_EQ(WorkerThreadsFor(-2), WorkerThreadsFor(0));
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(WorkerThreadsFor(0), CPU_COUNT(&all));
  // Kept to one core, or to two of them.
  for (const int wanted : {1, 2}) {
    if (CPU_COUNT(&all) < wanted) continue;
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < wanted; ++cpu)
      if (CPU_ISSET(cpu, &all)) {
        CPU_SET(cpu, &some);
        ++n;
      }
    ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
    EXPECT_EQ(WorkerThreadsFor(0), wanted);
    EXPECT_EQ(WorkerThreadsFor(5), 5);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  }
}

TEST(WorkerThreads, ARunInsideARunDoesAllItsItemsInOrderOnItsThread) {
  constexpr int kOuter = 64, kInner = 10;
  struct Case {
    const char* name;
    bool fromItem;  // else from a checkpoint
    int stopAt;     // the inner checkpoint that answers false, -1 for none
  };
  const Case cases[] = {
      {"from an item", true, -1},
      {"from a checkpoint", false, -1},
      {"from an item, stopped at 4", true, 4},
      {"from a checkpoint, stopped at 4", false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::atomic<int>> outer(kOuter);
    std::atomic<int> innerRuns{0}, outOfOrder{0}, wrongResults{0}, otherThread{0};
    auto nested = [&] {
      const std::thread::id me = std::this_thread::get_id();
      int expected = 0;
      const int stop = RunOnWorkerThreads(
          4, kInner,
          [&](int i) {
            if (i != expected++) ++outOfOrder;
            if (std::this_thread::get_id() != me) ++otherThread;
          },
          {2, 4, 6}, [&](int k) { return k != c.stopAt; });
      if (stop != c.stopAt || expected != (c.stopAt < 0 ? kInner : c.stopAt)) ++wrongResults;
      ++innerRuns;
    };
    const int stop = RunOnWorkerThreads(
        4, kOuter,
        [&](int i) {
          outer[static_cast<std::size_t>(i)].fetch_add(1);
          if (c.fromItem && i % 16 == 0) nested();
        },
        {16, 32}, [&](int) {
          if (!c.fromItem) nested();
          return true;
        });
    EXPECT_EQ(stop, -1);
    for (int i = 0; i < kOuter; ++i) EXPECT_EQ(outer[static_cast<std::size_t>(i)], 1) << i;
    EXPECT_EQ(innerRuns, c.fromItem ? 4 : 2);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(otherThread, 0);
    EXPECT_EQ(wrongResults, 0);
  }
}

TEST(WorkerThreads, RunsOneAfterAnotherDoEachItemOnceWhetherTheThreadsAreAwakeOrParked) {
  // Runs of several sizes on 1 to 8 threads, straight after one another (the
  // threads still looking for work) and after pauses that let them park. Each
  // run's items and its work live only as long as the run, so that a thread
  // touching a run after its end is caught (by the address sanitizer, and by
  // the counts).
  struct Case {
    int threads, count;
    int stopAt;  // the checkpoint that answers false, -1 for none
    int pauseMs;
  };
  const Case cases[] = {{8, 1, -1, 0},  {8, 3, -1, 0},   {2, 500, -1, 0}, {8, 500, 250, 0},
                        {1, 50, -1, 0}, {4, 64, 32, 3},  {8, 1000, -1, 3}, {3, 7, -1, 0},
                        {6, 300, 0, 0}, {8, 200, 199, 0}};
  for (int round = 0; round < 20; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", " << c.threads << " threads, " << c.count
                                      << " items, stop at " << c.stopAt);
      auto runs = std::make_unique<std::vector<std::atomic<int>>>(static_cast<std::size_t>(c.count));
      auto work = std::make_unique<std::function<void(int)>>(
          [&runs](int i) { (*runs)[static_cast<std::size_t>(i)].fetch_add(1); });
      std::vector<int> checkpoints;
      if (c.stopAt >= 0) checkpoints = {c.stopAt / 2, c.stopAt};
      const int stop = RunOnWorkerThreads(c.threads, c.count, *work, checkpoints, [&c](int k) { return k != c.stopAt; });
      EXPECT_EQ(stop, c.stopAt);
      int wrong = 0;
      for (int i = 0; i < c.count; ++i) {
        const int n = (*runs)[static_cast<std::size_t>(i)].load();
        wrong += (n > 1 || (n == 0 && (c.stopAt < 0 || i < c.stopAt))) ? 1 : 0;
      }
      EXPECT_EQ(wrong, 0);
      work.reset();
      runs.reset();
      if (c.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(c.pauseMs));
    }
}

TEST(WorkerThreads, TimingAddsUpTheRunsOnlyWhileSwitchedOn) {
  auto work = [](int i) {
    volatile double x = 0;
    for (int k = 0; k < 20000; ++k) x = x + static_cast<double>(k ^ i);
  };
  TimeWorkerRuns(true);
  RunOnWorkerThreads(3, 60, work, {30}, [](int) { return true; });
  RunOnWorkerThreads(2, 10, work);
  const WorkerRunTimes t = WorkerRunTimesSoFar();
  EXPECT_EQ(t.runs, 2);
  EXPECT_EQ(t.threads, 3);
  EXPECT_GT(t.items, 0.0);
  EXPECT_GT(t.callerItems, 0.0);
  EXPECT_LE(t.callerItems, t.items);
  EXPECT_LE(t.helpersWoken, 3);
  // Switched off, runs leave the figures alone; switched on again, they start
  // from zero.
  TimeWorkerRuns(false);
  RunOnWorkerThreads(3, 60, work);
  EXPECT_EQ(WorkerRunTimesSoFar().runs, 2);
  TimeWorkerRuns(true);
  EXPECT_EQ(WorkerRunTimesSoFar().runs, 0);
  EXPECT_EQ(WorkerRunTimesSoFar().items, 0.0);
  TimeWorkerRuns(false);
}

}  // namespace
