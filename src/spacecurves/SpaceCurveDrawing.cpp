// Drawing of the current space curve (see SpaceCurveDrawing.h).
#include "spacecurves/SpaceCurveDrawing.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/SegmentStore.h"
#include "render/Stereo.h"
#include "shell/DottedShapes.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// The most segment pairs the store and the sort hold.
constexpr std::int32_t kMaxSegmentPairs = 3072;

// The lower bound of 2 leaves at least one chord and keeps the divisor T - 1 in
// DrawSpaceCurveOntoSurface from being zero; the upper bound keeps sample indices inside the curve
// arrays.
std::int16_t LocalResolution() { return static_cast<std::int16_t>(std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes)); }

// The size is clamped before it is narrowed, so a value beyond 16 bits saturates instead of
// wrapping to a wrong or negative pen size.
void SetPen(std::int32_t s) {
  const auto p = static_cast<std::int16_t>(std::clamp<std::int32_t>(s, -32768, 32767));
  XGPort->XSetPenSize(p, p);
}

// Adds the absolute coordinate gaps between samples 1 and T and compares the sum with a fixed
// 0.01, whatever the size of the curve. Gaps of 0.003 in the three coordinates sum to 0.009 and
// count as closed; gaps of 0.004 sum to 0.012 and do not.
bool IsClosed(const SpaceCurve& c, std::int32_t T) {
  return std::fabs(c[1].X - c[T].X) + std::fabs(c[1].Y - c[T].Y) + std::fabs(c[1].Z - c[T].Z) < 0.01;
}

// Segment pair k (entries 2k - 1 and 2k) of the chord p q: the collared entry
// keyed max + collarAdd, the plain one min - |hq - hp| shift.
void WritePair(std::int32_t k, const vector& p, const vector& q, double collarAdd, double shift) {
  // The keys come from the depths of both ends along ViewDirection. With hp = 1, hq = 3, collarAdd
  // = 0.01 and shift = 1, the collared entry gets 3.01 and the plain one 1 - 2 = -1, so the two
  // copies of one chord can be sorted apart and other chords can fall between them.
  const double hp = DotProd(ViewDirection, p), hq = DotProd(ViewDirection, q);
  (*MyArrayOfSegments3D)[2 * k - 1] = Segment3D{p, q, true, std::max(hp, hq) + collarAdd};
  (*MyArrayOfSegments3D)[2 * k] = Segment3D{p, q, false, std::min(hp, hq) - std::fabs(hq - hp) * shift};
}

// Both ends of the range are clipped to the store, and an empty range such as 1 .. 0, which a
// one-sample curve gives, does nothing.
void ResetSegments(std::int32_t from, std::int32_t to) {
  to = std::min<std::int32_t>(to, 2 * kMaxSegmentPairs);
  for (std::int32_t i = std::max<std::int32_t>(from, 1); i <= to; ++i)
    (*MyArrayOfSegments3D)[i] = Segment3D{vector{0, 0, 0}, vector{0, 0, 0}, false, 0.0};
}

// Chords 1 .. T - 1 of curve c as pairs first + 1 .. first + T - 1 (cut at
// the store's end); the number of pairs written.
std::int32_t WriteCurvePairs(const SpaceCurve& c, std::int32_t T, std::int32_t first, double collarAdd,
                             double shift) {
  const bool closed = IsClosed(c, T);
  std::int32_t written = 0;
  // Pair numbers start at first + 1 and stop at the store's capacity: with first = 3000 and T =
  // 200, 72 pairs are written instead of 199. Callers must therefore use the returned count, not T
  // - 1.
  for (std::int32_t i = 1; i <= T - 1 && first + i <= kMaxSegmentPairs; ++i) {
    // On a closed curve the last chord ends exactly at sample 1 instead of sample T, so the
    // tolerated gap of up to 0.01 does not show.
    const vector q = (i == T - 1 && closed) ? c[1] : c[i + 1];
    WritePair(first + i, c[i], q, collarAdd, shift);
    ++written;
  }
  return written;
}

bool IsConstCurvatureFamily(std::int32_t id) {
  return id == ConstantCurvature || id == ConstantTorsion || id == ConstCurvatureBrannic;
}

}  // namespace

// Evaluates the formula at the parameters held in CPAPtr, so those must be set for the wanted
// resolution and range first. A tRes of zero or less leaves the curve untouched.
void CreateSpaceCurveArray(std::int16_t tRes) {
  const std::int32_t n = std::clamp<std::int32_t>(tRes, 0, MaxCurveRes);
  for (std::int32_t i = 1; i <= n; ++i) (*MySpaceCurve)[i] = XYZCoord((*CPAPtr)[i]);
}

