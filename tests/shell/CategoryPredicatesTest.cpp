// Category predicates by table, the morph starts, the colour ramps, the patch
// count per film frame and the documentation opener.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "math/MyGlobals.h"
#include "shell/CategoryPredicates.h"
#include "toolbox/Files.h"

namespace {

// Restores the object globals the tests change.
class CategoryPredicates : public ::testing::Test {
 protected:
  // Reset runs on both sides of each test because these globals outlive the fixture. It zeroes
  // them and does not bring back earlier values, and it leaves the ranges, resolutions and render
  // settings alone, so a test that changes those must deal with them itself.
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    TheCategory = 0;
    TheODE = TheCentralForce = TheLatticeType = TheSurface = TheConformalMap = TheWaveEquation = 0;
    ThePlaneCurve = TheSpaceCurve = ThePolyhedronName = 0;
  }
};

TEST_F(CategoryPredicates, OdeTypes) {
  struct Case {
    std::int16_t category;
    // In the table a strict type is also an ODE type, while 41 and 2407 are ODE types without
    // being strict. A row with strict true and ode false would break that relation.
    bool strict, ode;
  };
  const Case cases[] = {{53, true, true},    {50, true, true},    {40, true, true},   {51, true, true},
                        {38, true, true},    {52, true, true},    {41, false, true},  {2407, false, true},
                        {58, false, false},  {2401, false, false}, {2403, false, false}, {0, false, false}};
  for (const Case& c : cases) {
    TheCategory = c.category;
    EXPECT_EQ(TheCategoryIsStrictODEType(), c.strict) << c.category;
    EXPECT_EQ(TheCategoryIsODEType(), c.ode) << c.category;
  }
}

TEST_F(CategoryPredicates, UserObjectOfEachCategory) {
  struct Case {
    std::int16_t category;
    // Points at the global that holds the current object for this category, so one loop can drive
    // different globals.
    std::int16_t* object;
    std::int16_t userId;
  };
  const Case cases[] = {{38, &TheODE, 3106},         {40, &TheODE, 3206},          {41, &TheCentralForce, 3307},
                        {50, &TheODE, 3607},         {51, &TheODE, 3705},          {52, &TheODE, 3905},
                        {53, &TheODE, 4004},         {58, &TheLatticeType, 4207},  {2403, &TheSurface, 1548},
                        {2404, &TheConformalMap, 2927}, {2407, &TheWaveEquation, 90}};
  for (const Case& c : cases) {
    // Clears what the previous row wrote. Several rows share TheODE, and the check with another
    // category further down needs that category's own object to be 0.
    Reset();
    TheCategory = c.category;
    *c.object = c.userId;
    EXPECT_TRUE(IsAUserObject()) << c.category;
    *c.object = static_cast<std::int16_t>(c.userId - 1);
    // One below the user id must fail, so a predicate that accepted a range ending at the id would
    // be caught.
    EXPECT_FALSE(IsAUserObject()) << c.category;
    // Another category with the same object globals is not asked about them.
    TheCategory = c.category == 2403 ? 2404 : 2403;
    *c.object = c.userId;
    EXPECT_FALSE(IsAUserObject()) << c.category << " seen from " << TheCategory;
  }
  // Plane curves, space curves and polyhedra have no user object here,
  // whatever the object globals say.
  for (std::int16_t category : {2401, 2402, 2405}) {
    Reset();
    TheCategory = category;
    // All three globals get the same id at once, so a match through any of them would show,
    // whichever category is being asked.
    for (std::int16_t id = 2500; id < 2700; ++id) {
      ThePlaneCurve = TheSpaceCurve = ThePolyhedronName = id;
      ASSERT_FALSE(IsAUserObject()) << category << " object " << id;
    }
  }
}

TEST_F(CategoryPredicates, ObjectLists) {
  for (std::int16_t id = 2600; id < 2650; ++id) {
    TheSpaceCurve = id;
    const bool spherical = (id >= 2618 && id <= 2621) || id == 2635;
    EXPECT_EQ(TheSpaceCurveIsSpherical(), spherical) << id;
  }
  for (std::int16_t id = 920; id < 935; ++id) {
    TheSurface = id;
    EXPECT_EQ(TheMinimalSurfaceHas3Periods(), id >= 927 && id <= 930) << id;
  }
  // Two checks together prove the set is exact: each accepted id must be in this list, and the
  // count must equal its 14 distinct entries. An extra id fails the first check, a lost one the
  // second.
  const std::int16_t good[] = {2501, 2502, 2512, 2516, 2518, 2519, 2520, 2523, 2524, 2525, 2526, 2527, 2548, 2551};
  int count = 0;
  for (std::int16_t id = 2500; id < 2560; ++id) {
    ThePlaneCurve = id;
    if (PlaneCurveHasAGoodGraph()) {
      ++count;
      EXPECT_NE(std::find(std::begin(good), std::end(good), id), std::end(good)) << id;
    }
  }
  EXPECT_EQ(count, 14);
}

