// Film-strip animations: the parameters of each frame between the morph ends,
// the saves and restores around a recording, and recordings made through the
// real Animate menu under the virtual X server with their frames read back.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/SettingsDialogs.h"
#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/CostaInCode.h"
#include "planecurves/DandelinSpheres.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/AnimateMenu.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveServices.h"
#include "surfaces/ImplicitCurves.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/SettingsThroughMenu.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;

// ---- Parameters of a frame ----

class AnimationParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    TheCategory = TheOriginalCategory = PlaneCurveCategory;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    TheSpaceCurve = 0;
    WantsAssociatedFamilyMorph = WantsCyclicMorphing = ClipPlaneMorphing = false;
    AnimationInProgress = false;
    StripLength = 30;
  }
  void TearDown() override {
    WantsAssociatedFamilyMorph = WantsCyclicMorphing = ClipPlaneMorphing = false;
    TheCategory = TheOriginalCategory = PlaneCurveCategory;
  }
};

TEST_F(AnimationParameters, FramesOneAndLastHitTheEndsExactly) {
  AA0 = 0.1;
  AA1 = 0.7;
  BB0 = -3.3;
  BB1 = 1e-3;
  MM0 = 2;
  MM1 = 2;
  UMin0 = -1, UMin1 = -2, UMax0 = 1, UMax1 = 3;
  struct Case {
    int i;
    double aa, bb, umax;
  };
  const Case cases[] = {
      {1, 0.1, -3.3, 1.0},
      {15, (0.7 - 0.1) * 14 / 29 + 0.1, (1e-3 - -3.3) * 14 / 29 + -3.3, (3.0 - 1.0) * 14 / 29 + 1.0},
      {30, 0.7, (1e-3 - -3.3) * 29 / 29 + -3.3, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    UpdateTheParameters(static_cast<std::int16_t>(c.i));
    EXPECT_EQ(AA, c.aa);
    EXPECT_EQ(BB, c.bb);
    EXPECT_EQ(MM, 2.0);
    EXPECT_EQ(UMax, c.umax);
  }
  UpdateTheParameters(30);
  EXPECT_NEAR(BB, 1e-3, 1e-12);  // the difference and the start do not cancel exactly
  UpdateTheParameters(15);
  EXPECT_NE(AA, 0.4);  // no frame of an even strip shows the midpoint
}

TEST_F(AnimationParameters, ComplexParametersMoveCartesianPolarOrNotAtAll) {
  TheCategory = TheOriginalCategory = ConformalMapCategory;
  StripLength = 3;
  AAA0 = complex{1, 0};
  AAA1 = complex{-1, 0};
  BBB0 = complex{std::cos(3.0), std::sin(3.0)};
  BBB1 = complex{std::cos(-3.0), std::sin(-3.0)};

  InterpolationType = 1;
  UpdateTheParameters(2);
  EXPECT_NEAR(AAA.Re, 0.0, 1e-15);
  EXPECT_NEAR(AAA.Im, 0.0, 1e-15);

  InterpolationType = 2;
  UpdateTheParameters(2);
  EXPECT_NEAR(AAA.Re, 0.0, 1e-12);
  EXPECT_NEAR(AAA.Im, -1.0, 1e-12);  // from angle 0 to -pi: through -i
  EXPECT_NEAR(BBB.Re, 1.0, 1e-12);   // from angle 3 to -3 the long way, through 1
  EXPECT_NEAR(BBB.Im, 0.0, 1e-12);

  InterpolationType = 0;
  AAA = complex{5, 6};
  UpdateTheParameters(3);
  EXPECT_EQ(AAA.Re, 5.0);
  EXPECT_EQ(AAA.Im, 6.0);
  InterpolationType = 1;
}

TEST_F(AnimationParameters, TrefoilTakesWholeTwistsAndItsParameterRange) {
  TheCategory = TheOriginalCategory = SpaceCurveCategory;
  TheSpaceCurve = 2606;
  StripLength = 3;
  AA0 = 1;
  AA1 = 3;
  const double tmax[] = {6 * kPi, 10 * kPi, 14 * kPi};
  for (int i = 1; i <= 3; ++i) {
    UpdateTheParameters(static_cast<std::int16_t>(i));
    EXPECT_EQ(AA, i);
    EXPECT_DOUBLE_EQ(TMax, tmax[i - 1]);
    EXPECT_EQ(TMin, 0.0);
  }
}

TEST_F(AnimationParameters, AssociateFamilyAngleRunsToOneOrTwo) {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  TheSurfaceType = static_cast<SurfaceType>(5);
  WantsAssociatedFamilyMorph = true;
  AA0 = 0, AA1 = 1, AA = 0.5;
  struct Case {
    bool cyclic;
    int i;
    double angle;
  };
  const Case cases[] = {{false, 1, 0.001}, {false, 30, 1.0}, {false, 11, 10.0 / 29},
                        {true, 1, 0.0001}, {true, 30, 2.0},  {true, 11, 20.0 / 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    WantsCyclicMorphing = c.cyclic;
    UpdateTheParameters(static_cast<std::int16_t>(c.i));
    EXPECT_DOUBLE_EQ(AssociateFamilyParameter, c.angle);
  }
  EXPECT_EQ(AA, 0.5);  // the grid's parameters stay
}

TEST_F(AnimationParameters, ClipPlaneMorphMovesOnlyTheClipDistance) {
  ClipPlaneMorphing = true;
  ClipDist0 = -2;
  ClipDist1 = 2;
  AA0 = 0, AA1 = 9, AA = 4;
  UpdateTheParameters(30);
  EXPECT_EQ(ClipDistance, 2.0);
  EXPECT_EQ(AA, 4.0);
}

TEST_F(AnimationParameters, CurrentParametersMorphOnlyUMax) {
  AA = 1.5, BB = -2, MM = 7, UMax = 4, UMin = -4;
  ClipDistance = 0.3;
  InitializeToCurrentParameters();
  for (int i : {1, 30}) {
    UpdateTheParameters(static_cast<std::int16_t>(i));
    EXPECT_EQ(AA, 1.5);
    EXPECT_EQ(BB, -2.0);
    EXPECT_EQ(MM, 7.0);
    EXPECT_EQ(ClipDist0, 0.3);
    EXPECT_EQ(ClipDist1, 0.3);
  }
  UpdateTheParameters(1);
  EXPECT_EQ(UMax, 0.0);
  UpdateTheParameters(30);
  EXPECT_EQ(UMax, 0.2);
}

TEST_F(AnimationParameters, OneFrameStripShowsTheStartSet) {
  StripLength = 1;
  AA0 = 2, AA1 = 5;
  ClipPlaneMorphing = false;
  UpdateTheParameters(1);
  EXPECT_EQ(AA, 2.0);
  TheCategory = SurfaceCategory;
  TheSurfaceType = static_cast<SurfaceType>(5);
  WantsAssociatedFamilyMorph = true;
  UpdateTheParameters(1);
  EXPECT_TRUE(std::isfinite(AssociateFamilyParameter));
}

TEST_F(AnimationParameters, RangeMorphOfAParametricSurfaceKeepsTheGridSpacingWithinTheGrid) {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  TheSurface = Torus;
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  StripLength = 3;
  // Spacing 0.1 in u; an empty v range gives no spacing in v.
  UMin = 0, UMax = 1, VMin = 0, VMax = 0;
  UResolution = 10, VResolution = 7;
  UMin0 = 0, UMax0 = 0.84, UMin1 = 0, UMax1 = 100;
  VMin0 = VMin1 = 0, VMax0 = 0, VMax1 = 5;
  InitializeTheParameters();
  EXPECT_DOUBLE_EQ(UMax0, 0.8);  // a whole number of steps
  UpdateTheParameters(1);
  EXPECT_EQ(UResolution, 8);
  EXPECT_EQ(VResolution, 7);  // left alone
  UpdateTheParameters(3);
  EXPECT_EQ(UResolution, 241);  // 1000 steps would pass the grid
  EXPECT_EQ(VResolution, 7);
}

TEST_F(AnimationParameters, SaveAndRestoreGiveBackParametersRangesAndScaleRatio) {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  AA = 1, BB = 2, MM = 3;
  UMin = -1, UMax = 1, UMin0 = -1, UMax1 = 2;
  ClipDistance = 0.5;
  const std::int32_t w = ScreenWidth, h = ScreenHeight;
  ScreenWidth = 800, ScreenHeight = 494;
  SetScaling(0.8);
  const std::int32_t before = Graphic_Scale;
  SaveParameters();
  AA = 9, BB = 9, MM = 9, UMin = 9, UMax = 9, UMin0 = 9, UMax1 = 9, ClipDistance = 9;
  Graphic_Scale = 1;
  ScreenWidth = 400, ScreenHeight = 247;  // the window became half as large
  RestoreParameters();
  EXPECT_EQ(AA, 1.0);
  EXPECT_EQ(BB, 2.0);
  EXPECT_EQ(MM, 3.0);
  EXPECT_EQ(UMin, -1.0);
  EXPECT_EQ(UMax, 1.0);
  EXPECT_EQ(UMin0, -1.0);
  EXPECT_EQ(UMax1, 2.0);
  EXPECT_EQ(ClipDistance, 0.5);
  EXPECT_NEAR(CurrentScaleFactor, 0.8, 0.01);
  EXPECT_NEAR(Graphic_Scale, before / 2.0, 1.0);  // the ratio, not the pixels
  ScreenWidth = w, ScreenHeight = h;
  SetScaling(1.0);
}

TEST_F(AnimationParameters, RangeSavesOfTheMenuSurviveTheAnimationsOwnSaves) {
  UMin0 = 1, UMax0 = 2, VMin1 = 3, VMax1 = 4;
  Save_U_V_RangesLoc();
  SaveParameters();  // as a recording does
  UMin0 = UMax0 = VMin1 = VMax1 = 0;
  SaveParameters();  // as a kept frame does
  Restore_U_V_RangesLoc();
  EXPECT_EQ(UMin0, 1.0);
  EXPECT_EQ(UMax0, 2.0);
  EXPECT_EQ(VMin1, 3.0);
  EXPECT_EQ(VMax1, 4.0);

  MorphingStripLength = 12;
  ResolutionFactor = 3;
  Nominal_UResolution = 10;
  SaveResolutions();
  MorphingStripLength = 40;
  ResolutionFactor = 1;
  Nominal_UResolution = 2;
  RestoreResolutions();
  EXPECT_EQ(MorphingStripLength, 12);
  EXPECT_EQ(UResolution, 31);  // derived again from the nominal one
}

}  // namespace

// ---- Recordings through the Animate menu ----

namespace rec {

std::uint64_t gNow = 0;
// A clock that runs 20 ms per reading: pauses end at once.
std::uint64_t FastClock() { return gNow += 20000; }

bool gRecorded = false;
std::int16_t gLastFrameDrawn = 0;
std::string gTitleAtFrame5;
int gAbortFrame = 0;
enum class Abort { None, Escape, CtrlPeriod, Click, StopClosing } gAbort = Abort::None;
int gButtonReads = 0;

void Observe(std::int16_t i) {
  gRecorded = true;
  gLastFrameDrawn = i;
  if (i == 5) gTitleAtFrame5 = XGraphicsWindow->GetTitle().ToStdString();
  if (i != gAbortFrame) return;
  switch (gAbort) {
    case Abort::Escape:
      SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0);
      break;
    case Abort::CtrlPeriod:
      SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_period, GDK_CONTROL_MASK);
      break;
    case Abort::Click: gButtonReads = 1; break;
    case Abort::StopClosing: StopAnimationInProgressNow = true; break;
    case Abort::None: break;
  }
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
}

