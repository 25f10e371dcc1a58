// Worker threads: one pool for the program, items handed out through a counter.
#include "toolbox/WorkerThreads.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NanosecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(b - a).count();
}

// The times of runs while they are being added up (nanoseconds).
struct RunTotals {
  std::atomic<bool> on{false};
  std::atomic<int> runs{0}, threads{0}, helpersWoken{0};
  std::atomic<std::int64_t> wall{0}, items{0}, callerItems{0}, checkpoints{0}, wakeUp{0};
};
RunTotals gTotals;

// How long a thread that ran out of work keeps looking for the next run
// before it parks: long enough to bridge the set-up between the runs of one
// picture, short enough to leave the cores alone while the program waits.
constexpr std::chrono::microseconds kSpinBeforeParking{200};

// A pause inside a busy wait that lets a sibling hyper-thread run.
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// The threads start when first needed. A run is posted through a generation
// number that the parked threads wait on (one wake-up call reaches all of
// them) and hands out its items in increasing order through one counter that
// also holds the run's generation, so that a thread arriving late for a run
// that has ended takes nothing. The run's parameters are read only by threads
// that have said they are inside the run while the counter still belongs to
// it; a run returns when its items are done and no thread is inside it, so
// that the next run may write its parameters.
class WorkerPool {
 public:
  int Run(int threads, int count, const std::function<void(int)>& work, const std::vector<int>& checkpoints,
          const std::function<bool(int)>& checkpoint) {
    const bool timed = gTotals.on.load(std::memory_order_relaxed);
    const Clock::time_point start = timed ? Clock::now() : Clock::time_point{};
    std::unique_ptr<std::atomic<std::uint8_t>[]> done(new std::atomic<std::uint8_t>[static_cast<std::size_t>(count)]());
    const int helpers = threads - 1;
    while (static_cast<int>(workers_.size()) < helpers) workers_.emplace_back([this] { Loop(); });
    const std::uint64_t generation = (generation_ = (generation_ + 1) & kGenerationMask);
    params_ = Params{&work, count, done.get(), helpers, start, timed};
    joined_.store(0, std::memory_order_relaxed);
    next_.store(generation << 32);
    if (helpers > 0) {
      posted_.store(static_cast<std::uint32_t>(generation));
      posted_.notify_all();
    }

    std::int64_t callerBusy = 0, inCheckpoints = 0;
    int result = -1, prefix = 0;
    auto doneUpTo = [&](int k) {
      while (prefix < k && done[static_cast<std::size_t>(prefix)].load(std::memory_order_acquire) != 0) ++prefix;
      return prefix >= k;
    };
    for (int k : checkpoints) {
      k = std::min(k, count);
      while (!doneUpTo(k))
        if (!TakeOne(generation, params_, callerBusy)) std::this_thread::yield();
      const Clock::time_point before = timed ? Clock::now() : Clock::time_point{};
      const bool goOn = checkpoint(k);
      if (timed) inCheckpoints += NanosecondsBetween(before, Clock::now());
      if (!goOn) {
        result = k;
        break;
      }
    }
    int taken = count;
    if (result >= 0) {
      // No item is taken after this; those taken finish.
      const std::uint64_t before = next_.exchange((generation << 32) | kClosed);
      taken = static_cast<int>(std::min<std::uint64_t>(before & kItemMask, static_cast<std::uint64_t>(count)));
    } else {
      while (TakeOne(generation, params_, callerBusy)) {
      }
    }
    while (!doneUpTo(taken)) std::this_thread::yield();
    next_.store((generation << 32) | kClosed);
    while (inside_.load() != 0) std::this_thread::yield();

    if (timed) {
      gTotals.runs.fetch_add(1);
      int most = gTotals.threads.load();
      while (most < threads && !gTotals.threads.compare_exchange_weak(most, threads)) {
      }
      gTotals.wall.fetch_add(NanosecondsBetween(start, Clock::now()));
      gTotals.items.fetch_add(callerBusy);
      gTotals.callerItems.fetch_add(callerBusy);
      gTotals.checkpoints.fetch_add(inCheckpoints);
    }
    return result;
  }

 private:
  static constexpr std::uint64_t kGenerationMask = 0xFFFFFFFFu;
  static constexpr std::uint64_t kItemMask = 0xFFFFFFFFu;
  static constexpr std::uint64_t kClosed = 0xFFFFFFFFu;  // an item number past every count

  struct Params {
    const std::function<void(int)>* work = nullptr;
    int count = 0;
    std::atomic<std::uint8_t>* done = nullptr;
    int helpers = 0;
    Clock::time_point start;
    bool timed = false;
  };

  // Waits for a run posted after the one seen: spinning for a while, then
  // parked until the next run wakes it.
  std::uint32_t WaitForRun(std::uint32_t seen) {
    const Clock::time_point idle = Clock::now();
    for (int spins = 0;; ++spins) {
      const std::uint32_t posted = posted_.load(std::memory_order_acquire);
      if (posted != seen) return posted;
      if ((spins & 63) == 63) {
        if (Clock::now() - idle > kSpinBeforeParking) break;
        std::this_thread::yield();
      } else {
        CpuRelax();
      }
    }
    posted_.wait(seen);
    return posted_.load(std::memory_order_acquire);
  }

