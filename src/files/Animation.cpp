// Animations: the parameter store and its interpolation between the morph
// ends, the film-strip recording with its frame loop, the drawing of one frame
// by category, and the clean-up that restores the state and plays the strip.
#include "files/Animation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/ConformalGridState.h"
#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/FractalDrawing.h"
#include "formula/ParameterTexts.h"
#include "math/Elementary.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "math/MyTypes.h"
#include "math/RandomNumbers.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "planecurves/CurveFromCurvature.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/MouseViewControl.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/SurfaceDrawingDriver.h"
#include "shell/AnimateMenu.h"
#include "shell/DottedShapes.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MouseTools.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveServices.h"
#include "surfaces/ImplicitCurves.h"
#include "surfaces/SineGordonSolutions.h"
#include "toolbox/ColorModel.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

// The painter's drawing of the grid as it is (render/PainterSort.h, whose
// key array type clashes with the polyhedra's).
void DrawProjectedSurface(std::int16_t ures, std::int16_t vres);

namespace {

constexpr double kPi = 3.1415926535898;

// Copies kept by the save routines, read only by the matching restores.
double AA_Saved, BB_Saved, CC_Saved, DD_Saved, EE_Saved, FF_Saved, GG_Saved, HH_Saved, II_Saved, MM_Saved;
complex AAA_Saved, BBB_Saved, CCC_Saved, DDD_Saved, EEE_Saved, FFF_Saved, GGG_Saved, HHH_Saved, III_Saved,
    MMM_Saved, ORBB_Saved;
double XMin_Saved, XMax_Saved, YMin_Saved, YMax_Saved, ZMin_Saved, ZMax_Saved;
double SavedClipDistance;
double UMin_Saved, UMax_Saved, VMin_Saved, VMax_Saved;
double SavedAssociateFamilyParameter;
std::int32_t SavedNominal_UResolution, SavedNominal_VResolution;
double SavedCurrentScaleFactor = 1.0;
// The range ends as Save_U_V_RangesLoc found them (its own copies, apart from
// those of SaveParameters, so that a range morph of the Animate menu gets its
// ends back even though the animation saved and restored in between).
double UMin0_SavedLoc, UMin1_SavedLoc, UMax0_SavedLoc, UMax1_SavedLoc;
double VMin0_SavedLoc, VMin1_SavedLoc, VMax0_SavedLoc, VMax1_SavedLoc;

// The grid spacing that a range morph of a parametric surface keeps fixed.
double Delta_U = 0.0, Delta_V = 0.0;

// Recording state.
std::int16_t InitialFrame = 1;
Str255 SavedWindowTitle;
bool CurveHasMovingDecoration = false;
const bool Saved_TruncationWanted = false, Saved_EdgeTruncationWanted = false, Saved_SnubTruncation = false;
bool gStripLengthDoubled = false;
// The curve step of the projected sphere's frames.
double gCurveStep = 0.0;
// Told of every frame drawn (tests).
AnimationFrameObserver gFrameObserver = nullptr;

struct RealSlot {
  double* value;
  double* start;
  double* end;
  double* saved;
};
// mm first, then aa .. ii: the order in which frames are interpolated.
const RealSlot kReal[10] = {
    {&MM, &MM0, &MM1, &MM_Saved}, {&AA, &AA0, &AA1, &AA_Saved}, {&BB, &BB0, &BB1, &BB_Saved},
    {&CC, &CC0, &CC1, &CC_Saved}, {&DD, &DD0, &DD1, &DD_Saved}, {&EE, &EE0, &EE1, &EE_Saved},
    {&FF, &FF0, &FF1, &FF_Saved}, {&GG, &GG0, &GG1, &GG_Saved}, {&HH, &HH0, &HH1, &HH_Saved},
    {&II, &II0, &II1, &II_Saved}};

struct ComplexSlot {
  complex* value;
  complex* start;
  complex* end;
  complex* saved;
};
const ComplexSlot kComplex[10] = {
    {&AAA, &AAA0, &AAA1, &AAA_Saved}, {&BBB, &BBB0, &BBB1, &BBB_Saved}, {&CCC, &CCC0, &CCC1, &CCC_Saved},
    {&DDD, &DDD0, &DDD1, &DDD_Saved}, {&EEE, &EEE0, &EEE1, &EEE_Saved}, {&FFF, &FFF0, &FFF1, &FFF_Saved},
    {&GGG, &GGG0, &GGG1, &GGG_Saved}, {&HHH, &HHH0, &HHH1, &HHH_Saved}, {&III, &III0, &III1, &III_Saved},
    {&MMM, &MMM0, &MMM1, &MMM_Saved}};

// (i - 1) / (n - 1) of frame i; a strip of one frame shows the start set.
double Steps(std::int32_t n) { return n > 1 ? static_cast<double>(n - 1) : 0.0; }
double Linear(double p0, double p1, std::int32_t i) {
  const double d = Steps(StripLength);
  if (d == 0.0) return p0;
  return (p1 - p0) * (i - 1) / d + p0;
}

bool AssociateFamilySurface() {
  return TheCategory == SurfaceCategory &&
         (TheSurfaceType == 5 || TheSurface == 901 || TheSurface == 906 || TheSurface == 907 || TheSurface == 607) &&
         WantsAssociatedFamilyMorph;
}

void TrefoilRule() {
  if (TheCategory == SpaceCurveCategory && TheSpaceCurve == 2606) {
    AA = MyRound(AA);
    TMin = 0;
    TMax = static_cast<double>(static_cast<long double>(4 * AA + 2) * static_cast<long double>(kPi));
  }
}

void InvalidateComputedObject() {
  MyCurveIsValid = false;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  ImplicitPlaneCurveIsValid = false;
  ImplicitSpaceCurveIsValid = false;
  TheSurfaceType = TheOriginalSurfaceType;
}

complex CartesianInterpolate(const complex& W0, const complex& W1, double S) {
  const double d = Steps(StripLength);
  if (d == 0.0) return W0;
  return complex{W0.Re + (W1.Re - W0.Re) * S / d, W0.Im + (W1.Im - W0.Im) * S / d};
}

complex PolarInterpolate(const complex& W0, const complex& W1, double S) {
  const double d = Steps(StripLength);
  if (d == 0.0) return W0;
  const double r0 = Modulus(W0), r1 = Modulus(W1);
  const double t0 = Arg(W0), t1 = Arg(W1);
  const double r = r0 + (r1 - r0) * S / d;
  const double t = t0 + (t1 - t0) * S / d;
  return complex{r * std::cos(t), r * std::sin(t)};
}

void UpdateRealParameters(std::int32_t i) {
  for (const RealSlot& s : kReal) *s.value = Linear(*s.start, *s.end, i);
  UpdateParameterReferences();
  TrefoilRule();
  if (TheCategory == SpaceCurveCategory && TheSpaceCurve == 2632) NonlinearMorph(DD0, DD1, BB, DD);
}

void UpdateComplexParameters(std::int32_t i) {
  const double S = i - 1;
  for (const ComplexSlot& s : kComplex) {
    if (InterpolationType == 1)
      *s.value = CartesianInterpolate(*s.start, *s.end, S);
    else if (InterpolationType == 2)
      *s.value = PolarInterpolate(*s.start, *s.end, S);
  }
  UpdateParameterReferences();
}

std::int32_t GridSteps(double range, double delta) {
  if (delta == 0.0 || !std::isfinite(range / delta)) return -1;
  return ClampGridResolution(std::max(2, MyRound(range / delta)));
}

void UpdateUMinAndUMax(std::int32_t i) {
  UMin = Linear(UMin0, UMin1, i);
  UMax = Linear(UMax0, UMax1, i);
  VMin = Linear(VMin0, VMin1, i);
  VMax = Linear(VMax0, VMax1, i);
  if (TheCategory == SurfaceCategory && TheSurfaceType == 0) {
    // An empty starting range leaves the resolutions as they are.
    const std::int32_t u = GridSteps(UMax - UMin, Delta_U), v = GridSteps(VMax - VMin, Delta_V);
    if (u > 0) UResolution = u;
    if (v > 0) VResolution = v;
  } else if (TheCategory == ConformalMapCategory) {
    ResetConformal_U_V_RangesDefaults();
  }
}

void CorrectRangeMorphing() {
  Delta_U = UResolution != 0 ? (UMax - UMin) / UResolution : 0.0;
  Delta_V = VResolution != 0 ? (VMax - VMin) / VResolution : 0.0;
  auto whole = [](double lo, double& hi, double delta) {
    if (delta == 0.0 || !std::isfinite(delta)) return;
    const double steps = std::fabs(hi - lo) / delta;
    if (!std::isfinite(steps)) return;
    hi = lo + std::max(1, MyRound(steps)) * delta;
  };
  whole(UMin0, UMax0, Delta_U);
  whole(UMin1, UMax1, Delta_U);
  whole(VMin0, VMax0, Delta_V);
  whole(VMin1, VMax1, Delta_V);
}

}  // namespace

