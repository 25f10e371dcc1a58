// Nested-polyhedra displays.
#include "polyhedra/NestedPolyhedra.h"

#include <algorithm>
#include <cmath>

#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/PolyhedronWires.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/DottedShapes.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "toolbox/Polling.h"

namespace {

// Draws three displays: polyhedron edges with an optional dual or truncation, a dotted plane cut
// by a cube, and the icosahedron's golden rectangles. The dotted ones restart the stored random
// numbers at index 1, so repeated passes, such as one for each eye, use the same sequence and the
// dots do not flicker. Changes to global state such as dot size, translation and slow motion are
// undone before each display ends.
void SetPen(std::int32_t w) { XGPort->XSetPenSize(static_cast<std::int16_t>(w), static_cast<std::int16_t>(w)); }

// This is the distance in which a cube of half side 1 is the unit ball: below 1 the point is
// inside, at 1 on the surface.
double LargestCoordinate(const vector& d) { return std::max({std::fabs(d.X), std::fabs(d.Y), std::fabs(d.Z)}); }

void Dot(const vector& p) {
  MoveToPoint3D(p);
  LineToPoint3D(p);
}

}  // namespace

void ShowCentralProjectionToSphere() {
  const std::int32_t keptDotSize = DotSize;
  const bool keptSlowMotion = WantsSlowMotionRendering;
  WantsSlowMotionRendering = false;
  ClearGraphicsScreen();
  Polyhedron P = ShownPolyhedron();
  // Kept in a flag because the enlargement is divided out again at the end; the factor 1.732 must
  // be the same in both places.
  const bool enlarged = WantsProjection2Sphere && (ThePolyhedronName == ADodecahedron || ThePolyhedronName == AHexahedron);
  if (WantsProjection2Sphere) {
    if (enlarged) {
      SetScaling(CurrentScaleFactor * 1.732);
      SavedScaleFactor = CurrentScaleFactor;
    }
    if (!WantsThinDrawing) DotSize = DotSize + 1;
    DrawRandomSphere(Origin, 1.0, 5000);
    DotSize = keptDotSize;
  }
  if (!DualPolyhedronWanted && !WantsToSeeTruncatedInsidePolyhedron) ShowSubdividedPolyhedronEdgesWithGaps(&P, nullptr);
  if (WantsToSeeTruncatedInsidePolyhedron) ShowSubdividedPolyhedronEdgesWithGaps(&P, &MenuChosenPolyhedron);
  if (DualPolyhedronWanted) {
    CreateDual(P, TheDualPolyhedron);
    if (WantsDualOutside) {
      ShowSubdividedPolyhedronEdgesWithGaps(&P, &TheDualPolyhedron);
    } else {
      // Shrinks the dual until its circumscribed sphere is the inscribed sphere of P: radii 0.8
      // and 1.6 give s = 0.5. The dual is a global, so it is scaled back by 1 / s after drawing.
      // In both branches the inner polyhedron is passed first.
      const double s = P.ItsInscribedRadius / TheDualPolyhedron.ItsCircumRadius;
      ScalePolyhedronVertices(TheDualPolyhedron, s);
      ShowSubdividedPolyhedronEdgesWithGaps(&TheDualPolyhedron, &P);
      ScalePolyhedronVertices(TheDualPolyhedron, 1.0 / s);
    }
  }
  FlushGraphicsWindowBuffer();
  MicroPause(40000);
  SetPen(1);
  if (enlarged) SetScaling(SavedScaleFactor / 1.732);
  WantsSlowMotionRendering = keptSlowMotion;
}

