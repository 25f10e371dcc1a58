// Space-curve services: the still and film-strip drawings of the current
// curve with its helper sets, the tube grid and the braids (the decorations
// and the closing routines live in SpaceCurveDecorations.cpp and
// ClosedCurves.cpp).
#include "spacecurves/SpaceCurveServices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Axes.h"
#include "render/MouseViewControl.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SpentStops.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Both DrawTheSpaceCurve and BuildSpaceCurveUndrawn call this before they prepare or draw the
// curve. GG, rounded, goes to the dotted builders, so what they store depends on it. For a braid
// GG means something else, the number of the word.
void StoreHelperSet() {
  const std::int32_t g = MyRound(GG);
  switch (TheSpaceCurve) {
    case TorusKnot:
    case ConstCurvatureOnCylinder:
    case ConstCurvatureOnTorus: CreateAndStoreDottedTorus(g); break;
    case Genus2Knot: CreateAndStoreDottedImplicitJoinTwoTori(g); break;
    case TrefoilKnot: CreateAndStoreDottedTrefoilKnotSpanningSurface(g); break;
    case ConstantCurvature:
    case ConstantTorsion:
    case ConstCurvatureBrannic:
      if (WantsSymmetryElements) CreateAndStoreSymmetryElements();
      break;
    case Spherical_Ellipse: CreateEllipsesOnSphere(g); break;
    case Spherical_Cycloid:
    case Loxodrome:
    case Spherical_Lemniscate: CreateAndStoreDottedSphere(g); break;
    case SolidBody:
      ValidateSolidBodyParameters();
      CreateAndStoreDottedSphere(g);
      CreatePolhodesOnSphere(g);
      break;
    default: break;
  }
}

// Whether the solid body's still picture blinks (off while a movie's still
// picture is drawn, and after any stop: the picture a stopped command leaves
// does not wait for a second stop).
bool gPolhodesBlink = true;

// The two alternating views of the polhodes until a click or Escape; the
// picture left behind is always the first view.
void BlinkPolhodes(std::int32_t microsecondDelay) {
  // The drawing takes the phase of the blink from these two globals, so both are set before the
  // first DrawProjectedSpaceCurve. Nearly equal times give a phase near 0, the first view.
  StartTime = static_cast<std::int32_t>(MBTickCount());
  CurrentTime = static_cast<std::int32_t>(MBTickCount());
  DrawProjectedSpaceCurve(microsecondDelay);
  if (!AnimationInProgress && gPolhodesBlink && !AStopIsSpent()) {
    bool f = true;
    for (;;) {
      CurrentTime = static_cast<std::int32_t>(MBTickCount());
      // A period is 500 ticks: the first view up to 250, the second after it. f is true while the
      // first view is on screen, so each change is drawn once: p = 251 with f true draws and
      // clears f, p = 300 does nothing, and p = 10 of the next period draws again and sets f.
      const std::int32_t p = (CurrentTime - StartTime) % 500;
      if ((p > 250) == f) {
        f = !f;
        ClearGraphicsScreen();
        DrawProjectedSpaceCurve(20);
        FlushGraphicsWindowBuffer();
      }
      IfSpaceBarIsPressedThenFreezeAction();
      if (UserWantsMouseAbort() || EscapeIsPressed() || UserWantsAbort()) break;
    }
  }
  // A phase above 250 means that the second view is on screen. CurrentTime is moved to a phase of
  // 200 before the redraw; otherwise the second view would be drawn once more.
  if ((CurrentTime - StartTime) % 500 > 250) {
    ClearGraphicsScreen();
    CurrentTime = StartTime + 200;
    DrawProjectedSpaceCurve(20);
    FlushGraphicsWindowBuffer();
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}

}  // namespace

// Implicit curves and braids stop after the helper set, because their branches in
// DrawTheSpaceCurve do without PrepareToDrawSpaceCurve too; a braid's word is decoded in its
// drawing branch.
void BuildSpaceCurveUndrawn() {
  if (!AnObjectExists) return;
  StoreHelperSet();
  if (TheSpaceCurveType != ImplicitSpaceCurveType && TheSpaceCurveType != BraidType) PrepareToDrawSpaceCurve();
}