void InitializeTheParameters() {
  if (TheCategory == SurfaceCategory && TheSurface == 1524) {
    II0 = II1 = II;
    HH = std::max(HH, 2.0);
    HH0 = HH1 = HH;
    FF = std::fabs(FF);
    FF0 = FF1 = FF;
    AA1 = static_cast<double>(2.0L * FF + static_cast<long double>(kPi));
    // Shortened by a frame like the other ends of a cyclic morph, so that the
    // clean-up stretches it back to the belt's own end.
    const double n = CyclicMorphEndsShortenedFor;
    if (n > 1.0) AA1 = (AA1 - AA0) * ((n - 1) / n) + AA0;
  }
  if (TheCategory == SurfaceCategory && TheOriginalSurfaceType == 0) CorrectRangeMorphing();
  if (TheCategory == ConformalMapCategory && TheConformalMap != 2918)
    SetConformal_U_V_RangesDefaults(WantsConformalRangeMorph);
  if (TheCategoryIsComplex()) {
    for (const ComplexSlot& s : kComplex) *s.value = *s.start;
  } else {
    for (const RealSlot& s : kReal) *s.value = *s.start;
  }
  UpdateParameterReferences();
}

namespace {

// ---- Frame drawing by category ----

RGBColor GetColorMorphColor(double TheHue) {
  HSLColor hsl;
  hsl.Hue = Intensity2SmallFract(TheHue);
  hsl.Saturation = Intensity2SmallFract(1.0);
  hsl.Lightness = Intensity2SmallFract(0.5);
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return rgb;
}

std::int32_t SingleFrame(std::int32_t i) {
  if (StripLength <= 0) return 1;
  return std::max(1, MyRound(static_cast<double>(i) / StripLength * TResolution));
}

bool IsConicWithRays() { return ThePlaneCurve == 2502 || ThePlaneCurve == 2503 || ThePlaneCurve == 2504; }

void DrawPlaneCurveFrame(std::int16_t kind, std::int32_t i) {
  xGWindow& w = *XGraphicsWindow;
  const std::int32_t k = SingleFrame(i);
  if (MorphingSelector == 1) {
    ProjectTo_X_Y_Axes(MyPlaneCurve, k);
    return;
  }
  if (TheSpaceCurve == 2631) {
    const std::int32_t n =
        WantsAnimationAsMovie ? MyRound(static_cast<double>(i) / StripLength * TResolution) : MyRound(TResolution * 0.7);
    ShowThePlanarCurveAsGraph(std::max(2, n));
    return;
  }
  if (ThePlaneCurve == 2548) {
    CreatePlaneCurveFromCurvature(static_cast<std::int16_t>(MyRound(GG)));
    JustDrawMyPlaneCurve();
    FlushGraphicsWindowBuffer();
    MicroPause(100000);
    return;
  }
  if (ThePlaneCurve == 2505) {
    SetGWorldUpdateWorld();
    ClearGraphicsScreen();
    DrawMyProjectedPlaneAndCone();
    CopyUpdateBitsToScreen();
    return;
  }
  if (ThePlaneCurve == 2506) {
    SetGWorldUpdateWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    if (WantsAnimationAsMovie)
      ShowOneOverRDiagram(k);
    else
      DrawDottedKeplerOrbit(0.0, 6.2831853071796, 0.001 * std::pow(2.0, EE / 0.79));
    CopyUpdateBitsToScreen();
    return;
  }
  if (kind == 1 && ThePlaneCurveType == 0)
    CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
  if (WantsColorMorphing) {
    SetGWorldOnScreenWorld();
    if (i == 1) ClearGraphicsScreen();
    const bool axes = VisibleAxes;
    VisibleAxes = false;
    RGBColor fore, back;
    w.XGetForeColor(fore);
    w.XGetBackColor(back);
    w.XSetForeColor(GetColorMorphColor(static_cast<double>(i) / std::max<std::int32_t>(1, MorphingStripLength)));
    if (ThePlaneCurveType == 1) {
      CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, FF);
      Pause(2);
    } else {
      CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
      DrawThePlaneCurveOffscreen();
    }
    FlushGraphicsWindowBuffer();
    w.XSetForeColor(fore);
    w.XSetBackColor(back);
    VisibleAxes = axes;
    if (VisibleAxes) DrawAxes();
  } else if (MorphingSelector == 2) {
    CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
    ProjectTo_X_Y_Axes(MyPlaneCurve, k);
  } else if (CurveHasMovingDecoration || WantsAnimationAsMovie) {
    WantsParametrizationByArclength = false;
    if (!WantsAnimationAsMovie) DrawThePlaneCurveOffscreen();
    FastAbortWanted = true;
    if (IsConicWithRays())
      DrawReflectingRays(MyPlaneCurve, k);
    else
      DrawSpecialDecoration(MyPlaneCurve, 1, k);
    FastAbortWanted = false;
  } else {
    if (ThePlaneCurve == 2520)
      CreatePlaneCurve(MyPlaneCurve);
    else
      DrawThePlaneCurveOffscreen();
    if (IsConicWithRays()) DrawReflectingRays(MyPlaneCurve, MyRound(TResolution / 6.0));
  }
}