vector RandomPointParallelToScreen(double Scl, const vector& Trans) {
  const vector& V = ViewDirection;
  const double x = 4.0 * StoredRandomReal() - 2.0;
  const double y = 4.0 * StoredRandomReal() - 2.0;
  vector p = VectorSumFcn(ScalarTimesVector(-1.0, V),
                          VectorSumFcn(ScalarTimesVector(x, ImagePlaneXDirection), ScalarTimesVector(y, ImagePlaneYDirection)));
  // The centre of the cube, which moves only along the viewing direction.
  const vector c = ScalarTimesVector(Scl * DotProd(Trans, V), V);
  for (int round = 1; round <= 4; ++round) {
    const vector d = VectorDiffFcn(p, c);
    const double m = LargestCoordinate(d);
    if (m >= 1.0) continue;
    if (round <= 2) {
      if (m == 0.0) return Origin;
      // Pushes a point inside the cube out to just beyond its surface, then slides it along V back
      // into the plane. With V = (0,0,1) and c = (0,0,-0.5), the point (0.5,0.2,-1) has m = 0.5,
      // goes to (1.001,0.4004,-1.501) and ends at (1.001,0.4004,-1). The slide can bring it back
      // inside, hence the second round; the last two rounds only check.
      p = VectorSumFcn(c, ScalarTimesVector(1.001 / m, d));
      p = VectorSumFcn(p, ScalarTimesVector(-DotProd(p, V) - 1.0, V));
      if (LargestCoordinate(VectorDiffFcn(p, c)) > 1.007) return Origin;
    } else if (m < 0.99) {
      return Origin;
    }
  }
  return p;
}

void AddNonMovingObject() {
  UsingStereoWhenAppropriate([] {
    MyArrayOfRandomRealsIndex = 1;
    // The translation is set to zero while the dots are drawn and put back afterwards, so the
    // plane stays fixed and T enters only through the cube's centre.
    const vector T = PreRenderingTranslation;
    SetPreRenderingTranslation(0.0, 0.0, 0.0);
    const double sign = -Sgn(ViewDirection.Z);
    const double s = 1.6666666666666667;
    for (int k = 1; k <= 8000; ++k) Dot(RandomPointParallelToScreen(s, ScalarTimesVector(sign, T)));
    if (LeftArrowIsPressed() || RightArrowIsPressed()) {
      const vector V = ViewDirection, X = ImagePlaneXDirection, Y = ImagePlaneYDirection;
      const auto corner = [&](double a, double b) {
        return VectorSumFcn(ScalarTimesVector(-1.0, V), VectorSumFcn(ScalarTimesVector(a, X), ScalarTimesVector(b, Y)));
      };
      MoveToPoint3D(corner(-1, -1));
      LineToPoint3D(corner(-1, 1));
      LineToPoint3D(corner(1, 1));
      LineToPoint3D(corner(1, -1));
      LineToPoint3D(corner(-1, -1));
    }
    SetPreRenderingTranslation(T.X, T.Y, T.Z);
  });
  PrintRelevantText();
}

void AddGoldenRectangle() {
  UsingStereoWhenAppropriate([] {
    MyArrayOfRandomRealsIndex = 1;
    SetPen(DotSize + 1);
    for (int r = 0; r <= 2; ++r) {
      // Each rectangle has four consecutive entries in LinkIndices; r = 1 uses entries 5, 6 and 8.
      // B and C are the corners next to A.
      const vector A = MyIcosahedron.Vertex(LinkIndices[4 * r + 1]);
      const vector B = MyIcosahedron.Vertex(LinkIndices[4 * r + 2]);
      const vector C = MyIcosahedron.Vertex(LinkIndices[4 * r + 4]);
      for (int k = 1; k <= 1600; ++k) {
        const double s = StoredRandomReal(), t = StoredRandomReal();
        // The weights add up to 1, so the dot is A + s (B - A) + t (C - A) and covers the whole
        // rectangle: s = t = 0.5 gives its centre, and s = t = 1 would give the fourth corner.
        Dot(VectorSumFcn(ScalarTimesVector(1.0 - s - t, A), VectorSumFcn(ScalarTimesVector(s, B), ScalarTimesVector(t, C))));
      }
    }
    SetPen(DotSize);
  });
}
