// Memory blocks: allocation, resize that keeps or refuses, overlapping moves,
// and the out-of-memory paths reached through the allocation seam.
#include <gtest/gtest.h>

#include <cstring>

#include "toolbox/Memory.h"

namespace {

// The destructor turns the failure seam off with -1 at scope exit, so a fatal assertion that
// returns early cannot leave later tests with failing allocations.
struct NoFailures {
  ~NoFailures() { MBFailAllocationsAfterForTesting(-1); }
};

TEST(Memory, GetAndDisposeSetThePointerVariable) {
  void* p = nullptr;
  ASSERT_EQ(MBGetMem(64, p), kMBNoError);
  ASSERT_NE(p, nullptr);
  MBZeroMem(p, 64);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(static_cast<unsigned char*>(p)[i], 0);
  MBDisposeMem(p);
  EXPECT_EQ(p, nullptr);
  MBDisposeMem(p);  // nil: nothing happens
  EXPECT_EQ(p, nullptr);
}

TEST(Memory, ResizeKeepsContentsAndNilGetsNewBlock) {
  char* p = nullptr;
  ASSERT_EQ(MBResizeMem(p, 8), kMBNoError);
  ASSERT_NE(p, nullptr);
  // Eight bytes include the terminator, so the grown block can be compared as a string. After the
  // shrink to 3 there is no terminator left, hence the memcmp.
  std::memcpy(p, "abcdefg", 8);
  ASSERT_EQ(MBResizeMem(p, 100000), kMBNoError);
  EXPECT_STREQ(p, "abcdefg");
  ASSERT_EQ(MBResizeMem(p, 3), kMBNoError);
  EXPECT_EQ(std::memcmp(p, "abc", 3), 0);
  MBDisposeMem(p);
}

TEST(Memory, FailedAllocationsReportWithoutTouchingOldBlocks) {
  NoFailures restore;
  char* p = nullptr;
  ASSERT_EQ(MBGetMem(4, p), kMBNoError);
  std::memcpy(p, "xyz", 4);
  char* const old = p;

  // The argument is the number of allocations that still succeed: 0 fails the very next one, 1
  // lets one through first, -1 ends the failures.
  MBFailAllocationsAfterForTesting(0);
  EXPECT_EQ(MBNewPtr(16), nullptr);
  // A non-null start value shows that the null found afterwards was stored by the failed call.
  void* q = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(MBGetMem(16, q), kMBOutOfMemory);
  EXPECT_EQ(q, nullptr) << "a failed MBGetMem stores nil";
  EXPECT_EQ(MBResizeMem(p, 1 << 20), kMBOutOfMemory);
  EXPECT_EQ(p, old) << "a failed resize leaves the variable";
  EXPECT_STREQ(p, "xyz") << "and the old block intact";

  MBFailAllocationsAfterForTesting(1);
  void* first = MBNewPtr(8);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(MBNewPtr(8), nullptr);
  MBDisposePtr(first);

  MBFailAllocationsAfterForTesting(-1);
  void* again = MBNewPtr(8);
  EXPECT_NE(again, nullptr);
  MBDisposePtr(again);
  MBDisposeMem(p);
}

TEST(Memory, MoveHandlesOverlapInBothDirections) {
  char up[] = "0123456789";
  // The source comes first, unlike memmove. Bytes 2 to 7 receive "012345"; a plain forward byte
  // copy would reread bytes it had already overwritten and give "0101010189".
  PMoveMem(up, up + 2, 6);  // destination after source
  EXPECT_STREQ(up, "0101234589");
  char down[] = "0123456789";
  PMoveMem(down + 2, down, 6);  // destination before source
  EXPECT_STREQ(down, "2345676789");
  PMoveMem(down, down + 3, 0);
  EXPECT_STREQ(down, "2345676789");
}

TEST(Memory, ZeroSizeBlockIsStillABlock) {
  void* p = MBNewPtr(0);
  EXPECT_NE(p, nullptr);
  MBDisposePtr(p);
}

}  // namespace
