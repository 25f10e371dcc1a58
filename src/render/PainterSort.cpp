// The painter's depth sort of patches and its drawing loop.
#include "render/PainterSort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "math/Vectors.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Colors.h"
#include "render/Contours.h"
#include "render/Drawing3D.h"
#include "render/LightSources.h"
#include "render/PaintedPatches.h"
#include "render/Projection.h"
#include "render/RefinedPhong.h"
#include "render/Stereo.h"
#include "render/SupportBox.h"
#include "render/SurfaceDrawingDriver.h"
#include "render/SurfaceGridServices.h"
#include "render/SurfaceNormals.h"
#include "render/SurfacePostProcessing.h"
#include "render/TileOrbits.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {
constexpr std::int32_t kMaxTiles = 64;
constexpr std::int32_t kMaxStoredSegments = 49152;
// Contour segments are numbered while the key stays below this.
constexpr std::int32_t kContourKeyLimit = 58073;

// Tile count of the Weierstrass surfaces, within 1 .. 64 (the tile tables
// hold 64 tiles). Without reflections the orbits of the grid nodes hold the
// node alone (with the first basic piece's node for 940), so only those
// tiles are painted: the others would be points left from earlier orbits.
void SetWeierstrassTileCount() {
  if (!WantsReflections) {
    NumberOfTiles = TheSurface == Planar2Cat2 ? 2 : 1;
  } else if (TheSurface == User_Defined_Weier) {
    NumberOfTiles = 1;
  } else if (TheSurface == SaddleTower && NumberOfTiles > 1) {
    NumberOfTiles = 4 * NrTranslationPeriods * MyRound(EE);
  } else if (TheSurface == TwistedScherk && NumberOfTiles > 1) {
    NumberOfTiles = 2 * NrTranslationPeriods * MyRound(EE);
  } else if (TheSurface == CatenoidFence && NumberOfTiles > 1) {
    NumberOfTiles = AssociateFamilyParameter == 0.0 ? MyComplexSegmentOrbit.ItsLength : 2;
  }
}

// Loads MyComplexVectorOrbit with the orbit of node (i, j) of a Weierstrass
// surface, whose tile m GetOrbitPoint then gives. The tile count the painter
// sorted with stays as it is.
void LoadOrbitOf(std::int32_t i, std::int32_t j) {
  const std::int32_t tiles = NumberOfTiles;
  GetComplexVectorOrbitInd(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), MyComplexVectorOrbit);
  NumberOfTiles = tiles;
}

// The points of every tile of every grid node of a Weierstrass surface, for
// one painting. The depth sort needs each node's tile points once and the
// drawing loop the four corners of every patch of every tile; building a
// node's orbit is the costly part of a point, so each orbit is built once.
// The points are those GetOrbitPoint gives right after the node's orbit is
// loaded, so the picture is the same. The store holds the largest surface
// there is (MaxRes x MaxRes nodes of kMaxTiles tiles, 89 MB): a store smaller
// than the surface would make the drawing loop load the orbit at every
// corner, which doubles the time of a picture of the largest grids. Nothing
// is kept where the memory cannot be had, for a grid above the limit (tests
// lower it), or where some node's orbit is shorter than the tile count
// (GetOrbitPoint would give what an earlier orbit left there): the drawing
// loop then loads the orbit at every corner.
constexpr std::int64_t kTilePointStore = std::int64_t(MaxRes) * MaxRes * kMaxTiles;
std::int64_t gTilePointLimit = kTilePointStore;

class WeierstrassTilePoints {
 public:
  void Fill(std::int32_t URes, std::int32_t VRes) {
    Clear();
    const std::int32_t tiles = NumberOfTiles;
    const std::int64_t n = std::int64_t(URes) * VRes * tiles;
    if (URes < 1 || VRes < 1 || tiles < 1 || n > gTilePointLimit) return;
    try {
      Points_.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
      Clear();
      return;
    }
    VRes_ = VRes;
    Tiles_ = tiles;
    for (std::int32_t i = 1; i <= URes; ++i)
      for (std::int32_t j = 1; j <= VRes; ++j) {
        LoadOrbitOf(i, j);
        if (MyComplexVectorOrbit.ItsLength < tiles) {
          Clear();
          return;
        }
        for (std::int32_t t = 1; t <= tiles; ++t) Points_[Index(t, i, j)] = GetOrbitPoint(t, i, j);
      }
    Valid_ = true;
  }
  void Clear() {
    Valid_ = false;
    std::vector<vector>().swap(Points_);
  }
  bool Valid() const { return Valid_; }
  const vector& At(std::int32_t t, std::int32_t i, std::int32_t j) const { return Points_[Index(t, i, j)]; }

