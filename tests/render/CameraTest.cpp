// The camera's defaults, its invariants after each setter, the screen's up
// axis at the poles, the pixel scale and the grid resolutions.
#include <gtest/gtest.h>

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Projection.h"

namespace {

void ExpectVectorNear(const vector& a, const vector& b, double tol, const char* what) {
  EXPECT_NEAR(a.X, b.X, tol) << what;
  EXPECT_NEAR(a.Y, b.Y, tol) << what;
  EXPECT_NEAR(a.Z, b.Z, tol) << what;
}

// The default camera as the standard defaults set it.
void SetDefaultCamera(double multiplier) {
  FocalLengthMultiplier = multiplier;
  TheProjection = Perspective;
  SetViewingParameters();
  NewFocalLength(DefaultFocalLength);
  LookTowardsOriginFrom(10, -10, 10);
}

// Screen axes orthonormal, x = view x y, image plane at F in front of the eye.
void ExpectCameraInvariants() {
  const double F = FocalLength * FocalLengthMultiplier;
  EXPECT_NEAR(Norm(ViewDirection), 1.0, 1e-12);
  EXPECT_NEAR(Norm(ImagePlaneYDirection), 1.0, 1e-12);
  EXPECT_NEAR(DotProd(ImagePlaneYDirection, ViewDirection), 0.0, 1e-12);
  ExpectVectorNear(ImagePlaneXDirection, CrossFcn(ViewDirection, ImagePlaneYDirection), 1e-12, "x axis");
  ExpectVectorNear(ImagePlaneCenter, VectorSumFcn(ViewPoint, ScalarTimesVector(F, ViewDirection)), 1e-9,
                   "image plane");
}

TEST(Camera, DefaultFocalLengthClipDistanceAndEyeSeparation) {
  struct Case {
    double multiplier, F, clip, eyes;
  };
  const double F = 10.0 * std::sqrt(3.0);
  const Case cases[] = {
      {1.0, F, 0.25 * F, 0.075 * F},
      {2.0, F, 0.25 * F, 2.0 * 0.075 * F},  // same focal distance, twice the eye separation
      {0.5, F, 0.25 * F, 0.5 * 0.075 * F},
  };
  for (const Case& c : cases) {
    SetDefaultCamera(c.multiplier);
    EXPECT_NEAR(FocalLength * FocalLengthMultiplier, c.F, 1e-9) << c.multiplier;
    EXPECT_NEAR(ClipDistance, c.clip, 1e-9) << c.multiplier;
    EXPECT_NEAR(EyeSeparation, c.eyes, 1e-9) << c.multiplier;
    ExpectVectorNear(ImagePlaneCenter, Origin, 1e-9, "looks at the origin");
    ExpectVectorNear(ViewPoint, vector{10, -10, 10}, 1e-9, "eye");
    ExpectCameraInvariants();
  }
  EXPECT_NEAR(F, 17.3205, 1e-4);
  // The z axis is up on the screen.
  EXPECT_GT(ImagePlaneYDirection.Z, 0.0);
  EXPECT_DOUBLE_EQ(ForwardMotionRatio, 0.035);
  EXPECT_DOUBLE_EQ(EyeSeparationRatio, 0.075);
  EXPECT_DOUBLE_EQ(DefaultClipRatio, 0.25);
}

TEST(Camera, LookingStraightDownOrUpUsesTheWorldsYAxisAsUp) {
  FocalLengthMultiplier = 1.0;
  SetViewingParameters();
  LookTowardsOriginFrom(0, 0, 10);
  ExpectVectorNear(ImagePlaneYDirection, vector{0, 1, 0}, 1e-12, "up");
  ExpectVectorNear(ImagePlaneXDirection, vector{1, 0, 0}, 1e-12, "right");
  ExpectCameraInvariants();
  LookTowardsOriginFrom(0, 0, -10);
  ExpectVectorNear(ImagePlaneYDirection, vector{0, 1, 0}, 1e-12, "up from below");
  ExpectVectorNear(ImagePlaneXDirection, vector{-1, 0, 0}, 1e-12, "right from below");
}

TEST(Camera, MovingTheEyeOrTheImagePlaneKeepsTheViewDirection) {
  SetDefaultCamera(1.0);
  const vector dir = ViewDirection;
  NewViewPoint(vector{1, 2, 3});  // the image plane moves with the eye
  ExpectVectorNear(ViewDirection, dir, 1e-15, "NewViewPoint");
  ExpectVectorNear(ViewPoint, vector{1, 2, 3}, 0.0, "eye");
  ExpectCameraInvariants();
  NewImagePlaneCenter(vector{-1, 0, 4});  // the eye follows the image plane
  ExpectVectorNear(ViewDirection, dir, 1e-15, "NewImagePlaneCenter");
  ExpectVectorNear(ImagePlaneCenter, vector{-1, 0, 4}, 0.0, "image plane");
  ExpectCameraInvariants();
}

TEST(Camera, SetNewImagePlaneYDirectionRollsTheScreenAndFallsBackWhenParallel) {
  SetDefaultCamera(1.0);
  // An up axis already normal to the view is kept as given.
  const vector roll = ImagePlaneXDirection;
  SetNewImagePlaneYDirection(roll);
  ExpectVectorNear(ImagePlaneYDirection, roll, 1e-12, "rolled");
  ExpectCameraInvariants();
  // Kept by ResetViewingParameters, not by GetFocalLength.
  ResetViewingParameters();
  ExpectVectorNear(ImagePlaneYDirection, roll, 1e-12, "roll kept");
  GetFocalLength();
  EXPECT_GT(ImagePlaneYDirection.Z, 0.0);
  // Parallel to the view: nothing is left of it, the world's z axis is used.
  SetNewImagePlaneYDirection(ViewDirection);
  EXPECT_GT(ImagePlaneYDirection.Z, 0.0);
  ExpectCameraInvariants();
}

TEST(Camera, ZoomScalesTheFocalLengthAndKeepsTheEye) {
  SetDefaultCamera(1.0);
  const double F = FocalLength;
  Zoom(2.0);
  EXPECT_NEAR(FocalLength, 2 * F, 1e-12);
  EXPECT_NEAR(ClipDistance, 0.25 * 2 * F, 1e-12);
  ExpectVectorNear(ViewPoint, vector{10, -10, 10}, 1e-12, "eye stays");
  ExpectCameraInvariants();
}

TEST(Camera, ViewRotationsKeepTheFrameOrthonormal) {
  SetDefaultCamera(1.0);
  RevolveViewPointCounterclockwise(90);
  ExpectVectorNear(ViewPoint, vector{10, 10, 10}, 1e-9, "revolved a quarter turn about z");
  ExpectCameraInvariants();
  RotateViewPointUp(10);
  ExpectCameraInvariants();
  RotateViewingDirectionRight(20);
  ExpectCameraInvariants();
  RotateViewingDirectionLeft(20);
  ExpectCameraInvariants();
  MoveSide(1.5);
  MoveUp(-2.0);
  MoveTowardScreenCenter(0.5);
  MoveAheadHorizontal(1.0);
  ExpectCameraInvariants();
}

TEST(Camera, LatitudeChangesStopShortOfThePoles) {
  FocalLengthMultiplier = 1.0;
  SetViewingParameters();
  struct Case {
    double start, delta;
    bool increase;
    double expected;
  };
  const Case cases[] = {
      {89, 5, true, 89},      // already beyond 88: unchanged
      {30, 5, true, 35},
      {-85, 10, false, -88},  // -85 - 5 = -90 is raised to -88
      {20, 10, false, 10},
      {-89, -5, true, -89},   // going down beyond -88: unchanged
  };
  for (const Case& c : cases) {
    ViewDirection = LatitudeLongitude2Direction(c.start, 30);
    if (c.increase)
      IncreaseLatitudeOfViewDirection(c.delta);
    else
      DecreaseLatitudeOfViewDirection(c.delta);
    EXPECT_NEAR(LatitudeOf(ViewDirection), c.expected, 1e-9) << c.start << " " << c.delta;
  }
}

TEST(CameraResolutions, FactorTimesNominalPlusOneWithinTwoAndMaxRes) {
  struct Case {
    std::int16_t factor;
    std::int32_t nominal, expected;
  };
  const Case cases[] = {
      {3, 100, 241},  // 301 lowered to 241
      {1, 20, 21},
      {2, 120, 241},
      {1, 0, 2},      // 1 raised to 2: a grid needs two nodes
      {0, 50, 2},
      {-1, 10, 2},
  };
  for (const Case& c : cases) {
    ResolutionFactor = c.factor;
    Nominal_UResolution = c.nominal;
    Nominal_VResolution = c.nominal;
    SetUAndVResolutions();
    EXPECT_EQ(UResolution, c.expected) << c.factor << " x " << c.nominal;
    EXPECT_EQ(VResolution, c.expected) << c.factor << " x " << c.nominal;
  }
}

TEST(CameraScaling, SaveAndRestoreAndCategoryTest) {
  ScreenWidth = 800;
  ScreenHeight = 600;
  SetScaling(2.0);
  SaveScaling();
  SetScaling(0.5);
  EXPECT_EQ(Graphic_Scale, 70);  // 141 * 0.5 = 70.5 rounds to even
  RestoreScaling();
  EXPECT_EQ(Graphic_Scale, 282);
  EXPECT_DOUBLE_EQ(MinStep, 1.0 / 282);
  ScreenWidth = ScreenHeight = 0;
  TheCategory = ConformalMapCategory;
  EXPECT_TRUE(TheCategoryIsComplex());
  TheCategory = SurfaceCategory;
  EXPECT_FALSE(TheCategoryIsComplex());
}

}  // namespace
