// The Animate menu.
#include "shell/AnimateMenu.h"

#include <algorithm>
#include <cmath>

#include "dialogs/ActionMenu.h"
#include "dialogs/SettingsDialogs.h"
#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceDrawingDriver.h"
#include "render/SurfaceGrid.h"
#include "shell/CommandDispatch.h"
#include "shell/FilmStrips.h"
#include "shell/LongCommands.h"
#include "shell/MenuState.h"
#include "shell/MouseTools.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.283185307179586;

// The morph ends of aa .. ii and mm and the strip length, kept across a
// command.
struct SavedMorphEnds {
  double Start[9], End[9];
  double MStart, MEnd;
  int32_t StripLength;
};

double* const kStarts[9] = {&AA0, &BB0, &CC0, &DD0, &EE0, &FF0, &GG0, &HH0, &II0};
double* const kEnds[9] = {&AA1, &BB1, &CC1, &DD1, &EE1, &FF1, &GG1, &HH1, &II1};

SavedMorphEnds SaveAMAA_II() {
  SavedMorphEnds s{};
  for (int k = 0; k < 9; ++k) {
    s.Start[k] = *kStarts[k];
    s.End[k] = *kEnds[k];
  }
  s.MStart = MM0;
  s.MEnd = MM1;
  s.StripLength = MorphingStripLength;
  return s;
}

void RestoreAMAA_II(const SavedMorphEnds& s) {
  for (int k = 0; k < 9; ++k) {
    *kStarts[k] = s.Start[k];
    *kEnds[k] = s.End[k];
  }
  MM0 = s.MStart;
  MM1 = s.MEnd;
  MorphingStripLength = s.StripLength;
}

void NoColourNoCyclic() {
  WantsColorMorphing = false;
  WantsCyclicMorphing = false;
}

void BothEndsCurrent(double value, double& start, double& end) { start = end = value; }

void DoPlayback() {
  // MBFlushEvents has no effect on this platform.
  const bool stopped = PlayFilmStrip(true, MyFilmStrip);
  if (CurrentAnimationType == 1) RestoreParameters();
  if (!stopped && LastIndexPlayed < 2) return;
  // The still picture after the playback is drawn whole also where the user
  // stopped it: the stop has ended the playback and not this drawing.
  const StopSpent spent;
  ClearGraphicsScreen();
  switch (TheCategory) {
    case PlaneCurveCategory:
      ResampleThePlaneCurveParameters();
      if (ThePlaneCurve == KeplerOrbit) {
        DrawDottedKeplerOrbit(0.0, kTwoPi, 0.001 * std::pow(2.0, EE / 0.79));
        CopyScreenToUpdateBits();
      } else if (ThePlaneCurve == ConicSection) {
        DrawTheConicSectionStill();
      } else if (DrawTheCurveWithItsStillConstruction()) {
        // Drawn whole, its construction at its end.
      } else if (WantsCaustics) {
        MoveMouseRuler1();
      } else {
        DrawThePlaneCurveOffscreen();
      }
      break;
    case PolyhedraCategory:
      CreateMyRegularPolyhedra();
      DrawTheObject();
      break;
    case SpaceCurveCategory:
    case SurfaceCategory:
    case ConformalMapCategory:
    case FractalCategory: DrawTheObject(); break;
    default: break;
  }
}

void Morph() {
  if (TheObjectIsUndeformable || FurtherTriangulationWanted || WantsBorromeanLink || WantsToIntersectCubeAndPlane) {
    TellUser("This Object or Rendering cannot be Morphed");
    return;
  }
  Choose012 = 1;
  NoColourNoCyclic();
  AnimateView(1);
  if (TheCategory == ConformalMapCategory) PreImageHasBeenDrawn = false;
  Choose012 = 0;
  AnimationInProgress = false;
}