 private:
  std::vector<vector> Points_;
  std::int32_t VRes_ = 0, Tiles_ = 0;
  bool Valid_ = false;
  std::size_t Index(std::int32_t t, std::int32_t i, std::int32_t j) const {
    return static_cast<std::size_t>((std::int64_t(i - 1) * VRes_ + (j - 1)) * Tiles_ + (t - 1));
  }
};

WeierstrassTilePoints gTilePoints;

// Empties the tile points when a painting ends, however it ends.
struct TilePointsOfOnePainting {
  TilePointsOfOnePainting() = default;
  TilePointsOfOnePainting(const TilePointsOfOnePainting&) = delete;
  TilePointsOfOnePainting& operator=(const TilePointsOfOnePainting&) = delete;
  ~TilePointsOfOnePainting() { gTilePoints.Clear(); }
};

float DepthOf(double h) {
  // A depth that is not a number counts as farthest: the patch is painted
  // first and everything else over it, and the sort keeps a strict order.
  if (std::isnan(h)) return std::numeric_limits<float>::infinity();
  return static_cast<float>(h);
}
}  // namespace

void DecodePatchKey(std::int32_t k, std::int32_t vres, std::int32_t& t, std::int32_t& i, std::int32_t& j) {
  t = ((k - 1) % NumberOfTiles) + 1;
  const std::int32_t m = (k - t) / NumberOfTiles;
  j = (m % (vres - 1)) + 1;
  i = (m / (vres - 1)) + 1;
}

void ReleaseKeyAndHeightArrays(KeyArrayPtr& Key, HeightArrayPtr& Height) {
  delete[] Key;
  delete[] Height;
  Key = nullptr;
  Height = nullptr;
}

namespace {
// The tile count the painter sorts with, within 1 .. kMaxTiles.
void SetTheSortedTileCount() {
  if (TheSurfaceType == WeierstrassType) SetWeierstrassTileCount();
  if (NumberOfTiles < 1) NumberOfTiles = 1;
  if (NumberOfTiles > kMaxTiles) NumberOfTiles = kMaxTiles;
}
}  // namespace