// The Option test comes first, so that path leaves before the update buffer is overwritten or the
// toolbar buttons are made. Otherwise one of three branches draws by curve type, and the closing
// steps are common to them.
void DrawTheSpaceCurve(std::int32_t microsecondDelay) {
  if (OptionLeavesTheObjectUndrawn()) {
    BuildSpaceCurveUndrawn();
    return;
  }
  if (!AnObjectExists) return;
  StoreHelperSet();
  if (TheSpaceCurveType == ImplicitSpaceCurveType) {
    DrawImplicitSpaceCurve();
  } else if (TheSpaceCurveType == BraidType) {
    // DecodeWord reads its entry from BraidList, so the list has to be filled first. GG can change
    // here: it is clamped to 1 .. 260 and becomes 259 when the user's word is refused.
    MakeBraidList();
    DecodeWord(MyRound(GG));
    DrawMySpaceCurve(3000);
  } else {
    PrepareToDrawSpaceCurve();
    if (VisibleAxes) DrawSpaceAxes();
    // A curve given by curvature and torsion alone is not prepared there (its
    // fast picture integrates it), so an invalid curve draws nothing rather
    // than the arrays of the previous one.
    if (MyCurveIsValid) {
      // With a decoration chosen the solid body is drawn once like other curves, since
      // BlinkPolhodes returns after a stop and would hold up the decoration that follows.
      if (TheSpaceCurve == SolidBody && TheSpaceCurveDeco == 0 && !RightArrowIsPressed())
        BlinkPolhodes(microsecondDelay);
      else
        DrawProjectedSpaceCurve(microsecondDelay);
      if (TheSpaceCurveDeco > 0 && !AnimationInProgress) FastShowMovingSpaceCurveDecoration(TheSpaceCurveDeco, 0);
    }
  }
  if (VisibleAxes) DrawAxes();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
}

void DrawTheSpaceCurveStill() {
  // BlinkPolhodes reads the flag while CreateSpaceCurve draws, so it is set back after that call;
  // left false, later solid bodies would not blink.
  gPolhodesBlink = false;
  // The movie's frames leave their pen; the curve's own drawing starts from
  // the thin one.
  if (XGPort != nullptr) XGPort->XSetPenSize(1, 1);
  CreateSpaceCurve();
  gPolhodesBlink = true;
}

void DrawTheSpaceCurveOffscreen(std::int32_t chooseSingle) {
  if (OptionButNotCommandIsPressed()) return;
  xGraphPort* const saved = XGPort;
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (TheSpaceCurveType == ParametricSpaceCurveType || TheSpaceCurveType == BraidType) {
    const bool family = TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion ||
                        TheSpaceCurve == ConstCurvatureBrannic;
    // The symmetry elements are stored anew for each frame, so they follow its parameters. This
    // branch draws the curve whatever the decoration, while in the other one decoration 13 leaves
    // the curve out.
    if (family && WantsSymmetryElements) {
      CreateAndStoreSymmetryElements();
      DrawMySpaceCurve(1000);
    } else if (TheSpaceCurveDeco != 13) {
      DrawMySpaceCurve(1000);
    }
  } else if (TheSpaceCurveType == ImplicitSpaceCurveType) {
    CreateAndDrawImplicitCurve3D(ImplicitSpaceCurveFunction1, ImplicitSpaceCurveFunction2, FF, GG);
  }
  if (VisibleAxes) DrawSpaceAxes();
  // The port saved at the start is put back before the decoration runs, so the decoration is drawn
  // there and not into the update buffer that received the curve.
  XGPort = saved;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DoRedraw(UpdateRect);
  if (TheSpaceCurveDeco > 0 && AnimationInProgress)
    ShowMovingSpaceCurveDecoration(TheSpaceCurveDeco, static_cast<std::int16_t>(chooseSingle));
  FlushGraphicsWindowBuffer();
}