void MorphLevelCurves() {
  WantsColorMorphing = true;
  WantsCyclicMorphing = false;
  MorphingStripLength = 13;
  ThePlaneCurveType = ImplicitPlaneCurveType;
  const SavedMorphEnds saved = SaveAMAA_II();
  WantsDrawImplicitCurve2DPixelByPixel = true;
  if (ThePlaneCurve == ParametrizedNodalCubic || ThePlaneCurve == ParametrizedCuspidalCubic) {
    const int16_t original = ThePlaneCurve;
    if (original == ParametrizedNodalCubic) BB0 = BB1 = 0;
    ThePlaneCurve = original == ParametrizedNodalCubic ? NodalCubic : CuspidalCubic;  // the nodal or the cuspidal cubic
    AnimateView(1);
    ThePlaneCurve = original;
  }
  RestoreAMAA_II(saved);
  WantsDrawImplicitCurve2DPixelByPixel = false;
  ThePlaneCurveType = ParametricPlaneCurveType;
  WantsColorMorphing = false;
  // The parametrized cubic is the object again: its still picture is its own
  // drawing, whole also where the user stopped the morph (the stop has done
  // its work), its decorations at their end.
  if ((ThePlaneCurve == ParametrizedNodalCubic || ThePlaneCurve == ParametrizedCuspidalCubic) &&
      MyPlaneCurve != nullptr) {
    const StopSpent spent;
    const DecorationsAtTheirEnd atTheirEnd;
    MyCurveIsValid = false;
    // On a cleared pane: with caustics wanted the curve's drawing keeps what
    // the pane shows, here the morph's own still picture.
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    CreatePlaneCurve(MyPlaneCurve);
  }
}

void PlayDemoAsMovie() {
  SaveParameters();
  const SavedMorphEnds saved = SaveAMAA_II();
  MorphingStripLength = CurveDecoStripLength;
  InitializeToCurrentParameters();
  WantsAnimationAsMovie = true;
  WantsColorMorphing = false;
  if (TheOriginalCategory == SpaceCurveCategory && TheSpaceCurveDeco >= 1)
    ShowMovingSpaceCurveDecoration(TheSpaceCurveDeco, 1);
  AnimateView(1);
  WantsAnimationAsMovie = false;
  RestoreAMAA_II(saved);
  RestoreParameters();
  // GG comes back from its copy only after the Frenet integration's movie,
  // which alone set GG aside (for its own 500 steps); after any other movie
  // the copy is stale and would change the curve's own GG.
  if (TheSpaceCurve != GraphOfPlanar && TheSpaceCurveDeco == 13) GG = GGCopy;
  MyCurveIsValid = false;
  TheSpaceCurveDeco = 0;
  // The movie that "Click to run next Animation as Movie" asked for has run:
  // the still picture after it is the curve's own (the solid body's frames
  // leave its curve to the decoration only while a movie is still to come),
  // drawn whole at once: the solid body's polhodes do not blink again until
  // a second stop.
  GCount4ActionMorph = 0;
  if (TheOriginalCategory == SpaceCurveCategory) DrawTheSpaceCurveStill();
  if (TheCategory == PlaneCurveCategory) {
    // A curve whose drawing ends in its construction: drawn again with the
    // strip length and the parameters given back, as its own drawing shows
    // it (the clean-up drew it with the movie's), whole also where the user
    // stopped the movie.
    const StopSpent spent;
    DrawTheCurveWithItsStillConstruction();
  }
  SpinningWanted = false;
}

void PlayProjectionAsMovie() {
  MorphingSelector = 1;
  if (ThePlaneCurve == Ellipse) {
    AA1 = AA0;
    BB1 = BB0;
  } else if (ThePlaneCurve == NephroidOfFreeth) {
    AA1 = 2.0;
    AA0 = 2.0;
  }
  AnimateView(1);
  if (ThePlaneCurve == Ellipse) {
    AA1 = BB0;
    BB1 = AA0;
  } else if (ThePlaneCurve == NephroidOfFreeth) {
    AA1 = 0.0;
    AA0 = 3.0;
  }
  MorphingSelector = 0;
}

void ConformalInsideOutMorph() {
  const SavedMorphEnds saved = SaveAMAA_II();
  const bool savedShading = WantsRefinedPhongShading;
  if (WantsRefinedPhongShading && !DeleteIsPressed()) WantsRefinedPhongShading = false;
  FF0 = 0;
  FF1 = kTwoPi;
  BothEndsCurrent(AA, AA0, AA1);
  BothEndsCurrent(BB, BB0, BB1);
  BothEndsCurrent(EE, EE0, EE1);
  WantsColorMorphing = false;
  WantsCyclicMorphing = true;
  RescaleMorphingParametersForCyclicMorphing();
  AnimateView(1);
  RestoreAMAA_II(saved);
  const bool shadedFlatForTheMorph = savedShading && !WantsRefinedPhongShading;
  WantsRefinedPhongShading = savedShading;
  // The frames and the still picture after them were shaded flat; the state
  // the morph ended or was stopped in is drawn with its own shading, so that
  // the pane shows the picture a redraw, a save and an open give. Drawn
  // whole also where the user stopped the morph.
  if (shadedFlatForTheMorph && AnObjectExists) {
    const StopSpent spent;
    MySurfaceIsValid = false;
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    DrawTheObject();
  }
}

