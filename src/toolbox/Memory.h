// Memory blocks from the C library heap, with toolbox-style result codes.
// A block belongs to whoever holds the pointer. Failures are reported by a nil
// pointer or kMBOutOfMemory, never by a message: callers decide what to do.
#pragma once

#include <cstdint>

#include "toolbox/ErrorCodes.h"

// A new uninitialised block, or nullptr when memory is exhausted.
void* MBNewPtr(std::uint32_t size);
// Frees a block from MBNewPtr / MBGetMem / MBResizeMem (nullptr is ignored).
void MBDisposePtr(void* p);

// Stores a new block in p; kMBNoError, or kMBOutOfMemory with nullptr stored.
OSErr MBGetMem(std::uint32_t size, void*& p);
// Frees the block if p is not nil and sets p to nil.
void MBDisposeMem(void*& p);
// Resizes the block held in p, keeping the contents up to the smaller size;
// a nil p gets a new block. On failure returns kMBOutOfMemory and leaves p and
// its block untouched.
OSErr MBResizeMem(void*& p, std::uint32_t newSize);
// Keeps the large blocks a drawing frees (a pane's pixels, a surface's point
// arrays, made anew at every drawing) in the heap for the next drawing, where
// the C library would hand them back to the system and every drawing would
// pay for fresh zeroed pages again. Called once at start-up.
void MBKeepFreedBlocksForReuse();
// Fills count bytes at p with 0.
void MBZeroMem(void* p, std::uint32_t count);
// Copies count bytes; overlapping ranges are copied correctly.
void PMoveMem(const void* source, void* destination, std::uint32_t count);

// Typed conveniences over the routines above.
template <typename T>
T* MBNewPtrTo() {
  return static_cast<T*>(MBNewPtr(static_cast<std::uint32_t>(sizeof(T))));
}
template <typename T>
OSErr MBGetMem(std::uint32_t size, T*& p) {
  void* v = p;
  OSErr err = MBGetMem(size, v);
  p = static_cast<T*>(v);
  return err;
}
template <typename T>
void MBDisposeMem(T*& p) {
  void* v = p;
  MBDisposeMem(v);
  p = static_cast<T*>(v);
}
template <typename T>
OSErr MBResizeMem(T*& p, std::uint32_t newSize) {
  void* v = p;
  OSErr err = MBResizeMem(v, newSize);
  p = static_cast<T*>(v);
  return err;
}

// Test seam: after `successes` further successful allocations every
// allocation fails as if memory were exhausted; a negative value restores
// normal behaviour. Lets tests reach the out-of-memory paths for real.
void MBFailAllocationsAfterForTesting(long successes);
