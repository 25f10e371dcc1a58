// The difference tree against a plain ordered map as reference model.
#include "toolbox/DifferenceTree.h"
#include "toolbox/Memory.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

// A tree of int elements with helpers to read it back as (position, value).
struct IntTree {
  DiffTree tree;
  IntTree() { DiffTreeInit(tree, sizeof(int)); }
  // Also runs after a test that has already called DiffTreeDone on this tree, so a second call on
  // an emptied tree must be harmless.
  ~IntTree() { DiffTreeDone(tree, nullptr); }

  // The position must be free: on an occupied one the isNew assertion returns before the value is
  // written. A failed ASSERT leaves just this helper, so the calling test carries on.
  void Put(int32_t pos, int value) {
    void* e = nullptr;
    bool isNew = false;
    ASSERT_EQ(DiffTreeFindInsert(tree, pos, e, isNew), 0);
    ASSERT_TRUE(isNew);
    *static_cast<int*>(e) = value;
  }
  // Pairs are kept in the order the tree visits them, unsorted, so comparing with an ascending
  // list also checks the iteration order.
  std::vector<std::pair<int32_t, int>> Contents() const {
    std::vector<std::pair<int32_t, int>> out;
    DiffTreeIterate(tree, [&](int32_t pos, void* e) { out.emplace_back(pos, *static_cast<int*>(e)); });
    return out;
  }
};

using Contents = std::vector<std::pair<int32_t, int>>;

TEST(DifferenceTree, InsertingAnEmptyLineMakesRoomForANewElement) {
  IntTree t;
  t.Put(1, 10);
  t.Put(2, 20);
  t.Put(3, 30);
  // Elements at or above position 2 move up by one: 20 goes to 3 and 30 to 4. That leaves 2
  // vacant, which the Put below relies on.
  ASSERT_EQ(DiffTreeInsertEmptyLines(t.tree, 2, 1), 0);
  EXPECT_EQ(DiffTreeFind(t.tree, 2), nullptr);
  t.Put(2, 99);
  EXPECT_EQ(t.Contents(), (Contents{{1, 10}, {2, 99}, {3, 20}, {4, 30}}));
  EXPECT_EQ(DiffTreeCheck(t.tree), 0);
}

TEST(DifferenceTree, RemovingOneLineCallsDoneOnceAndMovesTheRestDown) {
  IntTree t;
  for (int i = 1; i <= 4; ++i) t.Put(i, 10 * i);
  std::vector<std::pair<int32_t, int>> doneCalls;
  // Both bounds are inclusive, so 2 to 2 is one line. The callback sees the position the element
  // had before 30 and 40 move down.
  ASSERT_EQ(DiffTreeRemoveLines(t.tree, 2, 2, [&](int32_t pos, void* e) {
              doneCalls.emplace_back(pos, *static_cast<int*>(e));
            }),
            0);
  EXPECT_EQ(doneCalls, (Contents{{2, 20}}));
  EXPECT_EQ(t.Contents(), (Contents{{1, 10}, {2, 30}, {3, 40}}));
  EXPECT_EQ(DiffTreeGetCount(t.tree), 3);
}

