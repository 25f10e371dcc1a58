// Dotted reference shapes of the running program: the stored random reals,
// the stored point sets and their limits, the same dots on every drawing
// (pixels read back from off-screen buffers), and the status texts.
#include "shell/DottedShapes.h"

#include <gdk/gdkkeysyms.h>


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/GraphicsWindow.h"
#include "shell/StatusMessages.h"
#include "PictureKeeper.h"
#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"

namespace {

// Pi rounded to 13 decimals, about 7e-15 above the true value. The reference loops of the two
// sphere tests and the quarter circle compute their angles from it.
constexpr double kPi = 3.1415926535898;

// Gives each test the same origin, scale and dot size, and puts the former values back afterwards.
// A test that changes other globals, such as the resolution or the stereo flags, has to restore
// those itself.
class DottedShapesTest : public PictureKeepingTest {
 protected:
  void SetUp() override {
    PictureKeepingTest::SetUp();
    if (IsSkipped()) return;
    savedPort_ = XGPort;
    savedOX_ = OX;
    savedOY_ = OY;
    savedScale_ = Graphic_Scale;
    savedDotSize_ = DotSize;
    // (200, 200) is the middle of the 400 x 400 buffer that Prepare makes, so shapes about the
    // image origin fall inside the picture.
    OX = 200;
    OY = 200;
    Graphic_Scale = 60;
    DotSize = 1;
  }
  void TearDown() override {
    // The tests point XGPort at ports that are local variables of their bodies. Those are already
    // destroyed when TearDown runs, so the pointer must not stay as the test left it.
    XGPort = savedPort_;
    OX = savedOX_;
    OY = savedOY_;
    Graphic_Scale = savedScale_;
    DotSize = savedDotSize_;
  }
  // A white 400 x 400 buffer as the current port, drawing in black.
  static void Prepare(xOffscreenPort& port) {
    // ASSERT_TRUE may stand only in a function that returns void, which is why Prepare hands
    // nothing back.
    ASSERT_TRUE(port.XCreate(Rect{0, 0, 400, 400}, XGraphicsWindow));
    // The port stays current after Prepare returns, so the caller must keep it alive while
    // anything draws.
    XGPort = &port;
    port.XSetForeColor(MyBlack);
    port.XSetBackColor(MyWhite);
    port.XEraseRect(Rect{0, 0, 400, 400});
  }
  static gui::Snapshot Shot(xOffscreenPort& port) {
    // Drawing may still be pending in the port; without the flush the grab could miss the last
    // dots.
    port.XFlushPendingDrawing();
    return gui::Grab(static_cast<GdkDrawable*>(static_cast<void*>(port.foPixmap)));
  }
  // Lists the colours row by row, so that two pictures can be compared with a single EXPECT_EQ.
  static std::vector<gui::Colour> Pixels(const gui::Snapshot& s) {
    std::vector<gui::Colour> p;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) p.push_back(s.At(x, y));
    return p;
  }
  // Matches by prefix, so "LineTo" counts strokes whatever their coordinates, while a longer
  // prefix picks out one particular call.
  static long Count(const std::vector<std::string>& log, const std::string& prefix) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  xGraphPort* savedPort_ = nullptr;
  std::int16_t savedOX_ = 0, savedOY_ = 0;
  std::int32_t savedScale_ = 0, savedDotSize_ = 0;
};