void DrawSpaceCurveFrame(std::int16_t kind, std::int32_t i) {
  if (kind == 1) PrepareToDrawSpaceCurve();
  const std::int32_t k = SingleFrame(i);
  switch (TheSpaceCurve) {
    case 2602:
    case 2632:
    case 2633:
      if (WantsToSeeTorus) {
        SetGWorldUpdateWorld();
        SetAppropriateForeAndBackColors(XGPort);
        ClearGraphicsScreen();
        CreateAndStoreDottedTorus(MyRound(GG));
        const auto pen = static_cast<std::int16_t>((DotSize + 1) / 2);
        XGPort->XSetPenSize(pen, pen);
        DrawTheSpaceCurveOffscreen(k);
        SetGWorldOnScreenWorld();
        if (VisibleAxes) DrawSpaceAxes();
        DrawAffineNamedSurface(1.0, 1.0, 1.0, NumberOfPointsInStoredSurface3, StoredSurface3);
      } else {
        DrawTheSpaceCurveOffscreen(k);
      }
      return;
    case 2603:
      if (WantsToSeeGenusTwoSurface) {
        ClearGraphicsScreen();
        CreateAndStoreDottedImplicitJoinTwoTori(MyRound(GG));
        DrawStoredSurface1(NumberOfPointsInStoredSurface1);
        DrawTheSpaceCurveOffscreen(k);
        FlushGraphicsWindowBuffer();
      } else {
        DrawTheSpaceCurveOffscreen(k);
      }
      return;
    case 2612: {
      if (Wants_EEClosedCurves || Wants_AAClosedCurves) {
        if (CloseConstantCurvatureCurve(Wants_EEClosedCurves))
          DrawTheSpaceCurveOffscreen(k);
        else
          StopAnimationInProgressNow = true;
        FlushGraphicsWindowBuffer();
        return;
      }
      bool closed = true;
      if (Wants_BBClosedDistance)
        closed = BBCloseDistanceConstCurv();
      else if (Wants2ParamClosedCurves)
        closed = Close2ParamConstCurv();
      if (closed) {
        DrawTheSpaceCurveOffscreen(k);
      } else {
        StopAnimationInProgressNow = true;
        RestoreParameters();
      }
      FlushGraphicsWindowBuffer();
      return;
    }
    case 2619:
      SetAppropriateForeAndBackColors(XGPort);
      ClearGraphicsScreen();
      XGPort->XSetPenSize(1, 1);
      if (TheSpaceCurveDeco < 20)
        DrawAffineNamedSurface(1.0, 1.0, 1.0, NumberOfPointsInStoredSurface3, StoredSurface3);
      if (TheSpaceCurveDeco == 12 && i == 1)
        DrawTheSpaceCurveOffscreen(1);
      else if (TheSpaceCurveDeco >= 20)
        ShowCurveProjections(static_cast<std::int16_t>(TheSpaceCurveDeco - 20), k);
      else if (TheSpaceCurveDeco >= 1)
        DrawTheSpaceCurveOffscreen(k);
      else if (GCount4ActionMorph == 1)
        ShowSphericalEllipseDemo(k);
      else
        DrawMySpaceCurve(0);
      UsingStereoWhenAppropriate(DrawFocis);
      return;
    case 2618:
    case 2620:
    case 2621:
    case 2622:
    case 2635:
      ClearGraphicsScreen();
      if (GCount4ActionMorph != 1) {
        DrawTheSpaceCurve(5000);
        DrawStoredSurface2(MyRound(GG));
      } else if (TheSpaceCurveDeco >= 1) {
        ShowMovingSpaceCurveDecoration(TheSpaceCurveDeco, static_cast<std::int16_t>(k));
      } else if (TheSpaceCurve == 2635) {
        DrawStoredSurface2(MyRound(GG));
        SavedDotSize = DotSize;
        DotSize = WantsThinDrawing ? 1 : -1;
        FastDrawMySpaceCurve(MySpaceCurve, TResolution);
        DotSize = SavedDotSize + 1;
        FastDrawMySpaceCurve(MySpaceCurve, k);
        DotSize = DotSize - 1;
        DrawSphericalLemniscateConstruction(k);
        IfSpaceBarIsPressedThenFreezeAction();
      }
      FlushGraphicsWindowBuffer();
      return;
    default: break;
  }
  if ((TheSpaceCurveDeco == 12 || TheSpaceCurveDeco == 13) && i == 1)
    DrawTheSpaceCurveOffscreen(1);
  else
    DrawTheSpaceCurveOffscreen(k);
}

// A morph (not the associate family) of a Weierstrass minimal surface: its
// grid is integrated again for the parameters of each frame.
bool WeierstrassMorph(std::int16_t kind) {
  return TheSurfaceType == WeierstrassType && kind == 1 && !WantsAssociatedFamilyMorph &&
         MyWeierstrassDatum != nullptr;
}

