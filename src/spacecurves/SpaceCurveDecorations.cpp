// The moving decorations of the current space curve: the driver that runs a
// code along the samples, the finished picture for redraws, and the drawing
// routines of the Frenet geometry and of the angular velocity.
#include "spacecurves/SpaceCurveDecorations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "complexplane/CubeFill.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "spacecurves/DottedHelpers.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;

// The lower limit 2 keeps the divisor in Dt at least 1, the upper one keeps sample indices within
// MaxCurveRes. The sample helpers and loops below use this count instead of TResolution.
std::int32_t N() { return std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes); }
std::int32_t Clamp(std::int32_t K) { return std::clamp<std::int32_t>(K, 1, N()); }
double Dt() { return (TMax - TMin) / (N() - 1); }
// Samples count from 1, so Tk(1) is TMin and Tk(N()) is TMax: for 0 to 10 with 101 samples Dt is
// 0.1 and Tk(11) is 1.
double Tk(std::int32_t K) { return TMin + (K - 1) * Dt(); }
bool Finite(const vector& v) { return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z); }

void SetDecoPen(std::int32_t size) {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(size, 1, 64));
  XGPort->XSetPenSize(s, s);
}
// Does nothing in anaglyph stereo, where a colour of its own would replace the one that tells the
// two eyes apart.
void Colour(const RGBColor& c) {
  if (!WantsAnaglyphStereo) XGPort->XSetForeColor(c);
}
void Segment(const vector& a, const vector& b) {
  MoveToPoint3D(a);
  LineToPoint3D(b);
}

// Saves the port's colours on construction and puts them back on exit.
class SavedColours {
 public:
  SavedColours() { XGPort->XGetForeAndBackColor(fore_, back_); }
  // The colours go back to whatever port is current at this moment, so the port must not be
  // switched while such an object lives. Copying is forbidden because a copy would restore them a
  // second time.
  ~SavedColours() { XGPort->XSetForeAndBackColor(fore_, back_); }
  SavedColours(const SavedColours&) = delete;
  SavedColours& operator=(const SavedColours&) = delete;

 private:
  RGBColor fore_{}, back_{};
};

// The index is clamped, so neighbours such as K - 1 can be asked for at the first sample; they
// then give the first frame again.
vector F1(std::int32_t K) { return (*FirstFrameField)[Clamp(K)]; }
vector F2(std::int32_t K) { return (*SecondFrameField)[Clamp(K)]; }
vector F3(std::int32_t K) { return (*ThirdFrameField)[Clamp(K)]; }

// These two curves take their points, frames and constant curvature from the stored arrays and
// from DD or AA; the routines below evaluate the other curves by formula at a parameter t.
bool OnTorusOrAutoevolute() { return TheSpaceCurve == ConstCurvatureOnTorus || TheSpaceCurve == ConstCurvatureBrannic; }

// Principal normal and curvature at t, the normal turned for the constant
// torsion curve where its curvature is negative.
double CurvatureAndNormal(double t, vector& N) {
  N = SpaceCurvePrincipalNormal(t);
  if (TheSpaceCurve == ConstantTorsion && CurvFcn(t) < 0) N = MinusVector(N);
  // The returned value is a length and so not negative; the sign of the curvature survives in the
  // direction of N alone.
  return Norm(SpaceCurveCurvatureNormal(t));
}

}  // namespace

// For these codes the driver draws each sample into the first offscreen world, so the parts add
// up. For the other codes it refills the update buffer from the clean background before each
// sample, except that the last sample also goes into the background.
bool DecorationKeepsTrace(std::int16_t code) {
  return code == 4 || code == 5 || code == 10 || code == 11 || code == 12 || code == 13;
}

// ---------------------------------------------------------------------------
// Frenet geometry

double OsculatingCircleAt(std::int32_t K, vector& P, vector& T, vector& Nv) {
  double kappa;
  if (OnTorusOrAutoevolute()) {
    const std::int32_t k = Clamp(K);
    P = (*MySpaceCurve)[k];
    T = (*TangentField)[k];
    Nv = (*FirstNormalField)[k];
    kappa = std::fabs(TheSpaceCurve == ConstCurvatureOnTorus ? DD : AA);
  } else {
    // Divides by TResolution and not by the number of intervals, unlike Tk: for 0 to 10 with 100
    // samples K = 100 gives t = 9.9. EvoluteSegmentAt places the end of segment K at the same t,
    // so the evolute meets the centre of this circle.
    const double t = TMin + (TMax - TMin) * (K - 1) / std::max<std::int32_t>(TResolution, 1);
    P = XYZCoord(t);
    T = SpaceCurveUnitTangent(t);
    kappa = CurvatureAndNormal(t, Nv);
  }
  // A curvature that is not finite is reported as 0, which the caller treats as having no circle.
  return std::isfinite(kappa) ? kappa : 0.0;
}

