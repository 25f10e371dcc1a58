// Polyhedron displays drawn into a 1024 x 768 off-screen pixmap through the
// program's painting and wire routines: the default icosidodecahedron painted
// far to near, the subdivided buckyball on its sphere with every face split
// into four shaded triangles, and the icosahedron with its golden rectangles
// as wires with gaps (build, depth sort, draw). The draw entry itself is not
// timed: its 40 ms pause per frame stays in the program. Each baseline draws
// the same shapes with raw GDK polygon or line calls from points projected in
// a plain loop. Each iteration waits for the X server. Figures, ratios and
// goals after the table.
#include "BenchScene.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/PolyhedronPainting.h"
#include "polyhedra/PolyhedronWires.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/Projection.h"
#include "render/SegmentStore.h"
#include "shell/SharedArrays.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
// These goals are only printed beside the figures; missing them does not change the exit code.
constexpr double kGoalRatio = 2.0, kGoalMs = 16.0;

// Holds the pixmap and sets the global camera, lights and solids that both the program's routines
// and the raw baselines read, so the two sides draw the same picture.
struct Scene : bench::OffscreenScene {
  // Initialized before the constructor body runs, which already passes it on. The drawing cases
  // read it again so that their points lie on the same sphere.
  double SphereRadius = 1.0;
  Scene() : OffscreenScene(kWidth, kHeight) {
    // The program's drawing goes through this global pointer, which refers to a member; the scene
    // therefore has to live as long as anything draws.
    XGPort = &Port;
    bench::EnsureArray(MyArrayOfSegments3D);
    bench::EnsureArray(MyArrayOfThickSegments3D);
    bench::EnsureArray(SegmentKey);
    bench::EnsureArray(SegmentHeight);
    CreateMyColors();
    InitializeLightSources();
    SetLightSourceDefaults();
    bench::SetPerspectiveScreen(kWidth, kHeight);
    LookTowardsOriginFrom(16, -12, 12);
    SetScaling(0.6);
    TheCategory = PolyhedraCategory;
    DisplayStyle = PatchStyle;
    DrawOrder = PaintersDrawOrder;
    DotSize = 1;
    WantsColorView = true;
    WantsThinDrawing = true;
    TheBackground = WhiteBackground;
    InitializePolyhedraDataStructures();
    GG = 1.0;
    AA = 2.0 / 3.0;
    BB = 0.25;
    MyRegularPolyhedraAreCreated = false;
    CreateMyRegularPolyhedra();
    CreateIcosidodecahedronVertexAndFaceArray();
    // The subdivided solid is filled here first and then pushed onto the sphere in place, so these
    // two calls cannot be swapped.
    CreateSubdividedPolyhedron(MyBuckyBall, BB, TheSubdividedPolyhedron);
    MakeSubdividedPolyhedronSpherical(SphereRadius);
    ThePolyhedronName = AnIcosahedron;
    WantsBorromeanLink = true;
  }
  // Gives the raw baselines the very pixmap behind the port.
  GdkDrawable* Drawable() { return reinterpret_cast<GdkDrawable*>(Port.foPixmap); }
};

// One scene, built on the first call and shared by the cases; later calls just return it.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

// The first call creates the context for its drawable and later arguments are ignored, which suits
// a single pixmap. Colour and line settings carry over from one baseline to the next.
GdkGC* Context(GdkDrawable* d) {
  static GdkGC* gc = gdk_gc_new(d);
  return gc;
}

void Clear(GdkDrawable* d, GdkGC* gc) {
  // GDK finds the pixel value from the three colour components, so the leading 0 is just a
  // placeholder.
  const GdkColor white{0, 65535, 65535, 65535};
  gdk_gc_set_rgb_fg_color(gc, &white);
  gdk_draw_rectangle(d, gc, TRUE, 0, 0, kWidth, kHeight);
}

// Perspective projection written out. The point must lie in front of the eye: nothing is clipped,
// and a depth of zero would divide by zero.
GdkPoint Project(const vector& p) {
  const vector E = ViewPoint, V = ViewDirection, X = ImagePlaneXDirection, Y = ImagePlaneYDirection,
               C = ImagePlaneCenter;
  const double F = FocalLength * FocalLengthMultiplier, S = Graphic_Scale;
  const double rx = p.X - E.X, ry = p.Y - E.Y, rz = p.Z - E.Z;
  // Scales the ray from the eye until its depth along the view direction is F. With F = 10, a
  // point at depth 20 and 4 units off the viewing axis gets f = 0.5 and lands 2 units off it.
  const double f = F / (rx * V.X + ry * V.Y + rz * V.Z);
  const double qx = E.X + f * rx - C.X, qy = E.Y + f * ry - C.Y, qz = E.Z + f * rz - C.Z;
  const double x = qx * X.X + qy * X.Y + qz * X.Z, y = qx * Y.X + qy * Y.Y + qz * Y.Z;
  // Pixel rows grow downwards, hence the minus sign for y. Adding 0.5 before the cast, which cuts
  // off the fraction, rounds non-negative coordinates to the nearest pixel: 10.6 becomes 11.
  return GdkPoint{static_cast<gint>(S * x + OX + 0.5), static_cast<gint>(OY - S * y + 0.5)};
}