void DrawSurfaceFrame(std::int16_t kind, std::int32_t i) {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  if (TheSurface == 1509 && i >= 2) VisibleAxes = false;
  if (TheSurface == 940 && CC0 != CC1 && CC != 0.0) AA = CC - 1.0 / CC;
  if (TheSurfaceType == 10 && kind == 1) {
    PrepareToDrawSpaceCurve();
    PrepareToDrawTube();
    DrawSurface();
    PrintRelevantText();
  } else if (WeierstrassMorph(kind)) {
    // The grid of the frame's parameters, integrated off screen; a grid that
    // cannot be made leaves the last one to draw.
    MyWeierstrassDatum->CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3);
    DrawSurface();
  } else if (TheSurface == 1547) {
    SetGWorldOnScreenWorld();
    CopyFirstOffscreenWorldToScreen();
    const std::int32_t n = MyRound((TResolution - 2) * FF);
    if (TheSpaceCurve == 2619) {
      PrepareForEllipseDemo();
      AddEllipseConstructionAt(n * gCurveStep + TMin);
      DotSize = 1;
    } else if (TheSpaceCurve == 2620) {
      XGPort->XSetForeColor(MyBlack);
      DrawSpaceCurveOntoSurface(2620, 1);
      UsingStereoWhenAppropriate(DrawRoadCircle4Cycloid);
      LetTheCircleRole(n + 1, true);
    } else if (TheSpaceCurve == 2635) {
      DrawSpaceCurveOntoSurface(2635, 1);
      DrawSphericalLemniscateConstruction(MyRound((TResolution - 2) * EE) + 1);
    }
  } else if (TheSurfaceType == 5 && (WantsAssociatedFamilyMorph || WantsReflections)) {
    if (DisplayStyle == 2)
      DrawSurface();
    else
      DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution));
  } else if (TheSurface == 901 || TheSurface == 906 || TheSurface == 907 ||
             (TheSurface == 607 && WantsAssociatedFamilyMorph)) {
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    TheSurfaceType = TheOriginalSurfaceType;
    DrawSurface();
  } else {
    if (WantsToSeeFocalRays) {
      MySurfaceIsValid = false;
      Manually_Initialize_Seeds(10101, 20203);
    }
    if (ImplicitSurfaceRenderStyle == 3) SetGWorldOnScreenWorld();
    DrawSelectedObject();
  }
  SetGWorldOnScreenWorld();
}

// The polyhedron of the frame from the menu's solid and the chosen
// construction.
void RebuildThePolyhedron() {
  if (TruncationWanted) {
    GG = 1.0;
    RecomputeRegularPolyhedraVertices();
    CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
    CreateTruncatedPolyhedronVertexArray(MenuChosenPolyhedron, AA, TheDerivedPolyhedron);
    CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
  } else if (EdgeTruncationWanted) {
    GG = 1.0;
    RecomputeRegularPolyhedraVertices();
    CreateEdgeTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
    CreateEdgeTruncatedPolyhedronVertexArray(MenuChosenPolyhedron, HH, TheDerivedPolyhedron);
    CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
  } else if (SnubPolyhedraWanted) {
    AA = 1.0;
    GG = 1.0;
    RecomputeRegularPolyhedraVertices();
    Snub_Polyhedron(MenuChosenPolyhedron, FF, TheDerivedPolyhedron);
    CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
  } else if (SubdivisionWanted && !FurtherTriangulationWanted) {
    GG = 1.0;
    WantsProjection2Sphere = false;
    RecomputeRegularPolyhedraVertices();
    CreateSubdivision();
    CreateDual(TheSubdividedPolyhedron, TheDualPolyhedron);
  } else if (StellationWanted) {
    WantsProjection2Sphere = false;
    CreateStellation();
  } else if (ThePolyhedronName == 3004 || ThePolyhedronName == 3005) {
    RecomputeRegularPolyhedraVertices();
  } else if (ThePolyhedronName == 3009) {
    GG = 1.0;
    CreateBuckyBallVertexAndFaceArray();
  } else {
    KPolyhedronIsMenuChosen = false;
    CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
    CreateTruncatedPolyhedronVertexArray(MenuChosenPolyhedron, AA, TheDerivedPolyhedron);
    CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
  }
}

void DrawPolyhedronFrame(std::int32_t i) {
  const auto pen = static_cast<std::int16_t>(WantsThinDrawing ? DotSize : DotSize + 3);
  XGPort->XSetPenSize(pen, pen);
  if (WantsToSeeRelationToCube) {
    ShowRelationToCube();
  } else if (WantsToSeeRelationToOctahedron &&
             (ThePolyhedronName == 3005 || ThePolyhedronName == 3001 || ThePolyhedronName == 3002)) {
    ShowRelationToOctahedron();
  } else if (WantsToSeeAnaglyphDemo) {
    ShowAnaglyphDemo(i == 1);
  } else {
    RebuildThePolyhedron();
    DrawPolyhedronProjected(false);
  }
}

void DrawFrame(std::int16_t kind, std::int32_t i) {
  switch (TheCategory) {
    case PlaneCurveCategory: DrawPlaneCurveFrame(kind, i); break;
    case SpaceCurveCategory: DrawSpaceCurveFrame(kind, i); break;
    case SurfaceCategory: DrawSurfaceFrame(kind, i); break;
    case ConformalMapCategory:
      SetAppropriateForeAndBackColors(XGPort);
      EllipticFcnGridsExist = false;
      AA = AAA.Re, BB = BBB.Re, CC = CCC.Re, DD = DDD.Re, EE = EEE.Re, FF = FFF.Re, GG = GGG.Re, HH = HHH.Re,
      II = III.Re, MM = MMM.Re;
      ORB = ORBB.Re;
      DrawConformalMap();
      CopySecondOffscreenWorldToScreen();
      break;
    case PolyhedraCategory: DrawPolyhedronFrame(i); break;
    case FractalCategory:
      if ((TheFractal == 4809 || TheFractal == 4810) && ActionChoice4Animation != 0)
        ShowDensityAtAA(AA, ActionChoice4Animation);
      else
        DrawTheObject();
      break;
    default: DrawSelectedObject(); break;
  }
}

// ---- Clean-up and the frame loop ----

void RescaleMorphingParametersForNonCyclicMorphing() {
  const double M = CyclicMorphEndsShortenedFor;
  CyclicMorphEndsShortenedFor = 0.0;
  if (M <= 1.0) return;  // nothing was shortened
  if (TheCategoryIsComplex()) {
    for (const ComplexSlot& s : kComplex) {
      s.end->Re = s.start->Re + (s.end->Re - s.start->Re) * M / (M - 1);
      s.end->Im = s.start->Im + (s.end->Im - s.start->Im) * M / (M - 1);
    }
  } else {
    for (const RealSlot& s : kReal) *s.end = *s.start + (*s.end - *s.start) * M / (M - 1);
  }
}

bool ClosedConstantCurvature() {
  return TheCategory == SpaceCurveCategory && TheSpaceCurve == 2612 &&
         (Wants_EEClosedCurves || Wants_AAClosedCurves || Wants2ParamClosedCurves || Wants_BBClosedDistance);
}

