// Worker threads for pictures computed pixel by pixel (escape-time fractals,
// ray tracing, voxel densities): one pool of threads started when first
// needed and kept, parked, for the rest of the program. A run hands out its
// items one at a time, in increasing order, to whichever thread is free, so
// that every core stays busy to the end; the calling thread takes items too
// and, between them, stops at checkpoints to do what must happen on the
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
