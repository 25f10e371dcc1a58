// The worker threads: every item of a run exactly once, checkpoints after the
// items before them, and a run started inside a run (from an item or from a
// checkpoint) done in order on its own thread instead of waiting for itself.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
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

}  // namespace