void DoCleanup(std::int16_t kind) {
  xGWindow& w = *XGraphicsWindow;
  AnimationInProgress = false;
  StopAnimationInProgressNow = false;
  w.SetTitle(SavedWindowTitle);
  Point mouse;
  w.XGetMouse(mouse);
  w.AdjustCursor();
  w.Select();
  SetGWorldOnScreenWorld();
  if (!ClosedConstantCurvature()) RestoreParameters();
  RestoreAspect();
  // The frames sampled the curve over the parameters of their own morph
  // values; the still pictures below draw it over the parameters given back,
  // as the curve's own drawing does.
  if (TheCategory == PlaneCurveCategory) ResampleThePlaneCurveParameters();
  // The ends the Animate menu shortened for this cyclic morph, and no others:
  // a cyclic morph that did not shorten them leaves them as they are.
  RescaleMorphingParametersForNonCyclicMorphing();
  if (TheCategory == SurfaceCategory && (TheSurface == 1524 || !WantsAssociatedFamilyMorph || TheSurfaceType == 10)) {
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    MyCurveIsValid = false;
  }
  if (kind == 1 && TheCategory == PolyhedraCategory && !SubdivisionWanted && !StellationWanted) {
    TruncationWanted = Saved_TruncationWanted;
    EdgeTruncationWanted = Saved_EdgeTruncationWanted;
    SnubPolyhedraWanted = Saved_SnubTruncation;
    WantsToSeeTruncatedInsidePolyhedron = false;
    WantsToIntersectCubeAndPlane = false;
  }
  if (TheCategory == PlaneCurveCategory) {
    if (ThePlaneCurve == 2506 && !WantsAnimationAsMovie) {
      if (!WantsCyclicMorphing) DrawDottedKeplerOrbit(0.0, 6.2831853071796, 0.001 * std::pow(2.0, EE / 0.79));
      CopyScreenToUpdateBits();
    } else if (!WantsColorMorphing && ThePlaneCurveType != 1 && TheSpaceCurve != 2631) {
      DrawThePlaneCurveOffscreen();
    }
  }
  if (WeierstrassMorph(kind)) {
    // The grid of the parameters given back.
    SetGWorldUpdateWorld();
    SetAppropriateForeAndBackColors(XGPort);
    if (MyWeierstrassDatum->CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3)) ClearGraphicsScreen();
    SetGWorldOnScreenWorld();
  }
  if (TheCategory == SpaceCurveCategory) {
    if (TheSpaceCurve == 2630) {
      PrepareToDrawSpaceCurve();
      DrawTheSpaceCurve(3000);
    } else if (TheSpaceCurveType == 1) {
      if (StripLength >= 2 && !DrawWithIntersectingSurfaces) {
        ImplicitSpaceCurveIsValid = false;
        DrawImplicitSpaceCurve();
        FlushGraphicsWindowBuffer();
      }
    } else if (!(TheSpaceCurve == 2622 && GCount4ActionMorph == 1)) {
      if (TheSpaceCurveDeco == 13) GG = GGCopy;
      MyCurveIsValid = false;
      PrepareToDrawSpaceCurve();
    }
  }
  TruncateMyFilmStripTo(LastIndexPlayed);
  FilmStripCreated = true;
  if (StripLength >= 1) PlayFilmStrip(true, MyFilmStrip);
  // The still picture after the recording and the playback, drawn whole also
  // where the user stopped them.
  const StopSpent spent;
  if (gStripLengthDoubled) {
    MorphingStripLength = (MorphingStripLength - 1) / 2;
    gStripLengthDoubled = false;
  }
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  if (TheCategory == SurfaceCategory) UpdateTheParameters(-1);
  if (TheCategory == PolyhedraCategory) {
    RecomputeRegularPolyhedraVertices();
    DrawTheObject();
  }
  if (TheCategory == ConformalMapCategory) EllipticFcnGridsExist = false;
  if (TheCategory == PlaneCurveCategory && DrawTheCurveWithItsStillConstruction()) {
    // Drawn whole, its construction at its end.
  } else if (TheCategory == PlaneCurveCategory && ThePlaneCurveType == 1) {
    DrawThePlaneCurveStill();
    FlushGraphicsWindowBuffer();
  } else if (WantsGridPointCloudRendering) {
    SetAppropriateForeAndBackColors(XGPort);
    MySurfaceIsValid = false;
    if (!WantsMorphingWithBackground) DrawSurface();
  } else if (WantsVoxelPointCloudRendering && WantsPointCloudRenderedDensitySurface) {
    // The constant-density surface shown as its cloud: the cloud cast at the
    // parameters given back, as its own drawing casts it (the voxels' cloud
    // is another picture).
    ShowConstantDensitySurfaceAsPointCloud();
  } else if (WantsVoxelPointCloudRendering) {
    DisplayTheVoxelPointCloud();
  } else if (WantsToSeeRelationToOctahedron && ThePolyhedronName == 3005 && TheCategory == PolyhedraCategory) {
    RecomputeRegularPolyhedraVertices();
    ShowRelationToOctahedron();
  } else if (TheSurface != 1524 && TheSurface != 1525) {
    if (TheCategory == PlaneCurveCategory) {
      if (ThePlaneCurve == ConicSection)
        DrawTheConicSectionStill();
      else
        DrawThePlaneCurveStill();
    } else if (!WantsMorphingWithBackground) {
      // The solid body too: its polhodes are drawn still here (the stop, or
      // the click that ended the playback, is spent), not left to a cleared
      // pane.
      DrawTheObject();
    }
  }
  if (TheSurface == 1524) {
    MySurfaceIsValid = false;
    DrawSurface();
  }
}

// A morph frame whose parameters the surface refuses (a sine-Gordon
// surface takes no integer or equal aa, bb, ...) draws nothing, and its
// drawing has told the user why. The morph ends there, at the frame before,
// the last it drew, with that frame's parameters (those from before the
// recording when it drew none), whatever stop came with the refused frame:
// the strip, the still picture and the state saved are of a surface that
// draws, and the refusal is told once, not again for every later frame and
// every redraw of a refused state.
bool EndedAtARefusedFrame(std::int16_t kind, std::int32_t i) {
  if (kind != 1 || TheCategory != SurfaceCategory || TheOriginalSurfaceType != SineGordonType || !InvalidFlag ||
      MySurfaceIsValid)
    return false;
  LastIndexPlayed = static_cast<std::int16_t>(i - 1);
  StopAnimationInProgressNow = true;
  if (i > 1) {
    UpdateTheParameters(static_cast<std::int16_t>(i - 1));
    SaveParameters();
  }
  DoCleanup(kind);
  return true;
}