  void Loop() {
    std::uint32_t seen = 0;
    for (;;) {
      seen = WaitForRun(seen);
      const std::uint64_t generation = seen;
      inside_.fetch_add(1);
      const std::uint64_t v = next_.load();
      // Inside a run that is still open, its parameters stay as they are.
      if ((v >> 32) == generation && (v & kItemMask) != kClosed) {
        const Params run = params_;
        if (joined_.fetch_add(1) < run.helpers) {
          std::int64_t busy = 0;
          const Clock::time_point joinedAt = run.timed ? Clock::now() : Clock::time_point{};
          const bool tookAny = TakeOne(generation, run, busy);
          while (TakeOne(generation, run, busy)) {
          }
          if (run.timed && tookAny) {
            gTotals.items.fetch_add(busy);
            gTotals.wakeUp.fetch_add(NanosecondsBetween(run.start, joinedAt));
            gTotals.helpersWoken.fetch_add(1);
          }
        }
      }
      inside_.fetch_sub(1);
    }
  }

  // Runs the next item of the run; false when it has none left or has ended.
  bool TakeOne(std::uint64_t generation, const Params& run, std::int64_t& busy) {
    std::uint64_t v = next_.load();
    for (;;) {
      if ((v >> 32) != generation || (v & kItemMask) >= static_cast<std::uint64_t>(run.count)) return false;
      if (next_.compare_exchange_weak(v, v + 1)) break;
    }
    const int i = static_cast<int>(v & kItemMask);
    if (run.timed) {
      const Clock::time_point t0 = Clock::now();
      (*run.work)(i);
      busy += NanosecondsBetween(t0, Clock::now());
    } else {
      (*run.work)(i);
    }
    run.done[static_cast<std::size_t>(i)].store(1, std::memory_order_release);
    return true;
  }

  // Written by the calling thread of a run only.
  std::vector<std::thread> workers_;
  std::uint64_t generation_ = 0;
  Params params_;
  // Shared with the helpers.
  alignas(64) std::atomic<std::uint64_t> next_{0};
  alignas(64) std::atomic<std::uint32_t> posted_{0};
  alignas(64) std::atomic<int> inside_{0};
  alignas(64) std::atomic<int> joined_{0};
};

// Kept for the rest of the program: its threads stay parked.
WorkerPool& ThePool() {
  static WorkerPool* pool = new WorkerPool;
  return *pool;
}

}  // namespace

int WorkerThreadsFor(int requested) {
  if (requested > 0) return requested;
  // The cores this thread may run on (a program started on some of the
  // machine's cores keeps to them), else every core.
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) return CPU_COUNT(&cores);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

namespace {

// A run started while another one runs (from an item or a checkpoint) goes
// through its items in order on the calling thread.
std::atomic<bool> gPoolInUse{false};

int RunHere(int count, const std::function<void(int)>& work, const std::vector<int>& checkpoints,
            const std::function<bool(int)>& checkpoint) {
  int next = 0;
  for (int k : checkpoints) {
    k = std::min(k, count);
    for (; next < k; ++next) work(next);
    if (!checkpoint(k)) return k;
  }
  for (; next < count; ++next) work(next);
  return -1;
}

}  // namespace

int RunOnWorkerThreads(int threads, int count, const std::function<void(int)>& work,
                       const std::vector<int>& checkpoints, const std::function<bool(int)>& checkpoint) {
  if (count <= 0) return -1;
  if (gPoolInUse.exchange(true)) return RunHere(count, work, checkpoints, checkpoint);
  struct Release {
    ~Release() { gPoolInUse.store(false); }
  } release;
  return ThePool().Run(std::max(1, threads), count, work, checkpoints, checkpoint);
}

void TimeWorkerRuns(bool on) {
  gTotals.on.store(false);
  if (!on) return;
  gTotals.runs = 0;
  gTotals.threads = 0;
  gTotals.helpersWoken = 0;
  gTotals.wall = 0;
  gTotals.items = 0;
  gTotals.callerItems = 0;
  gTotals.checkpoints = 0;
  gTotals.wakeUp = 0;
  gTotals.on.store(true);
}

WorkerRunTimes WorkerRunTimesSoFar() {
  auto seconds = [](const std::atomic<std::int64_t>& ns) { return static_cast<double>(ns.load()) * 1e-9; };
  WorkerRunTimes t;
  t.runs = gTotals.runs.load();
  t.threads = gTotals.threads.load();
  t.wall = seconds(gTotals.wall);
  t.items = seconds(gTotals.items);
  t.callerItems = seconds(gTotals.callerItems);
  t.checkpoints = seconds(gTotals.checkpoints);
  t.wakeUp = seconds(gTotals.wakeUp);
  t.helpersWoken = gTotals.helpersWoken.load();
  return t;
}
