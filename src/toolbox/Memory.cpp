// Memory blocks from the C library heap.
#include "toolbox/Memory.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {
long gAllocationsLeft = -1;  // negative: no simulated exhaustion

// True when the simulated exhaustion of the test seam says this allocation fails.
bool SimulatedFailure() {
  if (gAllocationsLeft < 0) return false;
  if (gAllocationsLeft == 0) return true;
  --gAllocationsLeft;
  return false;
}
}  // namespace

void MBFailAllocationsAfterForTesting(long successes) { gAllocationsLeft = successes < 0 ? -1 : successes; }

void MBKeepFreedBlocksForReuse() {
  // Blocks up to the largest threshold the library takes come from the heap
  // rather than from mappings of their own; a quarter gigabyte of free heap
  // is kept before any is given back, and the heap grows in steps of 64 MB.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
}

void* MBNewPtr(std::uint32_t size) {
  if (SimulatedFailure()) return nullptr;
  // malloc(0) may legally return nullptr; a zero-size block is still a block.
  return std::malloc(size == 0 ? 1 : size);
}

void MBDisposePtr(void* p) { std::free(p); }

OSErr MBGetMem(std::uint32_t size, void*& p) {
  p = MBNewPtr(size);
  return p == nullptr ? kMBOutOfMemory : kMBNoError;
}

void MBDisposeMem(void*& p) {
  if (p != nullptr) {
    std::free(p);
    p = nullptr;
  }
}

OSErr MBResizeMem(void*& p, std::uint32_t newSize) {
  if (SimulatedFailure()) return kMBOutOfMemory;
  void* q = std::realloc(p, newSize == 0 ? 1 : newSize);
  if (q == nullptr) return kMBOutOfMemory;  // realloc leaves the old block valid
  p = q;
  return kMBNoError;
}

void MBZeroMem(void* p, std::uint32_t count) {
  if (count != 0) std::memset(p, 0, count);
}

void PMoveMem(const void* source, void* destination, std::uint32_t count) {
  if (count != 0) std::memmove(destination, source, count);
}
