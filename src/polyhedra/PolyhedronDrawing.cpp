// The polyhedron displays.
#include "polyhedra/PolyhedronDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/FaceGeometry.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/NestedPolyhedra.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/PolyhedronPainting.h"
#include "polyhedra/PolyhedronWires.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/LightSources.h"
#include "render/SegmentStore.h"
#include "render/Stereo.h"
#include "shell/DottedShapes.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "toolbox/Polling.h"

namespace {

void SetPen(std::int32_t w) { XGPort->XSetPenSize(static_cast<std::int16_t>(w), static_cast<std::int16_t>(w)); }

// One dot is added unless thin drawing is wanted and no dual is shown, so with DotSize 1 the pen
// is 2 in the usual case and 1 in the thin one. The width is read from DotSize at each call, which
// is how a caller can widen the wires by raising DotSize for a while.
std::int32_t HalfWirePen() { return (WantsThinDrawing && !DualPolyhedronWanted) ? DotSize : DotSize + 1; }

// The stone balls' local lists.
constexpr std::int16_t kMaxStoneBallVertices = 66;
// The list is used from index 1, hence the extra element in the array. A truncated icosahedron has
// 60 vertices and 32 faces, so one apex on each face makes 92 entries, which fit.
constexpr std::int16_t kMaxBallShapeVertices = 100;

// The painted ball's shape about the origin: the subdivided truncated
// icosahedron of radius rho (kept here while the subdivided record is moved
// to each vertex); no shape when it does not fit the list.
vector gBallShape[kMaxBallShapeVertices + 1];
// Zero means that there is no shape, and the drawing then paints no balls.
std::int16_t gBallShapeCount = 0;

// Whether the menu's polyhedron can be shown as stone balls: the local order
// list holds 66 vertices.
bool StoneBallsFit(const Polyhedron& M) {
  // At least one edge is required because the ball radius is measured on edge 1.
  const std::int16_t N = M.ItsNumberOfVertices;
  return M.ItsVertices != nullptr && N >= 1 && N <= kMaxStoneBallVertices && M.ItsNumberOfEdges >= 1;
}

// The balls' radius: half an edge, so that neighbouring balls touch.
double StoneBallRadius(Polyhedron& M) {
  // Only edge 1 is measured, so the touching holds for edges of that same length. An edge of
  // length 2 gives balls of radius 1.
  return 0.5 * Distance3D(M.Vertex(M.EdgeSource(1)), M.Vertex(M.EdgeTarget(1)));
}

// The stone balls' light: the first source dark, the light option 20.
void TakeTheStoneBallsLight() {
  // Both settings are global and are not put back here, so they outlast the drawing of the balls.
  if (Source0 != nullptr) Source0->SetSpectrum(0.0, 0.0, 0.0);
  TheLightSourceOption = 20;
}

// The painted balls' shape (patch style only): the subdivision raises the
// apexes onto the ball and leaves bb as the height of the first apex. The
// shape is made from the buckyball scaled to radius 1; the buckyball's own
// vertices are given back afterwards, for the buckyball chosen in the menu
// shares them: left scaled, it would stand at another size at the next
// drawing, and a file opened would show its balls otherwise than the picture
// it was saved from.
void MakeTheBallShape(double rho) {
  // In other styles the shape and its count stay as an earlier call left them.
  if (DisplayStyle != PatchStyle) return;
  // The copy must be taken before the next call rebuilds the buckyball's arrays. It stays empty
  // when the record has no vertices yet.
  std::vector<vector> kept;
  if (MyBuckyBall.ItsVertices != nullptr)
    for (std::int16_t i = 1; i <= MyBuckyBall.ItsNumberOfVertices; ++i) kept.push_back(MyBuckyBall.Vertex(i));
  CreateBuckyBallVertexAndFaceArray();
  // The corners of a buckyball lie at one distance from its centre, so dividing by the norm of
  // vertex 1 brings them all to radius 1.
  ScalePolyhedronVertices(MyBuckyBall, 1.0 / Norm(MyBuckyBall.Vertex(1)));
  // The flag is raised just for the construction and ends up false whatever it was before.
  SubdivisionWanted = true;
  CreateSubdividedPolyhedron(MyBuckyBall, 0.0, TheSubdividedPolyhedron);
  // Scaling to rho comes after the subdivision, so the construction always works on the unit ball
  // and only the finished vertices depend on the size of the chosen solid.
  ScalePolyhedronVertices(TheSubdividedPolyhedron, rho);
  SubdivisionWanted = false;
  // The vertices go back only when the counts agree. The kept list starts at 0 and the record at
  // 1, hence the shift by one.
  if (kept.size() == static_cast<std::size_t>(MyBuckyBall.ItsNumberOfVertices))
    for (std::size_t i = 0; i < kept.size(); ++i) MyBuckyBall.Vertex(static_cast<std::int32_t>(i + 1)) = kept[i];
  // Clearing the count first means that a result too long for the list leaves no shape, rather
  // than an older one.
  gBallShapeCount = 0;
  if (TheSubdividedPolyhedron.ItsNumberOfVertices <= kMaxBallShapeVertices) {
    gBallShapeCount = TheSubdividedPolyhedron.ItsNumberOfVertices;
    for (std::int16_t i = 1; i <= gBallShapeCount; ++i) gBallShape[i] = TheSubdividedPolyhedron.Vertex(i);
  }
}

}  // namespace