TEST(DifferenceTree, RemoveLinesRefusesAnEmptyRangeAndIgnoresARangeBeyondTheEnd) {
  IntTree t;
  for (int i = 1; i <= 4; ++i) t.Put(i, i);
  // A last line below the first is an error even when it is lower by just one, rather than a
  // removal of nothing.
  EXPECT_EQ(DiffTreeRemoveLines(t.tree, 3, 2, nullptr), kTreeBadParameter);
  EXPECT_EQ(DiffTreeRemoveLines(t.tree, 5, 9, nullptr), 0);
  EXPECT_EQ(t.Contents(), (Contents{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST(DifferenceTree, RemoveLinesOfARangeCallsDoneFromTheHighestPositionDown) {
  IntTree t;
  for (int i = 1; i <= 10; ++i) t.Put(i * 2, i);  // positions 2, 4, ..., 20
  std::vector<int32_t> order;
  // The bounds need not be occupied: 5 is a gap, while 12 holds an element and goes too. The
  // reported positions are those from before the shift.
  ASSERT_EQ(DiffTreeRemoveLines(t.tree, 5, 12, [&](int32_t pos, void*) { order.push_back(pos); }), 0);
  EXPECT_EQ(order, (std::vector<int32_t>{12, 10, 8, 6}));
  // 14..20 move down by 8.
  EXPECT_EQ(t.Contents(), (Contents{{2, 1}, {4, 2}, {6, 7}, {8, 8}, {10, 9}, {12, 10}}));
  EXPECT_EQ(DiffTreeCheck(t.tree), 0);
}

TEST(DifferenceTree, InsertEmptyLinesChecksItsCountAndTheLargestPosition) {
  struct Case {
    int32_t lastPosition;
    int32_t lines;
    int32_t expected;
  };
  // The last two rows sit on either side of the limit: kDiffTreeMaxID - 9 plus 10 would pass the
  // maximum by one, kDiffTreeMaxID - 10 plus 10 lands exactly on it.
  const Case cases[] = {
      {5, 0, 0},
      {5, -1, kTreeBadParameter},
      {kDiffTreeMaxID - 10 + 1, 10, kTreeOverflow},
      {kDiffTreeMaxID - 10, 10, 0},
  };
  for (const Case& c : cases) {
    IntTree t;
    t.Put(1, 1);
    t.Put(c.lastPosition, 2);
    EXPECT_EQ(DiffTreeInsertEmptyLines(t.tree, 1, c.lines), c.expected) << c.lastPosition << " " << c.lines;
    // A refused call must leave both elements where they were, so the expected shift is zero for
    // errors as well as for a count of zero.
    const int32_t shift = c.expected == 0 && c.lines > 0 ? c.lines : 0;
    EXPECT_EQ(t.Contents(), (Contents{{1 + shift, 1}, {c.lastPosition + shift, 2}}));
  }
}

TEST(DifferenceTree, InsertingAnExistingPositionReturnsTheExistingElement) {
  IntTree t;
  t.Put(7, 70);
  void* e = nullptr;
  // Starts as the opposite of the expected result, so the check below fails if the call leaves the
  // flag unwritten.
  bool isNew = true;
  ASSERT_EQ(DiffTreeFindInsert(t.tree, 7, e, isNew), 0);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(*static_cast<int*>(e), 70);
  EXPECT_EQ(DiffTreeGetCount(t.tree), 1);
}

TEST(DifferenceTree, DoneWalksFromTheHighestPositionDownAndLeavesAnEmptyTree) {
  IntTree t;
  for (int p : {5, 3, 9, 1, 7}) t.Put(p, p);
  std::vector<int32_t> order;
  DiffTreeDone(t.tree, [&](int32_t pos, void* e) {
    EXPECT_EQ(*static_cast<int*>(e), pos);
    order.push_back(pos);
  });
  EXPECT_EQ(order, (std::vector<int32_t>{9, 7, 5, 3, 1}));
  EXPECT_EQ(DiffTreeGetCount(t.tree), 0);
  // Both outputs start with values other than the expected ones, which shows that an empty tree
  // makes the call write 0 and a null pointer.
  int32_t last = -1;
  void* e = &last;
  DiffTreeFindLast(t.tree, last, e);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(e, nullptr);
}

TEST(DifferenceTree, IterationVariantsStopWhereAsked) {
  IntTree t;
  for (int i = 1; i <= 6; ++i) t.Put(i, i);
  std::vector<int32_t> seen;
  bool stop = false;
  // The element that raises the flag is still visited, so 3 is in the list and 4 is not.
  EXPECT_TRUE(DiffTreeIterateUntil(t.tree, [&](int32_t pos, void*, bool& s) {
    seen.push_back(pos);
    s = pos == 3;
  }, stop));
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));
  seen.clear();
  // A nonzero result from the callback ends the walk and becomes the return value; a full walk
  // returns 0.
  EXPECT_EQ(DiffTreeIterateErr(t.tree, [&](int32_t pos, void*) {
              seen.push_back(pos);
              return pos == 4 ? int32_t{-50} : int32_t{0};
            }),
            -50);
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(DiffTreeIterateErr(t.tree, [](int32_t, void*) { return int32_t{0}; }), 0);
}

TEST(DifferenceTree, PositionsFarApartKeepTheirValues) {
  // Differences between positions at both ends of the 32-bit range do not fit
  // 32 bits; the tree must still give every element back at its position.
  IntTree t;
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  // The values below are remainders that keep the sign, so -5 stores -5.
  const int32_t positions[] = {kDiffTreeMaxID, -2147483647 - 1, 0, -5, kDiffTreeMaxID - 1, 1000000000};
  for (int32_t p : positions) t.Put(p, static_cast<int>(p % 1000));
  for (int32_t p : positions) {
    void* e = nullptr;
    ASSERT_TRUE(DiffTreeFound(t.tree, p, e)) << p;
    EXPECT_EQ(*static_cast<int*>(e), static_cast<int>(p % 1000));
  }
  int32_t last = 0;
  void* e = nullptr;
  DiffTreeFindLast(t.tree, last, e);
  EXPECT_EQ(last, kDiffTreeMaxID);
  EXPECT_EQ(DiffTreeCheck(t.tree), 0);
}

TEST(DifferenceTree, ElementsKeepTheirAddressesThroughRotationsAndShifts) {
  IntTree t;
  t.Put(50, 50);
  void* anchor = DiffTreeFind(t.tree, 50);
  // Ascending inserts force rebalancing around the anchor. Position 50 is skipped because Put
  // accepts new positions only.
  for (int i = 1; i <= 200; ++i)
    if (i != 50) t.Put(i, i);
  ASSERT_EQ(DiffTreeInsertEmptyLines(t.tree, 10, 3), 0);
  bool found = false;
  // Removes 21 occupied positions, all above 53, where the anchor now lies after the shift by 3,
  // so its element must survive at the same address.
  for (int p = 60; p <= 120; p += 3) DiffTreeFindRemove(t.tree, p, found, nullptr);
  EXPECT_EQ(DiffTreeFind(t.tree, 53), anchor);
  EXPECT_EQ(DiffTreeCheck(t.tree), 0);
}

// Random insert, remove, shift and range removal against std::map, checking
// the positions, the done calls and the AVL balance after every step.
TEST(DifferenceTree, RandomOperationsMatchTheReferenceModel) {
  // The fixed seed gives the same sequence on every run, so a reported step number can be
  // reproduced.
  std::mt19937 rng(12345);
  IntTree t;
  std::map<int32_t, int> model;
  int nextValue = 1;
  for (int step = 0; step < 6000; ++step) {
    // Out of ten values, four insert, three remove one element, one inserts empty lines and two
    // remove a range.
    const int op = static_cast<int>(rng() % 10);
    // Positions run from -20 to 279. The cast comes before the subtraction because the generator's
    // result is unsigned.
    const int32_t pos = static_cast<int32_t>(rng() % 300) - 20;
    if (op < 4) {
      void* e = nullptr;
      bool isNew = false;
      ASSERT_EQ(DiffTreeFindInsert(t.tree, pos, e, isNew), 0);
      ASSERT_EQ(isNew, model.count(pos) == 0);
      if (isNew) {
        *static_cast<int*>(e) = nextValue;
        model[pos] = nextValue++;
      } else {
        ASSERT_EQ(*static_cast<int*>(e), model[pos]);
      }
    } else if (op < 7) {
      bool found = false;
      int doneValue = 0;
      int32_t donePos = 0;
      DiffTreeFindRemove(t.tree, pos, found, [&](int32_t p, void* e) {
        donePos = p;
        doneValue = *static_cast<int*>(e);
      });
      ASSERT_EQ(found, model.count(pos) == 1);
      if (found) {
        ASSERT_EQ(donePos, pos);
        ASSERT_EQ(doneValue, model[pos]);
        model.erase(pos);
      }
    } else if (op < 8) {
      const int32_t n = static_cast<int32_t>(rng() % 5);
      ASSERT_EQ(DiffTreeInsertEmptyLines(t.tree, pos, n), 0);
      std::map<int32_t, int> shifted;
      // A fresh map avoids overwriting neighbours while keys move. With pos 5 and n 2, key 5
      // becomes 7 and key 4 stays.
      for (auto [p, v] : model) shifted[p >= pos ? p + n : p] = v;
      model = shifted;
    } else {
      // The range spans one to eight lines and is never reversed, so success is the expected
      // result every time.
      const int32_t last = pos + static_cast<int32_t>(rng() % 8);
      std::vector<int32_t> done;
      ASSERT_EQ(DiffTreeRemoveLines(t.tree, pos, last, [&](int32_t p, void* e) {
                  done.push_back(p);
                  EXPECT_EQ(*static_cast<int*>(e), model[p]);
                }),
                0);
      std::vector<int32_t> expectedDone;
      std::map<int32_t, int> shifted;
      // The model is walked upwards, so inserting at the front yields the descending order of the
      // callbacks. Removing 5 to 7 takes out three lines and moves key 8 to 5.
      for (auto [p, v] : model) {
        if (p < pos) shifted[p] = v;
        else if (p > last) shifted[p - (last - pos + 1)] = v;
        else expectedDone.insert(expectedDone.begin(), p);
      }
      ASSERT_EQ(done, expectedDone);
      model = shifted;
    }
    ASSERT_EQ(DiffTreeCheck(t.tree), 0) << "step " << step;
    ASSERT_EQ(DiffTreeGetCount(t.tree), static_cast<int32_t>(model.size()));
    if (step % 50 == 0) {
      Contents expected(model.begin(), model.end());
      ASSERT_EQ(t.Contents(), expected) << "step " << step;
    }
  }
  // Covers the steps after 5950, the last one at which the loop compares the full contents.
  Contents expected(model.begin(), model.end());
  EXPECT_EQ(t.Contents(), expected);
}

TEST(DifferenceTreeDeathTest, NegativeElementSizeIsAFatalError) {
  DiffTree tree;
  // The statement runs in a child process, so the tree here stays uninitialised and needs no
  // DiffTreeDone. Exit statuses keep just eight bits, hence the remainder.
  EXPECT_EXIT(DiffTreeInit(tree, -1), testing::ExitedWithCode(kTreeBadParameter % 256), "");
}

}  // namespace

namespace {

TEST(DifferenceTree, AFailedAllocationAddsNothingAndReportsOutOfMemory) {
  IntTree t;
  for (int i = 1; i <= 5; ++i) t.Put(i, i);
  // No assertion stands between this call and the reset below, so an early return cannot leave
  // allocation failures switched on for later tests.
  MBFailAllocationsAfterForTesting(0);
  void* e = &t;
  bool isNew = true;
  const int32_t err = DiffTreeFindInsert(t.tree, 9, e, isNew);
  MBFailAllocationsAfterForTesting(-1);
  EXPECT_EQ(err, kMBOutOfMemory);
  EXPECT_EQ(e, nullptr);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(DiffTreeGetCount(t.tree), 5);
  EXPECT_EQ(DiffTreeCheck(t.tree), 0);
  EXPECT_EQ(t.Contents(), (Contents{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
}

}  // namespace