void DoFilmstripAnimation(std::int16_t kind) {
  xGWindow& w = *XGraphicsWindow;
  InitialFrame = 1;
  if (kind == 1) InitializeTheParameters();
  // A divisor of 0 turns once around; a negative one turns the other way.
  const double divisor = RotationDivisor == 0 ? 1.0 : static_cast<double>(RotationDivisor);
  RotationAngle = StripLength > 0 ? -(360.0 / (StripLength * divisor)) : 0.0;
  const Matrix rotation = RotationMatrix(Colatitude, Longitude, RotationAngle);
  SavedWindowTitle = w.GetTitle();
  w.XObscureCursor();
  LastIndexPlayed = static_cast<std::int16_t>(StripLength);
  switch (ThePlaneCurve) {
    case 2509: case 2512: case 2513: case 2514: case 2515: case 2516: case 2522:
    case 2523: case 2524: case 2525: case 2526: case 2527: case 2528: CurveHasMovingDecoration = true; break;
    default: CurveHasMovingDecoration = false; break;
  }
  if (TheSurface == 1547) {
    DrawSelectedObject();
    CopyScreenToFirstOffscreenWorld();
    gCurveStep = TResolution != 0 ? (TMax - TMin) / TResolution : 0.0;
  }
  for (std::int32_t i = InitialFrame; i <= StripLength; ++i) {
    if (kind == 2)
      RotateViewAboutOrigin(rotation);
    else
      UpdateTheParameters(static_cast<std::int16_t>(i));
    w.Select();
    if (TheCategory != PolyhedraCategory) SetGWorldOnScreenWorld();
    OSErr err = noErr;
    w.SetTitle(MakeStr255("Creating Filmstrip: Frame " + StrOf(i, 2) + " of " + StrOf(StripLength, 2), err));
    DrawFrame(kind, i);
    if (gFrameObserver != nullptr) gFrameObserver(static_cast<std::int16_t>(i));
    if (EndedAtARefusedFrame(kind, i)) return;
    const bool closingFailed = StopAnimationInProgressNow && TheSpaceCurve == 2612;
    if (!StopAnimationInProgressNow) {
      CopyScreenToFrame((*MyFilmStrip)[i]);
      CurrentDisplayedFrame = i;
    }
    if (i == StripLength || SpaceBarIsPressed())
      Pause(TheOriginalCategory == SpaceCurveCategory && !WantsTubeDisplay ? 45 : 90);
    IfSpaceBarIsPressedThenFreezeAction();
    if (TheSurface == 1509) VisibleAxes = true;
    const bool escape = EscapeIsPressed();
    if (UserWantsAbort() || escape || closingFailed) {
      LastIndexPlayed = static_cast<std::int16_t>(closingFailed ? i - 1 : i);
      StopAnimationInProgressNow = true;
      SetAppropriateForeAndBackColors(XGPort);
      ClearGraphicsScreen();
      FlushGraphicsWindowBuffer();
      WaitWhileButtonStillDown();
      if (TheOriginalCategory == SpaceCurveCategory && (TheSpaceCurve == 2612 || TheSpaceCurve == 2634)) {
        UpdateTheParameters(static_cast<std::int16_t>(i));
        SaveParameters();
      } else if (kind != 2 && (escape || EscapeIsPressed())) {
        // Escape alone keeps the parameters of the frame reached: the other
        // stop keys and a click go back to those from before the recording.
        // A rotation's frames turn the view and leave the parameters as they
        // stand: its frame reached has no parameters of its own to keep.
        UpdateTheParameters(static_cast<std::int16_t>(i));
        SaveParameters();
      }
      DoCleanup(kind);
      return;
    }
  }
  if (TheCategory == PolyhedraCategory) {
    UpdateTheParameters(1);
    SaveParameters();
  }
  FilmStripCreated = true;
  DoCleanup(kind);
}

}  // namespace

void SetAnimationFrameObserverForTesting(AnimationFrameObserver observer) { gFrameObserver = observer; }

void SaveRealParameters() {
  for (const RealSlot& s : kReal) *s.saved = *s.value;
}

void RestoreRealParameters() {
  for (const RealSlot& s : kReal) *s.value = *s.saved;
  TrefoilRule();
}

void SaveComplexParameters() {
  for (const ComplexSlot& s : kComplex) *s.saved = *s.value;
  ORBB_Saved = ORBB;
}

void RestoreComplexParameters() {
  for (const ComplexSlot& s : kComplex) *s.value = *s.saved;
  ORBB = ORBB_Saved;
}

void SaveParameters() {
  XMin_Saved = XMin, XMax_Saved = XMax, YMin_Saved = YMin, YMax_Saved = YMax, ZMin_Saved = ZMin, ZMax_Saved = ZMax;
  SavedClipDistance = ClipDistance;
  UMin_Saved = UMin, UMax_Saved = UMax, VMin_Saved = VMin, VMax_Saved = VMax;
  UMin0_Saved = UMin0, UMin1_Saved = UMin1, VMin0_Saved = VMin0, VMin1_Saved = VMin1;
  UMax0_Saved = UMax0, UMax1_Saved = UMax1, VMax0_Saved = VMax0, VMax1_Saved = VMax1;
  if (AssociateFamilySurface()) SavedAssociateFamilyParameter = AssociateFamilyParameter;
  SavedNominal_UResolution = Nominal_UResolution;
  SavedNominal_VResolution = Nominal_VResolution;
  const std::int32_t normal = NormalScale();
  SavedCurrentScaleFactor = normal != 0 ? static_cast<double>(Graphic_Scale) / normal : CurrentScaleFactor;
  if (TheCategoryIsComplex())
    SaveComplexParameters();
  else
    SaveRealParameters();
}

void RestoreParameters() {
  XMin = XMin_Saved, XMax = XMax_Saved, YMin = YMin_Saved, YMax = YMax_Saved, ZMin = ZMin_Saved, ZMax = ZMax_Saved;
  ClipDistance = SavedClipDistance;
  UMin = UMin_Saved, UMax = UMax_Saved, VMin = VMin_Saved, VMax = VMax_Saved;
  UMin0 = UMin0_Saved, UMin1 = UMin1_Saved, VMin0 = VMin0_Saved, VMin1 = VMin1_Saved;
  UMax0 = UMax0_Saved, UMax1 = UMax1_Saved, VMax0 = VMax0_Saved, VMax1 = VMax1_Saved;
  if (AssociateFamilySurface()) AssociateFamilyParameter = SavedAssociateFamilyParameter;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  Nominal_UResolution = SavedNominal_UResolution;
  Nominal_VResolution = SavedNominal_VResolution;
  CurrentScaleFactor = SavedCurrentScaleFactor;
  SetScaling(CurrentScaleFactor);
  SetUAndVResolutions();
  if (TheCategoryIsComplex())
    RestoreComplexParameters();
  else
    RestoreRealParameters();
  UpdateParameterReferences();
}