TEST_F(DottedShapesTest, StoredRandomRealsComeFromOneFixedTable) {
  ASSERT_NE(MyArrayOfRandomReals, nullptr) << "filled at start-up";
  // Start-up fills the table before it chooses the generator of the run, so
  // the table comes from the combined generator. An earlier test of this
  // process may have filled it anew, so the table start-up made is looked at
  // in a new process of this binary that runs this test alone.
  const auto refillMatches = [] {
    // The table runs from entry 0 up to and including entry kNumberOfStoredRandomReals, hence the
    // + 1 in the end pointer. The copy is taken before the refill overwrites the table in place.
    std::vector<double> before(MyArrayOfRandomReals, MyArrayOfRandomReals + kNumberOfStoredRandomReals + 1);
    const bool twister = WantsMersenneTwisterRNG;
    WantsMersenneTwisterRNG = false;
    FillStoredRandomReals();
    WantsMersenneTwisterRNG = twister;
    return std::equal(before.begin(), before.end(), MyArrayOfRandomReals);
  };
  // The threadsafe style starts the binary again for the child. The fast style would fork this
  // process, and the child would inherit a table that an earlier test may have refilled.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code carries the comparison out of the child: 0 for a match, 1 otherwise. _Exit ends
  // the child at once, without running exit handlers or static destructors.
  EXPECT_EXIT(std::_Exit(refillMatches() ? 0 : 1), ::testing::ExitedWithCode(0), "")
      << "start-up's table is the combined generator's";
  GTEST_FLAG_SET(death_test_style, "fast");
  refillMatches();  // the combined generator's table, whatever filled it before
  // This call compares two successive fills by the same generator, so it holds only if each fill
  // starts from the same generator state. The result of the call before it is ignored, since the
  // table it found may have come from another generator.
  EXPECT_TRUE(refillMatches()) << "the same table every time";
  std::vector<double> table(MyArrayOfRandomReals, MyArrayOfRandomReals + kNumberOfStoredRandomReals + 1);
  for (double r : table) {
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }

  // The index is advanced before the entry is read: from 0 it goes to 1 and entry 1 is returned.
  // From 50098 it goes to 50099, and the next step wraps to 0 instead of reaching 50100.
  MyArrayOfRandomRealsIndex = 0;
  EXPECT_EQ(StoredRandomReal(), table[1]) << "the first value handed out is entry 1";
  EXPECT_EQ(MyArrayOfRandomRealsIndex, 1);
  MyArrayOfRandomRealsIndex = 50098;
  EXPECT_EQ(StoredRandomReal(), table[50099]);
  EXPECT_EQ(StoredRandomReal(), table[0]) << "entry 50100 is never handed out";
  EXPECT_EQ(MyArrayOfRandomRealsIndex, 0);
}

TEST_F(DottedShapesTest, RandomPointsLieOnTheSphere) {
  MyArrayOfRandomRealsIndex = 0;
  // A centre away from the origin makes the test fail if the points are not shifted by it.
  const vector c{1.0, -2.0, 0.5};
  for (int i = 0; i < 200; ++i) {
    const vector p = RandomPointOnSphere(c, 3.0);
    ASSERT_NEAR(Distance3D(p, c), 3.0, 1e-12);
  }
  for (int i = 0; i < 200; ++i) {
    const double r = RandomReal();
    ASSERT_GE(r, 0.0);
    ASSERT_LE(r, 1.0);
  }
}

TEST_F(DottedShapesTest, TheStoredSphereHoldsAtMost48000UnitPoints) {
  ASSERT_NE(StoredSurface1, nullptr);
  StoreDottedSphereForPolyhedraInSurf1(60000);
  EXPECT_EQ(NumberOfPointsInStoredSurface1, 48000);
  // The array counts from 1; the samples are its first two points, its middle and the last one
  // allowed.
  for (std::int32_t i : {1, 2, 24000, 48000}) EXPECT_NEAR(Norm((*StoredSurface1)[i]), 1.0, 1e-12) << i;
  // A second store replaces the first: the count becomes 300, not 48300.
  StoreDottedSphereForPolyhedraInSurf1(300);
  EXPECT_EQ(NumberOfPointsInStoredSurface1, 300);
}

TEST_F(DottedShapesTest, RingsOfTheDottedSphereAreAppendedWithinTheArray) {
  ASSERT_NE(StoredSurface2, nullptr);
  // The marker lies about 11.6 from the centre of the sphere drawn below, whose radius is 2, so an
  // overwritten entry cannot be mistaken for it.
  const vector marker{7, 7, 7};
  for (int i = 1; i <= 5; ++i) (*StoredSurface2)[i] = marker;
  // The count goes in as the number of points already stored and comes back as the new total; the
  // new points begin at count + 1, here entry 6.
  std::int32_t count = 5;
  MakeDottedSphereInS2(vector{0, 0, 1}, 2.0, 10, count);
  EXPECT_GT(count, 5 + 40);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ((*StoredSurface2)[i], marker) << "the points already there stay";
  for (std::int32_t i = 6; i <= count; ++i) ASSERT_NEAR(Distance3D((*StoredSurface2)[i], vector{0, 0, 1}), 2.0, 1e-12);
  // The poles (rings of one dot) are left out.
  for (std::int32_t i = 6; i <= count; ++i) {
    // With centre height 1 and radius 2 the poles would be at Z = 3 and Z = -1.
    ASSERT_GT(std::fabs((*StoredSurface2)[i].Z - 3.0), 1e-9);
    ASSERT_GT(std::fabs((*StoredSurface2)[i].Z + 1.0), 1e-9);
  }

  // Only 100 places are free, far fewer than a sphere of 200 steps needs. The bound of 47936
  // leaves room for 36 further points at most, so the rings must stop before the array is full.
  std::int32_t nearlyFull = 47900;
  MakeDottedSphereInS2(vector{}, 1.0, 200, nearlyFull);
  EXPECT_LE(nearlyFull, 48000 - 64);
}

