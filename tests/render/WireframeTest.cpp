// The wireframe: which grid curves are drawn (closing curves, spacings, the
// omit flags, the tiles of the one-sheet hyperboloid, the slices) and how a
// curve breaks at hidden segments, read from a recording port.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "RecordingPortFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "render/Wireframe.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/SurfaceArrays.h"
#include "toolbox/Polling.h"

namespace {

// One pen stroke: the pixels of a MoveTo and the LineTos after it.
struct Stroke {
  std::vector<std::pair<int, int>> points;
};

// The grid node (i, j) is (i/10, 0, j/10); seen along +y in parallel
// projection it lands on the pixel (400 + 10 i, 300 - 10 j).
class Wireframe : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    EnsureArray(MySurface);
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);
    TheProjection = Orthographic;
    ClipDistance = 1.0;
    TheCategory = SurfaceCategory;
    TheSurface = ImportedSurface;
    TheSurfaceType = ArrayType;
    UResolution = VResolution = 8;
    ResolutionFactor = 3;
    NumberOfTiles = 1;
    VisibleAxes = false;
    BoxClippingIsWanted = false;
    OmitUGridLines = OmitVGridLines = false;
    WantsPrincipalCurvatureFields = WantsToSeeFocalRays = WantsStripDisplay = false;
    WantsOtherLinesOnHyperboloid = false;
    for (int i = 1; i <= 20; ++i)
      for (int j = 1; j <= 20; ++j) (*MySurface)(i, j) = vector{i / 10.0, 0.0, j / 10.0};
  }
  void TearDown() override {
    BoxClippingIsWanted = false;
    ResolutionFactor = 1;
    RecordingPortTest::TearDown();
  }

  std::vector<Stroke> Strokes() const {
    std::vector<Stroke> out;
    for (const std::string& l : port_.Log) {
      int h = 0, v = 0;
      if (std::sscanf(l.c_str(), "MoveTo %d %d", &h, &v) == 2) {
        out.push_back(Stroke{{{h, v}}});
      } else if (std::sscanf(l.c_str(), "LineTo %d %d", &h, &v) == 2) {
        EXPECT_FALSE(out.empty()) << "a line without a move first";
        if (!out.empty()) out.back().points.push_back({h, v});
      }
    }
    return out;
  }
  // The u indices of the constant-u curves drawn and the v indices of the
  // constant-v curves, in the order drawn (one stroke per unbroken curve).
  void Curves(std::vector<int>& uCurves, std::vector<int>& vCurves) const {
    uCurves.clear();
    vCurves.clear();
    for (const Stroke& s : Strokes()) {
      const auto [h0, v0] = s.points.front();
      const auto [h1, v1] = s.points.back();
      if (h0 == h1 && v0 != v1) uCurves.push_back((h0 - 400) / 10);
      if (v0 == v1 && h0 != h1) vCurves.push_back((300 - v0) / 10);
    }
  }
};

using Ints = std::vector<int>;

TEST_F(Wireframe, WholeGridClosesBothDirectionsTheSketchOnlyConstantV) {
  std::vector<int> u, v;
  DrawWireframeSurface();
  Curves(u, v);
  EXPECT_EQ(u, (Ints{1, 4, 7, 8}));
  EXPECT_EQ(v, (Ints{1, 4, 7, 8}));
  // Each curve runs over all nodes: 8 nodes, the first one twice.
  for (const Stroke& s : Strokes()) EXPECT_EQ(s.points.size(), 9u);

  port_.ClearLog();
  SketchTheSurface(false);
  Curves(u, v);
  EXPECT_EQ(u, (Ints{1, 4, 7}));
  EXPECT_EQ(v, (Ints{1, 4, 7, 8}));
  // The pen is back at one pixel after every curve.
  EXPECT_EQ(Lines("PenSize").back(), "PenSize 1 1");
}

TEST_F(Wireframe, GridNoLargerThanTheSpacingGivesTheFirstAndTheClosingCurve) {
  UResolution = 3;
  DrawWireframeSurface();
  std::vector<int> u, v;
  Curves(u, v);
  EXPECT_EQ(u, (Ints{1, 3}));
  EXPECT_EQ(v, (Ints{1, 4, 7, 8}));
}

TEST_F(Wireframe, OmitFlagsAreCrossed) {
  std::vector<int> u, v;
  OmitVGridLines = true;
  SketchTheSurface(false);
  Curves(u, v);
  EXPECT_TRUE(u.empty());
  EXPECT_EQ(v, (Ints{1, 4, 7, 8}));

  port_.ClearLog();
  OmitVGridLines = false;
  OmitUGridLines = true;
  SketchTheSurface(false);
  Curves(u, v);
  EXPECT_EQ(u, (Ints{1, 4, 7}));
  EXPECT_TRUE(v.empty());
}

TEST_F(Wireframe, TubeSpacingAlongTheCurve) {
  TheSurfaceType = TubeType;
  struct Case {
    std::int32_t tres;
    std::int16_t rf;
    std::int32_t vStep, vCount;
  };
  // round(RF TResolution / 96), and never 0: a short tube with RF 1 would
  // otherwise divide by a spacing of 0.
  const Case cases[] = {{480, 1, 5, 95}, {480, 2, 10, 47}, {96, 3, 3, 31}, {40, 1, 1, 39}, {2, 1, 1, 1}};
  for (const Case& c : cases) {
    TResolution = c.tres;
    ResolutionFactor = c.rf;
    const WireframeGrid g = GetWireframeGrid();
    EXPECT_EQ(g.nv, c.tres);
    EXPECT_EQ(g.vStep, c.vStep) << c.tres << " " << c.rf;
    EXPECT_EQ(g.vCount, c.vCount) << c.tres << " " << c.rf;
  }
  // A short tube is sketched with every node along it.
  ASSERT_TRUE(SetMemoryForTubeArray());
  MySurfaceIsValid = true;
  TResolution = 12;
  ResolutionFactor = 1;
  UResolution = 4;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 12; ++j) (*MyTubeArray)(i, j) = vector{i / 10.0, 0.0, j / 10.0};
  SketchTheSurface(false);
  std::vector<int> u, v;
  Curves(u, v);
  EXPECT_EQ(u, (Ints{1, 2, 3, 4}));
  EXPECT_EQ(v.size(), 12u);
  MySurfaceIsValid = false;
}