void HeightSort(KeyArrayPtr& Key, HeightArrayPtr& Height, std::int32_t URes, std::int32_t VRes) {
  SetTheSortedTileCount();
  const std::int32_t contours =
      NumContSegments < 0 ? 0 : (NumContSegments > kMaxStoredSegments ? kMaxStoredSegments : NumContSegments);

  const std::int64_t C = std::int64_t(URes + 4) * NumberOfTiles * (VRes + 4) + contours;
  Key = new (std::nothrow) std::int32_t[C];
  Height = new (std::nothrow) float[C];
  ActualKeyArraySize = static_cast<std::int32_t>(4 * C);
  ActualHeightArraySize = static_cast<std::int32_t>(8 * C);
  NumberOfAllObjectsToSort = 0;
  if (Key == nullptr || Height == nullptr) {
    ReleaseKeyAndHeightArrays(Key, Height);
    return;
  }

  const vector& D = ViewDirection;
  if (TheSurfaceType == WeierstrassType)
    gTilePoints.Fill(URes, VRes);
  else
    gTilePoints.Clear();
  const bool kept = gTilePoints.Valid();
  std::int32_t n = 1;
  for (std::int32_t i = 1; i <= URes - 1; ++i) {
    for (std::int32_t j = 1; j <= VRes - 1; ++j) {
      if (TheSurfaceType == WeierstrassType && !kept) LoadOrbitOf(i, j);
      for (std::int32_t k = 1; k <= NumberOfTiles; ++k) {
        double h;
        if (kept)
          h = DotProd(gTilePoints.At(k, i, j), D);
        else if (TheSurfaceType == WeierstrassType)
          h = DotProd(GetOrbitPoint(k, i, j), D);
        else
          h = 0.5 * (DotProd(GetOrbitPoint(k, i, j), D) + DotProd(GetOrbitPoint(k, i + 1, j + 1), D));
        Height[n] = DepthOf(h);
        Key[n] = n;
        ++n;
      }
    }
  }
  Key[0] = 0;
  Height[0] = std::numeric_limits<float>::infinity();
  NumberOfAllObjectsToSort = (URes - 1) * NumberOfTiles * (VRes - 1);

  if (WantsContourSegments && contours >= 1) {
    const std::int32_t A = NumberOfAllObjectsToSort;
    std::int32_t m = 0;
    n = A;
    while (n < kContourKeyLimit && m < contours) {
      ++m;
      n = A + m;
      const Segment3D4S& s = (*MyArrayOfSegments3D4S)[m];
      const double h1 = DotProd(s.InitialPoint, D), h2 = DotProd(s.FinalPoint, D);
      if (n >= kContourKeyLimit) TellUser(Str255("No complete Contours with this Resolution"));
      const double d = std::fmin(std::fabs(h1 - h2), 1.0);
      const double lift =
          (m <= NrSelfIntersect && TheSurface != SnailShell) ? 8.0 * d / CurrentScaleFactor : d / CurrentScaleFactor;
      Height[n] = DepthOf(std::fmin(h1, h2) - lift);
      Key[n] = n;
    }
    NumberOfAllObjectsToSort = A + m;
  }
  QSortKeys(Key, Height, 1, NumberOfAllObjectsToSort);
}

// The satellite knot (MovingSpaceCurve, TResolutionSat points) as a plain
// polyline, when WantsSatelliteKnot and anaglyph stereo are on: the anaglyph
// tube of a knot carries its satellite.
void DrawSatelliteKnotInAnaglyph() {
  if (WantsSatelliteKnot && WantsAnaglyphStereo && MovingSpaceCurve != nullptr)
    FastDrawMySpaceCurve(MovingSpaceCurve, TResolutionSat);
}

void CapSaddleTowerPeriods() {
  if (TheSurface != SaddleTower) return;
  std::int32_t k = MyRound(64.0 / (4.0 * MyRound(EE)) - 0.48);
  k = std::clamp<std::int32_t>(k, 1, 4);
  if (k < NrTranslationPeriods) NrTranslationPeriods = static_cast<std::int16_t>(k);
}

namespace {
Str255 GraphicsWindowTitleNow() { return XGraphicsWindow != nullptr ? XGraphicsWindow->GetTitle() : Str255(); }

bool WantsWireframeInstead() {
  return DisplayStyle == WireframeStyle || (PrefersWireframeRotation && Rotate_Translate_Dolly_Mode) ||
         (TheSurfaceType == WeierstrassType && WantsReflections && WantsFastRenderedDrawing);
}

// Patches are polled unless the view is being moved with the mouse on a
// surface that is quick to draw.
bool PollsWhileMoving() {
  return TheOriginalSurfaceType != ParametricType && TheSurfaceType != TubeType &&
         !(TheSurfaceType == WeierstrassType && !WantsReflections);
}
}  // namespace

void SetTilePointLimitForTesting(std::int64_t TheLimit) { gTilePointLimit = TheLimit < 0 ? kTilePointStore : TheLimit; }

void SetTheTilesOfAPainting() {
  CapSaddleTowerPeriods();
  if (WantsWireframeInstead()) return;
  // The steps of the grid the painting walks, which the exports' texture
  // coordinates read.
  const std::int32_t vres = TheSurfaceType == TubeType ? TResolution : VResolution;
  UStep = (UMax - UMin) / (UResolution - 1);
  VStep = (VMax - VMin) / (vres - 1);
  if (TheSurfaceType == WeierstrassType || TheSurface == ImportedSurface) GetNormalCorrectors();
  SetTheSortedTileCount();
}