// Shift once the recording is over, so the playback stops after its first
// frame; after a click was asked for, the button is down until the recording
// has stopped (the user lets go while the screen is cleared).
std::uint32_t Modifiers() {
  if (gButtonReads > 0) {
    if (!StopAnimationInProgressNow) return kMBButtonModifier;
    gButtonReads = 0;
  }
  return gRecorded && !AnimationInProgress ? kMBShiftModifier : 0;
}

}  // namespace rec

class AnimationRecording : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    rec::gRecorded = false;
    rec::gLastFrameDrawn = 0;
    rec::gTitleAtFrame5.clear();
    rec::gAbort = rec::Abort::None;
    rec::gAbortFrame = 0;
    rec::gButtonReads = 0;
    SetMicrosecondClockForTesting(&rec::FastClock);
    SetAnimationFrameObserverForTesting(&rec::Observe);
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    gdk_display_sync(gdk_display_get_default());
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
    MenuChoiceTest::TearDown();
  }
  // Chooses the item with the playback's Shift in place.
  static void Record(std::int32_t cmd, const std::string& label) {
    SetModifierSourceForTesting(&rec::Modifiers);
    Choose(cmd, label);
    SetModifierSourceForTesting(nullptr);
  }
  static gui::Snapshot Frame(int i) {
    return gui::Grab(reinterpret_cast<GdkDrawable*>((*MyFilmStrip)[i]->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  static void ChooseEllipseWithMorph(int frames) {
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
    // The ellipse's reflecting rays run until stopped.
    gui::QueueEscape();
    Choose(Ellipse, "Ellipse");
    gui::DropQueuedInput();
    MorphingStripLength = frames;
    AA0 = AA;
    AA1 = AA / 2;
    BB0 = BB1 = BB;
  }
};

TEST_F(AnimationRecording, EllipseMorphRecordsItsFramesWithTheirTitleAndPlaysThemBack) {
  ChooseEllipseWithMorph(30);
  const double aa = AA, aa1 = AA1;
  const std::string title = XGraphicsWindow->GetTitle().ToStdString();
  Record(kCmdAnimateMorph, "Morph");
  EXPECT_EQ(rec::gLastFrameDrawn, 30);
  EXPECT_EQ(StripLength, 30);
  EXPECT_EQ(LastIndexPlayed, 30);
  EXPECT_EQ(CurrentAnimationType, 1);
  EXPECT_TRUE(Oscillate);
  EXPECT_EQ(rec::gTitleAtFrame5, "Creating Filmstrip: Frame  5 of 30");
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), title);
  EXPECT_EQ(AA, aa);  // the parameters from before
  EXPECT_EQ(AA1, aa1);
  EXPECT_FALSE(AnimationInProgress);
  ASSERT_NE((*MyFilmStrip)[30], nullptr);
  EXPECT_EQ((*MyFilmStrip)[31], nullptr);
  const gui::Snapshot first = Frame(1), last = Frame(30), middle = Frame(15);
  EXPECT_GT(first.CountDifferent(gui::kWhite, {0, 0, first.Width(), first.Height()}), 100);
  EXPECT_GT(Differing(first, last), 100);  // the ellipse has narrowed
  EXPECT_GT(Differing(middle, last), 10);
  EXPECT_GT(Differing(first, middle), 10);
}