void CreateStellation() { CreateSubdividedPolyhedron(MenuChosenPolyhedron, CC, TheSubdividedPolyhedron); }

// Moves each vertex along its ray from the origin until it is as far out as vertex 1, and returns
// that radius in TheRad. With vertex 1 at distance 2, a vertex at distance 1.6 is multiplied by
// 1.25. The record needs at least one vertex, and none may lie at the origin.
void MakeSubdividedPolyhedronSpherical(double& TheRad) {
  Polyhedron& S = TheSubdividedPolyhedron;
  TheRad = Norm(S.Vertex(1));
  for (std::int16_t j = 2; j <= S.ItsNumberOfVertices; ++j)
    S.Vertex(j) = ScalarTimesVector(TheRad / Norm(S.Vertex(j)), S.Vertex(j));
}

Polyhedron& SubdividedPolyhedronRecord() { return TheSubdividedPolyhedron; }

// The order of the tests decides: the menu choice wins even while a subdivision or stellation flag
// is set, and the derived record is what remains.
Polyhedron ShownPolyhedron() {
  if (KPolyhedronIsMenuChosen) return MenuChosenPolyhedron;
  if (SubdivisionWanted || StellationWanted) return TheSubdividedPolyhedron;
  return TheDerivedPolyhedron;
}

// Only the vertices change; the stored inscribed and circumscribed radii keep their old values,
// and callers must allow for that. Callers that scale a shared solid for one picture scale it back
// by the reciprocal, so the factor must not be zero.
void ScalePolyhedronVertices(Polyhedron& ThePoly, double ScaleFactor) {
  for (std::int16_t i = 1; i <= ThePoly.ItsNumberOfVertices; ++i)
    ThePoly.Vertex(i) = ScalarTimesVector(ScaleFactor, ThePoly.Vertex(i));
}

void ShowJustOnePolyhedron(Polyhedron& ThePoly) {
  if (DisplayStyle == PatchStyle)
    DrawOnePatchPolyhedron(ThePoly);
  else if (DisplayStyle == WireframeStyle)
    DrawOnePolyhedronWireframeWithGaps(ThePoly);
  if (VisibleAxes) DrawAxes();
}

// Draws the wires behind the inner solid. Each edge is listed once in each direction, each time
// with the face on its own side, so an edge appears as soon as one of its two faces is turned away
// from the viewer.
void DrawBottom(Polyhedron& P) {
  UsingStereoWhenAppropriate([&] {
    SetPen(HalfWirePen());
    for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e) {
      const vector n = PolygonNormal(P.Face(P.EdgeFace(e)));
      // ViewDirection points away from the viewer, so a negative product marks a face turned
      // towards the eye. A face seen exactly edge-on gives 0 and counts as a rear one: for a cube
      // seen straight on, the front edges are drawn here too, through the side faces.
      if (DotProd(ViewDirection, n) < 0.0) continue;
      MoveToPoint3D(P.Vertex(P.EdgeSource(e)));
      LineToPoint3D(P.Vertex(P.EdgeTarget(e)));
    }
  });
}