void DrawProjectedSurface(std::int16_t ures, std::int16_t vres) {
  const TilePointsOfOnePainting tilePoints;
  CapSaddleTowerPeriods();
  if (WantsWireframeInstead()) {
    RenderMySurfaceInWireframeStyle(true);
    return;
  }
  const bool TabFlag = TabIsPressed();
  const bool phongOnEntry = WantsRefinedPhongShading;
  if (Rotate_Translate_Dolly_Mode || TheSurface == LinkedClifford_HopfTori || TheSurfaceType == TubeType || TabFlag)
    WantsRefinedPhongShading = false;
  if (TheSurfaceType == WeierstrassType && WantsRefinedPhongShading) GetSurfaceNormalField();
  GetDirectionsOfLightSourcesInSpace();
  SetLightSourceHalfwayVectors(ViewDirection);
  TheSavedWindowTitle = GraphicsWindowTitleNow();
  UStep = (UMax - UMin) / (ures - 1);
  VStep = (VMax - VMin) / (vres - 1);
  FastAbortWanted = false;
  SlowAbortWanted = false;
  if (TheSurfaceType == WeierstrassType || TheSurface == ImportedSurface) GetNormalCorrectors();
  if (HH < 0) {
    const std::int32_t k = MyRound(std::fabs(HH));
    if (HH == -k && k >= 1 && k <= 64 && DeleteIsPressed()) NormalCorrectors[k] = -NormalCorrectors[k];
  }
  if (TheSurface == LinkedClifford_HopfTori) SetQuaternionQt2_Qt4();
  if (WantsContourSegments && TheSurfaceType != TubeType) MakeListOfContourSegmentsAndSelfIntersections(NrSelfIntersect);

  KeyArrayPtr key = nullptr;
  HeightArrayPtr height = nullptr;
  HeightSort(key, height, ures, vres);
  if (key == nullptr) {
    WantsRefinedPhongShading = phongOnEntry;
    return;
  }

  std::int32_t e = 0;
  if (LeftArrowIsPressed()) e += 1;
  if (RightArrowIsPressed()) e += 2;
  if (WantsAnaglyphStereo) SetLeftAndRightEyeViewPoints();

  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (WantsMorphingWithBackground) CopySecondOffscreenWorldToUpdateBits();
  if (VisibleAxes) DrawSpaceAxes();
  PrintRelevantText();
  std::int32_t c = 0;
  DrawSatelliteKnotInAnaglyph();
  if (TheSurface == ConstantWidth) DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, false);
  GetNumberOfPatchesPerFrame();

  const std::int32_t patches = (ures - 1) * NumberOfTiles * (vres - 1);
  for (std::int32_t n = 1; n <= NumberOfAllObjectsToSort; ++n) {
    const std::int32_t k = key[n];
    if (k > patches) {
      const Segment3D4S& s = (*MyArrayOfSegments3D4S)[k - patches];
      const auto pen = static_cast<std::int16_t>(e + DotSize);
      XGPort->XSetPenSize(pen, pen);
      XGPort->XSetForeColor(TheMinimalSurfaceHas3Periods() ? ComplementRGBColor(TheChosenBackgroundRGB()) : MyBlack);
      const bool visible = InFrontOfClipPlane(s.InitialPoint) && InFrontOfClipPlane(s.FinalPoint) &&
                           (!BoxClippingIsWanted || SegmentIsInClipBox(s.InitialPoint, s.FinalPoint));
      if (visible) {
        UsingStereoWhenAppropriate([&] {
          MoveToPoint3D(s.InitialPoint);
          LineToPoint3D(s.FinalPoint);
        });
        PrintRelevantText();
      }
      XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
      SetAppropriateForeAndBackColors(XGPort);
      continue;
    }
    if (!Rotate_Translate_Dolly_Mode) ++c;
    std::int32_t t, i, j;
    DecodePatchKey(k, vres, t, i, j);
    TheTileNumber = static_cast<std::int16_t>(t);
    const bool weierstrass = TheSurfaceType == WeierstrassType;
    auto Corner = [&](std::int32_t ci, std::int32_t cj) {
      if (gTilePoints.Valid()) return gTilePoints.At(t, ci, cj);
      if (weierstrass) LoadOrbitOf(ci, cj);
      return GetOrbitPoint(t, ci, cj);
    };
    const vector P1 = Corner(i, j);
    const vector P2 = Corner(i + 1, j);
    const vector P3 = Corner(i + 1, j + 1);
    const vector P4 = Corner(i, j + 1);
    bool visible = InFrontOfClipPlane(P1) && InFrontOfClipPlane(P2) && InFrontOfClipPlane(P3) && InFrontOfClipPlane(P4);
    if (visible && TheSurface == ProjectedSphere && SphereChoice == 0 && t == 2) visible = j < VResolution * DD;
    if (visible && BoxClippingIsWanted) visible = QuadrilateralIsInClipBox(P1, P2, P3, P4);
    const std::int32_t single = MyRound(HH);
    const bool skipped = TheSurfaceType == WeierstrassType && HH == single && single >= 1 &&
                         single <= NumberOfTiles && t != single;
    if (visible && !skipped) {
      const auto I = static_cast<std::int16_t>(i), J = static_cast<std::int16_t>(j);
      const bool refined =
          WantsRefinedPhongShading || (phongOnEntry && !Rotate_Translate_Dolly_Mode && !WantsTubeDisplay);
      if (!refined) {
        DrawPaintedPatch(P1, P2, P3, P4, I, J, ures, vres, TabFlag);
      } else if (WantsAnaglyphStereo) {
        const vector saved = ViewPoint;
        TheEye = TheRightEye;
        ViewPoint = RightEyeLocation;
        RefinedPhongRenderPoly(P1, P2, P3, P4, I, J);
        TheEye = TheLeftEye;
        ViewPoint = LeftEyeLocation;
        RefinedPhongRenderPoly(P1, P2, P3, P4, I, J);
        ViewPoint = saved;
      } else {
        RefinedPhongRenderPoly(P1, P2, P3, P4, I, J);
      }
    }
    if ((i + j) % 32 == 0 && (!Rotate_Translate_Dolly_Mode || PollsWhileMoving())) {
      IfSpaceBarIsPressedThenFreezeAction();
      const bool abort = UserWantsAbort();
      const bool goOn = (!StopAnimationInProgressNow && !abort) || WantsToSeeGrids ||
                        (ShiftIsLocked() && (!abort || Rotate_Translate_Dolly_Mode));
      if (goOn) {
        if (WantsToSeeGrids) {
          MicroPause(3000);
          WantsToSeeGrids = false;
        }
      } else {
        if (!AnimationInProgress) RenderMySurfaceInWireframeStyle(false);
        DrawSatelliteKnotInAnaglyph();
        SetGWorldOnScreenWorld();
        XGPort->XFlushPortBuffer();
        ReleaseKeyAndHeightArrays(key, height);
        WantsRefinedPhongShading = phongOnEntry;
        return;
      }
    }
    if (c >= NumberOfPatchesPerFrame && !Rotate_Translate_Dolly_Mode && !AnimationInProgress &&
        DrawingMicrosecondDelay != 0 && DisplayStyle != WireframeStyle && !DeleteIsPressed()) {
      if (TheSurfaceType != TubeType) {
        CopyUpdateBitsToScreen();
        FlushGraphicsWindowBuffer();
      }
      c = 0;
    }
  }

  if (TheSurface == ConstantWidth) DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, true);
  PostProcessSurface();
  CopyUpdateBitsToScreen();
  SetGWorldOnScreenWorld();
  if (VisibleAxes && !WantsAnaglyphStereo) DrawAxes();
  XGPort->XFlushPortBuffer();
  ReleaseKeyAndHeightArrays(key, height);
  if (XGraphicsWindow != nullptr && !(XGraphicsWindow->GetTitle() == TheSavedWindowTitle))
    XGraphicsWindow->SetTitle(TheSavedWindowTitle);
  WantsRefinedPhongShading = phongOnEntry;
}