// Sets the shared surface state for showing the current curve as a surface. With both display
// flags on, the tube wins; with neither, TheSurface keeps its value. TMin and TMax are copied, so
// a later change of them needs another call.
void PrepareToDrawTube() {
  FilmStripCreated = false;
  UseOrientation = true;
  TheOrientation = 1;
  if (!WantsTwoSidedColoring) SurfaceColorationOption = 4;
  WantsGridLines = true;
  TheSurfaceType = TubeType;
  TheOriginalSurfaceType = TubeType;
  if (WantsTubeDisplay) {
    // Strips are shown as tubes too; the renderer tells them apart.
    TheSurface = TubeSurface;
  } else if (WantsTangentDevelopableDisplay) {
    TheSurface = TangentDevelopableSurface;
    DisplayStyle = 2;
  }
  VMin = TMin;
  VMax = TMax;
  // The parameter itself is changed: 0 or a negative II becomes 1e-06 and stays so after the call,
  // while 0.1 passes unchanged.
  II = std::max(1e-06, II);
  ResolutionFactor = WantsStripDisplay ? 2 : 1;
}

void PrepareMyTubeArray() {
  // A grid marked valid is kept as it is, so a change of the curve or of a tube setting takes
  // effect here only after MySurfaceIsValid has been cleared.
  if (MySurfaceIsValid) return;
  // Without its grid the tube stays invalid, so nothing draws from it.
  if (!SetMemoryForTubeArray()) return;
  CreateMySurfaceArray();
  MySurfaceIsValid = MyTubeArray != nullptr;
}

// ---------------------------------------------------------------- braids