TEST_F(DottedShapesTest, PolarCapsAreAntipodalAndFitTheArray) {
  CreateAndStoreDottedPolarCaps(1000, 2.0, 0.5);
  EXPECT_EQ(NumberOfPointsInStoredSurface2, 2000);
  // Creating the caps also empties the third set, to which MovePolarCaps then appends.
  EXPECT_EQ(NumberOfPointsInStoredSurface3, 0);
  for (std::int32_t i = 1; i <= 1000; ++i) {
    const vector& p = (*StoredSurface2)[i];
    ASSERT_NEAR(Norm(p), 2.0, 1e-12);
    ASSERT_LE(std::acos(p.Z / 2.0), 0.5 + 1e-12) << "inside the cap about the north pole";
    // The antipode of point i stands one cap further on, at 1000 + i. Changing signs is exact in
    // floating point, so the two are compared without a tolerance.
    ASSERT_EQ((*StoredSurface2)[1000 + i], MinusVector(p));
  }
  // More than half the array would write the antipodes past its end.
  CreateAndStoreDottedPolarCaps(30000, 1.0, 0.3);
  // Two caps of 30000 would need 60000 places; the total is held to 48000, which is 24000 for each
  // cap.
  EXPECT_EQ(NumberOfPointsInStoredSurface2, 48000);
}

TEST_F(DottedShapesTest, MovingTheCapsAppendsOneCopyPerStepUpToTheArraysEnd) {
  // The fixture does not save the resolution or the range of U, so this test keeps them and puts
  // them back at its end.
  const std::int32_t savedU = Nominal_UResolution;
  const double savedMin = UMin, savedMax = UMax;
  Nominal_UResolution = 4;
  UMin = 0.0;
  UMax = 1.0;
  CreateAndStoreDottedPolarCaps(100, 1.0, 0.4);
  MovePolarCaps();
  // Each of the 4 steps copies both caps, 2 x 100 points, which gives 800.
  EXPECT_EQ(NumberOfPointsInStoredSurface3, 4 * 200);
  // The first step's scale is (0.8 c + 1)^2 with c = 0.25.
  EXPECT_NEAR(Norm((*StoredSurface3)[1]), 1.2 * 1.2, 1e-12);
  // Both caps now hold 40000 points together. The first step's copy fits, and the second finds
  // room for 8000 more before the count reaches 48000.
  CreateAndStoreDottedPolarCaps(20000, 1.0, 0.4);
  MovePolarCaps();
  EXPECT_EQ(NumberOfPointsInStoredSurface3, 48000);
  Nominal_UResolution = savedU;
  UMin = savedMin;
  UMax = savedMax;
}

TEST_F(DottedShapesTest, ADottedSphereDrawnTwiceGivesIdenticalPixels) {
  xOffscreenPort first, second, reference;
  Prepare(first);
  DrawDottedSphere(vector{}, 1.5, 60);
  const gui::Snapshot a = Shot(first);
  Prepare(second);
  DrawDottedSphere(vector{}, 1.5, 60);
  const gui::Snapshot b = Shot(second);
  // Two blank pictures would also be equal, so the sphere must first be shown to have left ink.
  EXPECT_GT(a.CountDifferent(gui::kWhite, {0, 0, 400, 400}), 1000);
  EXPECT_EQ(Pixels(a), Pixels(b));
  // Pixel by pixel what single Set3DPixel calls give.
  Prepare(reference);
  // Rings run from pole to pole. A ring has 60 sin(theta) + 1 dots, rounded: 1 at a pole, 31 at j
  // = 10 (30 degrees) and 61 at the equator. The loop over k stops before m, where the first dot
  // would come again.
  for (int j = 0; j <= 60; ++j) {
    const double theta = j * kPi / 60;
    const int m = MyRound(60 * std::sin(theta) + 1);
    for (int k = 0; k < m; ++k) {
      const double phi = 2 * kPi * k / m;
      Set3DPixel(vector{1.5 * std::sin(theta) * std::cos(phi), 1.5 * std::sin(theta) * std::sin(phi),
                        1.5 * std::cos(theta)});
    }
  }
  EXPECT_EQ(Pixels(a), Pixels(Shot(reference)));
  // The pen is as it was.
  PenState pen;
  first.XGetPenState(pen);
  EXPECT_EQ(pen.PnMode, patCopy);
}

