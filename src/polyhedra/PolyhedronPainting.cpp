// Painted polyhedron faces.
#include "polyhedra/PolyhedronPainting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "render/BoxClipping.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/Drawing3D.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Memory.h"
#include "toolbox/NumberText.h"
#include "toolbox/Windows.h"

namespace {

// Paints polyhedron faces as filled, outlined polygons. DrawOnePatchPolyhedron orders the faces
// through the shared Key and Height arrays, which live for one painting, and hands each front face
// to DrawPolygon; DrawPolygonSubdivided does similar work for a triangle rounded onto a sphere.
// Both record a polygon under the current ViewPoint, fill and frame it, and repeat this per eye in
// the stereo modes. ViewPoint, TheEye, OX and the pen are shared drawing state, so ViewPoint, OX
// and the copy mode are put back before returning.
void SetPen(std::int32_t w) { XGPort->XSetPenSize(static_cast<std::int16_t>(w), static_cast<std::int16_t>(w)); }

std::int32_t FacePenWidth() { return WantsThinDrawing ? DotSize : DotSize + 1; }

void TellShortOfMemory(OSErr e) {
  std::string text = "Insufficient memory to draw this polyhedron.";
  if (e != 0) text += " " + StrOf(static_cast<std::int32_t>(e));
  OSErr err = 0;
  TellUser(MakeStr255(text, err));
}

// Allocates the whole array type T in one block. A null pointer counts as failure even without an
// error code, and p is null after a failure.
template <typename T>
bool GetSortArray(T*& p) {
  const OSErr e = MBGetMem(static_cast<std::uint32_t>(sizeof(T)), p);
  if (e != 0 || p == nullptr) {
    TellShortOfMemory(e);
    MBDisposeMem(p);
    p = nullptr;
    return false;
  }
  return true;
}

// Paints the polygon the caller built and frames it in the outline colour.
void PaintAndFrame(PolyPtr poly, const RGBColor& fill) {
  // The fill uses the pen mode in force on entry; the copy mode set below is for the frame.
  XGPort->XSetForeColor(fill);
  XGPort->XPaintPoly(poly);
  XGPort->XSetForeColor(MyBlack);
  XGPort->XSetPenMode(patCopy);
  XGPort->XFramePoly(poly);
  FlushGraphicsWindowBuffer();
}

// The face's polygon through the current ViewPoint and OX.
PolyPtr FacePolygon(const PolygonObject& PG) {
  // The points are projected while the polygon is being recorded, so ViewPoint and OX must be set
  // before the call. The caller owns the polygon and kills it.
  PolyPtr poly = XGPort->XOpenPoly();
  MoveToPoint3D(PG.Vertex(1));
  for (std::int16_t k = 2; k <= PG.ItsNumberOfPolygonVertices; ++k) LineToPoint3D(PG.Vertex(k));
  LineToPoint3D(PG.Vertex(1));
  XGPort->XClosePoly(poly);
  return poly;
}

// One anaglyph eye: additive fill in the eye's shade, outline subtracted.
template <typename MakePoly, typename Shade>
void AnaglyphEye(std::int16_t eye, const RGBColor& outline, MakePoly&& make, Shade&& shade) {
  TheEye = eye;
  ViewPoint = eye == TheRightEye ? RightEyeLocation : LeftEyeLocation;
  PolyPtr poly = make();
  shade(poly, outline);
  XGPort->XKillPoly(poly);
}

// A side-by-side pair: each eye shifts OX by the signed amount and paints.
template <typename Paint>
void SideBySidePair(int shift, Paint&& paint) {
  // With shift 30 and OX at 400 the right eye paints at 430, the left at 370, and OX ends at 400
  // again. paint must build its polygon anew on each call, since a recorded one keeps one eye's
  // projection.
  SetLeftAndRightEyeViewPoints();
  const vector kept = ViewPoint;
  TheEye = TheRightEye;
  ViewPoint = RightEyeLocation;
  OX = static_cast<std::int16_t>(OX + shift);
  paint();
  TheEye = TheLeftEye;
  ViewPoint = LeftEyeLocation;
  OX = static_cast<std::int16_t>(OX - 2 * shift);
  paint();
  ViewPoint = kept;
  OX = static_cast<std::int16_t>(OX + shift);
}

// The sign is opposite to ParallelShift: a net distance of 90 gives -90 here and 90 there.
int CrossEyedShift() { return -(CrossEyedStereoTranslation - CrossEyedStereoImageSeparationAdjustment); }
int ParallelShift() { return ParallelViewStereoTranslation - ParallelStereoImageSeparationAdjustment; }

}  // namespace

