// Worker threads for pictures computed pixel by pixel (escape-time fractals,
// ray tracing, voxel densities): one pool of threads started when first
// needed and kept for the rest of the program, parked between runs after a
// short spin (so that the runs of one picture, which follow each other
// closely, find them awake). A run wakes all of them at once and hands out
// its items one at a time, in increasing order, to whichever thread is free,
// so that every core stays busy to the end; the calling thread takes items
// too and, between them, stops at checkpoints to do what must happen on the
// thread that owns the window (drawing, cursor, polls).
#pragma once

#include <functional>
#include <vector>

// The number of threads for a run: requested when positive, otherwise one per
// core that the calling thread may run on.
int WorkerThreadsFor(int requested);

// Runs work(i) for every i in [0, count) on the given number of threads, the
// calling thread among them. For each k of checkpoints (ascending) the calling
// thread calls checkpoint(k) once every item below k is done; when that
// returns false no further item is started, and the call returns k when the
// started ones are done (their results from k on are to be dropped). Returns
// -1 otherwise. Items may run on any thread and in any order among the
// threads. A run started while another one is running (from one of its items
// or checkpoints) runs its items in order on the calling thread.
int RunOnWorkerThreads(int threads, int count, const std::function<void(int)>& work,
                       const std::vector<int>& checkpoints = {}, const std::function<bool(int)>& checkpoint = nullptr);

// Where the time of the runs went, added up over the runs since timing was
// switched on: for measuring how much of a picture's computation is spread
// over the threads, and how much stays on the calling thread alone.
struct WorkerRunTimes {
  int runs = 0;
  int threads = 0;           // threads of the largest run
  double wall = 0.0;         // seconds from the start of each run to its return
  double items = 0.0;        // seconds inside items, all threads together
  double callerItems = 0.0;  // of these, on the calling thread
  double checkpoints = 0.0;  // seconds the calling thread spent in checkpoints
  double wakeUp = 0.0;       // seconds from a run's start to each helper's first item, added up
  int helpersWoken = 0;      // helpers that took an item, added up over the runs
};
// Starts adding up the times of runs (from zero) or stops it. Off by default;
// while it is off a run measures nothing.
void TimeWorkerRuns(bool on);
WorkerRunTimes WorkerRunTimesSoFar();