TEST_F(AnimationRecording, AbortsKeepTheFramesMadeAndChooseTheParametersAfter) {
  struct Case {
    rec::Abort abort;
    bool keepsFrame7;
  };
  const Case cases[] = {{rec::Abort::Escape, true}, {rec::Abort::CtrlPeriod, false}, {rec::Abort::Click, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.abort));
    ChooseEllipseWithMorph(30);
    const double aa = AA, aa0 = AA0, aa1 = AA1;
    rec::gRecorded = false;
    rec::gButtonReads = 0;
    rec::gAbort = c.abort;
    rec::gAbortFrame = 7;
    Record(kCmdAnimateMorph, "Morph");
    EXPECT_EQ(rec::gLastFrameDrawn, 7);
    EXPECT_EQ(StripLength, 7);
    EXPECT_EQ(LastIndexPlayed, 7);
    EXPECT_EQ((*MyFilmStrip)[8], nullptr);
    EXPECT_NE((*MyFilmStrip)[7], nullptr);
    EXPECT_DOUBLE_EQ(AA, c.keepsFrame7 ? (aa1 - aa0) * 6 / 29 + aa0 : aa);
    EXPECT_FALSE(StopAnimationInProgressNow);
    gdk_display_sync(gdk_display_get_default());
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
}