// A sphere drawn, then whatever its pixels depend on changed, then the same
// sphere drawn again: the pixels are those of single Set3DPixel calls in
// the changed view, not those kept from the first drawing.
TEST_F(DottedShapesTest, AKeptSphereIsProjectedAfreshWhenItsViewOrItselfChanges) {
  struct View {
    vector eye, direction, center, xDirection, yDirection, translation;
    double focal, focalMultiplier;
    std::int16_t projection, ox;
    std::int32_t scale;
    bool translationIsZero, anaglyph;
  };
  // The values are listed in the order in which View declares its fields. A new field needs a
  // place here and in restore as well, or its change leaks into the next round.
  auto save = [] {
    return View{ViewPoint, ViewDirection, ImagePlaneCenter, ImagePlaneXDirection, ImagePlaneYDirection,
                PreRenderingTranslation, FocalLength, FocalLengthMultiplier, TheProjection, OX, Graphic_Scale,
                PreRenderingTranslationIsZero, WantsAnaglyphStereo};
  };
  auto restore = [](const View& v) {
    ViewPoint = v.eye, ViewDirection = v.direction, ImagePlaneCenter = v.center;
    ImagePlaneXDirection = v.xDirection, ImagePlaneYDirection = v.yDirection;
    PreRenderingTranslation = v.translation, PreRenderingTranslationIsZero = v.translationIsZero;
    FocalLength = v.focal, FocalLengthMultiplier = v.focalMultiplier, TheProjection = v.projection;
    OX = v.ox, Graphic_Scale = v.scale, WantsAnaglyphStereo = v.anaglyph;
  };
  const View saved = save();
  // The radius belongs to the sphere and not to the view, so it is handed to each change by
  // reference and can be altered in the same way.
  double radius = 1.5;
  struct Change {
    const char* what;
    std::function<void(double&)> apply;
  } changes[] = {
      {"image origin", [](double&) { OX = static_cast<std::int16_t>(OX + 7); }},
      {"scale", [](double&) { Graphic_Scale += 5; }},
      {"eye", [](double&) { LookTowardsOriginFrom(12, -9, 7); }},
      {"focal length", [](double&) { FocalLengthMultiplier *= 1.25; }},
      {"pre-rendering translation", [](double&) { SetPreRenderingTranslation(0.3, 0, 0); }},
      {"projection", [](double&) { TheProjection = TheProjection == Orthographic ? Perspective : Orthographic; }},
      {"radius", [](double& r) { r = 1.25; }},
      {"anaglyph eyes", [](double&) { WantsAnaglyphStereo = true; }},
  };
  for (Change& change : changes) {
    // Each round starts again from the same eye, projection and radius, so that one change alone
    // separates the two drawings.
    LookTowardsOriginFrom(10, -10, 10);
    TheProjection = Perspective;
    radius = 1.5;
    xOffscreenPort before, after, reference;
    Prepare(before);
    DrawDottedSphere(vector{}, radius, 60);
    change.apply(radius);
    Prepare(after);
    DrawDottedSphere(vector{}, radius, 60);
    Prepare(reference);
    // The reference goes through the stereo wrapper too, because in the anaglyph round the picture
    // is made up of both eyes' dots.
    UsingStereoWhenAppropriate([&] {
      for (int j = 0; j <= 60; ++j) {
        const double theta = j * kPi / 60;
        const int m = MyRound(60 * std::sin(theta) + 1);
        for (int k = 0; k < m; ++k) {
          const double phi = 2 * kPi * k / m;
          Set3DPixel(vector{radius * std::sin(theta) * std::cos(phi), radius * std::sin(theta) * std::sin(phi),
                            radius * std::cos(theta)});
        }
      }
    });
    const gui::Snapshot changed = Shot(after);
    // If the change left the picture alone, dots kept from the first drawing would pass the next
    // check unnoticed.
    EXPECT_NE(Pixels(Shot(before)), Pixels(changed)) << change.what << " changes the picture";
    EXPECT_EQ(Pixels(changed), Pixels(Shot(reference))) << change.what;
    restore(saved);
  }
}