// The order matters: parameters first, then the points taken at them, then what is derived from
// the points. MyCurveIsValid is deliberately not set here, because the braid case uses these
// samples without keeping them.
void SampleSpaceCurveSteps() {
  const std::int16_t T = LocalResolution();
  CreateCurveParameterArray(T, TMin, TMax);
  CreateSpaceCurveArray(T);
  GetSpaceCurveTangentField();
  GetSpaceCurveSegmentLengths();
  CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
}

void SampleSpaceCurveByFormula() {
  SampleSpaceCurveSteps();
  MyCurveIsValid = true;
}

void PrepareToDrawSpaceCurve() {
  // Valid samples are reused as they stand, so code that changes a parameter, the range or the
  // resolution must clear MyCurveIsValid to get the curve sampled again.
  if (MyCurveIsValid) return;
  if (TheSpaceCurveType == ByCurvatureAndTorsionSpaceCurveType) return;
  // A braid is drawn from its word and has no curve of its own: the
  // constructions that ask for its samples get the formula's (its origin),
  // never kept as a valid curve, which its drawing and its open do not make.
  if (TheSpaceCurveType == BraidType) {
    SampleSpaceCurveSteps();
    return;
  }
  const std::int16_t T = LocalResolution();
  switch (TheSpaceCurve) {
    case ConstantCurvature:
    case ConstantTorsion:
    case ConstCurvatureBrannic:
    case UserCurvatureAndTorsionSpaceCurve:
      // The points are integrated together with their frame. CreateSpaceCurveArray must not follow
      // here, since it would overwrite them with values of XYZCoord.
      CreatePointAndFrameArrayOfFrenetCurve();
      CreateCurveParameterArray(T, TMin, TMax);
      GetSpaceCurveSegmentLengths();
      if (WantsSymmetryElements) CreateAndStoreSymmetryElements();
      MyCurveIsValid = true;
      break;
    case ConstCurvatureOnCylinder: {
      // The category is saved here and put back at the end of the case, so it is unchanged
      // whatever the steps in between do to it.
      const std::int16_t category = TheCategory;
      CreateCurveParameterArray(T, TMin, TMax);
      CreateAngleAndPlaneCurveArrayForCurveOnCylinder();
      CreateSpaceCurveArray(T);
      if (FrameType == ParallelFrame) CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
      GetSpaceCurveSegmentLengths();
      MyCurveIsValid = true;
      TheCategory = category;
      break;
    }
    case ConstCurvatureOnTorus:
      // The curve on the torus is integrated from its start whatever frame
      // it is shown with: its formula continues the samples held, which a
      // surface-adapted frame would otherwise take from whatever curve was
      // sampled before (the curve drawn here would drift with every redraw,
      // and an open would draw another curve than the one saved). The
      // integration gives the Frenet frame, and the surface's normal for
      // the surface-adapted one.
      CreateCurveParameterArray(T, TMin, TMax);
      CreatePointAndFrameArrayOfCurveOnTorus();
      GetSpaceCurveSegmentLengths();
      MyCurveIsValid = true;
      break;
    case SolidBody:
      // Parameters are validated and the Euler curve is built before any sampling; from there on
      // the steps match SampleSpaceCurveSteps.
      ValidateSolidBodyParameters();
      CreateAngularMomentumEulerCurve();
      CreateCurveParameterArray(T, TMin, TMax);
      CreateSpaceCurveArray(T);
      GetSpaceCurveTangentField();
      GetSpaceCurveSegmentLengths();
      CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
      MyCurveIsValid = true;
      break;
    case TrefoilKnot:
    case FigureEightKnot:
    case GrannyKnot:
    case Spherical_Ellipse: CreateSatelliteKnotCurve(MyRound16(EE), MyRound16(DD), FF); break;
    default: SampleSpaceCurveByFormula(); break;
  }
}