void PlateTrick(bool backToBelt) {
  const double vmax = backToBelt ? 2 * kPi : kPi;
  VMax = VMax0 = VMax1 = vmax;
  if (backToBelt) {
    MySurfaceIsValid = false;
    AA = 0;
    AA_String = "0";
  }
  SetScaling(backToBelt ? 0.5 : 0.8);
  ResolutionFactor = 2;
  Nominal_UResolution = 6;
  Nominal_VResolution = backToBelt ? 36 : 18;
  SetUAndVResolutions();
  WantsColorMorphing = false;
  WantsCyclicMorphing = true;
  AnimateView(1);
}

void MorphLightSourceOfRays() {
  const SavedMorphEnds saved = SaveAMAA_II();
  BothEndsCurrent(AA, AA0, AA1);
  BothEndsCurrent(BB, BB0, BB1);
  BothEndsCurrent(CC, CC0, CC1);
  BothEndsCurrent(DD, DD0, DD1);
  BothEndsCurrent(EE, EE0, EE1);
  FF0 = std::clamp(FF0, 0.0, 1.0);
  if (FF1 == FF0) FF1 = std::min(FF0 + 0.3, 1.0);
  NoColourNoCyclic();
  AnimateView(1);
  RestoreAMAA_II(saved);
  RestoreParameters();
  MySurfaceIsValid = false;
  if (AnObjectExists) DrawSurface();
}

// The set-up of the morph "with background": the point cloud of the surface
// stays behind the moving part.
void MorphWithBackground() {
  DoMenuCmd2(kCmdViewPointCloudDisplay);
  CopyScreenToSecondOffscreenWorld();
  if (PreviousDisplayStyle != 3) {
    DisplayStyle = PreviousDisplayStyle;
    WantsGridPointCloudRendering = false;
  }
  WantsMorphingWithBackground = true;
  DotSize = DotSize + 1;
  DoMenuCmd2(kCmdGridSpacingShowAlternateGridlines);  // Show Alternate Gridlines
}