TEST_F(DottedShapesTest, ADottedCylinderDrawnTwiceGivesIdenticalPixels) {
  xOffscreenPort first, second;
  Prepare(first);
  DrawDottedCylinder(vector{0.2, 0.1, 0}, 1.0, 2.0, 40);
  const gui::Snapshot a = Shot(first);
  // The cylinder's dots come from the stored reals. Moving the index shows that the drawing sets
  // its own starting place instead of going on from wherever the table was left.
  MyArrayOfRandomRealsIndex = 777;  // whatever was drawn in between
  Prepare(second);
  DrawDottedCylinder(vector{0.2, 0.1, 0}, 1.0, 2.0, 40);
  EXPECT_GT(a.CountDifferent(gui::kWhite, {0, 0, 400, 400}), 500);
  EXPECT_EQ(Pixels(a), Pixels(Shot(second)));
}

TEST_F(DottedShapesTest, TheRandomSphereDrawsBetween500And30000DotsAlwaysTheSame) {
  struct Case {
    std::int32_t asked, drawn;
  } cases[] = {{100, 500}, {2000, 2000}, {50000, 30000}};
  for (const Case& c : cases) {
    // A recording port logs the calls as text, so dots that would cover one another on the screen
    // are still counted singly.
    xRecordingPort rec;
    XGPort = &rec;
    DrawRandomSphere(vector{}, 1.0, c.asked);
    const std::vector<std::string> log = rec.Log;
    EXPECT_EQ(Count(log, "LineTo"), c.drawn) << c.asked;
    EXPECT_EQ(log.back(), "PenSize 1 1") << "the pen is set back to 1";
    // The log was copied above, so it can be cleared here and the second drawing compared with it
    // call by call, coordinates included.
    rec.ClearLog();
    MyArrayOfRandomRealsIndex = 12345;
    DrawRandomSphere(vector{}, 1.0, c.asked);
    EXPECT_EQ(rec.Log, log) << "the same dots every time";
  }
}

TEST_F(DottedShapesTest, EachEyeOfAStereoPairDrawsTheSameRandomDots) {
  xRecordingPort rec;
  XGPort = &rec;
  const bool savedCrossEyed = WantsCrossEyedStereo;
  WantsCrossEyedStereo = true;
  DrawRandomSphere(vector{}, 1.0, 600);
  EXPECT_EQ(Count(rec.Log, "LineTo"), 1200) << "two eyes";
  // Each point takes two stored reals; both eyes start from the same index.
  EXPECT_EQ(MyArrayOfRandomRealsIndex, 1 + 2 * 600);
  rec.ClearLog();
  DrawDottedCylinder(vector{}, 0.5, 1.0, 9);
  EXPECT_EQ(MyArrayOfRandomRealsIndex, 1 + 2 * 100);
  WantsCrossEyedStereo = savedCrossEyed;
}

TEST_F(DottedShapesTest, StoredSetsAreDrawnNoFurtherThanTheirArrays) {
  ASSERT_NE(StoredSurface1, nullptr);
  StoreDottedSphereForPolyhedraInSurf1(48000);
  xRecordingPort rec;
  XGPort = &rec;
  DrawStoredSurface1(60000);
  EXPECT_EQ(Count(rec.Log, "LineTo"), 48000);
  EXPECT_EQ(Count(rec.Log, "PenSize 1 1"), 1) << "pen (DotSize + 1) div 2";
  rec.ClearLog();
  DrawAffineNamedSurface(1, 2, 3, 50000, StoredSurface1);
  EXPECT_EQ(Count(rec.Log, "LineTo"), 48000);
  rec.ClearLog();
  DrawShiftAndScaleDottedSphere(100, vector{1, 1, 1}, 0.5);
  EXPECT_EQ(Count(rec.Log, "LineTo"), 100);
}

TEST_F(DottedShapesTest, MarkersAndFrames) {
  xRecordingPort rec;
  XGPort = &rec;
  DotSize = 2;
  MarkPoint3D(vector{});
  const Point2D c = ImagePlaneCoordOf(vector{});
  // The pen is 6 x 6 and hangs to the right of and below its position, so moving back by 3 centres
  // the square on the projected point.
  const int h = R(c.X) - 3, v = D(c.Y) - 3;
  const std::vector<std::string> expected = {"PenSize 6 6", "MoveTo " + std::to_string(h) + " " + std::to_string(v),
                                             "LineTo " + std::to_string(h) + " " + std::to_string(v), "PenSize 2 2"};
  // The whole log is compared, so an additional call fails too. The line ends where it began and
  // leaves one square, after which the pen returns to DotSize.
  EXPECT_EQ(rec.Log, expected);

  rec.ClearLog();
  DrawFrameAt(1.0, vector{}, vector{1, 0, 0}, vector{0, 1, 0});
  EXPECT_EQ(Count(rec.Log, "LineTo"), 9) << "three arrows of three strokes";

  rec.ClearLog();
  DrawDottedUnitCircle(0.0, kPi / 2, 1.0);
  EXPECT_EQ(Count(rec.Log, "MoveTo"), 1);
  EXPECT_EQ(Count(rec.Log, "LineTo"), 32) << "a quarter turn in steps of pi/64";
}