void DrawOsculatingCircleAtT(std::int32_t K) {
  vector P, T, Nv;
  const double kappa = OsculatingCircleAt(K, P, T, Nv);
  SetDecoPen(DotSize);
  if (kappa > 0) {
    const vector C = VectorSumFcn(P, ScalarTimesVector(1 / kappa, Nv));
    if (Finite(C)) {
      UsingStereoWhenAppropriate([&] {
        MoveToPoint3D(P);
        {
          SavedColours saved;
          Colour(BlueYellow());
          const std::int32_t n = std::max<std::int32_t>(TResolution, 1);
          for (std::int32_t k = 1; k <= n; ++k) {
            const double a = kTwoPi * k / n;
            // The polygon starts at P, where the pen already stands: a = 0 would give C - Nv /
            // kappa = P. It leaves in the direction of T and closes at k = n.
            LineToPoint3D(LinearTripleCombination(1, -std::cos(a) / kappa, std::sin(a) / kappa, C, Nv, T));
          }
        }
        // The block above has ended, so the centre and the radius are drawn in the port's own
        // colour. A line of no length with a pen two pixels wider makes the dot at the centre.
        MoveToPoint3D(C);
        SetDecoPen(DotSize + 2);
        LineToPoint3D(C);
        SetDecoPen(DotSize);
        LineToPoint3D(P);
      });
    }
  }
  // The label looks the same in every port it is drawn into (window, update
  // buffer, trace buffer, film frames): one font, size and face of its own,
  // whatever texts the port drew before; the port's own are given back.
  xGraphPort* const port = XGPort;
  const Str255 font = port->XGetTextFontStr();
  const std::int16_t size = port->XGetTextSize();
  const StyleByte face = port->XGetTextFace();
  port->XSetTextFontStr(Str255("Times"));
  port->XSetTextSize(12);
  port->XSetTextFace(normal);
  port->XMoveTo(2, 32);
  port->XDrawString("Curvature = " + StrOf(kappa, 4, 4) + "   ");
  port->XSetTextFontStr(font);
  port->XSetTextSize(size);
  port->XSetTextFace(face);
}

// Gives the piece of the evolute that belongs to step K, both ends being centres of curvature. E1
// and E2 may be used only when the result is true; they can be unset or not finite otherwise.
bool EvoluteSegmentAt(std::int32_t K, vector& E1, vector& E2) {
  if (OnTorusOrAutoevolute()) {
    const double c = TheSpaceCurve == ConstCurvatureOnTorus ? DD : AA;
    if (c == 0 || !std::isfinite(c)) return false;
    const double r = 1 / c;
    // The segment needs sample k + 1 as well, so the last sample repeats the segment before it.
    const std::int32_t k = std::clamp<std::int32_t>(K, 1, N() - 1);
    E1 = VectorSumFcn((*MySpaceCurve)[k], ScalarTimesVector(r, (*FirstNormalField)[k]));
    E2 = VectorSumFcn((*MySpaceCurve)[k + 1], ScalarTimesVector(r, (*FirstNormalField)[k + 1]));
  } else {
    const double n = std::max<std::int32_t>(TResolution, 1);
    const double t1 = TMin + (TMax - TMin) * (K - 2) / n, t2 = TMin + (TMax - TMin) * (K - 1) / n;
    vector N1, N2;
    const double k1 = CurvatureAndNormal(t1, N1), k2 = CurvatureAndNormal(t2, N2);
    // Written as a negated comparison so that NaN is rejected together with zero.
    if (!(k1 > 0) || !(k2 > 0)) return false;
    E1 = VectorSumFcn(XYZCoord(t1), ScalarTimesVector(1 / k1, N1));
    E2 = VectorSumFcn(XYZCoord(t2), ScalarTimesVector(1 / k2, N2));
  }
  return Finite(E1) && Finite(E2);
}

namespace {
// The evolute segment without the Caps Lock test, for loops that ask once.
void DrawEvoluteSegment(std::int32_t K) {
  SetDecoPen(DotSize);
  vector E1, E2;
  if (!EvoluteSegmentAt(K, E1, E2)) return;
  UsingStereoWhenAppropriate([&] {
    SavedColours saved;
    MoveToPoint3D(E1);
    Colour(BlueYellow());
    LineToPoint3D(E2);
  });
}
// The end of the evolute segments at sample index j (t = TMin + (TMax - TMin)
// j / n) of a curve that is not on the torus: segment K runs from index K - 2
// to K - 1. False where the curvature is not positive.
bool EvolutePointAt(std::int32_t j, vector& E) {
  const double n = std::max<std::int32_t>(TResolution, 1);
  const double t = TMin + (TMax - TMin) * j / n;
  vector Nv;
  const double kappa = CurvatureAndNormal(t, Nv);
  if (!(kappa > 0)) return false;
  E = VectorSumFcn(XYZCoord(t), ScalarTimesVector(1 / kappa, Nv));
  return true;
}

// Segments 1 .. K: Caps Lock is read once.
void DrawEvoluteSegmentsUpTo(std::int32_t K) {
  if (ShiftIsLocked()) return;
  // EvolutePointAt evaluates the curve by formula, so the torus curves and the autoevolutes, which
  // live in arrays, must take the route through DrawEvoluteSegment.
  if (K < 1 || OnTorusOrAutoevolute() || WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo) {
    for (std::int32_t k = 1; k <= K; ++k) DrawEvoluteSegment(k);
    return;
  }
  // Without a stereo view every segment is drawn once, with the same pen and
  // colour: they are set once for all of them, so that the lines reach the X
  // server as one request instead of a change of colour around each line, and
  // each end is computed once (segment k ends where segment k + 1 starts).
  // The pixels are those of the segments drawn one by one.
  SetDecoPen(DotSize);
  SavedColours saved;
  Colour(BlueYellow());
  UsingStereoWhenAppropriate([&] {
    vector start, end;
    // Index -1 is where segment 1 starts. In the loop an end becomes the next start, so one
    // unusable point removes both segments that touch it: a bad index 4 drops segments 5 and 6.
    bool startOk = EvolutePointAt(-1, start);
    for (std::int32_t k = 1; k <= K; ++k) {
      const bool endOk = EvolutePointAt(k - 1, end);
      if (startOk && endOk && Finite(start) && Finite(end)) {
        MoveToPoint3D(start);
        LineToPoint3D(end);
      }
      start = end;
      startOk = endOk;
    }
  });
}
}  // namespace

