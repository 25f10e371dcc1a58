// The clip box: when it is on, and which points, segments and quadrilaterals
// lie in it.
#include <gtest/gtest.h>

#include <limits>

#include "math/MyGlobals.h"
#include "render/BoxClipping.h"

namespace {

// Checks the switch that turns box clipping on and the tests that decide whether a piece lies in
// the box. The bounds and the switch are globals: the bounds are written first, then
// CheckIfBoxClippingIsWanted derives the switch from them, while the inside tests are called
// directly after setting the bounds.
class BoxClipping : public ::testing::Test {
 protected:
  void SetUp() override { SetBox(-1000, 1000); }
  // The bounds must be reset before the switch is recomputed, or later tests would inherit
  // clipping from this one.
  void TearDown() override {
    SetBox(-1000, 1000);
    CheckIfBoxClippingIsWanted();
  }
  static void SetBox(double lo, double hi) {
    ClipBoxXMin = ClipBoxYMin = ClipBoxZMin = lo;
    ClipBoxXMax = ClipBoxYMax = ClipBoxZMax = hi;
  }
};

TEST_F(BoxClipping, OnlyTheExactDefaultBoxTurnsClippingOff) {
  struct Case {
    const char* name;
    double* bound;
    double value;
    bool wanted;
  };
  const Case cases[] = {
      {"default", nullptr, 0, false},
      {"x widened", &ClipBoxXMax, 2000, true},
      {"z min widened", &ClipBoxZMin, -2000, true},
      {"y narrowed", &ClipBoxYMax, 5, true},
      {"a hair off", &ClipBoxXMin, -1000.0000001, true},
  };
  for (const Case& c : cases) {
    SetBox(-1000, 1000);
    if (c.bound != nullptr) *c.bound = c.value;
    // Starts from the opposite of the expected answer, so a check that leaves the switch untouched
    // fails.
    BoxClippingIsWanted = !c.wanted;
    CheckIfBoxClippingIsWanted();
    EXPECT_EQ(BoxClippingIsWanted, c.wanted) << c.name;
  }
  SetBox(-2000, 2000);
  CheckIfBoxClippingIsWanted();
  EXPECT_TRUE(BoxClippingIsWanted);
}

TEST_F(BoxClipping, PiecesAreInOnlyWithEveryVertexInside) {
  SetBox(-1, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The point face lies exactly on x = 1 and z = -1, which makes the bounds inclusive. A NaN
  // compares false with both bounds, so it must count as outside.
  const vector in{0, 0, 0}, face{1, 0.5, -1}, out{0, 1.5, 0}, notANumber{0, nan, 0};
  struct Case {
    const char* name;
    vector p;
    bool inside;
  };
  const Case points[] = {
      {"centre", in, true}, {"on the faces", face, true}, {"beyond y", out, false}, {"not a number", notANumber, false},
      {"below z", vector{0, 0, -1.0001}, false},
  };
  for (const Case& c : points) EXPECT_EQ(Point3DIsInClipBox(c.p), c.inside) << c.name;

  EXPECT_TRUE(SegmentIsInClipBox(in, face));
  EXPECT_FALSE(SegmentIsInClipBox(in, out));  // half inside: not drawn at all
  EXPECT_FALSE(SegmentIsInClipBox(out, in));
  EXPECT_FALSE(SegmentIsInClipBox(notANumber, in));
  EXPECT_TRUE(TriangleIsInClipBox(in, face, in));
  EXPECT_FALSE(TriangleIsInClipBox(in, face, out));
  EXPECT_TRUE(QuadrilateralIsInClipBox(in, face, in, face));
  EXPECT_FALSE(QuadrilateralIsInClipBox(in, face, in, notANumber));
}

}  // namespace