namespace {

// Word n stands at index n - 1. A digit d crosses strands d and d + 1, and a minus sign reverses
// the sign of the digit after it: "1-21-2" reads 1, -2, 1, -2, four crossings on three strands.
// The order must be kept, because MakeBraidList names entries by number and MinCross works from
// the position.
constexpr const char* kBraidWords[260] = {
    "111", "1-21-2", "11111", "1122-12", "-12-13-232",
    "-12-1222", "-122-1-12", "1111111", "3211233-2-1", "1-2122222",
    "11233-12-32", "111-21222", "1-2-1-132223", "1-32-32-12-32", "-123-2-14432-4",
    "-122222-12", "-2-43-1-144-213", "1113-2-3-31-2", "111-2111-2", "-12-1-322233",
    "1111-2-21-2", "-1211-322-3-3", "2-1-1-1222-1", "-122-1-1222", "-122-3233-12",
    "3-43-42-31-21-2", "112-32-1-3-32", "1122-1-32-32", "11-2133223", "11-211-21-2",
    "2-122-1-12-1", "1-21-21-21-2", "12121221", "1112-1-1-12", "111-2-1-1-1-2",
    "111111111", "1234443-421-3-2", "1-211111122", "-1321123333-2", "112-13-23443-42",
    "112211111-2", "111233-1222-3", "1-23-1-1-43-23343", "111-2111122", "-1211222-3233",
    "-12-32-1222232", "1-2-1-13222443-4", "112-32-133222", "144-32-32-3-1-4223-2", "1-213-24-3443",
    "111222-1222", "1113-21-2-3-21-2", "113221-3-2-31122", "112-1-3-4-32-324-3", "122-32-12-3222",
    "-1-13-43-2134422", "1-2333-23-1-23-2", "1-21123332-32", "133-213-2-2-2", "-12-1-4-324434422-3",
    "-122232-12-1-32", "-12-1-1-32-12232", "1133-2-213-2", "-12-32-12-322", "-1-122-32-12-31-2",
    "-122-322-123-12", "-123-12-1332-32", "-1-1-12-12231-23", "1-23-21-231-2", "133-4-212332-34-32",
    "-1222-3233-123", "1-23-23-14-3-243-2", "1123322-12-32", "-1-32433-12234-2", "13-231-213-2",
    "-122-43-4-21-323-432", "1113-23-1-1-2", "1211223-21-2-3", "-12-13-2322-3", "1-2132223-2",
    "132-1-3213-2", "-123-12-1232", "11-2322-1-32-32", "112232-1223-2", "11-4-5-32-134-5432",
    "1-21111111-2", "1-3-21-5-523-4532-4", "11-4-4-423-2-1-432", "-1-12-1222222", "1-23-1-2-13222222",
    "1-3-2123-43-4332", "111113-21-3-3-2", "-1-1-12-122222", "-1-3433211-32-4-32-3", "-1-1-3-214333-234",
    "-1-12-1332222-3", "11-32-1-345543-5-2-2-4", "-12-1332222-32", "-13-23333-2-1-12", "1-2-1-13-2-434433",
    "1111-21-2-2-2-2", "13344-3-24-1-13-2", "-1-1-213333-23-2", "-1-32223443-4-12", "-12-1332-32222",
    "-1-1-1233-1222-3", "-12-1222-32-133", "-12-3221123-43-4", "-133222-322-12", "122-3-2-2-21-2113-2",
    "-1-12-323333-12", "112-32-1-43-4-432", "1-23-43-2-1-23-24333", "112-32-1334-32-3-42", "1122-14-3-4-4-32-3",
    "-12-3211-3-3-322", "3441-23-43-2-1-1-2", "-1-4-433211-4-323", "-12-32-34-54-51-23-422", "11-3223-43-4-132",
    "2-4-4-3-3-142211-3", "-1-12214-322-34433-2-3", "-12-1222-32333", "112-122-321-3-3", "1-23-2-1-43-2343-233",
    "1-2-1-13-4223-4-43", "-12-3-42-3-312-3-4322", "-1-23-234412-3-2-243", "21-32-324-1-32-32-4-3", "-122222-1222",
    "11111-211-2-2", "-1-12222-1-1-12", "1111322231-2", "-122-3233-1222", "112-3-3-122-322",
    "-1-1-233-23331-2", "1-23342-133-23-14422", "-1-1-233-2333-12", "-14342111233-43-2", "-12233-23-1222",
    "1112-3-3-122-32", "12-54-32-3-4-51-234", "1224-1-1-34-3-2344-3", "-1-1221-23-43-23-243", "1-2-1-1333-2333",
    "-1-1222-12222", "11233-14-3-234432", "-1-1-1222-1222", "13223-1-2333-1-2-2", "112-3221-233332",
    "-12-4-32-41133224-3", "-12-34411-2322-4-3-3", "1342-34-2-2-1-13222", "1-2333-1-122-43-4", "11-4-4-2-322-3-423-12",
    "111-2112-32-32", "1-2331-43-2343-2", "-142-32-4-3211-4332", "1-213-2343-23-4-2", "11-2-1333-21-2333",
    "-1222-3-31122-3", "-1-143-2133-432223", "111-2-211-2-2-2", "112-322-1222322", "433442-3-1-2-2-1-1",
    "1111-2-21-212", "-12-32-3-32112-3", "11122-32-1-32-3", "-122-12-12222", "112-322-32-1-32",
    "111-32-3-12-32-3", "11-2-431-23-24-3-12-3", "12-32-142-324-34", "113-2-211-21-23-1-2", "111-2-21-2-21-2",
    "11122-32-12-32", "-1-133-231-233-2", "111-211-2-21-2", "-1-12-32-122332", "12-34213-2-3-34-3",
    "11-23-422-1-3233-42", "-122332-122-32", "-1-12-1-122-122", "111-211-211-2", "-1322143222334-3-1-2",
    "122-32-1-321-3-3", "1122-322-3-12-3", "11-2-2-211-21-2", "-1-23-2413-23344-3-2", "111-2-211-21-2",
    "143-2334-3-2-2-1-23-2", "-1-133-2133-23-2", "2-1-122-1-122-1", "1-32-3-432221-2-3-42", "1122-322-12-32",
    "111-21-21-21-2", "1112-32-12-32-3", "-1-23-23-2-211-3233", "1233-2-1-2-24-1-32-34-34", "11-21-21-211-2",
    "-12-32112-32-3", "1-211-21-2-21-2", "112-3-32-1-32-32", "1223-413-23-144332-3", "-12-32-32112-32",
    "1-23-23-2-1-232-122", "1-21-21-21-21-2", "1222221222", "-1-2-2-2-122222", "1-2-2-2122222",
    "111112-1-122", "11322322-132", "-1-13-2-232213-2", "-12-3-3-3211233", "-123332112-3-3",
    "-1223-2-212231-2-3", "-13233211-3-21-32", "122122232-122-3", "1223-2-1-1-1-233", "112-32-122-3-2-2",
    "113-21-23-1-43-23-24", "113-21-234-1-32-32-4", "1122211212", "1-21-3-3-323332", "-1-1-1211-2112",
    "-13332333112", "-122-1-121122", "11322-12-3-31-2", "112-1-3213223", "11-2-3-3221-23-2",
    "-1-2-2332211-2-1-32", "11222-1-12-12", "-1-122211122", "112232-1-233-2", "11-32213-2-2-32",
    "1122211122", "112-3-3-2-21-322", "1-2332211322", "1112-1-12-1-12", "-123223-1-12-32",
    "-12211-21122", "1123-1-2-23-2-23", "1-21-212221-2", "123311-21-21-3", "-1211222112",
    "-1-13-2331223-2", "1-23-1211-21-23", "1-2-3-31221-23-2", "112-32-1233-12", "11111111111",
    "1-12-23-34-4", "1111122222", "2-4-4-3-3-142211-3", "1111-21-2-2-2-2", "111-2-211-2-2-2",
    "1233-2-1-2-24-1-32-34-34", "-12-12-12", "123123123123", "121212", "123123123",
};

// Checks the characters and not their order: "-" alone passes, which is why DecodeWord counts the
// generators as well. 0 is refused because strands are numbered from 1; 9 is the highest
// generator, for ten strands.
bool BraidWordTest(const Str255& wd) {
  if (wd.Empty()) return false;
  for (const char ch : wd.View())
    if (ch != '-' && (ch < '1' || ch > '9')) return false;
  return true;
}

// Number of generators of a word (characters other than "-").
std::int16_t Crossings(const Str255& wd) {
  std::int16_t c = 0;
  for (const char ch : wd.View())
    if (ch != '-') ++c;
  return c;
}

// The strand count; fills CrossPosition with the signed generators.
std::int16_t Strands(const Str255& wd) {
  std::int16_t s = 1;
  std::int16_t m = 1;
  std::int16_t c = 0;
  for (const char ch : wd.View()) {
    // The sign holds for the next digit and is set back after it. Two minus signs do not cancel:
    // "1--2" gives 1, -2.
    if (ch == '-') {
      s = -1;
    } else {
      const std::int16_t v = static_cast<std::int16_t>(ch - '0');
      ++c;
      m = std::max(m, v);
      if (c <= 20) CrossPosition[c] = static_cast<std::int16_t>(s * v);
      s = 1;
    }
  }
  // Generator m joins strands m and m + 1, so the highest one fixes the count: 1, -2, 1, -2 has m
  // = 2 and three strands.
  return static_cast<std::int16_t>(m + 1);
}

// Works from the place in the list alone: one is taken off 10 for each bound above n. Word 1 lies
// below all seven and gives 3, word 5 lies below 85, 36, 15 and 8 and gives 6, word 100 gives 10,
// and from 250 on the result is 11.
std::int16_t MinCross(std::int32_t n) {
  std::int16_t r = 10;
  for (const std::int32_t b : {85, 36, 15, 8, 5, 3, 2})
    if (n < b) --r;
  if (n > 249) ++r;
  return r;
}

// Stores one segment as two records with different flags and depths along ViewDirection. End
// depths 0.2 and 0.3 give 0.31 to the true record and 0.2 to the false one, so the two differ even
// when both ends are equally deep. ct is the last index used.
void FillSegmentArray(const vector& initialPoint, const vector& finalPoint, std::int32_t& ct) {
  const double h1 = DotProd(ViewDirection, initialPoint);
  const double h2 = DotProd(ViewDirection, finalPoint);
  ++ct;
  (*MyArrayOfSegments3D)[ct] = Segment3D{initialPoint, finalPoint, true, std::max(h1, h2) + 0.01};
  ++ct;
  (*MyArrayOfSegments3D)[ct] = Segment3D{initialPoint, finalPoint, false, std::min(h1, h2)};
}

vector Concentric(double R, double A, double T) { return vector{R * A * std::cos(T), R * A * std::sin(T), 0.0}; }
vector Circle(double R, double A, double T) { return vector{R * std::cos(T), R * std::sin(T), A}; }

// Both layouts: planar puts strand J on a circle of radius 1.5 * 0.8^J in
// Z = 0 and lifts the crossings in Z; the cylinder stacks the strands at
// height (3J/n - 1)/2 and pushes the crossings outwards or inwards.
void BraidSegments(bool planar) {
  // Here and for a crossing count outside 1 .. 20 the segment count is set to 0, so the segments
  // of an earlier braid do not pass for this one. The lower bound also keeps 96.0 / c from
  // dividing by 0.
  if (MyArrayOfSegments3D == nullptr) {
    NumberOfSegmentsToSort = 0;
    return;
  }
  const std::int32_t c = BraidCrossings;
  const std::int32_t n = BraidStrands;
  if (c < 1 || c > 20) {
    NumberOfSegmentsToSort = 0;
    return;
  }
  // About 96 steps go round the braid, the same whole number for each crossing, so the last
  // crossing ends at the full turn: c = 5 gives 19 steps each and 95 in all, c = 20 gives 5 and
  // 100.
  const std::int32_t stp = MyRound(96.0 / c);
  const std::int32_t cres = c * stp;
  const double fres = 2.0 * static_cast<double>(PI) / cres;
  const double p2s = (static_cast<double>(PI) / 2.0) / stp;
  const auto strandAt = [planar, n](std::int32_t j, double t) {
    return planar ? Concentric(1.5, std::pow(0.8, j), t) : Circle(1.0, (3.0 * j / n - 1.0) / 2.0, t);
  };
  const auto bump = [planar](vector p, double sc) {
    if (planar) {
      p.Z = sc;
    } else {
      p.X *= 1.0 + sc;
      p.Y *= 1.0 + sc;
    }
    return p;
  };
  std::int32_t ct = 0;
  for (std::int32_t J = 1; J <= n; ++J) {
    // Angle 0 is where the word starts. Two short pieces across strand 1 mark the place in either
    // layout.
    if (J == 1) {
      if (planar) {
        FillSegmentArray(Concentric(1.45, 0.8, 0), Concentric(1.5, 0.8, 0), ct);
        FillSegmentArray(Concentric(1.5, 0.8, 0), Concentric(1.55, 0.8, 0), ct);
      } else {
        const double h1 = (3.0 / n - 1.0) / 2.0;
        FillSegmentArray(Circle(0.95, h1, 0), Circle(1, h1, 0), ct);
        FillSegmentArray(Circle(1, h1, 0), Circle(1.05, h1, 0), ct);
      }
    }
    for (std::int32_t I = 0; I <= c - 1; ++I) {
      const std::int32_t g = CrossPosition[I + 1];
      const std::int32_t cp1 = std::abs(g);
      const std::int32_t cp2 = cp1 + 1;
      const double sig = g > 0 ? 1.0 : (g < 0 ? -1.0 : 0.0);
      for (std::int32_t IS = 0; IS <= stp - 1; ++IS) {
        const std::int32_t iis = I * stp + IS;
        const double t0 = iis * fres;
        const double t1 = (iis + 1) * fres;
        if (J != cp1 && J != cp2) {
          FillSegmentArray(strandAt(J, t0), strandAt(J, t1), ct);
          continue;
        }
        // cos squared falls from 1 to 0 over a crossing and is flat at both ends, so the strands
        // change tracks without a kink. The first piece starts on strand cp1 with weight 1 and
        // ends on cp2 with weight 0; the second piece does the reverse.
        const double fr1 = std::pow(std::cos(IS * p2s), 2);
        const double fr2 = std::pow(std::cos((IS + 1) * p2s), 2);
        const double s0 = static_cast<double>(IS) / stp;
        const double s1 = static_cast<double>(IS + 1) / stp;
        // The bump is 0 at both ends of the crossing and 16 / 256 = 0.0625 in the middle. The two
        // strands get it with opposite signs, so they pass 0.125 apart in Z, or with radius
        // factors 1.0625 and 0.9375. The generator's sign decides which one gets the positive
        // part.
        const double sc1 = sig * 16.0 * std::pow(s0 * (1.0 - s0), 4);
        const double sc2 = sig * 16.0 * std::pow(s1 * (1.0 - s1), 4);
        FillSegmentArray(bump(ConvexCombination(fr1, strandAt(cp1, t0), strandAt(cp2, t0)), sc1),
                         bump(ConvexCombination(fr2, strandAt(cp1, t1), strandAt(cp2, t1)), sc2), ct);
        FillSegmentArray(bump(ConvexCombination(fr1, strandAt(cp2, t0), strandAt(cp1, t0)), -sc1),
                         bump(ConvexCombination(fr2, strandAt(cp2, t1), strandAt(cp1, t1)), -sc2), ct);
      }
    }
  }
  // ct counts records, two for each segment. A step stores n + 2 segments, and the mark at angle 0
  // adds two: the word 111 with c = 3 and n = 2 makes 96 * 4 + 2 = 386 segments from ct = 772.
  NumberOfSegmentsToSort = ct / 2;
}

}  // namespace