void SpecialSurfaceMorph(int32_t cmd) {
  WantsCyclicMorphing = false;
  const SavedMorphEnds saved = SaveAMAA_II();
  Save_U_V_RangesLoc();
  SaveResolutions();
  if (TheSurface != Steiner) SetMorphParamToCurrentValues();
  bool background = false;
  auto withBackground = [&background] {
    background = true;
    MorphWithBackground();
  };
  const int s = TheSurface;
  if (s == Moebius && cmd == 1823) {
    VMax0 = 0.3927;
  } else if (s == Klein && cmd == 1828) {
    UMin0 = -0.3;
    UMax0 = 0.3;
    VMin0 = VMin1 = 0.1;
  } else if (s == Klein && cmd == 1829) {
    withBackground();
    MorphingStripLength = 40;
    VMin0 = 0;
    VMax0 = 0.3;
    VMin1 = VMax1 - VMax0;
    VMax1 = 2 * kPi;
    WantsCyclicMorphing = true;
  } else if (s == Steiner && cmd == 1832) {
    OmitUGridLines = DisplayStyle != 2;
    UMin0 = 0;
    UMax0 = 0.09817477042468103;
    UMax1 = UMax0 / 2 + 1.5707963267949;
    UMin1 = UMax1 - UMax0;
    VMax0 = VMax1 = 2 * kPi;
    withBackground();
  } else if (s == Steiner && cmd == 1833) {
    withBackground();
    UMin0 = UMin1 = 0;
    UMax0 = UMax1 = kPi;
    VMin0 = 0;
    VMax0 = 0.1;
    VMin1 = kPi - 0.1;
    VMax1 = kPi;
    WantsCyclicMorphing = true;
  } else if (s == CrossCap && cmd == 1830) {
    UMax0 = kPi / 2;
  } else if (s == CrossCap && cmd == 1831) {
    withBackground();
    WantsCyclicMorphing = true;
    MorphingStripLength = 40;
    UMax0 = UMax1 = 2 * kPi;
    VMin0 = 0;
    VMax0 = 0.2;
    VMin1 = (1.0 - 1.0 / MorphingStripLength) * kPi;
    VMax1 = VMin1 + VMax0;
  } else if ((s == BoysSurface_Apery || s == BoysSurface_Bryant_Kusner) && cmd == 1826) {
    withBackground();
    ResolutionFactor = 6;
    Nominal_UResolution = 12;
    Nominal_VResolution = 6;
    SetUAndVResolutions();
    MorphingStripLength = 20;
    if (s == BoysSurface_Bryant_Kusner) {
      VResolution = VResolution - 1;
      UMin = -0.99;
      UMax = 1.0;
    } else {
      UMin = 0;
      UMax = 2 * kPi;
    }
    VMin = 0;
    VMax = 0.36;
    SetMorphParamToCurrentValues();
    VMin1 = (1.0 - 1.0 / MorphingStripLength) * kPi;
    VMax1 = VMin1 + VMax;
    WantsColorMorphing = false;
    WantsCyclicMorphing = true;
  } else if (s == Henneberg && cmd == 1823) {
    UMin0 = UMin1 = 0;
    UMax0 = 0.35;
    UMax1 = std::max(UMax, 0.95);
    BB0 = 0.3;
    BB1 = std::max(BB, 1.0);
  } else if (s == Henneberg && cmd == 1844) {
    withBackground();
    MorphingStripLength = 12;
    UMin0 = 0;
    UMin1 = std::fabs(UMin);
    UMax0 = 0.1;
    UMax1 = UMin1 + 0.1;
    BB0 = 0.3;
    BB1 = BB;
  } else if (s == Planar2Cat2 && cmd == 1845) {
    if (CC0 == CC1) {
      CC0 = 0.05;
      CC1 = 0.35;
    }
  } else if (s == RightConoid && cmd == 1824) {
    BB1 = 0;
  } else if (s == SnailShell && cmd == 1825) {
    withBackground();
    MorphingStripLength = 82;
    VMin0 = -2.0;
    VMin1 = 17.0;
    VMax0 = FF - 2;
    VMax1 = FF + 17;
  } else if (s == Pinkall_Torus && cmd == 1827) {
    withBackground();
    WantsCyclicMorphing = true;
    MorphingStripLength = 24;
    VMin0 = 0;
    VMax0 = 0.2;
    VMin1 = (1.0 - 1.0 / MorphingStripLength) * kPi;
    VMax1 = VMin1 + VMax0;
  }
  AnimateView(1);
  if (s == BoysSurface_Bryant_Kusner) {
    DisplayStyle = 2;
    WantsGridPointCloudRendering = false;
  }
  RestoreAMAA_II(saved);
  // The morph's own ends go back; the ranges drawn stay as the morph left
  // them: those from before it, or, where Escape stopped it, those of the
  // frame reached, which its still picture shows.
  const double uMin = UMin, uMax = UMax, vMin = VMin, vMax = VMax;
  Restore_U_V_RangesLoc();
  UMin = uMin;
  UMax = uMax;
  VMin = vMin;
  VMax = vMax;
  RestoreResolutions();
  MySurfaceIsValid = false;
  if (background) {
    DotSize = DotSize - 1;
    ClearGraphicsScreen();
    OmitUGridLines = false;
    WantsMorphingWithBackground = false;
    WantsCyclicMorphing = false;
    if (AnObjectExists) DrawSelectedObject();
  }
}

// The default closed curve of constant curvature when the current one does
// not close.
void SetDefaultClosedCurve() {
  AA = AA0 = AA1 = 1;
  BB = BB0 = BB1 = 0;
  CC = CC0 = CC1 = 1.0084;
  DD = DD0 = 0;
  DD1 = 1.0;
  EE = EE0 = EE1 = 0;
}