// Both arrays or neither: when Height fails, Key is given back.
bool DoTheHandlePreparation() {
  if (!GetSortArray(Key)) return false;
  if (!GetSortArray(Height)) {
    MBDisposeMem(Key);
    Key = nullptr;
    return false;
  }
  return true;
}

void ReleaseTheHandles() {
  MBDisposeMem(Key);
  MBDisposeMem(Height);
  Key = nullptr;
  Height = nullptr;
}

// Anaglyph takes precedence, then the side-by-side pairs, then the single view.
void DrawPolygon(const PolygonObject& PG) {
  Saved_ViewPoint = ViewPoint;
  if (DisplayStyle == PatchStyle) SetPen(FacePenWidth());
  if (WantsAnaglyphStereo) SetLeftAndRightEyeViewPoints();
  const auto make = [&] { return FacePolygon(PG); };
  if (WantsAnaglyphStereo) {
    const auto shade = [&](PolyPtr poly, const RGBColor& outline) {
      XGPort->XSetForeColor(PolygonLightSourceColor(PG));
      // addMax keeps the larger value of each colour channel, so the second eye's fill leaves the
      // first eye's visible.
      XGPort->XSetPenMode(addMax);
      XGPort->XPaintPoly(poly);
      XGPort->XSetForeColor(outline);
      // subPin subtracts the outline colour and stops at the colour given to XOpColor, so with
      // black a channel falls to zero at the lowest and does not wrap round.
      XGPort->XOpColor(MyBlack);
      XGPort->XSetPenMode(subPin);
      XGPort->XFramePoly(poly);
      FlushGraphicsWindowBuffer();
    };
    AnaglyphEye(TheRightEye, MyGreen, make, shade);
    AnaglyphEye(TheLeftEye, MyRed, make, shade);
  } else if (WantsCrossEyedStereo || WantsParallelViewStereo) {
    SideBySidePair(WantsCrossEyedStereo ? CrossEyedShift() : ParallelShift(), [&] {
      PolyPtr poly = make();
      PaintAndFrame(poly, PolygonLightSourceColor(PG));
      XGPort->XKillPoly(poly);
    });
    ViewPoint = Saved_ViewPoint;
    XGPort->XSetPenMode(patCopy);
    return;
  } else {
    RGBColor fill;
    // Gray view wins over face paint. The fore colour has to be read before PaintAndFrame, which
    // leaves it black; a caller in face-paint mode must therefore set it again for every face.
    if (!WantsColorView)
      fill = PolygonGrayColor(PG);
    else if (WantsPolyhedraFacePaint)
      XGPort->XGetForeColor(fill);
    else
      fill = PolygonLightSourceColor(PG);
    PolyPtr poly = make();
    PaintAndFrame(poly, fill);
    XGPort->XKillPoly(poly);
  }
  ViewPoint = Saved_ViewPoint;
  XGPort->XSetPenMode(patCopy);
}