// Enneper's surface, whose row rebuilds the grid for every frame: a Morph of
// aa records frames that change with aa. Its menu item's defaults come with
// the minimal-surfaces submenu; the state is set here as they will set it.
TEST_F(AnimationRecording, EnneperMorphRecordsFramesThatChangeWithAA) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  TheSurface = Enneper;
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  AA = 0.5, BB = 0, CC = 0;
  UMin = VMin = -1.5;
  UMax = VMax = 1.5;
  Nominal_UResolution = Nominal_VResolution = 16;
  SetUAndVResolutions();
  SetScaling(0.25);
  LookTowardsOriginFrom(10, -20, 12);
  SetMorphParamToCurrentValues();
  AA1 = 1.5;
  MorphingStripLength = 6;
  MySurfaceIsValid = false;
  Record(kCmdAnimateMorph, "Morph");
  EXPECT_EQ(StripLength, 6);
  EXPECT_EQ(rec::gLastFrameDrawn, 6);
  EXPECT_EQ(AA, 0.5);
  const gui::Snapshot first = Frame(1), middle = Frame(3), last = Frame(6);
  EXPECT_GT(first.CountDifferent(gui::kWhite, {0, 0, first.Width(), first.Height()}), 1000);
  EXPECT_GT(Differing(first, middle), 1000);
  EXPECT_GT(Differing(middle, last), 1000);
}

// mm, and aa (aaa in a complex category), of every recorded frame.
std::vector<double> gMmOfFrames, gAaOfFrames;
void ObserveMorphValues(std::int16_t i) {
  rec::Observe(i);
  const bool complexCategory = TheCategoryIsComplex();
  gMmOfFrames.push_back(complexCategory ? MMM.Re : MM);
  gAaOfFrames.push_back(complexCategory ? AAA.Im : AA);
}

TEST_F(AnimationRecording, CyclicMorphStopsEveryParameterShortOfItsEndAndGivesTheEndsBack) {
  // A real category (the ellipse) and a complex one (z -> 1/z): mm morphs
  // like the other parameters, its frames stop 1/10 short of m1 as theirs
  // do, and afterwards every end is what it was.
  for (const bool complexCategory : {false, true}) {
    SCOPED_TRACE(complexCategory);
    if (complexCategory) {
      Choose(kCmdCategoryConformalMaps, "Conformal Maps");
      Choose(ZInverse, "z --> 1/z");
      MorphingParamsToCurrentParams();
      MorphingStripLength = 10;
      AAA0 = complex{0.5, 1};
      AAA1 = complex{0.5, 3};
      // mm's ends come from the texts m0 and m1 of "Set Morphing...".
      MM0_String = "0.5";
      MM1_String = "0.9";
    } else {
      ChooseEllipseWithMorph(10);
      AA0 = 1;
      AA1 = 3;
      MM0 = 0.5;
      MM1 = 0.9;
    }
    gMmOfFrames.clear();
    gAaOfFrames.clear();
    rec::gRecorded = false;
    SetAnimationFrameObserverForTesting(&ObserveMorphValues);
    Record(kCmdAnimateCyclicMorph, "Cyclic Morph");
    SetAnimationFrameObserverForTesting(&rec::Observe);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(StripLength, 10);
    EXPECT_FALSE(Oscillate);
    ASSERT_EQ(gMmOfFrames.size(), 10u);
    for (int i = 1; i <= 10; ++i) {
      EXPECT_NEAR(gMmOfFrames[i - 1], 0.5 + 0.4 * (i - 1) / 10, 1e-12) << i;
      EXPECT_NEAR(gAaOfFrames[i - 1], 1 + 2.0 * (i - 1) / 10, 1e-12) << i;
    }
    if (complexCategory) {
      EXPECT_NEAR(MMM0.Re, 0.5, 1e-12);
      EXPECT_NEAR(MMM1.Re, 0.9, 1e-12);
      EXPECT_EQ(MM1_String, Str255("0.9"));
      EXPECT_NEAR(AAA0.Im, 1.0, 1e-12);
      EXPECT_NEAR(AAA1.Im, 3.0, 1e-12);
    } else {
      EXPECT_DOUBLE_EQ(MM0, 0.5);
      EXPECT_DOUBLE_EQ(MM1, 0.9);
      EXPECT_DOUBLE_EQ(AA0, 1.0);
      EXPECT_DOUBLE_EQ(AA1, 3.0);
    }
    // A plain morph afterwards runs to the ends themselves.
    gMmOfFrames.clear();
    rec::gRecorded = false;
    MorphingStripLength = 3;
    SetAnimationFrameObserverForTesting(&ObserveMorphValues);
    Record(kCmdAnimateMorph, "Morph");
    SetAnimationFrameObserverForTesting(&rec::Observe);
    ASSERT_EQ(gMmOfFrames.size(), 3u);
    EXPECT_NEAR(gMmOfFrames.back(), 0.9, 1e-12);
  }
}

TEST_F(AnimationRecording, RotationOfATorusEndsWhereItBeganAndGivesTheCameraBack) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  RotationStripLength = 12;
  RotationDivisor = 1;
  const vector view = ViewDirection;
  const double scale = Graphic_Scale;
  gui::PumpEvents();
  const gui::Snapshot still =
      gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  Record(1806, "Rotate");
  EXPECT_EQ(StripLength, 12);
  EXPECT_DOUBLE_EQ(RotationAngle, -30.0);
  EXPECT_FALSE(Oscillate);
  EXPECT_DOUBLE_EQ(ViewDirection.X, view.X);
  EXPECT_DOUBLE_EQ(ViewDirection.Y, view.Y);
  EXPECT_DOUBLE_EQ(ViewDirection.Z, view.Z);
  EXPECT_EQ(Graphic_Scale, scale);
  const gui::Snapshot last = Frame(12), first = Frame(1);
  EXPECT_GT(Differing(first, last), 100);  // one step turned
  EXPECT_LT(Differing(still, last), still.Width() * still.Height() / 200);  // the view it started from
}