// Fills first and outlines afterwards, so the fill cannot cover the black border. The context is
// left with black as its foreground.
void RawPolygon(GdkDrawable* d, GdkGC* gc, std::vector<GdkPoint>& pts, const RGBColor& c) {
  const GdkColor fill{0, c.Red, c.Green, c.Blue};
  gdk_gc_set_rgb_fg_color(gc, &fill);
  gdk_draw_polygon(d, gc, TRUE, pts.data(), static_cast<gint>(pts.size()));
  const GdkColor black{0, 0, 0, 0};
  gdk_gc_set_rgb_fg_color(gc, &black);
  gdk_draw_polygon(d, gc, FALSE, pts.data(), static_cast<gint>(pts.size()));
}

void ClearProgram() {
  XGPort->XSetForeColor(MyWhite);
  // Rect takes top, left, bottom, right, so the height comes before the width.
  XGPort->XPaintRect(Rect{0, 0, kHeight, kWidth});
}

// ------------------------------------------------------------ the cases

void ProgramPainted() {
  TheScene();
  ClearProgram();
  DrawOnePatchPolyhedron(MyIcosidodecahedron);
  // Drawing still held back by the port has to be sent before the wait for the server, or it would
  // fall outside the measured time.
  XGPort->XFlushPendingDrawing();
  bench::Sync();
}

void RawPainted() {
  Scene& s = TheScene();
  GdkDrawable* d = s.Drawable();
  GdkGC* gc = Context(d);
  Clear(d, gc);
  GetDirectionsOfLightSourcesInSpace();
  const Polyhedron& P = MyIcosidodecahedron;
  std::vector<std::pair<double, int>> order;
  // The sort key is the depth of the face's centre along the view direction; a larger value means
  // farther away.
  for (int f = 1; f <= P.ItsNumberOfFaces; ++f) order.emplace_back(DotProd(ViewDirection, PolygonCG(P.Face(f))), f);
  // Descending depth puts the farthest face first, so nearer faces paint over it.
  std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::vector<GdkPoint> pts;
  for (const auto& [h, f] : order) {
    // Skips faces turned away from the viewer, with a small margin: a product of 0.05 is still
    // painted, one of 0.2 is not.
    if (DotProd(ViewDirection, PolygonNormal(P.Face(f))) > 0.1) continue;
    pts.clear();
    for (int k = 1; k <= P.FaceSize(f); ++k) pts.push_back(Project(P.Face(f).Vertex(k)));
    RawPolygon(d, gc, pts, PolygonLightSourceColor(P.Face(f)));
  }
  bench::Sync();
}

void ProgramSpherical() {
  Scene& s = TheScene();
  ClearProgram();
  DrawTriangularSubdividedPatchPolyhedron(TheSubdividedPolyhedron, Origin, s.SphereRadius, 4);
  XGPort->XFlushPendingDrawing();
  bench::Sync();
}

void RawSpherical() {
  Scene& s = TheScene();
  GdkDrawable* d = s.Drawable();
  GdkGC* gc = Context(d);
  Clear(d, gc);
  GetDirectionsOfLightSourcesInSpace();
  const Polyhedron& P = TheSubdividedPolyhedron;
  const double R = s.SphereRadius;
  std::vector<GdkPoint> pts(3);
  // Adding two points of equal length and normalizing gives the middle of the arc between them:
  // (1,0,0) and (0,1,0) lead to about (0.707, 0.707, 0) times R. Opposite points would sum to zero
  // and have no middle.
  const auto mid = [R](const vector& a, const vector& b) {
    vector m = VectorSumFcn(a, b);
    Normalize(m);
    return ScalarTimesVector(R, m);
  };
  for (int f = 1; f <= P.ItsNumberOfFaces; ++f) {
    // Reads three corners per face, so the subdivided solid is taken to consist of triangles.
    const vector v1 = P.Face(f).Vertex(1), v2 = P.Face(f).Vertex(2), v3 = P.Face(f).Vertex(3);
    const vector m12 = mid(v1, v2), m23 = mid(v2, v3), m31 = mid(v3, v1);
    // Three corner triangles and the middle one, with the same sense of rotation as the original
    // face.
    const vector tri[4][3] = {{v1, m12, m31}, {m12, v2, m23}, {m31, m12, m23}, {m31, m23, v3}};
    for (const auto& t : tri) {
      // On a sphere about the origin the direction of the corner sum serves as the normal, and R
      // times it is the surface point used for shading.
      vector n = VectorSumFcn(VectorSumFcn(t[0], t[1]), t[2]);
      Normalize(n);
      const vector G = ScalarTimesVector(R, n);
      vector D;
      const RGBColor c = CurrentLightSourceColor(n, G, D);
      // D is declared empty and passed to the colour call, so this test must follow it. Patches on
      // the far side are dropped; the remaining ones do not overlap on a sphere, so no depth sort
      // is needed.
      if (DotProd(D, G) > 0.0) continue;
      for (int k = 0; k < 3; ++k) pts[k] = Project(t[k]);
      RawPolygon(d, gc, pts, c);
    }
  }
  bench::Sync();
}