void DrawOnePatchPolyhedron(Polyhedron& ThePoly) {
  if (DisplayStyle != PatchStyle) {
    ReleaseTheHandles();
    return;
  }
  SetPen(FacePenWidth());
  GetDirectionsOfLightSourcesInSpace();
  if (!DoTheHandlePreparation()) return;  // no sort arrays: nothing is painted
  const std::int16_t nf = std::min<std::int16_t>(ThePoly.ItsNumberOfFaces, MaxFacesInPolyhedron);
  for (std::int32_t i = 1; i <= nf; ++i) (*Key)[i] = i;
  if (DrawOrder == PaintersDrawOrder) {
    // Depth of the face's centre along the view; larger is farther away.
    for (std::int32_t i = 1; i <= nf; ++i) (*Height)[i] = DotProd(ViewDirection, PolygonCG(ThePoly.Face(i)));
    (*Key)[0] = 0;
    (*Height)[0] = kFarthestFaceHeight;
    QSortPoly(1, nf);
  }
  double h = 1.0;  // no face painted yet: no pause
  for (std::int32_t i = 1; i <= nf; ++i) {
    const PolygonObject& F = ThePoly.Face((*Key)[i]);
    // One vertex behind the clip plane or outside the box drops the whole face; nothing is cut.
    bool visible = F.ItsNumberOfPolygonVertices >= 3;
    for (std::int16_t k = 1; visible && k <= F.ItsNumberOfPolygonVertices; ++k)
      visible = InFrontOfClipPlane(F.Vertex(k)) && (!BoxClippingIsWanted || Point3DIsInClipBox(F.Vertex(k)));
    if (visible) {
      h = DotProd(ViewDirection, PolygonNormal(F));
      // Faces turned to the eye have a negative value. The margin keeps those seen nearly edge-on:
      // 0.05 is painted, 0.2 is not.
      if (h <= 0.1) {
        // The face's own number is passed, not its place in the sort, so turning the solid does
        // not renumber the colours.
        XGPort->XSetForeColor(LocalPolyColor(static_cast<std::int16_t>((*Key)[i]), nf, h));
        DrawPolygon(F);
      }
    }
    // A negative delay is raised to 0 first, as the unsigned cast would turn it into an enormous
    // pause.
    MicroPause(WantsSlowMotionRendering && h <= 0.1 ? static_cast<std::uint64_t>(std::max(0, DrawingMicrosecondDelay))
                                                    : 0);
  }
  if (WantsHiddenEdges) DrawDottedEdges(ThePoly, 32);
  ReleaseTheHandles();
}

void DrawDottedEdges(Polyhedron& APolyhedron, std::int16_t Resolution) {
  CreateEdgeListAndComputeReverse(APolyhedron);
  UsingStereoWhenAppropriate([&] {
    SetPen(DotSize);
    for (std::int16_t e = 1; e <= APolyhedron.ItsNumberOfEdges; ++e) {
      // An edge is stored once per direction and only the lower-numbered one is dotted; an edge
      // that is its own reverse is skipped too.
      if (e >= APolyhedron.Reverse(e)) continue;
      const vector A = APolyhedron.Vertex(APolyhedron.EdgeSource(e));
      const vector B = APolyhedron.Vertex(APolyhedron.EdgeTarget(e));
      vector p;
      // Only the part across the line of sight counts, so an edge pointing at the eye gets few
      // dots. Resolution 32 and a projected length of 1.5 give n = 48, hence 49 dots. The finite
      // test and the cap keep the cast and the loop bounded.
      ProjectNormalTo(ViewDirection, VectorDiffFcn(B, A), p);
      const double len = Resolution * Norm(p);
      const std::int32_t n = std::isfinite(len) ? std::max<std::int32_t>(1, static_cast<std::int32_t>(
                                                                                 std::min(len, 100000.0) + 0.5))
                                                : 1;
      for (std::int32_t l = 0; l <= n; ++l) {
        const double t = static_cast<double>(l) / n;
        const vector q = VectorSumFcn(ScalarTimesVector(t, A), ScalarTimesVector(1.0 - t, B));
        MoveToPoint3D(q);
        LineToPoint3D(q);
      }
    }
  });
}