TEST_F(AnimationRecording, ConstantCurvatureCurveThatCannotCloseKeepsNoFrame) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  TheSpaceCurve = 2612;
  MorphingStripLength = 10;
  rec::gAbort = rec::Abort::StopClosing;
  rec::gAbortFrame = 1;
  DoAnimateMenu2(kCmdAnimateMorph);
  EXPECT_EQ(rec::gLastFrameDrawn, 1);
  EXPECT_EQ(LastIndexPlayed, 0);
  EXPECT_EQ(StripLength, 0);
  EXPECT_FALSE(StopAnimationInProgressNow);
  EXPECT_FALSE(AnimationInProgress);
}

TEST_F(AnimationRecording, CyclicAssociatedFamilyMorphRecordsTwiceTheLengthAndOneMore) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  // A minimal surface's grid as the Weierstrass pipeline leaves it.
  TheSurfaceType = WeierstrassType;
  DisplayStyle = 2;
  ResolutionFactor = 1;
  Nominal_UResolution = Nominal_VResolution = 6;
  SetUAndVResolutions();
  MorphingStripLength = 20;
  SetModifierSourceForTesting(&rec::Modifiers);
  DoAnimateMenu2(1817);
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(rec::gLastFrameDrawn, 41);
  EXPECT_EQ(StripLength, 41);
  EXPECT_EQ(MorphingStripLength, 20);
  EXPECT_FALSE(Oscillate);

  // A length from a settings file that would pass the 200 slots.
  TheSurfaceType = WeierstrassType;
  MorphingStripLength = 150;
  rec::gRecorded = false;
  SetModifierSourceForTesting(&rec::Modifiers);
  DoAnimateMenu2(1817);
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(StripLength, 200);
  EXPECT_EQ(MorphingStripLength, 150);
}

TEST_F(AnimationRecording, WeierstrassMorphIntegratesTheGridOfEveryFrameAndOfTheStillPicture) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  SetCostaInCode();
  DisplayStyle = 2;  // wireframe
  WantsReflections = false;
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  auto nodes = [] {
    std::vector<ComplexVector> n;
    for (std::int32_t i = 1; i <= UResolution; ++i)
      for (std::int32_t j = 1; j <= VResolution; ++j) n.push_back((*MyComplex3DGrid)(i, j));
    return n;
  };
  auto zeroGrid = [] {
    for (std::int32_t i = 1; i <= UResolution; ++i)
      for (std::int32_t j = 1; j <= VResolution; ++j) (*MyComplex3DGrid)(i, j) = ComplexVector{};
  };
  const std::vector<ComplexVector> costa = nodes();
  // Nothing moves in this morph; each frame must still integrate the grid
  // (it starts all zeros, a single point) and so show the whole surface.
  SetMorphParamToCurrentValues();
  MorphingStripLength = 3;
  zeroGrid();
  MySurfaceIsValid = true;
  Record(kCmdAnimateMorph, "Morph");
  ASSERT_EQ(StripLength, 3);
  const gui::Snapshot first = Frame(1), last = Frame(3);
  const gui::Colour background = first.At(2, 2);
  const gui::PixelBox box = first.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), first.Width() / 6);
  EXPECT_EQ(Differing(first, last), 0);
  // The clean-up integrates the grid of the parameters given back.
  const std::vector<ComplexVector> after = nodes();
  ASSERT_EQ(after.size(), costa.size());
  EXPECT_EQ(std::memcmp(after.data(), costa.data(), costa.size() * sizeof(ComplexVector)), 0);
}

TEST_F(AnimationRecording, PolyhedronMorphEndsWithItsFirstFrameAndNoTruncation) {
  Choose(kCmdCategoryPolyhedra, "Polyhedra");
  Choose(AHexahedron, "Hexahedron (Cube)");
  MorphingStripLength = 6;
  AA0 = 0.2;
  AA1 = 0.9;
  AA = 0.5;
  SubdivisionWanted = StellationWanted = false;
  Record(kCmdAnimateMorph, "Morph");
  EXPECT_EQ(StripLength, 6);
  const gui::Snapshot first = Frame(1), last = Frame(6);
  EXPECT_GT(first.DistinctColours(), 1);  // the truncated cube stands in its frames
  EXPECT_GT(Differing(first, last), 100);  // cut deeper at the end
  EXPECT_EQ(AA, 0.2);

  TruncationWanted = EdgeTruncationWanted = SnubPolyhedraWanted = true;
  WantsToSeeTruncatedInsidePolyhedron = true;
  rec::gRecorded = false;
  Record(kCmdAnimateMorph, "Morph");
  EXPECT_EQ(AA, 0.2);
  EXPECT_FALSE(TruncationWanted);
  EXPECT_FALSE(EdgeTruncationWanted);
  EXPECT_FALSE(SnubPolyhedraWanted);
  EXPECT_FALSE(WantsToSeeTruncatedInsidePolyhedron);
  EXPECT_FALSE(WantsToIntersectCubeAndPlane);
}