void KeepCurvesClosed(bool byEE) {
  (byEE ? Wants_EEClosedCurves : Wants_AAClosedCurves) = true;
  SaveRealParameters();
  const double tMin = TMin, tMax = TMax;
  TMin = 0;
  TMax = kPi;
  ClosingCos = 0;
  const double v = E_ClosingFunction(EE);
  TMin = tMin;
  TMax = tMax;
  bool closed = false;
  CheckBBClosing(closed, ClosingCos, v);
  if (closed) {
    if (std::fabs(CC0 - CC1) * 128 > MorphingStripLength) {
      TellUser("cc morphing range too large: choosen smaller. Or use more frames");
      const double direction = CC1 > CC0 ? 1.0 : (CC1 < CC0 ? -1.0 : 0.0);
      CC0 = CC;
      CC1 = CC0 + direction * MorphingStripLength / 128.0;
    } else {
      RestoreRealParameters();
    }
  } else {
    TellUser("Initial curve not closed. You get a default morph of another curve");
    SetDefaultClosedCurve();
  }
  NoColourNoCyclic();
  AnimateView(1);
  MorphingOKWasClicked = false;
  Wants_EEClosedCurves = false;
  Wants_AAClosedCurves = false;
}

bool Near(double x, double target) { return std::fabs(x - target) <= 0.0002; }

void SetDefaultSymLineEnds(bool endIsCurrentEE) {
  BothEndsCurrent(AA, AA0, AA1);
  BothEndsCurrent(BB, BB0, BB1);
  BothEndsCurrent(CC, CC0, CC1);
  DD = DD0 = DD1 = 0;
  EE0 = EE;
  EE1 = endIsCurrentEE ? EE : EE + 2;
  if (Near(BB, 0.3914) && Near(CC, 3.5296)) EE1 = -0.2;
}

void SymLinesColinear() {
  Wants_BBClosedDistance = true;
  Wants2ParamClosedCurves = false;
  SaveRealParameters();
  NoColourNoCyclic();
  const bool defaults = !MorphingOKWasClicked;
  const bool symmetryWasShown = WantsSymmetryElements;
  if (defaults) {
    TellUser("Default Morph");
    SetDefaultSymLineEnds(false);
    WantsSymmetryElements = true;
    MyCurveIsValid = false;
  }
  const bool animated = BBCloseDistanceConstCurv();
  if (animated)
    AnimateView(1);
  else
    TellUser(
        "Symmetry Lines Do Not Intersect. Choose Closed Curve From Action Menu Or Intersect Manually By Morphing "
        "bb.");
  MorphingOKWasClicked = false;
  Wants_BBClosedDistance = false;
  if (defaults && !symmetryWasShown) {
    WantsSymmetryElements = false;
    MyCurveIsValid = false;
    // The morph's still picture shows the symmetry lines its frames were
    // shown with: the curve is drawn again without them, as it now stands,
    // whole also where the user stopped the morph.
    if (animated && AnObjectExists) {
      const StopSpent spent;
      DrawSelectedObject();
    }
  }
}

void TwoParamsKeepCurvesClosed() {
  Wants_BBClosedDistance = false;
  Wants2ParamClosedCurves = true;
  SaveRealParameters();
  NoColourNoCyclic();
  const double tMin = TMin, tMax = TMax;
  TMin = kPi / 2;
  TMax = 4.7123889803847;
  ClosingCos = 0;
  const double v = K_ClosingFunction(AA);
  bool closed = false;
  CheckDDClosing(closed, ClosingCos, v);
  TMin = tMin;
  TMax = tMax;
  if (!closed) TellUser("Start From A Closed Curve");
  if (!MorphingOKWasClicked) SetDefaultSymLineEnds(true);
  if (closed && Close2ParamConstCurv()) {
    AnimateView(1);
  } else {
    // Nothing morphed: the curve keeps the values it had (the default ends
    // set dd to 0, the closing search leaves bb at a trial value, and the
    // closing function integrated the curve over its test range) and is
    // shown whole as it stands, also where a stop cut its last drawing short.
    RestoreRealParameters();
    MyCurveIsValid = false;
    if (AnObjectExists) {
      const StopSpent spent;
      DrawSelectedObject();
    }
  }
  MorphingOKWasClicked = false;
  Wants2ParamClosedCurves = false;
}

}  // namespace

void SetMorphParamToCurrentValues() {
  MM0 = MM1 = MM;
  const double values[9] = {AA, BB, CC, DD, EE, FF, GG, HH, II};
  for (int k = 0; k < 9; ++k) *kStarts[k] = *kEnds[k] = values[k];
  UMin0 = UMin1 = UMin;
  UMax0 = UMax1 = UMax;
  VMin0 = VMin1 = VMin;
  VMax0 = VMax1 = VMax;
}

