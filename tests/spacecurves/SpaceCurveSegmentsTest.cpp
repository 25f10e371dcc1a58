// Segment pairs of a sampled curve: depth keys, collars, the closing test,
// the pair count and its cut at the store's end; the plain polyline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "render/Camera.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "../render/RecordingPortFixture.h"
#include "SpaceCurveFixture.h"

namespace {

// Checks the segment store built from sampled curves and the pen calls of the plain polyline.
// Samples go into global curves, a builder turns chord i into the entries 2i - 1 (collared) and 2i
// (plain) of MyArrayOfSegments3D, and the cases read back end points, depth keys and
// NumberOfSegmentsToSort, which counts pairs, not entries. This fixture looks along (0, 0, 1), so
// a point's depth is its Z, and restores the shared view direction afterwards. The polyline cases
// use a second fixture and read the recorded port calls as text lines.
class SpaceCurveSegments : public SpaceCurveFixture {
 protected:
  void SetUp() override {
    SpaceCurveFixture::SetUp();
    savedView_ = ViewDirection;
    ViewDirection = vector{0, 0, 1};
  }
  void TearDown() override {
    ViewDirection = savedView_;
    SpaceCurveFixture::TearDown();
  }
  // Five samples with depths (Z) 0, 1, 3, 2, and a last one at `last`.
  static void FiveSamples(const vector& last) {
    SpaceCurve& c = *MySpaceCurve;
    c[1] = {0, 0, 0};
    c[2] = {1, 0, 1};
    c[3] = {1, 1, 3};
    c[4] = {0, 1, 2};
    c[5] = last;
    TResolution = 5;
  }
  // Entries count from 1. The reference shows what the latest builder call left in the store, so a
  // second build changes it.
  static const Segment3D& Seg(int i) { return (*MyArrayOfSegments3D)[i]; }

 private:
  vector savedView_;
};

TEST_F(SpaceCurveSegments, EachChordTwiceWithCollaredAndPlainKeys) {
  FiveSamples({0.5, 0.5, 0.5});
  TheSpaceCurve = Helix;
  CreateMyArrayOfSegments3DFromMySpaceCurve();
  ASSERT_EQ(NumberOfSegmentsToSort, 4);
  // For the chord from depth 1 to depth 3 the slope factor 0.025 gives a collared key of 3 + 0.01
  // = 3.01 and a plain key of 1 - 2 * 0.025 = 0.95.
  const double s = 5 / 200.0;
  const struct {
    double hp, hq;
  } chords[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0.5}};
  for (int i = 1; i <= 4; ++i) {
    const auto [hp, hq] = chords[i - 1];
    const Segment3D& collared = Seg(2 * i - 1);
    const Segment3D& plain = Seg(2 * i);
    EXPECT_TRUE(collared.Collared) << i;
    EXPECT_FALSE(plain.Collared) << i;
    EXPECT_EQ(collared.InitialPoint, (*MySpaceCurve)[i]) << i;
    EXPECT_EQ(collared.FinalPoint, (*MySpaceCurve)[i + 1]) << i;
    EXPECT_EQ(plain.InitialPoint, collared.InitialPoint) << i;
    EXPECT_EQ(plain.FinalPoint, collared.FinalPoint) << i;
    EXPECT_DOUBLE_EQ(collared.Height, std::max(hp, hq) + 0.01) << i;
    EXPECT_DOUBLE_EQ(plain.Height, std::min(hp, hq) - std::fabs(hq - hp) * s) << i;
  }
  // The entries beyond are reset; the last chord stays open.
  EXPECT_EQ(Seg(9).Height, 0.0);
  EXPECT_EQ(Seg(8).FinalPoint, (vector{0.5, 0.5, 0.5}));
}

TEST_F(SpaceCurveSegments, AlmostClosedCurvesCloseOntoTheFirstSample) {
  struct Case {
    vector last;
    bool closes;
  };
  // The distance is the sum of the absolute coordinate differences and must be below 0.01. The
  // second case has a signed sum of 0 and must stay open, so signs may not cancel.
  const Case cases[] = {
      {{0.0033, 0.0033, 0.0033}, true},  // sum 0.0099
      {{0.005, -0.005, 0.0}, false},     // sum 0.01
      {{0.0, 0.0, -0.0099}, true},
  };
  TheSpaceCurve = Helix;
  for (const Case& c : cases) {
    FiveSamples(c.last);
    CreateMyArrayOfSegments3DFromMySpaceCurve();
    EXPECT_EQ(NumberOfSegmentsToSort, 4);
    EXPECT_EQ(Seg(7).FinalPoint, c.closes ? (*MySpaceCurve)[1] : c.last) << c.last.Z;
    EXPECT_EQ(Seg(8).FinalPoint, Seg(7).FinalPoint);
    // The named-curve builder closes the same way, with its own keys.
    CreateMyArrayOfSegments3DFromNamedSpaceCurve(MySpaceCurve, nullptr, 5, 0);
    EXPECT_EQ(NumberOfSegmentsToSort, 4);
    EXPECT_EQ(Seg(7).FinalPoint, c.closes ? (*MySpaceCurve)[1] : c.last);
    // Chord 2 spans the depths 1 and 3: here the collared key is the larger depth plus 0.05, and
    // the plain key is the smaller depth with no slope term.
    EXPECT_DOUBLE_EQ(Seg(3).Height, 3.05);
    EXPECT_DOUBLE_EQ(Seg(4).Height, 1.0);
  }
}