void Save_U_V_RangesLoc() {
  UMinSaved = UMin;
  UMaxSaved = UMax;
  VMinSaved = VMin;
  VMaxSaved = VMax;
  UMin0_SavedLoc = UMin0;
  UMin1_SavedLoc = UMin1;
  UMax0_SavedLoc = UMax0;
  UMax1_SavedLoc = UMax1;
  VMin0_SavedLoc = VMin0;
  VMin1_SavedLoc = VMin1;
  VMax0_SavedLoc = VMax0;
  VMax1_SavedLoc = VMax1;
}

void Restore_U_V_RangesLoc() {
  UMin = UMinSaved;
  UMax = UMaxSaved;
  VMin = VMinSaved;
  VMax = VMaxSaved;
  UMin0 = UMin0_SavedLoc;
  UMin1 = UMin1_SavedLoc;
  UMax0 = UMax0_SavedLoc;
  UMax1 = UMax1_SavedLoc;
  VMin0 = VMin0_SavedLoc;
  VMin1 = VMin1_SavedLoc;
  VMax0 = VMax0_SavedLoc;
  VMax1 = VMax1_SavedLoc;
}

void SaveResolutions() {
  SavedGLMorphingStripLength = MorphingStripLength;
  SavedResolutionFactor = ResolutionFactor;
  SavedGLNominal_UResolution = Nominal_UResolution;
  SavedGLNominal_VResolution = Nominal_VResolution;
}

void RestoreResolutions() {
  MorphingStripLength = SavedGLMorphingStripLength;
  ResolutionFactor = SavedResolutionFactor;
  Nominal_UResolution = SavedGLNominal_UResolution;
  Nominal_VResolution = SavedGLNominal_VResolution;
  SetUAndVResolutions();
}

void InitializeToCurrentParameters() {
  if (TheCategoryIsComplex()) {
    for (const ComplexSlot& s : kComplex) *s.start = *s.end = *s.value;
  } else {
    for (const RealSlot& s : kReal) *s.start = *s.end = *s.value;
  }
  ClipDist0 = ClipDist1 = ClipDistance;
  UMax0 = 0.0;
  UMax1 = 0.2;
}

void UpdateTheParameters(std::int16_t I) {
  if (I < 0) {
    InvalidateComputedObject();
    return;
  }
  if (!WantsAssociatedFamilyMorph) {
    InvalidateComputedObject();
    if (ClipPlaneMorphing) {
      ClipDistance = Linear(ClipDist0, ClipDist1, I);
    } else {
      UpdateUMinAndUMax(I);
      if (TheCategoryIsComplex())
        UpdateComplexParameters(I);
      else
        UpdateRealParameters(I);
    }
    return;
  }
  const double d = Steps(StripLength);
  if (!WantsCyclicMorphing)
    AssociateFamilyParameter = I <= 1 || d == 0.0 ? 0.001 : (I - 1) / d;
  else if (I == 1 && TheSurfaceType == 5)
    AssociateFamilyParameter = 0.0001;
  else
    AssociateFamilyParameter = d == 0.0 ? 0.0 : 2.0 * (I - 1) / d;
}

void AnimateView(std::int16_t kind) {
  CurrentAnimationType = kind;
  // Nothing to record into without the graphics window, and nothing to
  // record without an object: an Animate item chosen while none exists (its
  // menu is greyed then, but a key or a click may reach it before the bar is
  // redrawn) draws no frame and tells of no missing object; the ends a
  // cyclic morph shortened before it get their length back.
  if (!AnObjectExists) RescaleMorphingParametersForNonCyclicMorphing();
  if (XGraphicsWindow == nullptr || MyFilmStrip == nullptr || !AnObjectExists) return;
  gStripLengthDoubled = false;
  if ((TheSurfaceType == 5 || TheSurface == 901 || TheSurface == 907) && WantsAssociatedFamilyMorph &&
      WantsCyclicMorphing) {
    MorphingStripLength = 2 * MorphingStripLength + 1;
    gStripLengthDoubled = true;
  }
  const std::int32_t requested = kind == 2 ? RotationStripLength : MorphingStripLength;
  InitializeMyFilmStrip(std::clamp<std::int32_t>(requested, 0, MaxNumberOfFrames));
  FilmStripCreated = true;
  LastFramePlayed = 1;
  Morphing = kind == 1;
  ClipPlaneMorphing = kind == 5;
  Oscillate = (Morphing || ClipPlaneMorphing) && !WantsCyclicMorphing;
  WantStoneBalls = false;
  SaveAspect();
  SaveParameters();
  FastAbortWanted = false;
  SlowAbortWanted = false;
  AnimationInProgress = true;
  XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  XGraphicsWindow->XObscureCursor();
  DoFilmstripAnimation(kind);
}

// ---- Spinning ----
//
// The object turns about RotationAxis by five degrees per frame until a click
// or a fast abort. A click with Ctrl held starts an axis drag on the virtual
// sphere (Ctrl held while dragging), after which spinning resumes about the
// new axis. Nothing is recorded; the view stays turned where it stopped.

namespace {

constexpr double kSpinStep = 0.0872665;

vector RotationAxis{0.0, 0.0, 1.0};
bool Spin_Mode = false;
bool FindingNewRotationAxis = false;
bool SpinDone = false;
Point TheMousePoint{}, OldMousePoint{};
bool TheMouseHasMoved = false;

void StopSpinOnFastAbort() {
  if (Spin_Mode && UserWantsFastAbort()) Spin_Mode = false;
}

void DrawTheRotationAxis() {
  MoveToPoint3D(Origin);
  LineToPoint3D(ScalarTimesVector(1.25 * RadiusOfVirtualSphere, RotationAxis));
}

// One frame, drawn in the update buffer and copied to the window in one piece.
void DoDrawing() {
  StopSpinOnFastAbort();
  if (!Spin_Mode) return;
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  WantsFastRenderedDrawing = ShiftIsLocked();
  if (WantsFastRenderedDrawing && !DoingFastRenderedDrawing) TurnOnFastRenderedDrawing();
  if (!WantsFastRenderedDrawing && DoingFastRenderedDrawing) TurnOffFastRenderedDrawing();
  if (ShiftIsPressed() && TheCategory == SurfaceCategory) {
    ClearGraphicsScreen();
    const std::int32_t second = TheSurfaceType == TubeType ? TResolution : VResolution;
    DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(second));
  } else {
    VSFastDrawTheObject();
  }
  // The object's drawing may leave the window current (a surface's does);
  // the guide goes into the same buffer, or the copy below would cover it.
  SetGWorldUpdateWorld();
  UsingStereoWhenAppropriate([] { DrawEquator(); });
  if (FindingNewRotationAxis) UsingStereoWhenAppropriate([] { DrawTheRotationAxis(); });
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  SetAppropriateForeAndBackColors(XGPort);
}