void DrawEvoluteSegmentAt(std::int32_t K) {
  if (!ShiftIsLocked()) DrawEvoluteSegment(K);
}

// Assumes a curve on the unit sphere about the origin. n = P x T is the normal within the sphere
// and c the geodesic curvature. The great-circle arc from P through the angle atan(1 / c) ends at
// the spherical centre of curvature; c = 1 gives pi / 4, and a negative c turns to the other side.
// With c = 0 nothing is drawn.
void DrawSphericalNormalAt(std::int32_t K) {
  Colour(MyRed);
  const double t = TMin + (TMax - TMin) * K / std::max<std::int32_t>(TResolution, 1);
  const vector P = XYZCoord(t), T = SpaceCurveUnitTangent(t), n = CrossFcn(P, T);
  const double c = DotProd(SpaceCurveCurvatureNormal(t), n);
  if (c != 0 && std::isfinite(c)) {
    const double phi = std::atan(1 / c);
    UsingStereoWhenAppropriate([&] {
      MoveToPoint3D(P);
      vector end = P;
      for (int k = 1; k <= 10; ++k) {
        end = LinearCombination(std::cos(k * phi / 10), std::sin(k * phi / 10), P, n);
        LineToPoint3D(end);
      }
      // The pen is enlarged for a dot at the end of the arc and then set to 1, not back to the
      // size it had before.
      XGPort->XSetPenSize(2, 2);
      LineToPoint3D(end);
      XGPort->XSetPenSize(1, 1);
    });
  }
  SetAppropriateForeAndBackColors(XGPort);
}

// Draws the stored frame at sample K, so MySpaceCurve and the three frame fields must be filled.
// For spherical curves it sets the global FrameScale to 1, which stays in force for later drawing.
void ShowRepereMobileAt(std::int32_t K) {
  if (TheSpaceCurveIsSpherical()) FrameScale = 1;
  const std::int32_t k = Clamp(K);
  const vector P = (*MySpaceCurve)[k];
  UsingStereoWhenAppropriate([&] {
    SetDecoPen(DotSize + 1);
    SavedColours saved;
    vector L{};
    if (TheSpaceCurve == SolidBody && MomentumCurve != nullptr) {
      L = (*MomentumCurve)[k];
      MoveToPoint3D(L);
      LineToPoint3D(vector{0, 0, 0});
      LineToPoint3D(P);
    } else {
      MoveToPoint3D(P);
    }
    Colour(MyRed);
    // Both branches above leave the pen at P, so this line starts there. A move inserted in
    // between would displace the tangent.
    LineToPoint3D(VectorSumFcn(P, ScalarTimesVector(FrameScale, (*TangentField)[k])));
    if (TheSpaceCurve == SolidBody && MomentumCurve != nullptr) {
      const vector b = CrossFcn(L, P);
      Segment(vector{0, 0, 0}, b);
      Segment(L, VectorSumFcn(L, b));
    }
    Colour(MyBlue);
    Segment(P, VectorSumFcn(P, ScalarTimesVector(FrameScale, (*FirstNormalField)[k])));
    Colour(MyGreen);
    Segment(P, VectorSumFcn(P, ScalarTimesVector(FrameScale, (*SecondNormalField)[k])));
    FlushGraphicsWindowBuffer();
  });
  SetDecoPen(DotSize);
}

// Writes the curvature vectors of samples 1 to K into MovingSpaceCurve as coordinates in the
// normal plane; X stays 0. Curves given by curvature and torsion use the integrated torsion as the
// angle: curvature 2 at angle pi / 2 gives (0, 0, 2). The others project the curvature vector on
// the two normal fields. Without a parallel frame the array is left alone.
void ComputeCurvatureVectorUpTo(std::int32_t K) {
  if (!WantsAndHasParallelFrame) return;
  const std::int32_t k = Clamp(K);
  const bool integrated = TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion ||
                          TheSpaceCurve == UserCurvatureAndTorsionSpaceCurve || TheSpaceCurve == ConstCurvatureBrannic;
  for (std::int32_t i = 1; i <= k; ++i) {
    const double t = Tk(i);
    if (integrated) {
      const double kappa = CurvFcn(t), theta = (*IntegratedTorsionField)[i];
      (*MovingSpaceCurve)[i] = vector{0, kappa * std::cos(theta), kappa * std::sin(theta)};
    } else {
      const vector Kv = SpaceCurveCurvatureNormal(t);
      (*MovingSpaceCurve)[i] = vector{0, DotProd(Kv, (*FirstNormalField)[i]), DotProd(Kv, (*SecondNormalField)[i])};
    }
  }
}

// Draws the history that ComputeCurvatureVectorUpTo has stored, so that call must come first with
// the same K. All vectors are placed in the normal plane of the current sample, enlarged by 2 *
// FrameScale, and the closing line to P is the current curvature vector.
void AddCurvatureVectorsUpTo(std::int32_t K) {
  if (TheSpaceCurveIsSpherical()) FrameScale = 1;
  const std::int32_t k = Clamp(K);
  const vector P = (*MySpaceCurve)[k], N1 = (*FirstNormalField)[k], N2 = (*SecondNormalField)[k];
  const auto q = [&](std::int32_t i) {
    const vector m = (*MovingSpaceCurve)[i];
    return VectorSumFcn(P, ScalarTimesVector(2 * FrameScale, LinearCombination(m.Y, m.Z, N1, N2)));
  };
  UsingStereoWhenAppropriate([&] {
    SetDecoPen(DotSize);
    Colour(MyMagenta);
    MoveToPoint3D(q(1));
    for (std::int32_t i = 1; i <= k; ++i) LineToPoint3D(q(i));
    SetDecoPen(DotSize + 2);
    LineToPoint3D(P);
    if (TheSpaceCurveIsSpherical()) DrawDottedLine(ScalarTimesVector(2, N2), ScalarTimesVector(-2, N2));
  });
  SetDecoPen(DotSize);
  if (!WantsAnaglyphStereo) SetAppropriateForeAndBackColors(XGPort);
}