// Draws the wires in front of the inner solid. Unlike DrawBottom it chooses by the edge's
// midpoint, not by the face normals, which presumes a solid placed around the origin.
void DrawTop(Polyhedron& P) {
  // The dual is recognised by its vertex array, so a record that shares this array is treated as
  // the dual too.
  const bool isDual = P.ItsVertices == TheDualPolyhedron.ItsVertices;
  const auto drawTp = [&] {
    SetPen(HalfWirePen());
    for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e) {
      const std::int16_t a = P.EdgeSource(e), b = P.EdgeTarget(e);
      // For the dual, only vertex pairs marked in DualEdgeMat are drawn. The range tests come
      // first because they keep the indices inside that table.
      if (isDual && !(a >= 1 && b >= 1 && a <= MaxFacesInPolyhedron && b <= MaxFacesInPolyhedron && DualEdgeMat[a][b]))
        continue;
      const vector A = P.Vertex(a), B = P.Vertex(b);
      // The sum of both ends points towards the midpoint, and a positive product puts it in the
      // far half. A midpoint at depth 0 is still drawn.
      if (0.5 * DotProd(ViewDirection, VectorSumFcn(A, B)) > 0.0) continue;
      MoveToPoint3D(A);
      LineToPoint3D(B);
    }
  };
  // The background must be prepared with the same lines before they are drawn, so one lambda
  // serves both steps.
  if (WantsAnaglyphStereo) PrepareBackgroundForAnaglyphLines(drawTp, true);
  UsingStereoWhenAppropriate(drawTp);
}

// In patch style the picture is built from back to front: rear wires, painted inner solid, front
// wires. Changing this order would let rear wires cross the solid or let the solid hide the front
// ones.
void ShowAPolyhedronInsideWireBPolyhedron(Polyhedron& InnerPolyhedron, Polyhedron& OuterPolyhedron) {
  SetAppropriateForeAndBackColors(XGPort);
  if (DisplayStyle == WireframeStyle) {
    ShowSubdividedPolyhedronEdgesWithGaps(&InnerPolyhedron, &OuterPolyhedron);
  } else {
    RGBColor B, F;
    XGPort->XGetBackColor(B);
    XGPort->XGetForeColor(F);
    XGPort->XSetForeColor(MyGray);
    DrawBottom(OuterPolyhedron);
    if (!WantsAnaglyphStereo) {
      // The front wires are first drawn in the background colour with a pen 3 dots wider, which
      // cuts gaps into the rear wires where they cross. With DotSize 1 and the usual pen, the gap
      // is 5 wide and the wire 2. DotSize is raised because DrawTop sets its own pen from it, and
      // it must be lowered again before the real wires.
      DotSize += 3;
      XGPort->XSetForeColor(B);
      DrawTop(OuterPolyhedron);
      DotSize -= 3;
      XGPort->XSetForeColor(F);
    }
    DrawOnePatchPolyhedron(InnerPolyhedron);
    XGPort->XSetForeColor(MyGray);
    DrawTop(OuterPolyhedron);
  }
  PrintRelevantText();
  if (VisibleAxes) DrawAxes();
}

// Draws either straight to the window or into the update world, which is copied to the screen at
// the end. With a dual wanted, the solid is not drawn alone first, since the nested picture
// already contains it.
void DrawPolyhedronProjected(bool OnScreen) {
  if (OnScreen)
    SetGWorldOnScreenWorld();
  else
    SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (DisplayStyle == WireframeStyle && (WantsProjection2Sphere || WantsBorromeanLink || WantsToIntersectCubeAndPlane)) {
    ShowCentralProjectionToSphere();
  } else if (MenuChosenPolyhedron.ItsVertices != nullptr) {
    Polyhedron P = ShownPolyhedron();
    if (P.ItsVertices != nullptr) {
      if (!DualPolyhedronWanted && !WantsToSeeTruncatedInsidePolyhedron) ShowJustOnePolyhedron(P);
      if (WantsToSeeTruncatedInsidePolyhedron) ShowAPolyhedronInsideWireBPolyhedron(P, MenuChosenPolyhedron);
      if (DualPolyhedronWanted) {
        CreateDual(P, TheDualPolyhedron);
        if (WantsDualOutside) {
          ShowAPolyhedronInsideWireBPolyhedron(P, TheDualPolyhedron);
        } else {
          // This factor shrinks or enlarges the dual until its circumscribed sphere equals P's
          // inscribed one, so it fits inside. With an inscribed radius of 0.8 and a circumscribed
          // radius of 1.6 it is 0.5. The reciprocal scaling after the drawing gives the record
          // back its size, to match its stored radii.
          const double s = P.ItsInscribedRadius / TheDualPolyhedron.ItsCircumRadius;
          ScalePolyhedronVertices(TheDualPolyhedron, s);
          ShowAPolyhedronInsideWireBPolyhedron(TheDualPolyhedron, P);
          ScalePolyhedronVertices(TheDualPolyhedron, 1.0 / s);
        }
      }
    }
  }
  if (!OnScreen) CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
  MicroPause(40000);
}

