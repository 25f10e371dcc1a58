// Worker threads: one pool for the program, items handed out through a counter.
#include "toolbox/WorkerThreads.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The threads start when first needed and then wait, parked, between runs. A
// run hands out its items in increasing order through one counter that also
// holds the run's number, so that a thread waking late for a run that has
// ended takes nothing. A run ends when every item taken is done, without
// waiting for threads that took none.
class WorkerPool {
 public:
  int Run(int threads, int count, const std::function<void(int)>& work, const std::vector<int>& checkpoints,
          const std::function<bool(int)>& checkpoint) {
    std::unique_ptr<std::atomic<std::uint8_t>[]> done(new std::atomic<std::uint8_t>[static_cast<std::size_t>(count)]());
    RunState run;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      while (static_cast<int>(workers_.size()) < threads - 1) {
        const int index = static_cast<int>(workers_.size());
        workers_.emplace_back([this, index] { Loop(index); });
      }
      run = RunState{++generation_ & 0xFFFFFFFFu, &work, count, done.get()};
      current_ = run;
      helpers_ = threads - 1;
      next_.store(run.generation << 32);
    }
    if (threads > 1) start_.notify_all();
    int result = -1, prefix = 0;
    auto doneUpTo = [&](int k) {
      while (prefix < k && done[static_cast<std::size_t>(prefix)].load(std::memory_order_acquire) != 0) ++prefix;
      return prefix >= k;
    };
    for (int k : checkpoints) {
      k = std::min(k, count);
      while (!doneUpTo(k))
        if (!TakeOne(run)) std::this_thread::yield();
      if (!checkpoint(k)) {
        result = k;
        break;
      }
    }
    int taken = count;
    if (result >= 0) {
      // No item is taken after this; those taken finish.
      const std::uint64_t before = next_.exchange((run.generation << 32) | static_cast<std::uint64_t>(count));
      taken = static_cast<int>(before & 0xFFFFFFFFu);
    } else {
      while (TakeOne(run)) {
      }
    }
    while (!doneUpTo(std::min(taken, count))) std::this_thread::yield();
    return result;
  }

 private:
  struct RunState {
    std::uint64_t generation = 0;
    const std::function<void(int)>* work = nullptr;
    int count = 0;
    std::atomic<std::uint8_t>* done = nullptr;
  };

  void Loop(int index) {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      start_.wait(lock, [&] { return generation_ != seen; });
      seen = generation_;
      if (index >= helpers_) continue;
      const RunState run = current_;
      lock.unlock();
      while (TakeOne(run)) {
      }
      lock.lock();
    }
  }

  // Runs the next item of the run; false when it has none left or has ended.
  bool TakeOne(const RunState& run) {
    std::uint64_t v = next_.load();
    for (;;) {
      if ((v >> 32) != run.generation || static_cast<int>(v & 0xFFFFFFFFu) >= run.count) return false;
      if (next_.compare_exchange_weak(v, v + 1)) break;
    }
    const int i = static_cast<int>(v & 0xFFFFFFFFu);
    (*run.work)(i);
    run.done[static_cast<std::size_t>(i)].store(1, std::memory_order_release);
    return true;
  }

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable start_;
  std::uint64_t generation_ = 0;
  RunState current_;
  int helpers_ = 0;
  std::atomic<std::uint64_t> next_{0};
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