// ---------------------------------------------------------------------------
// Angular velocity

void OmegaFromXYZ(double T, const vector& V1, const vector& V2, const vector& V3, vector& Omega, vector& Momentum) {
  // The curve point is read as the components of the angular velocity along V1, V2, V3. The
  // momentum uses the same components multiplied by the moments.
  const vector w = XYZCoord(T);
  Omega = LinearTripleCombination(w.X, w.Y, w.Z, V1, V2, V3);
  Momentum = LinearTripleCombination(DA * w.X, DB * w.Y, DC * w.Z, V1, V2, V3);
}

namespace {
// One Simpson step of the speed times the first frame vector from FP over
// [t_K - dt, t_K].
vector FrenetStep(std::int32_t K, const vector& from) {
  const double dt = Dt(), t = Tk(K);
  vector M1, M2, M3, om;
  // The stored frames belong to whole samples, so the middle value for Simpson's rule comes from
  // propagating frame K - 1 by half a step. The weights are 1/6, 4/6 and 1/6 of dt. K must be at
  // least 2.
  PropagateFrame(t - dt, dt / 2, F1(K - 1), F2(K - 1), F3(K - 1), M1, M2, M3, om);
  const vector sum = LinearTripleCombination(dt / 6 * VelocityFcn(t - dt), 4 * dt / 6 * VelocityFcn(t - dt / 2),
                                             dt / 6 * VelocityFcn(t), F1(K - 1), M1, F1(K));
  return VectorSumFcn(from, sum);
}
}  // namespace

// Builds the Frenet curve of code 13 point by point in OmegaSpaceCurve, starting at (1, 0, 0).
// Each point is computed from the stored one before it, not from the FP passed in, so K has to run
// upwards from 1.
void ComputeFrenetData(std::int32_t K, vector& FP) {
  if (TheSpaceCurveDeco != 13) return;
  if (K < 2) {
    FP = vector{1, 0, 0};
    (*OmegaSpaceCurve)[1] = FP;
    return;
  }
  const std::int32_t k = Clamp(K);
  FP = FrenetStep(k, (*OmegaSpaceCurve)[k - 1]);
  (*OmegaSpaceCurve)[k] = FP;
}

void DrawAntiderivativeSegmentAt(std::int32_t K1, std::int32_t K2) {
  SetDecoPen(DotSize);
  const std::int32_t k1 = Clamp(K1), k2 = Clamp(K2);
  UsingStereoWhenAppropriate([&] {
    SavedColours saved;
    // Starting at the sample before k1 joins the piece to an earlier one; at k1 = 1 there is none
    // and the line starts at the first point.
    MoveToPoint3D((*AntiderivativeCurve)[k1 == 1 ? 1 : k1 - 1]);
    Colour(MyRed);
    for (std::int32_t i = k1; i <= k2; ++i) LineToPoint3D((*AntiderivativeCurve)[i]);
  });
}

// Draws the position vector twice, from the origin and in red from the antiderivative's point, so
// that it can be seen as the direction in which the antiderivative moves.
void DrawHodographAt(std::int32_t K) {
  SetAppropriateForeAndBackColors(XGPort);
  SetDecoPen(DotSize);
  const std::int32_t k = Clamp(K);
  const vector P = (*MySpaceCurve)[k], A = (*AntiderivativeCurve)[k];
  UsingStereoWhenAppropriate([&] {
    SavedColours saved;
    Segment(vector{0, 0, 0}, P);
    Colour(MyRed);
    Segment(A, VectorSumFcn(A, P));
  });
}

// Joins the tips of the three frame vectors from the previous sample to this one, provided Shift
// is held. At the first sample both indices are 1 and the segments have no length.
void TraceFrameAt(std::int32_t K) {
  if (!ShiftIsPressed()) return;
  StepSize = Dt();
  const std::int32_t k = Clamp(K), p = std::max<std::int32_t>(k - 1, 1);
  UsingStereoWhenAppropriate([&] {
    SavedColours saved;
    SetDecoPen(DotSize);
    Colour(MyRed);
    Segment(F1(p), F1(k));
    Colour(MyBlue);
    Segment(F2(p), F2(k));
    Colour(MyGreen);
    Segment(F3(p), F3(k));
  });
  SetDecoPen(1);
}

// Draws the dotted sphere four times, at tK and 1/4, 2/4 and 3/4 of a step later, which makes the
// dots show the rotation. The axis and the frame are drawn in the first pass alone.
void DrawRotatingFrameSphereAt(std::int32_t K) {
  const std::int32_t k = Clamp(K);
  const double dt = Dt(), tK = Tk(k);
  const vector w = XYZCoord(tK);
  vector a = F1(k), b = F2(k), c = F3(k);
  const std::int32_t g = MyRound(GG);
  for (int pass = 1; pass <= 4; ++pass) {
    if (pass > 1) {
      vector a1, b1;
      GetNextVectorFromOmegaCrossVector(a, a1, tK + (pass - 2) * dt / 4, dt / 4);
      GetNextVectorFromOmegaCrossVector(b, b1, tK + (pass - 2) * dt / 4, dt / 4);
      a = a1;
      b = b1;
      // The frame vectors have length FrameSize, so the cross product has its square: with
      // FrameSize 2 the length 4 is divided by 2 and c matches a and b again.
      c = ScalarTimesVector(1 / FrameSize, CrossFcn(a, b));
    }
    CreateRandomEllipsoidWithBase(vector{0, 0, 0}, a, b, c, 1, 1, 1, g);
    SetAppropriateForeAndBackColors(XGPort);
    DottedStereoSuffices = true;
    UsingStereoWhenAppropriate([&] { DrawEarlierSphere(g); });
    DottedStereoSuffices = false;
    if (pass == 1) {
      UsingStereoWhenAppropriate([&] {
        SavedColours saved;
        Segment(vector{0, 0, 0}, ScalarTimesVector(-2.5, w));
        Segment(vector{0, 0, 0}, ScalarTimesVector(2.5, w));
        SetDecoPen(DotSize + 3);
        Segment(vector{0, 0, 0}, w);
        SetDecoPen(DotSize + 1);
        Colour(MyRed);
        Segment(vector{0, 0, 0}, a);
        Colour(MyBlue);
        Segment(vector{0, 0, 0}, b);
        Colour(MyGreen);
        Segment(vector{0, 0, 0}, c);
      });
      SetDecoPen(1);
    }
  }
}