// The Three-Soliton morphed towards a cc its solution refuses (0, an
// integer, at a frame between the ends, or 1 at the first): the refusal is told once, and the morph ends at the last frame it
// drew, with that frame's parameters (with those from before when it drew
// none), also where Escape came as the refused frame was reached (Escape
// used to keep the refused frame's parameters: a blank pane, which every
// redraw told of again). The still picture is the surface drawn whole at the
// parameters kept, and the state saves and opens as itself.
TEST_F(AnimationRecording, ASolitonMorphIntoRefusedParametersEndsAtItsLastDrawnFrame) {
  struct Case {
    const char *cc0, *cc1;
    int frames, lastDrawn;
    bool escape;
  };
  const Case cases[] = {{"0.75", "-0.75", 5, 2, true}, {"1", "0.75", 3, 0, false}};
  gui::SettingsThroughMenu files;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cc0) + " to " + c.cc1 + (c.escape ? ", Escape" : ""));
    if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(ThreeSolitonSurface, "Three-Soliton");
    // A coarser grid than the item's, as the resolution dialog sets it:
    // quicker frames.
    ResolutionFactor = 2;
    SetUAndVResolutions();
    const double before[] = {AA, BB, CC};
    Choose(kCmdSettingsSetMorphing, "Set Morphing...");
    ASSERT_NE(CC0_Str, nullptr) << "the dialog shows";
    gui::Type(CC0_Str, c.cc0);
    gui::Type(CC1_Str, c.cc1);
    gui::Click(TheSetMorphingOKButton);
    ASSERT_EQ(CC0_Str, nullptr) << "the dialog closed";
    MorphingStripLength = c.frames;
    const double aa0 = AA0, aa1 = AA1, bb0 = BB0, bb1 = BB1, cc0 = CC0, cc1 = CC1;
    Messages().clear();
    rec::gRecorded = false;
    rec::gAbort = c.escape ? rec::Abort::Escape : rec::Abort::None;
    rec::gAbortFrame = c.lastDrawn + 1;
    Record(kCmdAnimateMorph, "Morph");
    EXPECT_EQ(Messages(), std::vector<std::string>{"All Parameters aa, bb,... have to be different and not integer"});
    EXPECT_EQ(StripLength, c.lastDrawn);
    // The frame's parameters as the morph interpolates them.
    const auto at = [&](double p0, double p1, double before) {
      return c.lastDrawn == 0 ? before : (p1 - p0) * (c.lastDrawn - 1) / (c.frames - 1) + p0;
    };
    EXPECT_EQ(AA, at(aa0, aa1, before[0]));
    EXPECT_EQ(BB, at(bb0, bb1, before[1]));
    EXPECT_EQ(CC, at(cc0, cc1, before[2]));
    const gui::Snapshot still = BufferPane();
    EXPECT_GT(still.DistinctColours(), 1) << "a blank pane";
    Messages().clear();
    DrawSelectedObject();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(CountDiffering(still, BufferPane()), 0) << "not the picture of the state";
    // Opened after another object: the surface kept, drawn whole without a
    // refusal, and saved again the same file. (A parameter's line holds ten
    // decimals: a frame's parameters open rounded to them.)
    const std::string saved = files.Save("kept.stng");
    Choose(Torus, "Torus");
    files.Open("kept.stng");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheSurface, ThreeSolitonSurface);
    EXPECT_NEAR(CC, at(cc0, cc1, before[2]), 1e-10);
    EXPECT_LT(CountDiffering(still, BufferPane()), 50) << "opened, not the surface saved";
    EXPECT_EQ(files.Save("again.stng"), saved);
    gdk_display_sync(gdk_display_get_default());
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
}

// The belt's item records its own morph: the turning belt changes from frame
// to frame.
TEST_F(AnimationRecording, DiracBeltItemShowsTheBeltTurning) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Record(DiracBelt, "Dirac Belt Trick");
  EXPECT_EQ(TheSurface, DiracBelt);
  ASSERT_GE(StripLength, 3);
  ASSERT_NE((*MyFilmStrip)[StripLength], nullptr);
  const gui::Snapshot first = Frame(1), middle = Frame(StripLength / 2), last = Frame(StripLength);
  const gui::Colour background = first.At(2, 2);
  EXPECT_GT(first.CountDifferent(background, {0, 0, first.Width(), first.Height()}), 1000);
  EXPECT_GT(Differing(first, middle), 500);
  EXPECT_GT(Differing(middle, last), 500);
}

// Every cyclic surface morph gives back the morph ends it found: those the
// Animate menu shortened by a frame are stretched back by the same frame, and
// no others (the plate and belt tricks, the rotating bands of the
// non-orientable surfaces, the Hopf circles, the inside-out morph, and the
// belt's Create, which switch cyclic morphing on, also after a Cyclic Morph
// left it on). Each table runs a cyclic morph that shortens the ends (the
// Animate menu's or the inside-out morph) before the Animate menu's plain
// Morph: a clean-up that still remembered an earlier shortening would
// stretch the ends of the later morphs.
struct CyclicMorphCase {
  std::int32_t surface;
  const char* surfaceLabel;
  std::int32_t cmd;
  const char* label;
};