void GetNextRay() {
  Previous_Ray = Next_Ray;
  OldMousePoint = TheMousePoint;
  XGraphicsWindow->XGetMouse(TheMousePoint);
  TheMouseHasMoved = TheMousePoint.H != OldMousePoint.H || TheMousePoint.V != OldMousePoint.V;
  if (TheMouseHasMoved && CommandIsPressed()) {
    Point onScreen = TheMousePoint;
    XGraphicsWindow->XLocalToGlobal(onScreen);
    XGraphicsWindow->XSetCursor(XGraphicsWindow->PtIsInContent(onScreen) ? rMBHandCursor : rMBArrowCursor);
    ConvertMousePoint2Ray(TheMousePoint, Next_Ray);
  }
}

void GiveAdvice() {
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  XGPort->XSetForeColor(MyBlack);
  XGPort->XSetTextSize(12);
  const int r = GraphicsScreen.Right, t = GraphicsScreen.Top;
  auto line = [&](int dy, std::string_view text) {
    XGPort->XMoveTo(static_cast<std::int16_t>(r - 200), static_cast<std::int16_t>(t + dy));
    XGPort->XDrawString(text);
  };
  line(14, "Click in the window to halt spinning.");
  line(31, "Hold down Command and drag the ");
  line(43, "rotation axis to change it.");
  if (TheCategory == SurfaceCategory) {
    line(60, "Caps Lock Down for patch rendering.");
    line(77, "Press Shift for best quality rendering.");
  }
  FlushGraphicsWindowBuffer();
  RestoreForeAndBackColors(fore, back);
}

void RotateObjectFiveDegrees() {
  RotateViewAboutOriginWithQuaternion(QuaternionCorrespondingToRotation_Angle_Axis(-kSpinStep, RotationAxis));
  DoDrawing();
  if (!AdviceHasBeenGiven) GiveAdvice();
}

void InitializeRotationAxisAndRays() {
  const double theta = Colatitude * kPi / 180.0, phi = Longitude * kPi / 180.0;
  const double z = std::cos(theta), s = std::sqrt(std::max(0.0, 1.0 - z * z));
  RotationAxis = vector{s * std::cos(phi), s * std::sin(phi), z};
  Next_Ray = First_Ray;
  Previous_Ray = First_Ray;
}

// The axis drag: lasts while mouse button 1 is down; one frame otherwise.
void RotateTheAxis() {
  do {
    StopSpinOnFastAbort();
    DoDrawing();
    GetNextRay();
    if (TheMouseHasMoved && MBButton())
      RotationAxis = Transvection(Previous_Ray, Next_Ray, RotationAxis);
    else
      BeAGoodCitizen(1);
  } while (MBButton() && Spin_Mode);
}

void SpinIt() {
  Colatitude = ArcCos(RotationAxis.Z) * 180.0 / kPi;
  // The axis along z has no angle of its own in the xy plane: -90 then.
  Longitude = RotationAxis.X == 0.0 && RotationAxis.Y == 0.0 ? -90.0
                                                             : std::atan2(RotationAxis.Y, RotationAxis.X) * 180.0 / kPi;
  MBFlushEvents(kMBMouseDownMask);
  XGraphicsWindow->XObscureCursor();
  // A click halts the spin, held or already let go, whatever keys were
  // pressed before it. Its press is taken when it lies in the pane: the wait
  // for the next drag (GetFirstRay) looks for a press of its own, or the
  // button still held; a click on the menu bar stays queued for it, and ends
  // that wait.
  do {
    StopSpinOnFastAbort();
    RotateObjectFiveDegrees();
  } while (Spin_Mode && !ClickEndsAndIsTaken());
}

// The still picture the spin leaves is drawn whole: the click or the stop key
// that halted the spin has done its work (a click on the menu bar stays
// queued for its menu), and does not stop this drawing too.
void DoSpinTheObjectCleanup() {
  const StopSpent spent;
  XGraphicsWindow->XInitCursor();
  WantsAxesOnly = false;
  VirtualSphereMode = false;
  if (DoingFastRenderedDrawing) TurnOffFastRenderedDrawing();
  DrawSelectedObject();
  AdviceHasBeenGiven = true;
}

// Waits for a click (mouse button 1 down, or a click shorter than a poll)
// and starts the next drag's rays at the pointer. Escape, Delete or
// Control-period ends the wait and the spin with it.
void GetFirstRay() {
  const PointWaitEnd end = WaitForAPoint(0);
  if (end == PointWaitEnd::Stopped) {
    Spin_Mode = false;
    return;
  }
  XGraphicsWindow->XGetMouse(TheMousePoint);
  ConvertMousePoint2Ray(TheMousePoint, First_Ray);
}

void ContinuousSpinTheObject() {
  XGraphicsWindow->XSetCursor(rMBHandCursor);
  do {
    InitializeRotationAxisAndRays();
    RotateTheAxis();
    SpinIt();
    if (!CommandIsPressed()) {
      // The halting click ends the command: a wait for another press here
      // would take the user's next click, meant for something else.
      DoSpinTheObjectCleanup();
      Spin_Mode = false;
      SpinDone = true;
    } else {
      GetFirstRay();
    }
  } while (Spin_Mode);
  FastAbortWanted = false;
}

}  // namespace

void SpinTheObject() {
  if (XGraphicsWindow == nullptr || !AnObjectExists) return;
  SpinDone = false;
  WantsFastRenderedDrawing = false;
  DoingFastRenderedDrawing = false;
  VirtualSphereMode = false;
  GetRadiusOfVirtualSphere();
  SetGWorldOnScreenWorld();
  UsingStereoWhenAppropriate([] { DrawEquator(); });
  DrawSpaceAxes();
  FindingNewRotationAxis = true;
  Spin_Mode = true;
  ContinuousSpinTheObject();
  if (!SpinDone) {
    ClearGraphicsScreen();
    DoSpinTheObjectCleanup();
  }
}