// Adds the piece of the trace that belongs to one sample. For the angular velocity it joins
// samples k - 2 and k - 1; at k = 2 both ends coincide. During an animation code 13 redraws the
// stored curve from its start instead, so a single frame does not depend on earlier calls.
void TraceCorotatingOmegaAt(std::int32_t K) {
  if (K < 1) return;
  const std::int32_t k = Clamp(K);
  const bool frenet = TheSpaceCurveDeco == 13;
  const double dt = Dt(), tK = Tk(k);
  vector Om{}, prev{}, L{}, scratch{};
  if (!(frenet && AnimationInProgress)) {
    if (k > 1) {
      OmegaFromXYZ(tK - dt, F1(k - 1), F2(k - 1), F3(k - 1), Om, L);
      prev = Om;
      if (k > 2) OmegaFromXYZ(tK - 2 * dt, F1(k - 2), F2(k - 2), F3(k - 2), prev, scratch);
    }
    if (frenet && k < 2) {
      FrenetPoint = FrenetPoint1 = vector{1, 0, 0};
    } else if (frenet) {
      // FrenetPoint carries the curve from one call to the next and advances by one step each
      // time. The calls must therefore follow the samples without gaps; sample 1 resets both
      // points.
      FrenetPoint1 = FrenetPoint;
      FrenetPoint = FrenetStep(k, FrenetPoint1);
    }
  }
  SetAppropriateForeAndBackColors(XGPort);
  UsingStereoWhenAppropriate([&] {
    SavedColours saved;
    if (TheSpaceCurve == SolidBody) {
      SetDecoPen(DotSize);
      Segment(vector{0, 0, 0}, L);
    }
    SetDecoPen(DotSize + 2);
    if (frenet && AnimationInProgress) {
      MoveToPoint3D((*OmegaSpaceCurve)[1]);
      for (std::int32_t i = 1; i <= k; ++i) LineToPoint3D((*OmegaSpaceCurve)[i]);
    } else if (frenet) {
      Segment(FrenetPoint1, FrenetPoint);
    } else if (!AnimationInProgress) {
      Segment(prev, Om);
    }
  });
  SetDecoPen(1);
}

// The counterpart of TraceCorotatingOmegaAt for single frames: the whole trace is read from
// OmegaSpaceCurve, which PrecomputeRotatingFrame must have filled for code 12.
void TraceCorotatingOmegaUpTo(std::int32_t K) {
  SetAppropriateForeAndBackColors(XGPort);
  const std::int32_t k = Clamp(K);
  UsingStereoWhenAppropriate([&] {
    SetDecoPen(DotSize + 2);
    MoveToPoint3D((*OmegaSpaceCurve)[1]);
    for (std::int32_t i = 1; i <= k; ++i) LineToPoint3D((*OmegaSpaceCurve)[i]);
    if (TheSpaceCurve == SolidBody) {
      const vector P = (*MySpaceCurve)[k];
      Segment(vector{0, 0, 0}, LinearTripleCombination(DA * P.X, DB * P.Y, DC * P.Z, F1(k), F2(k), F3(k)));
    }
  });
}

void DrawBrick(const vector& P1, const vector& P2, const vector& P3) {
  // These are half edges, since the corners use factors -1 and 1: with AA = 1 and a unit vector P1
  // the edge has length 2/3. Four parallel edges are drawn per direction, in the colour of that
  // frame vector.
  const vector a = ScalarTimesVector(AA / 3, P1), b = ScalarTimesVector(BB / 3, P2), c = ScalarTimesVector(CC / 3, P3);
  const auto corner = [&](double x, double y, double z) { return LinearTripleCombination(x, y, z, a, b, c); };
  const double s[2] = {-1, 1};
  Colour(MyRed);
  for (double y : s)
    for (double z : s) Segment(corner(-1, y, z), corner(1, y, z));
  Colour(MyBlue);
  for (double x : s)
    for (double z : s) Segment(corner(x, -1, z), corner(x, 1, z));
  Colour(MyGreen);
  for (double x : s)
    for (double y : s) Segment(corner(x, y, -1), corner(x, y, 1));
}