void DrawTriangularSubdividedPatchPolyhedron(Polyhedron& APolyhedron, const vector& Center, double Rad,
                                             std::int16_t NDiv) {
  GetDirectionsOfLightSourcesInSpace();
  // The first pass paints the faces turned away from the viewer and the second those turned
  // towards him, so near faces cover far ones. For stone balls the first pass is skipped, as the
  // front of a closed ball hides its back.
  for (int pass = 1; pass <= 2; ++pass) {
    if (pass == 1 && WantStoneBalls) continue;
    for (std::int16_t i = 1; i <= APolyhedron.ItsNumberOfFaces; ++i) {
      const PolygonObject& F = APolyhedron.Face(i);
      if (F.ItsNumberOfPolygonVertices < 3) continue;
      const double f = DotProd(VectorDiffFcn(PolygonCG(F), ViewPoint), PolygonNormal(F));
      // A face seen exactly edge-on has f equal to 0 and passes both tests.
      if (pass == 1 ? f >= 0.0 : f <= 0.0) {
        SetPen(DotSize);
        DrawPolygonSubdivided(F, Center, Rad, NDiv);
      }
    }
  }
  if (Rotate_Translate_Dolly_Mode) DrawSpaceAxes();
}

// Shows the chosen solid nested with a cube or a truncated cube. Solids without a case leave just
// the cleared background. The tetrahedron and octahedron cases overwrite TheDerivedPolyhedron.
void ShowRelationToCube() {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (WantsAnaglyphStereo)
    SetLightSourceAmbient(0.25);
  else
    SaveLightSpectra();
  RecomputeRegularPolyhedraVertices();
  switch (ThePolyhedronName) {
    case ATetrahedron:
      CreateTruncation(MyTetrahedron, TheDerivedPolyhedron);
      ShowAPolyhedronInsideWireBPolyhedron(TheDerivedPolyhedron, MyHexahedron);
      break;
    // Here the roles are swapped: the truncated cube is the outer wire frame and the octahedron is
    // the solid inside.
    case AnOctahedron:
      CreateTruncation(MyHexahedron, TheDerivedPolyhedron);
      ShowAPolyhedronInsideWireBPolyhedron(MyOctahedron, TheDerivedPolyhedron);
      break;
    case ADodecahedron: ShowAPolyhedronInsideWireBPolyhedron(MyDodecahedron, MyHexahedron); break;
    case AnIcosahedron: ShowAPolyhedronInsideWireBPolyhedron(MyIcosahedron, MyHexahedron); break;
    case ARhombicDodecahedron:
      SetPen(WantsThinDrawing ? DotSize : DotSize + 2);
      ShowAPolyhedronInsideWireBPolyhedron(MyRhombicDodecahedron, MyHexahedron);
      break;
    default: break;
  }
  FlushGraphicsWindowBuffer();
  MicroPause(5000);
  SetPen(1);
  RestoreLightSpectra();
  CopyUpdateBitsToScreen();
}