class CyclicSurfaceMorphs : public AnimationRecording {
 protected:
  static void ExpectEveryEndGivenBack(std::initializer_list<CyclicMorphCase> cases) {
    double* const starts[10] = {&MM0, &AA0, &BB0, &CC0, &DD0, &EE0, &FF0, &GG0, &HH0, &II0};
    double* const ends[10] = {&MM1, &AA1, &BB1, &CC1, &DD1, &EE1, &FF1, &GG1, &HH1, &II1};
    Choose(kCmdCategorySurfaces, "Surfaces");
    std::int32_t chosen = 0;
    for (const CyclicMorphCase& c : cases) {
      SCOPED_TRACE(c.label);
      if (c.surface != chosen) {
        Record(c.surface, c.surfaceLabel);  // the belt records its own morph
        chosen = c.surface;
      }
      ASSERT_EQ(TheSurface, c.surface);
      // Ends apart for mm, ee and aa (the belt's morph sets aa's end itself:
      // its own end, as the belt's defaults have it, is kept); the others as
      // the object set them.
      MM0 = 0.5;
      MM1 = 0.9;
      EE1 = EE0 - 0.2;
      if (c.surface != DiracBelt) AA1 = AA0 + 0.3;
      if (c.cmd == kCmdAnimateMorph || (c.cmd == kCmdAnimateCyclicMorph && c.surface != DiracBelt)) {
        MorphingStripLength = 2;  // a cyclic morph shortens the ends by half a span
      } else if (c.surface == DiracBelt) {
        MorphingStripLength = 6;
      }
      double before[2][10];
      for (int k = 0; k < 10; ++k) before[0][k] = *starts[k], before[1][k] = *ends[k];
      rec::gRecorded = false;
      Record(c.cmd, c.label);
      EXPECT_TRUE(rec::gRecorded) << "the morph was recorded";
      for (int k = 0; k < 10; ++k) {
        EXPECT_DOUBLE_EQ(*starts[k], before[0][k]) << "start " << k;
        EXPECT_DOUBLE_EQ(*ends[k], before[1][k]) << "end " << k;
      }
    }
  }
};

TEST_F(CyclicSurfaceMorphs, TheBeltsMorphsGiveBackEveryEnd) {
  ExpectEveryEndGivenBack({
      {DiracBelt, "Dirac Belt Trick", 1820, "Do Plate Trick"},
      {DiracBelt, "Dirac Belt Trick", 1821, "Back To Belt Trick"},
      {DiracBelt, "Dirac Belt Trick", kCmdActionCreate, "Create"},
      {DiracBelt, "Dirac Belt Trick", kCmdAnimateCyclicMorph, "Cyclic Morph"},
      {DiracBelt, "Dirac Belt Trick", kCmdAnimateMorph, "Morph"},
  });
}

TEST_F(CyclicSurfaceMorphs, TheRotatingBandsGiveBackEveryEnd) {
  ExpectEveryEndGivenBack({
      {Klein, "Klein Bottle", kCmdAnimateCyclicMorph, "Cyclic Morph"},
      {Klein, "Klein Bottle", 1829, "Rotate an Eight-Band"},
      {BoysSurface_Apery, "Boy's Surface(Apery)", 1826, "Rotate Meridian-Moebiusbands"},
      {BoysSurface_Apery, "Boy's Surface(Apery)", kCmdAnimateMorph, "Morph"},
  });
}

TEST_F(CyclicSurfaceMorphs, TheRotatingCirclesAndEllipsesGiveBackEveryEnd) {
  ExpectEveryEndGivenBack({
      {CrossCap, "Cross-Cap", kCmdAnimateCyclicMorph, "Cyclic Morph"},
      {CrossCap, "Cross-Cap", 1831, "Rotate the Circles"},
      {Steiner, "Steiner Surface", 1833, "Rotate Meridian-Ellipses"},
      {Steiner, "Steiner Surface", kCmdAnimateMorph, "Morph"},
  });
}

TEST_F(CyclicSurfaceMorphs, TheToriGiveBackEveryEnd) {
  ExpectEveryEndGivenBack({
      {Pinkall_Torus, "Bianchi Pinkall Flat Tori", 1827, "Move Hopf Circles over Torus"},
      {CliffordTorus, "Clifford Torus (Curvature Lines)", 1819, "Conformal Inside-Out Morph"},
      {CliffordTorus, "Clifford Torus (Curvature Lines)", kCmdAnimateMorph, "Morph"},
  });
}

// The conic section cannot be morphed: its Animate menu offers the colour
// morph instead, whose frames redraw the projected cone and plane with the
// tilt of each frame.
TEST_F(AnimationRecording, ConicSectionRecordsItsProjectedViewsByColorMorph) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  Choose(ConicSection, "Conic Section");
  GtkWidget* morph = gui::MenuItemWidget(kCmdAnimateMorph);
  ASSERT_NE(morph, nullptr);
  EXPECT_FALSE(gtk_widget_is_sensitive(morph));
  MorphingStripLength = 6;
  BB0 = 30;
  BB1 = 70;
  const double bb = BB;
  Messages().clear();
  DoAnimateMenu2(kCmdAnimateMorph);
  EXPECT_FALSE(rec::gRecorded);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "This Object or Rendering cannot be Morphed");

  Record(1811, "Color Morph");
  ASSERT_EQ(StripLength, 6);
  EXPECT_EQ(rec::gLastFrameDrawn, 6);
  EXPECT_EQ(BB, bb);
  const gui::Snapshot first = Frame(1), middle = Frame(3), last = Frame(6);
  const gui::Colour background = first.At(2, 2);
  const gui::PixelBox box = first.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(first.DistinctColours(box), 8);  // the coloured isoclines
  // Tilts 30, 54 and 70: an ellipse, one near the parabola, a hyperbola.
  EXPECT_GT(Differing(first, middle), 500);
  EXPECT_GT(Differing(middle, last), 500);
}

