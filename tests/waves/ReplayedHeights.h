// The check shared by the surfaces that replay the heights of their last
// drawings (math/RememberedHeights.h): through a row of changes of what the
// heights are made from, a drawing asked for again has the heights computed
// afresh, each change reaches the first height, and the drawing after it has
// the fresh heights of the new data, not the ones remembered.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

struct HeightsChange {
  const char* name;
  std::function<void()> apply;
};

// draw(true) computes the drawing's heights afresh, draw(false) asks the
// surface for them as a drawing does; after(), where given, checks what each
// drawing leaves besides its heights.
inline void ExpectReplayedHeightsFollowEachChange(std::span<const HeightsChange> changes,
                                                  const std::function<std::vector<double>(bool computed)>& draw,
                                                  const std::function<void()>& after = {}) {
  for (const HeightsChange& c : changes) {
    SCOPED_TRACE(c.name);
    const std::vector<double> before = draw(false);
    EXPECT_EQ(before, draw(true));
    EXPECT_EQ(draw(false), before) << "drawn again";
    c.apply();
    const std::vector<double> fresh = draw(true);
    EXPECT_NE(fresh[0], before[0]) << "the change does not reach the height";
    EXPECT_EQ(draw(false), fresh) << "drawn after the change";
    if (after) after();
  }
}