void MakeBraidList() {
  // The refill also puts the table's word back into entry 260; the user's word returns there when
  // DecodeWord copies AA_String again.
  for (std::int32_t i = 1; i <= 260; ++i) {
    BraidName[i].Clear();
    (void)BraidList[i].SetBytes(kBraidWords[i - 1]);
  }
  BraidName[1] = "Trefoil Knot";
  BraidName[2] = "Figure 8 Knot";
  BraidName[3] = "2-5 Torus Knot";
  BraidName[8] = "2-7 Torus Knot";
  BraidName[36] = "2-9 Torus Knot";
  BraidName[208] = "3-5 Torus Knot=1212121212";
  BraidName[250] = "2-11 Torus Knot";
  BraidName[257] = "Borromean Link";
  BraidName[258] = "4 Hopf-linked Circles";
  BraidName[260] = "User Defined Braid";
}

void DecodeWord(std::int32_t nr) {
  // The clamped number is written back to GG, so 300 becomes 260 and 0 becomes 1, and the
  // parameter agrees with the braid decoded.
  nr = std::max<std::int32_t>(1, std::min<std::int32_t>(260, nr));
  GG = nr;
  if (nr == 260) {
    // A word without generators or with more than CrossPosition holds is
    // refused like any other invalid word.
    const std::int16_t c = Crossings(AA_String);
    if (BraidWordTest(AA_String) && c >= 1 && c <= 20) {
      BraidList[260] = AA_String;
    } else {
      TellUser("Not a braid word. Use only 1,-1,..,9,-9");
      // After a refusal entry 259 of the list is decoded instead, so the counts and CrossPosition
      // still describe one valid word.
      GG = 259;
      nr = 259;
    }
  }
  MinKnotCrossings = MinCross(nr);
  BraidCrossings = Crossings(BraidList[nr]);
  // Strands is needed for its side effect too: it writes the CrossPosition entries that
  // BraidSegments reads up to BraidCrossings.
  BraidStrands = Strands(BraidList[nr]);
}

// Works on the word decoded last, so DecodeWord has to run first. The depths are taken with the
// ViewDirection of this moment; a later turn of the view does not change the stored values.
void CreateMyArrayOfSegments3DFromBraidWord() { BraidSegments(WantsPlanarBraid); }