void DrawCorotatingCurveAt(std::int32_t K) {
  const std::int32_t k = Clamp(K);
  const bool polhode = TheSpaceCurve == SolidBody;
  const bool frenet = TheSpaceCurveDeco == 13;
  const std::int32_t g = MyRound(GG);
  vector a, b, c, Om;
  double s = 1;
  // A solid body gets one pass. The other curves get three, with the dots at the sample and 1/4
  // and 2/4 of a step later, so that the rotation becomes visible.
  for (int pass = 1; pass <= (polhode ? 1 : 3); ++pass) {
    if (pass == 1) {
      StepSize = Dt();
      vector L;
      OmegaFromXYZ(Tk(k), F1(k), F2(k), F3(k), Om, L);
      CreateCorotatingCurveAt(static_cast<std::int16_t>(k), Om);
      a = F1(k);
      b = F2(k);
      c = F3(k);
      if (TheSavedSpaceCurve == UserParametricSpaceCurve && UserSpaceCurveType == CartesianUserSpaceCurveType)
        s = 15;
    } else {
      vector om;
      // a, b and c are inputs and outputs of the same call. The explicit copies keep the old frame
      // intact while the new one is written.
      PropagateFrame(Tk(k) + (pass - 2) * StepSize / 4, StepSize / 4, vector(a), vector(b), vector(c), a, b, c, om);
    }
    if (polhode) {
      // TwoEKin already is a square root, so the semi-axes are proportional to 1 / sqrt of the
      // moments. With DA the smallest moment, the ellipsoid is longest along a.
      const double r = TwoEKin / AngMom;
      CreateRandomEllipsoidWithBase(vector{0, 0, 0}, a, b, c, r / std::sqrt(DA), r / std::sqrt(DB),
                                    r / std::sqrt(DC), g);
    } else {
      CreateRandomEllipsoidWithBase(vector{0, 0, 0}, a, b, c, s * FrameSize, s * FrameSize, s * FrameSize, g);
    }
    SetAppropriateForeAndBackColors(XGPort);
    DottedStereoSuffices = true;
    // Holding the right arrow leaves out the dots, and a short pause takes the place of drawing
    // them; the vectors and the curve remain.
    if (RightArrowIsPressed())
      MicroPause(10000);
    else
      UsingStereoWhenAppropriate([&] { DrawEarlierSphere(g); });
    DottedStereoSuffices = false;
    if (pass != 1) continue;
    const vector W = ScalarTimesVector(1 / AngularVelocitySize, frenet ? (*MovingSpaceCurve)[k] : Om);
    UsingStereoWhenAppropriate([&] {
      {
        SavedColours saved;
        SetDecoPen(DotSize + 2);
        Segment(vector{0, 0, 0}, W);
        SetDecoPen((DotSize + 1) / 2);
        // The pen stands at the tip of W, so the thinner line continues the thick vector to 2.5
        // times its length. The opposite half of the axis is drawn thin from the origin.
        LineToPoint3D(ScalarTimesVector(2.5, W));
        Segment(vector{0, 0, 0}, ScalarTimesVector(-2.5, W));
        SetDecoPen(frenet ? DotSize + 2 : DotSize);
        Colour(MyRed);
        Segment(vector{0, 0, 0}, ScalarTimesVector(s * FrameSize, a));
        SetDecoPen(DotSize);
        Colour(MyBlue);
        Segment(vector{0, 0, 0}, ScalarTimesVector(s * FrameSize, b));
        Colour(MyGreen);
        Segment(vector{0, 0, 0}, ScalarTimesVector(s * FrameSize, c));
        if (polhode) DrawBrick(a, b, c);
        if (frenet) {
          // During an animation the point comes from the stored curve. Otherwise it is the one
          // that TraceCorotatingOmegaAt has just advanced, so that routine has to run earlier in
          // the same frame.
          if (AnimationInProgress) FrenetPoint = (*OmegaSpaceCurve)[k];
          SetDecoPen(DotSize + 2);
          Colour(MyRed);
          Segment(FrenetPoint, VectorSumFcn(FrenetPoint, ScalarTimesVector(s, a)));
          SetDecoPen(DotSize);
          Colour(MyBlue);
          Segment(FrenetPoint, VectorSumFcn(FrenetPoint, ScalarTimesVector(s, b)));
          Colour(MyGreen);
          Segment(FrenetPoint, VectorSumFcn(FrenetPoint, ScalarTimesVector(s, c)));
        }
      }
      MoveToPoint3D((*MovingSpaceCurve)[1]);
      for (std::int32_t i = 1; i <= N(); ++i) LineToPoint3D((*MovingSpaceCurve)[i]);
    });
    SetDecoPen(1);
  }
}

// ---------------------------------------------------------------------------
// The driver