TEST_F(CategoryPredicates, ColourRampsClampAndRound) {
  struct Case {
    double t;
    RGBColor red, green;
  };
  // The ramps scale t to 65535: at 0.25, 16383.75 rounds to 16384 and the falling green part
  // 49151.25 to 49151. Values of t outside 0 to 1 give the same colours as the nearer end.
  const Case cases[] = {
      {-0.3, {65535, 0, 0}, {0, 65535, 0}},
      {0.0, {65535, 0, 0}, {0, 65535, 0}},
      {0.5, {65535, 32768, 0}, {0, 32768, 32768}},  // 32767.5 rounds to even
      {0.25, {65535, 16384, 0}, {0, 49151, 16384}},
      {1.0, {65535, 65535, 0}, {0, 0, 65535}},
      {2.0, {65535, 65535, 0}, {0, 0, 65535}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MyRedFunction(c.t), c.red) << c.t;
    EXPECT_EQ(MyGreenFunction(c.t), c.green) << c.t;
  }
}

TEST_F(CategoryPredicates, RangeAndClipMorphStarts) {
  UMin = -1; UMax = 2; VMin = -3; VMax = 4;
  ClipDistance = 2.5;
  // An ordinary surface starts and ends its morph at the current values, so the ranges and clip
  // distance stay still until someone edits them.
  TheSurface = 100;
  InitializeRangeMorphing();
  InitializeClipPlaneMorphing();
  EXPECT_EQ(UMin0, -1); EXPECT_EQ(UMin1, -1); EXPECT_EQ(UMax0, 2); EXPECT_EQ(UMax1, 2);
  EXPECT_EQ(VMin0, -3); EXPECT_EQ(VMin1, -3); EXPECT_EQ(VMax0, 4); EXPECT_EQ(VMax1, 4);
  EXPECT_EQ(ClipDist0, 2.5); EXPECT_EQ(ClipDist1, 2.5);

  // This surface gets its own U range at both ends, while V still follows the current range.
  TheSurface = 911;
  InitializeRangeMorphing();
  EXPECT_EQ(UMin0, -1.5); EXPECT_EQ(UMax0, 0.8); EXPECT_EQ(UMin1, -5.0); EXPECT_EQ(UMax1, -0.5);
  EXPECT_EQ(VMin0, -3); EXPECT_EQ(VMax1, 4);

  // Only the starting UMax is special here. UMin0 being -1 again shows that the call rewrites the
  // -1.5 left by the previous surface.
  TheSurface = 912;
  InitializeRangeMorphing();
  EXPECT_EQ(UMax0, 0.0); EXPECT_EQ(UMax1, 2); EXPECT_EQ(UMin0, -1);
}

TEST_F(CategoryPredicates, PatchesPerFrame) {
  UResolution = 31; VResolution = 21; NumberOfTiles = 4;
  TheSurfaceType = ParametricType;
  SurfaceRenderStripLength = 7;
  GetNumberOfPatchesPerFrame();
  // Patches lie between grid points, so 31 by 21 points give 30 by 20 patches per tile, and 4
  // tiles make 2400.
  EXPECT_EQ(NumberOfPatchesInSurface, 30 * 4 * 20);
  // Integer division drops the remainder: 2400 / 7 is 342.
  EXPECT_EQ(NumberOfPatchesPerFrame, 2400 / 7);
  // Tubes are one frame.
  TheSurfaceType = TubeType;
  GetNumberOfPatchesPerFrame();
  // The call itself overwrites the strip length of 7, so the division that follows yields the
  // whole surface.
  EXPECT_EQ(SurfaceRenderStripLength, 1);
  EXPECT_EQ(NumberOfPatchesPerFrame, 2400);
  // A strip length of 0 must not divide by zero.
  TheSurfaceType = ParametricType;
  SurfaceRenderStripLength = 0;
  GetNumberOfPatchesPerFrame();
  EXPECT_EQ(NumberOfPatchesPerFrame, 2400);
  TheSurfaceType = ParametricType;
  SurfaceRenderStripLength = 0;
}

std::string gOpened;
std::int32_t gOpenerResult = 0;
// The opener is installed as a plain function pointer and cannot capture state, so the URI it
// receives and the result it returns go through the two globals above.
std::int32_t RecordingOpener(const std::string& uri) {
  gOpened = uri;
  return gOpenerResult;
}

TEST_F(CategoryPredicates, PdfFromTheDocumentationFolderBesideTheProgram) {
  const std::string savedPath = MyAppPath;
  // The program's own file name is dropped from this path and the documentation folder is joined
  // to what remains. The leading slash of the absolute path gives the URI its third slash.
  MyAppPath = "/opt/orlanvis/bin/orlanvis";
  SetDesktopOpenerProc(&RecordingOpener);
  gOpenerResult = 0;
  EXPECT_TRUE(DisplayATOInPDFVersion("Ellipse.pdf"));
  EXPECT_EQ(gOpened, "file:///opt/orlanvis/bin/Daduraderur/Ellipse.pdf");
  // A nonzero opener result must come back to the caller as false.
  gOpenerResult = -43;
  EXPECT_FALSE(DisplayATOInPDFVersion("Missing.pdf"));
  // The opener and the path are global and not covered by Reset, so they are put back here. The
  // checks above are EXPECTs, which let the test reach these lines even after a failure.
  SetDesktopOpenerProc(nullptr);
  MyAppPath = savedPath;
}

}  // namespace