void ShowRelationToOctahedron() {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  SetPen(DotSize + 1);
  if (WantsAnaglyphStereo)
    SetLightSourceAmbient(0.25);
  else
    SaveLightSpectra();
  RecomputeRegularPolyhedraVertices();
  switch (ThePolyhedronName) {
    case ATetrahedron:
      CreateTruncation(MyTetrahedron, TheDerivedPolyhedron);
      ShowAPolyhedronInsideWireBPolyhedron(MyOctahedron, TheDerivedPolyhedron);
      break;
    case AHexahedron:
      // The octahedron is a shared record, so the doubling is undone after the drawing; 2.0 times
      // 0.5 restores the size exactly.
      ScalePolyhedronVertices(MyOctahedron, 2.0);
      CreateTruncation(MyHexahedron, TheDerivedPolyhedron);
      ShowAPolyhedronInsideWireBPolyhedron(TheDerivedPolyhedron, MyOctahedron);
      ScalePolyhedronVertices(MyOctahedron, 0.5);
      break;
    case AnIcosahedron: {
      ScalePolyhedronVertices(MyOctahedron, 1.618033988749895);
      // The octahedron's vertices have just grown by 1.618, but its stored inscribed radius has
      // not. Dividing by 0.618 is the same as multiplying by 1.618 and supplies the missing
      // factor, so x gives the icosahedron the inscribed radius of the enlarged octahedron. Both
      // solids are scaled back after the drawing.
      const double x = MyOctahedron.ItsInscribedRadius / 0.6180339887498949 / MyIcosahedron.ItsInscribedRadius;
      ScalePolyhedronVertices(MyIcosahedron, x);
      ShowAPolyhedronInsideWireBPolyhedron(MyIcosahedron, MyOctahedron);
      ScalePolyhedronVertices(MyIcosahedron, 1.0 / x);
      ScalePolyhedronVertices(MyOctahedron, 0.6180339887498949);
      break;
    }
    default: break;
  }
  MicroPause(5000);
  SetPen(1);
  RestoreLightSpectra();
  CopyUpdateBitsToScreen();
}

void ShowAsStoneBalls() {
  Polyhedron& M = MenuChosenPolyhedron;
  const std::int16_t N = M.ItsNumberOfVertices;
  // A polyhedron the local lists do not hold is not drawn.
  if (!StoneBallsFit(M)) return;
  // From here on each way out must restore the scaling, including the early return below.
  SaveScaling();
  if (ThePolyhedronName == ATetrahedron)
    SetScaling(CurrentScaleFactor * 0.5);
  else if (ThePolyhedronName != AHexahedron)
    SetScaling(CurrentScaleFactor / 1.5);
  TakeTheStoneBallsLight();
  // The sorted order is copied here because the shared lists are released before the first ball is
  // drawn.
  std::int16_t order[kMaxStoneBallVertices + 1] = {};
  if (!DoTheHandlePreparation()) {
    RestoreScaling();
    return;
  }
  for (std::int16_t i = 1; i <= N; ++i) {
    (*Height)[i] = DotProd(ViewDirection, M.Vertex(i));
    (*Key)[i] = i;
  }
  (*Key)[0] = 0;
  (*Height)[0] = kFarthestFaceHeight;
  // Later balls paint over earlier ones, so the keys must run from the farthest vertex to the
  // nearest. The height is the depth along ViewDirection, which grows away from the viewer.
  QSortPoly(1, N);
  for (std::int16_t i = 1; i <= N; ++i) order[i] = static_cast<std::int16_t>((*Key)[i]);
  ReleaseTheHandles();
  // Kept because the background disks below are drawn with an eye separation of 0.
  const double keptEyeSeparation = EyeSeparation;
  const double rho = StoneBallRadius(M);
  MakeTheBallShape(rho);
  const vector* const ballShape = gBallShape;
  const std::int16_t ballShapeCount = gBallShapeCount;
  SetGWorldFirstOffscreenWorld();
  SavedDotSize = DotSize;
  if (DisplayStyle == WireframeStyle) DotSize = DotSize + 1;
  SetPen(DotSize);
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  // Fills a disk of the ball's radius, parallel to the image plane, with the background colour. It
  // wipes out the dots of farther balls before the nearer ball gets its own. The angle step is 10
  // degrees, and a = 36 comes back to the starting point.
  const auto drawBackgroundDisk = [&](const vector& P) {
    XGPort->XSetForeColor(TheChosenBackgroundRGB());
    const vector& X = ImagePlaneXDirection;
    const vector& Y = ImagePlaneYDirection;
    PolyPtr poly = XGPort->XOpenPoly();
    MoveToPoint3D(VectorSumFcn(P, ScalarTimesVector(rho, X)));
    const double t = 0.17453292519943334;
    for (int a = 2; a <= 36; ++a)
      LineToPoint3D(VectorSumFcn(P, VectorSumFcn(ScalarTimesVector(rho * std::cos(a * t), X),
                                                 ScalarTimesVector(rho * std::sin(a * t), Y))));
    XGPort->XClosePoly(poly);
    XGPort->XPaintPoly(poly);
    FlushGraphicsWindowBuffer();
    XGPort->XKillPoly(poly);
    // The disk left the background colour set, in which the following dots could not be seen.
    SetAppropriateForeAndBackColors(XGPort);
  };
  // Fewer dots go on each ball as the balls become more numerous: 4 vertices give 2000 dots a
  // ball, 60 vertices give 516. The total still grows, but only with the square root of N.
  const std::int32_t dots = static_cast<std::int32_t>(std::lround(4000.0 / std::sqrt(static_cast<double>(N))));
  for (std::int16_t k = 1; k <= N; ++k) {
    const vector P = M.Vertex(order[k]);
    if (DisplayStyle == WireframeStyle) {
      EyeSeparation = 0.0;
      drawBackgroundDisk(P);
      EyeSeparation = keptEyeSeparation;
      DrawShiftAndScaleDottedSphere(dots, P, rho);
    } else if (ballShapeCount == 0 || TheSubdividedPolyhedron.ItsNumberOfVertices != ballShapeCount) {
      // No ball shape fits the local list: no balls are painted.
    } else if (Rotate_Translate_Dolly_Mode && ThePolyhedronName == ABuckyball) {
      // While the buckyball is being moved by the mouse modes, its balls are drawn with plain
      // faces instead of the subdivided ones. The centred shape is copied to P each time, so
      // offsets do not add up from ball to ball.
      for (std::int16_t i = 1; i <= ballShapeCount; ++i)
        TheSubdividedPolyhedron.Vertex(i) = VectorSumFcn(P, ballShape[i]);
      DrawOnePatchPolyhedron(TheSubdividedPolyhedron);
    } else {
      DrawTriangularSubdividedPatchPolyhedron(TheSubdividedPolyhedron, P, rho, 4);
    }
  }
  // The branch above may have left the shape at the last vertex; this centres it on the origin
  // again. The count test keeps the writes within a record of matching size.
  if (ballShapeCount > 0 && TheSubdividedPolyhedron.ItsNumberOfVertices == ballShapeCount)
    for (std::int16_t i = 1; i <= ballShapeCount; ++i) TheSubdividedPolyhedron.Vertex(i) = ballShape[i];
  if (!LeftArrowIsPressed() && !RightArrowIsPressed()) {
    DrawDottedEdges(M, 64);
    PrintRelevantText();
  }
  SetGWorldOnScreenWorld();
  CopyFirstOffscreenWorldToScreen();
  DotSize = SavedDotSize;
  RestoreScaling();
}