namespace {

// The per-sample part of sample j, into the current buffer.
void DrawTheDecorationAt(std::int16_t code, std::int32_t j, bool single) {
  SetAppropriateForeAndBackColors(XGPort);
  switch (code) {
    case 2:
      // In a single frame the rolling circle is drawn by ShowAdditionalTemporaryDecorationAt
      // instead; the two tests on single keep it from being drawn twice.
      if (!single) DrawStickAndRollingCircleAtT(j, Base1, Base2, Base3);
      break;
    case 3: DrawOsculatingCircleAtT(j); break;
    case 4: DrawSphericalNormalAt(j); break;
    case 5:
      // A single frame has no earlier samples to build on and needs the whole evolute up to j; a
      // run adds one segment per sample.
      if (single)
        DrawEvoluteSegmentsUpTo(j);
      else
        DrawEvoluteSegmentAt(j);
      // At the last sample the circle becomes part of the lasting picture. The temporary part
      // skips it there for the same reason.
      if (j == N()) DrawOsculatingCircleAtT(j);
      break;
    case 10:
      DrawAntiderivativeSegmentAt(1, j);
      if (j == N()) DrawHodographAt(j);
      break;
    case 11:
      TraceFrameAt(j);
      if (j == N()) DrawRotatingFrameSphereAt(j);
      break;
    case 12:
      if (single)
        TraceCorotatingOmegaUpTo(j);
      else if (!LeftArrowIsPressed())
        TraceCorotatingOmegaAt(j);
      PrintRelevantText();
      break;
    case 13:
      if (!LeftArrowIsPressed()) TraceCorotatingOmegaAt(j);
      break;
    default: break;
  }
}

// The temporary part of sample j, on the window.
void ShowAdditionalTemporaryDecorationAt(std::int16_t code, std::int32_t j, bool single) {
  switch (code) {
    case 1:
      if (WantsAndHasParallelFrame && TheSpaceCurve != SolidBody && TheSpaceCurve != ConstCurvatureOnCylinder &&
          TheSpaceCurve != ConstCurvatureOnTorus) {
        // The order matters: the vectors are stored first, then drawn as the history, and the
        // frame comes last so that it lies on top.
        ComputeCurvatureVectorUpTo(j);
        AddCurvatureVectorsUpTo(j);
        ShowRepereMobileAt(j);
        MicroPause(1000);
      } else {
        ShowRepereMobileAt(j);
      }
      break;
    case 2:
      if (single) DrawStickAndRollingCircleAtT(j, Base1, Base2, Base3);
      break;
    case 5:
      // The last sample's circle and its label are part of the picture just
      // copied to the window: drawn again they would be drawn twice.
      if (j == N()) break;
      DrawOsculatingCircleAtT(j);
      // With Shift held, the window including this circle becomes the background for the following
      // samples, so that chosen circles stay visible.
      if (ShiftIsPressed()) {
        CopyScreenToFirstOffscreenWorld();
        Pause(16);
      }
      break;
    case 10: DrawHodographAt(j); break;
    case 11: DrawRotatingFrameSphereAt(j); break;
    case 12:
    case 13: DrawCorotatingCurveAt(j); break;
    case 14: ShowRepereMobileAt(j); break;
    case 20:
    case 21:
    case 22:
    case 23: ShowCurveProjections(static_cast<std::int16_t>(code - 20), j); break;
    default: break;
  }
}

// Prepares the first offscreen world, the background that later frames are copied from. Codes 12
// and 13 get an empty background because they draw the corotating curve anew in each frame; the
// others get the curve itself and show it at once.
void InitializeGraphics(std::int16_t code) {
  WantsTubeDisplay = false;
  WantsTangentDevelopableDisplay = false;
  TheCategory = SpaceCurveCategory;
  SetGWorldFirstOffscreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (code == 12 || code == 13) {
    PrepareToDrawSpaceCurve();
    return;
  }
  // Clearing the flag makes PrepareToDrawSpaceCurve rebuild the samples instead of keeping those
  // of an earlier picture.
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
  SetDecoPen(DotSize);
  if (MyCurveIsValid) DrawProjectedSpaceCurve(3000);
  CopyFirstOffscreenWorldToScreen();
}

// Fills the arrays for the whole curve before the first frame is drawn, so that animation frames
// can read them at any sample. OmegaSpaceCurve holds the Frenet curve for code 13 and the angular
// velocities in space for the other codes.
void PrecomputeRotatingFrame(std::int16_t code) {
  const std::int32_t n = N();
  vector Om{};
  for (std::int32_t J = 1; J <= n; ++J) CreateCorotatingCurveAt(static_cast<std::int16_t>(J), Om);
  if (code == 13) {
    FrenetPoint = vector{1, 0, 0};
    for (std::int32_t K = 1; K <= n; ++K) ComputeFrenetData(K, FrenetPoint);
  } else {
    vector scratch;
    for (std::int32_t i = 1; i <= n; ++i) OmegaFromXYZ(Tk(i), F1(i), F2(i), F3(i), (*OmegaSpaceCurve)[i], scratch);
  }
  if (code == 1) {
    CopyScreenToFirstOffscreenWorld();
    CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
  }
}

// What a run must remember: its code, whether its parts add up in the background, and the values
// of GG and DotSize to put back, which code 2 changes while it runs.
struct Run {
  std::int16_t code;
  bool trace;
  double savedGG;
  std::int32_t savedDotSize;
};

void CleanUpLoop(const Run& run, std::int32_t last) {
  if (last == N()) {
    // The window shows the finished last frame; the update buffer takes it
    // over so that an expose repaints it instead of an empty pane.
    SetGWorldUpdateWorld();
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
  }
  SetGWorldOnScreenWorld();
  CurrentDisplayedFrame = -2;
  GG = run.savedGG;
  DotSize = run.savedDotSize;
  if (TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion ||
      TheSpaceCurve == UserCurvatureAndTorsionSpaceCurve)
    TheSpaceCurveDeco = 0;
}

void RefillUpdateFromBackground() {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  CopyFirstOffscreenWorldToUpdateBits();
}

// Shows sample k in two layers: the lasting part goes through the buffers to the window, the
// temporary part is added on the window afterwards. Without a trace the update buffer is refilled
// at the end, so that it holds the plain background again.
void DrawSingleFrame(const Run& run, std::int32_t k) {
  if (run.trace) {
    SetGWorldFirstOffscreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    DrawTheDecorationAt(run.code, k, true);
    CopyFirstOffscreenWorldToUpdateBits();
  } else {
    RefillUpdateFromBackground();
    DrawTheDecorationAt(run.code, k, true);
  }
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  ShowAdditionalTemporaryDecorationAt(run.code, k, true);
  FlushGraphicsWindowBuffer();
  if (!run.trace) RefillUpdateFromBackground();
  SetGWorldOnScreenWorld();
}

// True when the run ended (completed or aborted) with the clean-up.
bool DoDrawingLoop(const Run& run) {
  const std::int32_t n = N();
  const std::uint64_t delay =
      static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0)) * (WantsSlowMotionRendering ? 8 : 1);
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::uint64_t t0 = MBMicroseconds();
    // The last sample goes into the first offscreen world even for codes without a trace, so that
    // the finished state stays in the background.
    if (run.trace || j == n) {
      SetGWorldFirstOffscreenWorld();
      SetAppropriateForeAndBackColors(XGPort);
      DrawTheDecorationAt(run.code, j, false);
      CopyFirstOffscreenWorldToUpdateBits();
    } else {
      RefillUpdateFromBackground();
      DrawTheDecorationAt(run.code, j, false);
    }
    SetGWorldOnScreenWorld();
    CopyUpdateBitsToScreen();
    // The projections draw their frame of sample j: one run is one sweep.
    ShowAdditionalTemporaryDecorationAt(run.code, j, false);
    FlushGraphicsWindowBuffer();
    // The wait runs to a point counted from the start of the frame, so drawing time is part of the
    // delay and a slow frame adds no further pause.
    MicroPauseOrKeysUntil(t0 + delay, true);
    // Code 2 does not end at the last sample. The function then returns false and the driver
    // starts the next round; an abort is what cleans up in that case.
    if (UserWantsAbort() || (j == n && run.code != 2)) {
      CleanUpLoop(run, j);
      return true;
    }
  }
  if (!run.trace) RefillUpdateFromBackground();
  SetGWorldOnScreenWorld();
  return false;
}

}  // namespace