// Every parameter that morphs, mm among them, stops 1/n short of its end.
// The clean-up of the animation stretches the same ends back by the same n,
// so the ends are what they were once the cyclic morph is over. A strip of
// one frame (or none) shows the start set alone and is left as it is.
void RescaleMorphingParametersForCyclicMorphing() {
  const double n = MorphingStripLength;
  if (n <= 1.0) return;
  const double d = (n - 1) / n;
  CyclicMorphEndsShortenedFor = n;
  if (TheCategoryIsComplex()) {
    complex* starts[10] = {&AAA0, &BBB0, &CCC0, &DDD0, &EEE0, &FFF0, &GGG0, &HHH0, &III0, &MMM0};
    complex* ends[10] = {&AAA1, &BBB1, &CCC1, &DDD1, &EEE1, &FFF1, &GGG1, &HHH1, &III1, &MMM1};
    for (int k = 0; k < 10; ++k) {
      ends[k]->Re = starts[k]->Re + d * (ends[k]->Re - starts[k]->Re);
      ends[k]->Im = starts[k]->Im + d * (ends[k]->Im - starts[k]->Im);
    }
  } else {
    for (int k = 0; k < 9; ++k) *kEnds[k] = (*kEnds[k] - *kStarts[k]) * d + *kStarts[k];
    MM1 = (MM1 - MM0) * d + MM0;
  }
}

void DoAnimateMenu2(int32_t theItemCmdID) {
  WantsAssociatedFamilyMorph = false;
  switch (theItemCmdID) {
    case kCmdAnimatePlayback:
      if (StripLength >= 2) {
        DoPlayback();
        MicroPauseNoDel(20000);
      }
      break;
    case kCmdAnimateMorph: Morph(); break;
    case kCmdAnimateCyclicMorph:
      WantsColorMorphing = false;
      WantsCyclicMorphing = true;
      if (TheCategory == ConformalMapCategory) SetMorphing(false);
      RescaleMorphingParametersForCyclicMorphing();
      AnimateView(1);
      if (TheCategory == ConformalMapCategory) PreImageHasBeenDrawn = false;
      break;
    case 1806: AnimateView(2); break;
    case 1811:
      WantsColorMorphing = true;
      WantsCyclicMorphing = false;
      AnimateView(1);
      break;
    case 1812: {
      const SavedMorphEnds saved = SaveAMAA_II();
      AA0 = 1.0;
      AA1 = 1.0;
      BB0 = 0.5;
      BB1 = 1.2;
      NoColourNoCyclic();
      AnimateView(1);
      RestoreAMAA_II(saved);
      break;
    }
    case kCmdAnimatePlayDemoAsMovie: PlayDemoAsMovie(); break;
    case 1814:
      TimeLapseStripLength = 30;
      AnimateView(4);
      break;
    case 1815: MorphLevelCurves(); break;
    case 1816:
    case 1817:
      WantsAssociatedFamilyMorph = true;
      WantsCyclicMorphing = theItemCmdID == 1817;
      SetMorphParamToCurrentValues();
      AnimateView(1);
      break;
    case 1818:
      WantsCyclicMorphing = false;
      AnimateView(5);
      break;
    case 1819: ConformalInsideOutMorph(); break;
    case 1820: PlateTrick(false); break;
    case 1821: PlateTrick(true); break;
    case 1822: MorphLightSourceOfRays(); break;
    case 1835: KeepCurvesClosed(true); break;
    case 1836: KeepCurvesClosed(false); break;
    case 1837: TwoParamsKeepCurvesClosed(); break;
    case 1838: SymLinesColinear(); break;
    case kCmdAnimateSpin: SpinTheObject(); break;
    case 1842: PlayProjectionAsMovie(); break;
    case 1843:
      MorphingSelector = 2;
      AnimateView(1);
      MorphingSelector = 0;
      break;
    default:
      if (((theItemCmdID >= 1823 && theItemCmdID <= 1833) || theItemCmdID == 1844 || theItemCmdID == 1845) &&
          TheOriginalCategory == SurfaceCategory)
        SpecialSurfaceMorph(theItemCmdID);
      break;
  }
  DoUpdateAnimateMenu();
  DoActionMenuUpdate2(0);
}