// Leaves the light settings and the ball shape as ShowAsStoneBalls would, without drawing. Its
// checks must stay in the same order as there: the light is set before the lists are tried, the
// shape made only after they were granted.
void BuildThePolyhedronUndrawn() {
  if (!WantStoneBalls) return;
  Polyhedron& M = MenuChosenPolyhedron;
  if (!StoneBallsFit(M)) return;
  TakeTheStoneBallsLight();
  // The drawing stops here when the sorting lists cannot be had.
  if (!DoTheHandlePreparation()) return;
  ReleaseTheHandles();
  MakeTheBallShape(StoneBallRadius(M));
}

namespace {

// Draws the solid together with its central projection, alternating between one and two projection
// centres. The solid follows each projection, so it is painted over the projected lines.
void ShowPolyhedronWithProjection() {
  CurrentTimeP = static_cast<std::int32_t>(MBTickCount());
  // If the last switch was at tick 1000, the next comes at the first call from tick 1181 on.
  if (CurrentTimeP - StartTimeP > 180) {
    WantsTwoProjections = !WantsTwoProjections;
    StartTimeP = static_cast<std::int32_t>(MBTickCount());
  }
  const bool left = LeftArrowIsPressed(), right = RightArrowIsPressed();
  // Either arrow key forces two projections, and both together force one, so the second test must
  // follow the first.
  if (left || right) WantsTwoProjections = true;
  if (left && right) WantsTwoProjections = false;
  const int n = WantsTwoProjections ? 1 : 0;
  // The two colours appear once more than 80 ticks have passed since the switch, or at once with
  // the left arrow. The right arrow holds them back.
  const bool eyeColours =
      WantsTwoProjections && (left || static_cast<std::int32_t>(MBTickCount()) - StartTimeP > 80) && !right;
  ClearGraphicsScreen();
  const bool haveCopy = TheCopiedPolyhedron.ItsVertices != nullptr && MenuChosenPolyhedron.ItsVertices != nullptr;
  for (int k = 0; k <= n; ++k) {
    if (haveCopy) {
      vector O;
      // The second centre lies 0.5 to the side of the first, as a second eye would. Both rounds
      // reuse the same copied record, so each projection must be drawn before the next is
      // computed.
      ProjectPolyhedronFromComovingAB(k * 0.5 + DD, 2.0, 6.0, MenuChosenPolyhedron, TheCopiedPolyhedron, O);
      RGBColor colour = TheBackground == WhiteBackground ? MyMagenta : MyYellow;
      if (eyeColours) colour = k == 0 ? MyDarkRed : MyDarkGreen;
      XGPort->XSetForeColor(colour);
      std::int16_t digit = 0;
      if (SomeNumberKeyIsPressed(digit)) {
        SavedDotSize = DotSize;
        DotSize = digit;
      }
      SetPen(DotSize);
      Polyhedron& C = TheCopiedPolyhedron;
      for (std::int16_t e = 1; e <= C.ItsNumberOfEdges; ++e) {
        // Of each pair of opposite directed edges only the one with the lower number is drawn. If
        // 3 and 8 are reverses, 3 is drawn and 8 skipped.
        if (e >= C.Reverse(e)) continue;
        MoveToPoint3D(C.Vertex(C.EdgeSource(e)));
        LineToPoint3D(C.Vertex(C.EdgeTarget(e)));
      }
      UsingStereoWhenAppropriate([&] {
        SetPen(1);
        const std::int16_t NV = C.ItsNumberOfVertices;
        if (NV < 2) return;
        // Three sample rays join the centre to projected vertices. With 20 vertices these are 1,
        // 19 and 8, as 20/3 rounds to 7.
        const std::int16_t ends[3] = {1, static_cast<std::int16_t>(NV - 1),
                                      static_cast<std::int16_t>(std::lround(NV / 3.0) + 1)};
        for (std::int16_t v : ends) {
          if (v < 1 || v > NV) continue;
          MoveToPoint3D(O);
          LineToPoint3D(C.Vertex(v));
        }
      });
    }
    if (MenuChosenPolyhedron.ItsVertices == nullptr) continue;
    std::int16_t total = 0;
    CreateItsArrayOfThickSegments3D(&MenuChosenPolyhedron, nullptr, total);
    // The segments are then drawn through SegmentKey, so the sort must come first; the stored
    // array itself is read by key.
    SortMyArrayOfSegments3D(total / 2, 2);
    for (std::int32_t m = 1; m <= total; ++m) DrawThickSegment3D((*MyArrayOfThickSegments3D)[(*SegmentKey)[m]]);
  }
  PrintRelevantText();
}

}  // namespace