// A chooseSingle of 0 or less plays the whole curve, 1 prepares the background and draws the first
// frame, and larger values draw that frame on what is already prepared. A sequence of single
// frames must therefore begin with 1.
void ShowMovingSpaceCurveDecoration(std::int16_t theDecoration, std::int32_t chooseSingle) {
  TheSpaceCurveDeco = theDecoration;
  bool done = false;
  if (TheSpaceCurveType != ParametricSpaceCurveType || !AnObjectExists || WantsTangentDevelopableDisplay ||
      WantsTubeDisplay)
    return;
  Run run{theDecoration, DecorationKeepsTrace(theDecoration), GG, DotSize};
  const std::int16_t keptFrameType = FrameType;
  do {
    run.savedGG = GG;
    run.savedDotSize = DotSize;
    if (theDecoration == 2) {
      // Code 2 works with a quarter of GG and a dot size multiplied by DD, at least 1: GG = 12
      // becomes 3, and DotSize 2 with DD = 1.5 becomes 3. Both are put back after each round,
      // since the next one would otherwise scale them again.
      GG = MyRound(GG * 0.25);
      DotSize = std::max<std::int32_t>(1, MyRound(DotSize * DD));
    }
    if (chooseSingle < 2) {
      InitializeGraphics(theDecoration);
      Base1 = XUnit;
      Base2 = YUnit;
      Base3 = ZUnit;
      // A single-frame sequence precomputes at its first frame. A full run does so for code 13
      // alone; code 12 adds its trace sample by sample there.
      const bool precompute = chooseSingle == 1 || (chooseSingle == 0 && theDecoration == 13);
      if (precompute && MyCurveIsValid &&
          (theDecoration == 12 || theDecoration == 13 || (theDecoration == 1 && WantsAndHasParallelFrame)))
        PrecomputeRotatingFrame(theDecoration);
    }
    PrepareToDrawSpaceCurve();
    if (!MyCurveIsValid) {
      // No samples to decorate: the picture stays as the background left it.
      GG = run.savedGG;
      DotSize = run.savedDotSize;
      SetGWorldOnScreenWorld();
      return;
    }
    if (chooseSingle >= 1)
      DrawSingleFrame(run, std::clamp<std::int32_t>(chooseSingle, 1, N()));
    else
      done = DoDrawingLoop(run);
    GG = run.savedGG;
    DotSize = run.savedDotSize;
    IfSpaceBarIsPressedThenFreezeAction();
  } while (theDecoration == 2 && !done && chooseSingle <= 0 && !UserWantsAbort());
  // Each frame of the projections switches a parallel frame to Frenet's; a
  // run gives the parallel frame back when it is over.
  if (theDecoration >= 20 && theDecoration <= 23 && chooseSingle <= 0 && keptFrameType == 20 && FrameType != 20) {
    FrameType = 20;
    CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
  }
}

// Draws the finished decoration without running through the frames: everything goes into the
// update buffer and is copied to the window once. A chooseSingle of 0 clears the buffer and takes
// all samples; another value draws up to that sample on what the buffer holds.
void FastShowMovingSpaceCurveDecoration(std::int16_t theDecoration, std::int32_t chooseSingle) {
  if (TheSpaceCurveType != ParametricSpaceCurveType || !AnObjectExists) return;
  PrepareToDrawSpaceCurve();
  if (!MyCurveIsValid) return;
  // The port pointer is kept because the two world switches below change XGPort; the caller gets
  // back the port it had.
  xGraphPort* const saved = XGPort;
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  if (chooseSingle == 0) ClearGraphicsScreen();
  DrawProjectedSpaceCurve(10);
  const std::int32_t n = chooseSingle == 0 ? N() : std::clamp<std::int32_t>(chooseSingle, 1, N());
  // The evolute is drawn in one call, which reads Caps Lock once and can share its segment ends;
  // the loop below is skipped for this code.
  if (theDecoration == 5) DrawEvoluteSegmentsUpTo(n);
  for (std::int32_t j = 1; j <= n && theDecoration != 5; ++j) {
    switch (theDecoration) {
      case 4: DrawSphericalNormalAt(j); break;
      case 10: DrawAntiderivativeSegmentAt(1, j); break;
      case 11: TraceFrameAt(j); break;
      // Codes without a lasting trace have nothing to add here; setting j to n ends the loop after
      // its first pass.
      default: j = n; break;
    }
  }
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  XGPort = saved;
}