void ProgramWires() {
  TheScene();
  ClearProgram();
  XGPort->XSetForeColor(MyBlack);
  std::int16_t total = 0;
  CreateItsArrayOfThickSegments3D(&MyIcosahedron, nullptr, total);
  // SegmentKey supplies the drawing order for the loop below, so the sort must come between
  // building the segments and drawing them.
  SortMyArrayOfSegments3D(total / 2, 2);
  for (std::int32_t n = 1; n <= total; ++n) DrawThickSegment3D((*MyArrayOfThickSegments3D)[(*SegmentKey)[n]]);
  XGPort->XFlushPendingDrawing();
  bench::Sync();
}

void RawWires() {
  Scene& s = TheScene();
  GdkDrawable* d = s.Drawable();
  GdkGC* gc = Context(d);
  Clear(d, gc);
  // The same 252 pieces, each drawn twice (collar and line) far to near.
  std::int16_t total = 0;
  // The baseline uses the program's own segment builder inside the timed part, so the comparison
  // differs in sorting, projecting and drawing.
  CreateItsArrayOfThickSegments3D(&MyIcosahedron, nullptr, total);
  std::vector<int> order(total);
  // The segment array counts from 1, hence i + 1; sorting these numbers leaves the shared array
  // untouched.
  for (int i = 0; i < total; ++i) order[i] = i + 1;
  std::sort(order.begin(), order.end(), [](int a, int b) {
    return (*MyArrayOfThickSegments3D)[a].Height > (*MyArrayOfThickSegments3D)[b].Height;
  });
  const GdkColor white{0, 65535, 65535, 65535}, black{0, 0, 0, 0};
  for (int i : order) {
    const ThickSegment3D& t = (*MyArrayOfThickSegments3D)[i];
    // Collared pieces take the background colour and wipe out what lies behind them, which leaves
    // the gaps where wires cross.
    gdk_gc_set_rgb_fg_color(gc, t.Collared ? &white : &black);
    // Butt caps end a stroke exactly at its endpoints, so a wide white one does not reach into the
    // neighbouring pieces.
    gdk_gc_set_line_attributes(gc, t.Thick, GDK_LINE_SOLID, GDK_CAP_BUTT, GDK_JOIN_ROUND);
    const GdkPoint a = Project(t.InitialPoint), b = Project(t.FinalPoint);
    gdk_draw_line(d, gc, a.x, a.y, b.x, b.y);
  }
  // The context is shared, so without this reset the outlines in RawPolygon would take the
  // thickness of the last wire.
  gdk_gc_set_line_attributes(gc, 1, GDK_LINE_SOLID, GDK_CAP_BUTT, GDK_JOIN_ROUND);
  bench::Sync();
}

// The scene is built before the clock starts.
template <typename Body>
void Timed(benchmark::State& state, const std::string& name, Body&& body) {
  TheScene();
  bench::Timed(state, name, body);
}

// The name passed here is the key under which main looks up the time, so the part after the slash
// must match its table.
void BM_PaintedIcosidodecahedron(benchmark::State& state) { Timed(state, "program/painted", ProgramPainted); }
void BM_RawPaintedIcosidodecahedron(benchmark::State& state) { Timed(state, "raw/painted", RawPainted); }
void BM_SphericalBuckyball(benchmark::State& state) { Timed(state, "program/spherical", ProgramSpherical); }
void BM_RawSphericalBuckyball(benchmark::State& state) { Timed(state, "raw/spherical", RawSpherical); }
void BM_BorromeanWires(benchmark::State& state) { Timed(state, "program/wires", ProgramWires); }
void BM_RawBorromeanWires(benchmark::State& state) { Timed(state, "raw/wires", RawWires); }
BENCHMARK(BM_PaintedIcosidodecahedron)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPaintedIcosidodecahedron)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphericalBuckyball)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSphericalBuckyball)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BorromeanWires)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBorromeanWires)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_PolyhedronDisplays")) return 1;
  const char* what[][2] = {{"painted", "icosidodecahedron painted far to near"},
                           {"spherical", "subdivided buckyball on its sphere"},
                           {"wires", "icosahedron with golden rectangles, wires with gaps"}};
  for (const auto& w : what) {
    // Times are kept in seconds and multiplied by 1e3 for printing. A case that did not run yields
    // no positive time, and its line is left out.
    const double p = bench::Times()[std::string("program/") + w[0]], r = bench::Times()[std::string("raw/") + w[0]];
    if (p > 0 && r > 0)
      std::printf("%s: program %.2f ms, raw GDK calls %.2f ms, ratio %.2f (goals: ratio <= %.1f, program < %.0f ms)\n",
                  w[1], p * 1e3, r * 1e3, p / r, kGoalRatio, kGoalMs);
  }
  return 0;
}