// Splits the triangle at its edge midpoints. These are pushed out to distance Rad, but the corners
// are only shifted by Center, so they must already lie at distance Rad from the origin. For
// (1,0,0) and (0,1,0) with Rad 1 the midpoint becomes (0.707, 0.707, 0).
void DrawPolygonSubdivided(const PolygonObject& AFace, const vector& Center, double Rad, std::int16_t) {
  const vector C = Center;
  const vector v1 = AFace.Vertex(1), v2 = AFace.Vertex(2), v3 = AFace.Vertex(3);
  const auto onSphere = [&](const vector& a, const vector& b) {
    vector m = VectorSumFcn(a, b);
    Normalize(m);
    return VectorSumFcn(C, ScalarTimesVector(Rad, m));
  };
  const vector M23 = onSphere(v2, v3), M31 = onSphere(v3, v1), M12 = onSphere(v1, v2);
  const vector V1 = VectorSumFcn(C, v1), V2 = VectorSumFcn(C, v2), V3 = VectorSumFcn(C, v3);
  Saved_ViewPoint = ViewPoint;
  if (DisplayStyle == PatchStyle) SetPen(FacePenWidth());
  if (WantsAnaglyphStereo) SetLeftAndRightEyeViewPoints();
  // Three corner triangles and, third, the middle one, all running round in the same sense as the
  // face.
  const vector* corners[4][3] = {{&V1, &M12, &M31}, {&M12, &V2, &M23}, {&M31, &M12, &M23}, {&M31, &M23, &V3}};
  for (int nn = 0; nn < 4; ++nn) {
    vector G, n;
    // Also sets G and n for the triangle just recorded, so make has to run before the colour or
    // the facing test.
    const auto make = [&] {
      const vector &P1 = *corners[nn][0], &P2 = *corners[nn][1], &P3 = *corners[nn][2];
      PolyPtr poly = XGPort->XOpenPoly();
      MoveToPoint3D(P1);
      LineToPoint3D(P2);
      LineToPoint3D(P3);
      LineToPoint3D(P1);
      XGPort->XClosePoly(poly);
      G = ScalarTimesVector(1.0 / 3.0, VectorSumFcn(VectorSumFcn(P1, P2), P3));
      n = VectorDiffFcn(G, C);
      Normalize(n);
      G = VectorSumFcn(C, ScalarTimesVector(Rad, n));
      return poly;
    };
    if (WantsAnaglyphStereo) {
      const auto shade = [&](PolyPtr poly, const RGBColor& colour) {
        XGPort->XSetForeColor(colour);
        if (DotProd(ViewDirection, n) <= 0.0) {
          XGPort->XSetPenMode(addMax);
          XGPort->XPaintPoly(poly);
          XGPort->XSetForeColor(colour);
          XGPort->XOpColor(MyBlack);
          XGPort->XSetPenMode(subPin);
          XGPort->XFramePoly(poly);
          FlushGraphicsWindowBuffer();
        }
      };
      AnaglyphEye(TheRightEye, MyGreen, make, shade);
      AnaglyphEye(TheLeftEye, MyRed, make, shade);
    } else if (WantsCrossEyedStereo || WantsParallelViewStereo) {
      const bool cross = WantsCrossEyedStereo;
      SideBySidePair(cross ? CrossEyedShift() : ParallelShift(), [&] {
        PolyPtr poly = make();
        vector D;
        RGBColor c = CurrentLightSourceColor(n, G, D);
        if (!cross && !WantsColorView) ConvertToGray(c, c);
        PaintAndFrame(poly, c);
        XGPort->XKillPoly(poly);
      });
    } else {
      PolyPtr poly = make();
      vector D;
      RGBColor c = CurrentLightSourceColor(n, G, D);
      if (!WantsColorView) ConvertToGray(c, c);
      // With Center at the origin G equals Rad times n and both tests agree. Away from it G holds
      // the position as well, so a ball must be judged by n.
      const bool front = WantStoneBalls ? DotProd(D, n) <= 0.0 : DotProd(D, G) <= 0.0;
      if (front) {
        XGPort->XSetForeColor(c);
        XGPort->XPaintPoly(poly);
        XGPort->XSetForeColor(MyBlack);
        XGPort->XSetPenMode(patCopy);
        if (DotSize >= 1) XGPort->XFramePoly(poly);
        FlushGraphicsWindowBuffer();
      }
      XGPort->XKillPoly(poly);
    }
  }
  ViewPoint = Saved_ViewPoint;
  XGPort->XSetPenMode(patCopy);
}