TEST_F(DottedShapesTest, CirclesOfCurvatureHave129PointsAndStayFiniteWhenStraight) {
  // The radius is the reciprocal of the curvature: 0.01 means a radius of 100, and 0 has no finite
  // radius at all, so it needs a path of its own. The negative value bends to the other side.
  for (double curvature : {2.0, 0.01, 0.0, -0.03}) {
    xRecordingPort rec;
    XGPort = &rec;
    DrawCircleNV(vector{}, vector{1, 0, 0}, vector{0, 1, 0}, curvature);
    // Moves and lines are counted together, so the check holds wherever the pen is lifted along
    // the curve.
    EXPECT_EQ(Count(rec.Log, "MoveTo") + Count(rec.Log, "LineTo"), 129) << curvature;
  }
}

TEST_F(DottedShapesTest, BottomMessagesStandWhereTheyBelong) {
  xRecordingPort rec;
  XGPort = &rec;
  MiddleBottomMessage(12, "12345678901234567890");
  const int middle = ScreenWidth / 2;
  // The 20 characters are taken as 120 pixels wide, 6 for each, and half of that lies on either
  // side of the middle.
  const std::string move = "MoveTo " + std::to_string((ScreenWidth - 120) / 2) + " " + std::to_string(ScreenHeight - 2);
  EXPECT_EQ(Count(rec.Log, move), 1) << "60 pixels left of the middle " << middle;
  EXPECT_EQ(Count(rec.Log, "DrawString 12345678901234567890"), 1);
  rec.ClearLog();
  RightBottomMessage(100, "done");
  // The text starts at the given width plus a margin of 5 from the right edge: 100 + 5 = 105.
  EXPECT_EQ(Count(rec.Log, "MoveTo " + std::to_string(ScreenWidth - 105) + " " + std::to_string(ScreenHeight - 2)), 1);
  EXPECT_EQ(Count(rec.Log, "TextSize 14"), 1);
}

TEST_F(DottedShapesTest, TheSpeedUpHintWaitsForNoDeletePress) {
  const std::int16_t savedBackground = TheBackground;
  TheBackground = 0;
  XGraphicsWindow->XSetBackColor(MyWhite);
  // Rect takes top, left, bottom, right, so this clears a strip 60 pixels high across the window.
  // It covers rows 32 to 50, where the hint's ink is looked for.
  XGraphicsWindow->XEraseRect(Rect{0, 0, 60, static_cast<std::int16_t>(ScreenWidth)});
  gui::PumpEvents();
  const gui::PixelBox box{2 * ScreenWidth / 3, 32, ScreenWidth, 50};
  auto ink = [&] { return gui::Grab(gui::GraphicsWindowDrawable()).CountDifferent(gui::kWhite, box); };
  ASSERT_EQ(ink(), 0);

  gui::TestWindow keys(100, 100, "keys");
  ASSERT_TRUE(SendKeyPressForTesting(keys.Drawable(), GDK_Delete, 0));
  gdk_display_sync(gdk_display_get_default());
  // Without a Delete press really waiting in the queue, the empty box below would prove nothing.
  ASSERT_TRUE(DeleteIsPressed());
  PrintSpeedUpMessage();
  gui::PumpEvents();
  EXPECT_EQ(ink(), 0) << "nothing while Delete is pending";
  // Looking for Delete does not take the press out of the queue, so the queue is emptied here;
  // otherwise the hint would be held back again.
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }

  PrintSpeedUpMessage();
  gui::PumpEvents();
  EXPECT_GT(ink(), 20);
  EraseSpeedUpMessage();
  gui::PumpEvents();
  // ink() counts pixels that are not white, so this works because the background was made white at
  // the start of the test.
  EXPECT_EQ(ink(), 0) << "drawn over in the background colour";
  TheBackground = savedBackground;
}

}  // namespace