// Draws at a third of the current scale and in wireframe, and puts both settings back at the end.
// The switch to anaglyph viewing made by the opening call is not undone here.
void ShowAnaglyphDemo(bool OpeningCall) {
  const double keptScale = CurrentScaleFactor;
  SetScaling(CurrentScaleFactor / 3.0);
  const std::int16_t keptStyle = DisplayStyle;
  DisplayStyle = WireframeStyle;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  if (OpeningCall) {
    if (!WantsAnaglyphStereo) SwitchToAnaglyphStereoViewing();
    ShowPolyhedronWithProjection();
    // The instructions belong to the opening call alone and are left out while an arrow key is
    // held.
    if (!LeftArrowIsPressed() && !RightArrowIsPressed()) {
      RGBColor fore, back;
      SaveForeAndBackColors(fore, back);
      XGPort->XSetForeColor(MyWhite);
      XGPort->XSetTextSize(14);
      XGPort->XMoveTo(250, 25);
      XGPort->XDrawString("Click into Orlanvis-Window, to return from Preview");
      XGPort->XMoveTo(100, 45);
      XGPort->XDrawString("To Continue the Demo, Start Spinning by Pressing and Dragging Mouse Near Screen Center.");
      XGPort->XMoveTo(250, 65);
      XGPort->XDrawString("(Release Mouse Button While Still Dragging.)");
      RestoreForeAndBackColors(fore, back);
      FlushGraphicsWindowBuffer();
    }
  } else {
    ShowPolyhedronWithProjection();
  }
  SetScaling(keptScale);
  DisplayStyle = keptStyle;
}