TEST_F(Wireframe, HiddenSegmentsBreakTheCurveAndItResumes) {
  UResolution = 1;
  VResolution = 8;
  ResolutionFactor = 1;
  struct Case {
    const char* name;
    vector hidden;
    bool box;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"behind the clip plane", vector{0.1, -9.5, 0.4}, false},
      {"not a number", vector{nan, 0.0, 0.4}, false},
      {"outside the clip box", vector{0.1, 0.0, 5.0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port_.ClearLog();
    (*MySurface)(1, 4) = c.hidden;
    BoxClippingIsWanted = c.box;
    ClipBoxXMin = ClipBoxYMin = ClipBoxZMin = -2;
    ClipBoxXMax = ClipBoxYMax = ClipBoxZMax = 2;
    DrawConstantUCurve(1, 8);
    const std::vector<Stroke> s = Strokes();
    ASSERT_EQ(s.size(), 2u);
    // Nodes 1 .. 3 (the first twice), then 5 .. 8: node 4 is never drawn to.
    EXPECT_EQ(s[0].points, (std::vector<std::pair<int, int>>{{410, 290}, {410, 290}, {410, 280}, {410, 270}}));
    EXPECT_EQ(s[1].points, (std::vector<std::pair<int, int>>{{410, 250}, {410, 240}, {410, 230}, {410, 220}}));
  }
  ClipBoxXMin = ClipBoxYMin = ClipBoxZMin = -1000;
  ClipBoxXMax = ClipBoxYMax = ClipBoxZMax = 1000;
}

TEST_F(Wireframe, HyperboloidIsDrawnWithBothFamiliesOfLines) {
  TheSurface = Hyperboloid1;
  TheSurfaceType = ParametricType;
  AA = BB = CC = 1.0;
  UMin = 0;
  UMax = 6.28;
  VMin = -1;
  VMax = 1;
  WantsLinesOnHyperboloid = true;  // the ruled form, whose lines DD chooses
  DD = 1;
  WantsOtherLinesOnHyperboloid = false;
  SketchTheSurface(false);
  const std::vector<Stroke> once = Strokes();
  EXPECT_EQ(NumberOfTiles, 1);
  ASSERT_FALSE(once.empty());

  port_.ClearLog();
  WantsOtherLinesOnHyperboloid = true;
  SketchTheSurface(false);
  EXPECT_EQ(NumberOfTiles, 2);
  EXPECT_EQ(DD, -1.0);
  const std::vector<Stroke> both = Strokes();
  ASSERT_EQ(both.size(), 2 * once.size());
  // The first tile is the family drawn alone (DD = +1), the second the other.
  for (std::size_t k = 0; k < once.size(); ++k) EXPECT_EQ(both[k].points, once[k].points);
  std::size_t differing = 0;
  for (std::size_t k = 0; k < once.size(); ++k) differing += both[once.size() + k].points != once[k].points;
  EXPECT_GT(differing, once.size() / 2);
  NumberOfTiles = 1;
  WantsLinesOnHyperboloid = WantsOtherLinesOnHyperboloid = false;
}

// The slices poll the user between curves, which needs the toolkit.
class WireframeSlices : public Wireframe {
 protected:
  void SetUp() override {
    if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
    Wireframe::SetUp();
    SetModifierSourceForTesting(&Modifiers);
    gButton = false;
    RereadPolledInput();
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    RereadPolledInput();
    TheCategory = SurfaceCategory;
    Wireframe::TearDown();
  }
  static std::uint32_t Modifiers() { return gButton ? kMBButtonModifier : kMBNoModifiers; }
  static inline bool gButton = false;
};

TEST_F(WireframeSlices, EveryRFthSliceThenTheClosingOneEverySliceInWaves) {
  std::vector<int> u, v;
  DrawSurfaceVSlices(8, 8);
  Curves(u, v);
  EXPECT_EQ(v, (Ints{1, 4, 7, 8}));
  EXPECT_TRUE(u.empty());

  port_.ClearLog();
  DrawSurfaceUSlices(8, 8);
  Curves(u, v);
  EXPECT_EQ(u, (Ints{1, 4, 7, 8}));

  port_.ClearLog();
  TheCategory = WaveCategory;
  DrawSurfaceVSlices(8, 6);
  Curves(u, v);
  EXPECT_EQ(v, (Ints{1, 2, 3, 4, 5, 6}));
}

TEST_F(WireframeSlices, AnAbortStopsAtOnceWithoutTheClosingCurve) {
  gButton = true;
  RereadPolledInput();
  std::vector<int> u, v;
  DrawSurfaceVSlices(8, 8);
  Curves(u, v);
  EXPECT_EQ(v, (Ints{1}));
  port_.ClearLog();
  DrawSurfaceUSlices(8, 8);
  Curves(u, v);
  EXPECT_EQ(u, (Ints{1}));
}

}  // namespace