// In a recording the Dandelin view draws only its first frame, with P at its
// start: with nothing morphing every frame is the still picture that a click
// leaves, and a morph of the tilt changes the frames.
TEST_F(AnimationRecording, DandelinViewMorphShowsPAtItsStartInEveryFrame) {
  // The still view drawn after the recording animates P until a click.
  static constexpr auto RecordEndingWithAClick = [] {
    SetModifierSourceForTesting([]() -> std::uint32_t {
      return rec::gRecorded && !AnimationInProgress ? kMBShiftModifier | kMBButtonModifier : 0;
    });
    Choose(kCmdAnimateMorph, "Morph");
    SetModifierSourceForTesting(nullptr);
    RereadPolledInput();
  };
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(PlaneAndCone, "Planes, Cones, and Spheres!");
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBButtonModifier; });
  RereadPolledInput();
  SwitchToDandelinView();
  SetModifierSourceForTesting(nullptr);
  RereadPolledInput();
  ASSERT_TRUE(WantsDandelin);
  gui::PumpEvents();
  const gui::Snapshot still =
      gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  SetMorphParamToCurrentValues();
  MorphingStripLength = 4;
  RecordEndingWithAClick();
  ASSERT_EQ(StripLength, 4);
  EXPECT_TRUE(WantsDandelin);
  const gui::Snapshot first = Frame(1);
  EXPECT_GT(first.CountDifferent(first.At(2, 2), {0, 0, first.Width(), first.Height()}), 2000);
  EXPECT_EQ(Differing(still, first), 0);
  for (int i = 2; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Differing(first, Frame(i)), 0);
  }

  BB0 = 20;
  BB1 = 40;
  rec::gRecorded = false;
  RecordEndingWithAClick();
  ASSERT_EQ(StripLength, 4);
  EXPECT_GT(Differing(Frame(1), Frame(4)), 500);
}

// Viviani's curve as the intersection of two implicit surfaces: every frame
// traces it again for the frame's bb, so the frames move with the sphere's
// offset; afterwards the curve of the given-back bb is traced anew.
TEST_F(AnimationRecording, VivianiImplicitMorphTracesEveryFrame) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(Viviani_Implicit, "Viviani (implicit)");
  ASSERT_DOUBLE_EQ(BB0, -0.25);
  ASSERT_DOUBLE_EQ(BB1, 0.25);
  const double bb = BB;
  MorphingStripLength = 4;
  Record(kCmdAnimateMorph, "Morph");
  ASSERT_EQ(StripLength, 4);
  EXPECT_EQ(BB, bb);
  EXPECT_TRUE(ImplicitSpaceCurveIsValid);
  EXPECT_NEAR(ImplicitSpaceCurveFunction1(TheCurve3D[0].Place[0], TheCurve3D[0].Place[1], TheCurve3D[0].Place[2]),
              FF, 0.05);
  const gui::Snapshot first = Frame(1), second = Frame(2), last = Frame(4);
  const gui::Colour background = first.At(2, 2);
  for (const gui::Snapshot* f : {&first, &second, &last})
    EXPECT_GT(f->CountDifferent(background, {0, 0, f->Width(), f->Height()}), 300);
  EXPECT_GT(Differing(first, second), 100);
  EXPECT_GT(Differing(second, last), 100);
}

// A strip recorded of one fractal curve keeps its frame count after the
// next curve is chosen, while choosing it frees the frames: the dragon
// chosen then is centred as after start-up, not left where the strip's
// frames would hold it.
// Escape stops each curve's refinement at its first step (the long
// refinements take many seconds in the test build).
TEST_F(AnimationRecording, TheDragonChosenAfterARecordingIsCentredAsAfterStartUp) {
  const auto chooseStopped = [](std::int32_t id, const std::string& label) {
    gui::QueueEscape();
    Choose(id, label);
    gui::DropQueuedInput();
  };
  Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
  chooseStopped(kCmdFractalsDragonCurve, "Dragon Curve");
  const gui::Snapshot afterStartUp = WindowPane();
  chooseStopped(kCmdFractalsKochSnowflake, "Koch Snowflake");
  MorphingStripLength = 3;
  Record(kCmdAnimateMorph, "Morph");
  ASSERT_EQ(StripLength, 3);
  chooseStopped(kCmdFractalsDragonCurve, "Dragon Curve");
  EXPECT_EQ(CountDiffering(afterStartUp, WindowPane()), 0) << "the dragon after a recorded strip";
}

// The helix shown as a tube (set as the Action command sets it): each frame
// prepares the curve and the tube again and paints it, so a morph of the
// pitch records painted tubes that change.
TEST_F(AnimationRecording, HelixTubeMorphRecordsPaintedTubes) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(Helix, "Helix");
  WantsTubeDisplay = true;
  WantsTangentDevelopableDisplay = false;
  WantsStripDisplay = false;
  PrepareToDrawTube();
  ASSERT_EQ(TheSurfaceType, TubeType);
  TheCategory = SurfaceCategory;
  ASSERT_DOUBLE_EQ(CC0, 0.15);  // the item's morph of the pitch
  ASSERT_DOUBLE_EQ(CC1, 0.36);
  MorphingStripLength = 4;
  MySurfaceIsValid = false;
  Record(kCmdAnimateMorph, "Morph");
  WantsTubeDisplay = false;
  TheCategory = SpaceCurveCategory;
  ASSERT_EQ(StripLength, 4);
  EXPECT_EQ(CC, 0.25);
  const gui::Snapshot first = Frame(1), last = Frame(4);
  const gui::Colour background = first.At(2, 2);
  for (const gui::Snapshot* f : {&first, &last}) {
    EXPECT_GT(f->CountDifferent(background, {0, 0, f->Width(), f->Height()}), 3000);
    EXPECT_GT(f->DistinctColours({0, 0, f->Width(), f->Height()}), 20);  // shaded, not drawn as a curve
  }
  EXPECT_GT(Differing(first, last), 1000);
}