TEST_F(SpaceCurveSegments, TwoCurvesArePairedTogetherAndCutAtTheStoresEnd) {
  SpaceCurve& c = *MySpaceCurve;
  SpaceCurve& m = *MomentumCurve;
  for (int i = 1; i <= MaxCurveRes; ++i) {
    c[i] = {double(i), 0, 0};
    m[i] = {double(i), 1, 2};
  }
  // Five and four samples give 4 + 3 pairs. The second curve starts afresh at entry 9 with m[1],
  // so no chord joins c[5] to it.
  CreateMyArrayOfSegments3DFromNamedSpaceCurve(MySpaceCurve, MomentumCurve, 5, 4);
  EXPECT_EQ(NumberOfSegmentsToSort, 7);
  EXPECT_EQ(Seg(9).InitialPoint, m[1]);
  EXPECT_EQ(Seg(14).FinalPoint, m[4]);
  EXPECT_DOUBLE_EQ(Seg(9).Height, 2.05);
  // 3071 + 3071 pairs would run past the 12288 entries: cut at 3072 pairs.
  CreateMyArrayOfSegments3DFromNamedSpaceCurve(MySpaceCurve, MomentumCurve, MaxCurveRes, MaxCurveRes);
  EXPECT_EQ(NumberOfSegmentsToSort, 3072);
  // The first curve fills pairs 1 to 3071, which leaves room for just one chord of the second, in
  // the entries 6143 and 6144.
  EXPECT_EQ(Seg(6143).InitialPoint, m[1]);
  EXPECT_EQ(Seg(6144).FinalPoint, m[2]);
}

TEST_F(SpaceCurveSegments, SymmetryAxesAreAppendedWithinTheStore) {
  FiveSamples({0.5, 0.5, 0.5});
  TheSpaceCurve = ConstantCurvature;
  WantsSymmetryElements = true;
  // The points after the first three are read two by two as axis ends, 4-5 and 6-7, and follow the
  // four chords as pairs 5 and 6.
  NumberOfPointsInStoredSurface1 = 3;
  ExtraPointsInStoredSurface1 = 4;  // two axes
  ArrayOfStoredSurfacePoints& s = *StoredSurface1;
  s[4] = {0, 0, -1}, s[5] = {0, 0, 1}, s[6] = {-1, 0, 0}, s[7] = {1, 0, 0};
  CreateMyArrayOfSegments3DFromMySpaceCurve();
  EXPECT_EQ(NumberOfSegmentsToSort, 6);
  EXPECT_EQ(Seg(9).InitialPoint, s[4]);
  EXPECT_EQ(Seg(10).FinalPoint, s[5]);
  EXPECT_EQ(Seg(11).InitialPoint, s[6]);
  EXPECT_DOUBLE_EQ(Seg(9).Height, 1.01);
  // The counts are globals, so they are cleared to keep the axes out of later cases.
  NumberOfPointsInStoredSurface1 = 0;
  ExtraPointsInStoredSurface1 = 0;
}

class SpaceCurvePolyline : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    // SetUp runs before each case, but the static initialiser allocates the arrays only once per
    // process.
    static const bool allocated = AllocateSharedArrays();
    ASSERT_TRUE(allocated);
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, 0, 50);
    ClipDistance = 1;
    BoxClippingIsWanted = false;
    WantsAnaglyphStereo = false;
    WantsThinDrawing = true;
  }
};

TEST_F(SpaceCurvePolyline, DrawsAtMost3071ChordsAndSkipsThoseBehindTheClipPlane) {
  SpaceCurve& c = *MySpaceCurve;
  for (int i = 1; i <= MaxCurveRes; ++i) c[i] = {std::cos(i * 0.01), std::sin(i * 0.01), 0};
  // The request for 5000 samples exceeds the array and is cut to its 3072 samples, hence 3071
  // chords.
  FastDrawMySpaceCurve(MySpaceCurve, 5000);
  EXPECT_EQ(Lines("LineTo").size(), 3071u);
  // The eye 50 above the origin looks at the image plane through it: the unit
  // circle keeps its size there, 100 pixels about the picture centre.
  for (const std::string& l : Lines("LineTo")) {
    int h = 0, v = 0;
    ASSERT_EQ(std::sscanf(l.c_str(), "LineTo %d %d", &h, &v), 2);
    // Pixels are whole numbers, so a point may miss the radius by a rounding step; the tolerance
    // of 1 covers that.
    ASSERT_NEAR(std::hypot(h - 400, v - 300), 100, 1) << l;
  }
  EXPECT_EQ(Lines("PenSize").front(), "PenSize 1 1");
  // Emptied so that the counts below cover the second call alone.
  port_.Log.clear();
  c[3] = {0, 0, 60};  // behind the eye: the chords 2-3 and 3-4 are skipped
  FastDrawMySpaceCurve(MySpaceCurve, 6);
  // Six samples have five chords; 1-2, 4-5 and 5-6 remain.
  EXPECT_EQ(Lines("LineTo").size(), 3u);
  EXPECT_EQ(Lines("PenSize").back(), "PenSize 1 1");
}

}  // namespace

namespace {

TEST_F(SpaceCurvePolyline, DrawingOntoASurfaceChangesTheCurveAndLeavesThePen) {
  TheSpaceCurve = Helix;
  TheSpaceCurveType = ParametricSpaceCurveType;
  AA = 1, CC = 0, TMin = 0, TMax = 1, TResolution = 20;
  DotSize = 3;
  DrawSpaceCurveOntoSurface(TorusKnot, -1);
  EXPECT_EQ(TheSpaceCurve, TorusKnot);
  EXPECT_EQ(Lines("MoveTo").size(), 1u);
  EXPECT_EQ(Lines("LineTo").size(), 20u);
  // With a DotSize of 3 the last pen set is 2 by 2, whereas FastDrawMySpaceCurve ends by setting 1
  // by 1.
  EXPECT_EQ(Lines("PenSize").back(), "PenSize 2 2");
  DotSize = 1;
}

}  // namespace
