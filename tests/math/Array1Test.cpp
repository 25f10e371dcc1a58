/*
 * Checks that arrays with a written index range map it onto storage that starts at 0, and that the
 * checked build stops on an index outside that range.
 */
#include "math/Array1.h"

#include <gtest/gtest.h>

TEST(Array1, IndicesKeepTheirWrittenRange) {
  Array1<int, -1, 3> a{};
  for (long i = -1; i <= 3; ++i) a[i] = static_cast<int>(10 * i);
  EXPECT_EQ(a[-1], -10);
  EXPECT_EQ(a(3), 30);
  EXPECT_EQ(&a[-1], &a.Items[0]);
  EXPECT_EQ(decltype(a)::Count, 5u);
}

TEST(Array2, GridIsRowFirstFromOne) {
  static Grid<double, 3, 4> g{};
  g(1, 1) = 1.5;
  g[3][4] = 7.0;
  EXPECT_EQ(g.Items[0][0], 1.5);
  // Both ranges start at 1, so element (3, 4) lies at [2][3].
  EXPECT_EQ(g.Items[2][3], 7.0);
  EXPECT_EQ(g(3, 4), 7.0);
}

#ifdef ORLANVIS_CHECKED
TEST(Array1Death, IndexOutsideTheRangeStopsInTheCheckedBuild) {
  Array1<int, 1, 4> a{};
  EXPECT_DEATH(a[0] = 1, "array index 0 outside 1..4");
  EXPECT_DEATH(a[5] = 1, "array index 5 outside 1..4");
  static Grid<int, 2, 2> g{};
  EXPECT_DEATH(g(1, 3) = 1, "array index 3 outside 1..2");
}
#endif