void CreateSpaceCurve() {
  if (AnObjectExists && TheSpaceCurveType != ParametricSpaceCurveType) {
    WantsTubeDisplay = false;
    WantsTangentDevelopableDisplay = false;
    TheCategory = SpaceCurveCategory;
  }
  // In this mode the picture goes straight to the current port: the window is not selected and the
  // offscreen world is not set. The 3000 is a delay that DrawProjectedSpaceCurve passes on when
  // slow motion is wanted and otherwise replaces by 0.
  if (VirtualSphereMode) {
    XGPort->XSetPenMode(patCopy);
    ClearGraphicsScreen();
    if (!WantsAxesOnly) DrawProjectedSpaceCurve(3000);
    DrawAxes();
    return;
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawTheSpaceCurve(WantsSlowMotionRendering ? DrawingMicrosecondDelay : 0);
}

void CreateMyArrayOfSegments3DFromMySpaceCurve() {
  const std::int32_t T = LocalResolution();
  // Clears T pairs although the chords fill at most T - 1; pair T is the first one the symmetry
  // axes below may take.
  ResetSegments(1, 2 * T);
  // The shift grows with T while the depth difference along one chord shrinks about as 1 / T, so
  // the amount by which a plain key is lowered stays roughly the same at different resolutions.
  NumberOfSegmentsToSort = WriteCurvePairs(*MySpaceCurve, T, 0, 0.01, T / 200.0);
  if (IsConstCurvatureFamily(TheSpaceCurve) && WantsSymmetryElements && ExtraPointsInStoredSurface1 > 1) {
    std::int32_t k = T;
    // The axes lie behind the surface's own points in StoredSurface1, two end points to an axis.
    // With T = 200 and 6 extra points they become pairs 200, 201 and 202.
    std::int32_t j = NumberOfPointsInStoredSurface1 + 1;
    std::int32_t axes = 0;
    while (j < NumberOfPointsInStoredSurface1 + ExtraPointsInStoredSurface1 && k <= kMaxSegmentPairs &&
           j + 1 <= 48000) {
      WritePair(k, (*StoredSurface1)[j], (*StoredSurface1)[j + 1], 0.01, T / 200.0);
      ++k;
      ++axes;
      j += 2;
    }
    // Half the extra points is the expected number of axes, capped by those really written. With 5
    // extra points the loop writes 2 axes, so the cap keeps the count at 201 for T = 200 even if
    // 2.5 rounds up.
    NumberOfSegmentsToSort = std::min(NumberOfSegmentsToSort + MyRound(0.5 * ExtraPointsInStoredSurface1),
                                      std::min<std::int32_t>(T - 1 + axes, kMaxSegmentPairs));
  }
}

// Puts one or two curves in the same store, so that a single sort orders them by depth together.
// The shift is 0 here, so a plain key is just the smaller depth of the chord's ends.
void CreateMyArrayOfSegments3DFromNamedSpaceCurve(const SpaceCurve* firstCurve, const SpaceCurve* secondCurve,
                                                  std::int32_t tRes1st, std::int32_t tRes2nd) {
  tRes1st = std::clamp<std::int32_t>(tRes1st, 1, MaxCurveRes);
  ResetSegments(1, 2 * tRes1st - 2);
  NumberOfSegmentsToSort = WriteCurvePairs(*firstCurve, tRes1st, 0, 0.05, 0.0);
  if (secondCurve == nullptr) return;
  tRes2nd = std::clamp<std::int32_t>(tRes2nd, 1, MaxCurveRes);
  // The second curve starts right after the pairs written for the first. Resolutions 100 and 50
  // give 99 + 49 = 148 pairs, and the reset clears entries 199 to 296, which is 2 * 148.
  const std::int32_t m = NumberOfSegmentsToSort;
  ResetSegments(2 * tRes1st - 1, 2 * (tRes1st + tRes2nd) - 4);
  NumberOfSegmentsToSort = m + WriteCurvePairs(*secondCurve, tRes2nd, m, 0.05, 0.0);
}

void DrawMySpaceCurve(std::int32_t microsecondDelay) {
  MorphingOKWasClicked = false;
  if (TheSpaceCurve == Genus2Knot && WantsToSeeGenusTwoSurface) DrawStoredSurface1(NumberOfPointsInStoredSurface1);
  if (TheSpaceCurve == TorusKnot && WantsToSeeTorus) DrawStoredSurface1(NumberOfPointsInStoredSurface1);
  if (IsConstCurvatureFamily(TheSpaceCurve) && WantsSymmetryElements) {
    SetPen(DotSize);
    DrawStoredSurface1(NumberOfPointsInStoredSurface1 + ExtraPointsInStoredSurface1);
  }
  if (!(TheSpaceCurve == SolidBody && GCount4ActionMorph == 1)) {
    if (!Rotate_Translate_Dolly_Mode) {
      CheckForSlowMotionRendering(microsecondDelay);
      FlushGraphicsWindowBuffer();
    }
    if (TheSpaceCurve == SolidBody) {
      CreateMyArrayOfSegments3DFromNamedSpaceCurve(MySpaceCurve, MomentumCurve, TResolution, TResolution);
    } else if (WantsSatelliteKnot) {
      // Without room for a satellite the curve is drawn alone.
      CreateMyArrayOfSegments3DFromNamedSpaceCurve(MySpaceCurve, TResolutionSat >= 2 ? MovingSpaceCurve : nullptr,
                                                   TResolution, TResolutionSat);
    } else if (TheSpaceCurveType == BraidType) {
      // The word must be listed and decoded before segments are built from it. The builder sets
      // the segment count itself, which is why n is clamped below.
      MakeBraidList();
      DecodeWord(MyRound(GG));
      CreateMyArrayOfSegments3DFromBraidWord();
    } else {
      CreateMyArrayOfSegments3DFromMySpaceCurve();
    }
    const std::int32_t n = std::clamp<std::int32_t>(NumberOfSegmentsToSort, 0, kMaxSegmentPairs);
    SortMyArrayOfSegments3D(n, 1);
    const bool slow = WantsSlowMotionRendering && TheSpaceCurveDeco == 0 && !Rotate_Translate_Dolly_Mode;
    // Slow drawing pauses 32 times per curve; a curve of fewer pairs after every segment.
    const std::int32_t every = std::max<std::int32_t>(n / 32, 1);
    // Each pair has two entries, hence 2 * n, and they are read through SegmentKey, the order left
    // by the sort. With n = 320, every is 10 and slow drawing checks in 64 times, passing half the
    // given delay.
    for (std::int32_t k = 1; k <= 2 * n; ++k) {
      DrawSegment3D((*MyArrayOfSegments3D)[(*SegmentKey)[k]]);
      if (slow && k % every == 0) CheckForSlowMotionRendering(microsecondDelay / 2);
    }
    if (!slow) PrintRelevantText();
  }
  if (TheSpaceCurveDeco == 0 && !AnimationInProgress && !Rotate_Translate_Dolly_Mode)
    ShowSpaceCurveConstruction(TheSpaceCurve);
}

void DrawProjectedSpaceCurve(std::int32_t microsecondDelay) {
  XGPort->XSetPenMode(patCopy);
  // Restarting the index makes a redraw read the random numbers from the same place, so dots that
  // depend on them do not jump between pictures.
  MyArrayOfRandomRealsIndex = 1;
  const std::int32_t g = MyRound(GG);
  // Half the dot size, rounded up so that a size of 1 stays 1 and 3 becomes 2.
  const std::int32_t half = (DotSize + 1) / 2;
  if (TheSpaceCurve == TorusKnot && WantsToSeeTorus) {
    SetPen(half);
    DrawAffineNamedSurface(1, 1, 1, NumberOfPointsInStoredSurface3, StoredSurface3);
  }
  if (TheSpaceCurve == Genus2Knot && WantsToSeeGenusTwoSurface) DrawStoredSurface1(NumPointsInCloud);
  if (TheSpaceCurve == Viviani_Parametric) {
    DrawDottedSphere(vector{0, 0, 0}, 1.0, 80);
    // The cylinder's centre moves with AA so that it keeps touching the unit sphere at x = 1. The
    // last argument uses integer division: 2 * AA * GG = 1000 gives 6 + 50 = 56.
    DrawDottedCylinder(vector{1 - AA, 0, 0}, AA, 3.0, MyRound(2 * AA * GG) / 160 + 50);
  }
  if (TheSpaceCurve == TrefoilKnot && WantsAnaglyphStereo && TheSpaceCurveDeco != 11) {
    SetPen(half);
    DrawAffineNamedSurface(1, 1, 1, g, StoredSurface3);
  }
  if (TheSpaceCurve == Spherical_Ellipse && TheSpaceCurveDeco != 11 && TheSpaceCurveDeco <= 19) {
    DrawAffineNamedSurface(1, 1, 1, NumberOfPointsInStoredSurface3, StoredSurface3);
    UsingStereoWhenAppropriate([] { DrawFocis(); });
    FlushGraphicsWindowBuffer();
  }
  if (TheSpaceCurve == Loxodrome || TheSpaceCurve == Spherical_Cycloid || TheSpaceCurve == Spherical_Lemniscate)
    DrawStoredSurface2(g);
  if (TheSpaceCurve == SolidBody && TheSpaceCurveDeco != 11) {
    const double omega = TwoEKin / AngMom;
    if (!DeleteIsPressed()) {
      // Without a key or a decoration the two pairs of surfaces alternate with the clock: an
      // elapsed time of 0 to 250 within a period of 500 shows the else branch, 251 to 499 this
      // one. Holding delete hides both.
      const bool second = RightArrowIsPressed() || (CurrentTime - StartTime) % 500 > 250 || TheSpaceCurveDeco > 0;
      if (second) {
        if (XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
        DrawAffineNamedSurface(1 / DA, 1 / DB, 1 / DC, NumberOfPointsInStoredSurface3, StoredSurface3);
        if (XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
        DrawAffineNamedSurface(omega / std::sqrt(DA), omega / std::sqrt(DB), omega / std::sqrt(DC),
                               NumberOfPointsInStoredSurface2, StoredSurface2);
      } else {
        if (XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
        DrawAffineNamedSurface(omega * std::sqrt(DA), omega * std::sqrt(DB), omega * std::sqrt(DC),
                               NumberOfPointsInStoredSurface2, StoredSurface2);
        if (XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
        DrawAffineNamedSurface(1, 1, 1, NumberOfPointsInStoredSurface2, StoredSurface2);
        DrawAffineNamedSurface(1, 1, 1, NumberOfPointsInStoredSurface3, StoredSurface3);
      }
    }
    if (WantsAnaglyphStereo) FastDrawMySpaceCurve(MomentumCurve, TResolution);
    if (VisibleAxes) DrawAxes();
    FlushGraphicsWindowBuffer();
  }
  if (TheSpaceCurve == Spherical_Cycloid) {
    if (TheSpaceCurveDeco != 2) DrawStoredSurface2(g);
    FlushGraphicsWindowBuffer();
    SetPen(DotSize);
    UsingStereoWhenAppropriate([] { DrawRoadCircle4Cycloid(); });
  }
  if (TheSpaceCurve == Spherical_Lemniscate && TheSpaceCurveDeco == 0 && AnimationInProgress)
    DrawSphericalLemniscateConstruction(MyRound(TResolution / 3.0));
  DrawMySpaceCurve(WantsSlowMotionRendering ? microsecondDelay : 0);
  // For these two curves the surface is drawn after the curve, unlike the surfaces above, which
  // come first and are drawn over by it.
  if ((TheSpaceCurve == ConstCurvatureOnCylinder || TheSpaceCurve == ConstCurvatureOnTorus) && WantsToSeeTorus) {
    SetPen(half);
    DrawAffineNamedSurface(1, 1, 1, NumberOfPointsInStoredSurface3, StoredSurface3);
  }
}

// Draws the chords in sample order, without the depth sort and collars of DrawMySpaceCurve. The
// last chord ends at sample n, with no snapping to sample 1, and the pen is left at size 1.
void FastDrawMySpaceCurve(const SpaceCurve* namedCurve, std::int32_t tfRes) {
  SetPen(WantsThinDrawing ? DotSize : DotSize + 2);
  const std::int32_t n = std::min<std::int32_t>(tfRes, MaxCurveRes);
  UsingStereoWhenAppropriate([&] {
    for (std::int32_t i = 1; i <= n - 1; ++i) {
      const vector& p = (*namedCurve)[i];
      const vector& q = (*namedCurve)[i + 1];
      // A chord with either end not in front of the clip plane is dropped whole rather than cut.
      // The pen is moved to p for each chord drawn, so a skipped one leaves no line bridging the
      // gap.
      if (!InFrontOfClipPlane(p) || !InFrontOfClipPlane(q)) continue;
      if (BoxClippingIsWanted && !SegmentIsInClipBox(p, q)) continue;
      MoveToPoint3D(p);
      LineToPoint3D(q);
    }
  });
  SetPen(1);
}

void DrawSpaceCurveOntoSurface(std::int16_t currentSpaceCurve, std::int16_t dotOff) {
  // The global stays changed after the call, so a caller that still needs the previous curve must
  // restore it. MySpaceCurve is not touched, as the points are evaluated directly.
  TheSpaceCurve = currentSpaceCurve;
  SetPen(DotSize + dotOff);
  const std::int32_t T = LocalResolution();
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(XYZCoord(TMin));
    // The parameter runs from exactly TMin at i = 1 to TMax at i = T; with TMin = 0, TMax = 10 and
    // T = 6 the step is 2.
    for (std::int32_t i = 1; i <= T; ++i) LineToPoint3D(XYZCoord(TMin + (i - 1) * (TMax - TMin) / (T - 1)));
  });
}

// Integrates anew on each call without looking at MyCurveIsValid, then takes the quick unsorted
// drawing. PrepareToDrawSpaceCurve returns early for curves given by curvature and torsion, so it
// does not do this integration for them.
void JustDrawSpaceCurveFromCurvatureAndTorsion() {
  IntegrateSpaceCurveFromCurvatureAndTorsion();
  FastDrawMySpaceCurve(MySpaceCurve, std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes));
}
