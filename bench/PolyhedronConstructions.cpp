// Polyhedron constructions at a fixed parameter, as a morph of aa or hh
// rebuilds them once per frame: truncation of the icosidodecahedron and dual
// of the result (120 vertices and 360 directed edges), and truncation,
// dual and edge truncation of the dodecahedron; and the root search of the
// side-length difference for the dodecahedron, with its evaluation count.
// Beside each, the same construction written plainly on std::vector with the
// reverse pairing by a hash map. Goals: each construction under 1 ms and
// within 3x of the plain version; the root search under 16 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "TimesReporter.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RegulaFalsi.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/RegularPolyhedra.h"

namespace {

// ------------------------------------------------------- the plain version

struct V3 {
  double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// An edge directed from source to target, together with the face whose boundary it runs along. An
// undirected edge shared by two faces is therefore stored twice, once in each direction.
struct PlainEdge {
  int source, target, face;
};

// Indices tie the tables together: the twin of edges[e] is edges[reverse[e]], and rings[v] lists
// numbers of edges leaving v. BuildEdges has to run before BuildRings, and both again once the
// faces change.
struct Plain {
  std::vector<V3> vertices;
  std::vector<std::vector<int>> faces;  // 0-based vertex indices
  std::vector<PlainEdge> edges;
  std::vector<int> reverse;
  std::vector<std::vector<int>> rings;

  // Walking the faces in order gives the edges of a face consecutive numbers: a pentagon followed
  // by a triangle owns edges 0 to 4 and 5 to 7. BuildRings and PlainTruncation rely on this
  // numbering.
  void BuildEdges() {
    edges.clear();
    for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
      const auto& face = faces[f];
      for (std::size_t k = 0; k < face.size(); ++k) edges.push_back({face[k], face[(k + 1) % face.size()], f});
    }
    // The key holds the source in the high 32 bits and the target in the low ones, so 3 to 7 and 7
    // to 3 are different keys.
    std::unordered_map<std::uint64_t, int> byEnds;
    byEnds.reserve(edges.size() * 2);
    for (int e = 0; e < static_cast<int>(edges.size()); ++e)
      byEnds[(std::uint64_t(edges[e].source) << 32) | std::uint32_t(edges[e].target)] = e;
    reverse.assign(edges.size(), -1);
    // The lookup throws std::out_of_range if a twin is missing, so the surface must be closed and
    // neighbouring faces must run along their common edge in opposite directions.
    for (int e = 0; e < static_cast<int>(edges.size()); ++e)
      reverse[e] = byEnds.at((std::uint64_t(edges[e].target) << 32) | std::uint32_t(edges[e].source));
  }
  // Edge rings, counter-clockwise from the lowest outgoing edge.
  void BuildRings() {
    std::vector<int> firstEdgeOfFace(faces.size());
    // Running backwards makes the lowest edge number the last one written, which is where the
    // face's run of edges starts. The loop for first uses the same device.
    for (int e = static_cast<int>(edges.size()) - 1; e >= 0; --e) firstEdgeOfFace[edges[e].face] = e;
    // A vertex that lies in no face would keep -1 and give the walk below an invalid index, so
    // each vertex must belong to a face.
    std::vector<int> first(vertices.size(), -1);
    for (int e = static_cast<int>(edges.size()) - 1; e >= 0; --e) first[edges[e].source] = e;
    rings.assign(vertices.size(), {});
    for (int v = 0; v < static_cast<int>(vertices.size()); ++v) {
      int d = first[v];
      // The edge before d in its face ends at v, so its reverse leaves v again and lies in the
      // next face round. In a face owning edges 10 to 14, edge 12 steps back to 11, while edge 10
      // wraps to 14.
      do {
        rings[v].push_back(d);
        const int f = edges[d].face, start = firstEdgeOfFace[f];
        const int prev = d == start ? start + static_cast<int>(faces[f].size()) - 1 : d - 1;
        d = reverse[prev];
      } while (d != first[v]);
    }
  }
  // Averages the corners, which gives the middle of a regular face; the face must not be empty.
  V3 Centre(int f) const {
    V3 s{0, 0, 0};
    for (int v : faces[f]) s = s + vertices[v];
    return (1.0 / faces[f].size()) * s;
  }
};

// Copies vertices and faces only, shifting the program's 1-based numbers to 0-based ones. The
// edges, twins and rings stay empty until they are built.
Plain PlainFrom(const Polyhedron& P) {
  Plain q;
  for (int v = 1; v <= P.ItsNumberOfVertices; ++v) q.vertices.push_back({P.Vertex(v).X, P.Vertex(v).Y, P.Vertex(v).Z});
  for (int f = 1; f <= P.ItsNumberOfFaces; ++f) {
    std::vector<int> face;
    for (int k = 1; k <= P.FaceSize(f); ++k) face.push_back(P.FaceVertex(f, k) - 1);
    q.faces.push_back(face);
  }
  return q;
}

// Cuts each corner off. Directed edge e yields new vertex e, so edge numbers serve directly as
// vertex numbers in the result. With t = 0.7 on an edge from 0 to 10 the cut lies at 3, and the
// reverse edge supplies the one at 7.
Plain PlainTruncation(Plain& p, double t) {
  p.BuildEdges();
  p.BuildRings();
  Plain q;
  for (const PlainEdge& e : p.edges)
    q.vertices.push_back(t * p.vertices[e.source] + (1 - t) * p.vertices[e.target]);
  // This e must advance exactly as in BuildEdges, face by face and corner by corner, or the cuts
  // would go to the wrong faces.
  int e = 0;
  for (const auto& face : p.faces) {
    std::vector<int> f;
    for (std::size_t k = 0; k < face.size(); ++k, ++e) {
      // The cut near the source comes first, then the one near the target, so a face with n sides
      // becomes one with 2n.
      f.push_back(e);
      f.push_back(p.reverse[e]);
    }
    q.faces.push_back(f);
  }
  // The edges leaving an old vertex are the new vertices around it, so its ring is already the
  // face that closes the cut corner.
  for (const auto& ring : p.rings) q.faces.push_back(ring);
  q.BuildEdges();
  return q;
}

// Turns faces into vertices and vertices into faces. The solid must be centred at the origin, and
// no face centre may lie there, because the centre is divided by its squared length.
Plain PlainDual(Plain& p) {
  p.BuildEdges();
  p.BuildRings();
  Plain d;
  // The squared distance of vertex 0 serves for the whole solid. A face centre at distance 0.8
  // with rho2 = 1 moves out along its ray to 1 / 0.8 = 1.25.
  const double rho2 = Dot(p.vertices[0], p.vertices[0]);
  for (int f = 0; f < static_cast<int>(p.faces.size()); ++f) {
    const V3 g = p.Centre(f);
    d.vertices.push_back((rho2 / Dot(g, g)) * g);
  }
  // Dual edge e crosses edge e, from the face on the other side to its own. The numbering is kept,
  // so the old reverse table still pairs the twins and no hash map is needed; the edges of a dual
  // face are not consecutive, however.
  for (int e = 0; e < static_cast<int>(p.edges.size()); ++e)
    d.edges.push_back({p.edges[p.reverse[e]].face, p.edges[e].face, p.edges[e].source});
  d.reverse = p.reverse;
  for (const auto& ring : p.rings) {
    std::vector<int> f;
    for (int e : ring) f.push_back(p.edges[e].face);
    d.faces.push_back(f);
  }
  return d;
}

// Shrinks the faces towards their centres and fills the gaps with new faces. Unlike the two
// constructions above it does not build the tables of p: edges, reverse and rings must be ready
// beforehand.
Plain PlainEdgeTruncation(Plain& p, double h) {
  Plain q;
  // Maps a vertex and a face to the copy of that vertex in the shrunken face; a vertex where three
  // faces meet gets three copies.
  std::unordered_map<std::uint64_t, int> copy;
  for (int f = 0; f < static_cast<int>(p.faces.size()); ++f) {
    const V3 c = p.Centre(f);
    for (int v : p.faces[f]) {
      copy[(std::uint64_t(v) << 32) | std::uint32_t(f)] = static_cast<int>(q.vertices.size());
      q.vertices.push_back(h * p.vertices[v] + (1 - h) * c);
    }
  }
  auto at = [&](int v, int f) { return copy.at((std::uint64_t(v) << 32) | std::uint32_t(f)); };
  for (int f = 0; f < static_cast<int>(p.faces.size()); ++f) {
    std::vector<int> face;
    for (int v : p.faces[f]) face.push_back(at(v, f));
    q.faces.push_back(face);
  }
  for (int v = 0; v < static_cast<int>(p.rings.size()); ++v) {
    std::vector<int> face;
    for (int e : p.rings[v]) face.push_back(at(v, p.edges[e].face));
    q.faces.push_back(face);
  }
  for (int e = 0; e < static_cast<int>(p.edges.size()); ++e) {
    // Of the two directions of an edge only the lower-numbered one passes, so each edge gets one
    // quadrilateral.
    if (!(e < p.reverse[e])) continue;
    const int b = p.edges[e].source, c = p.edges[e].target, f = p.edges[e].face, g = p.edges[p.reverse[e]].face;
    // The corners run against the direction of both shrunken faces along their shared sides, as
    // the pairing in BuildEdges requires. These quadrilaterals come last in the face list, which
    // the plain root search uses.
    q.faces.push_back({at(b, g), at(c, g), at(c, f), at(b, f)});
  }
  q.BuildEdges();
  return q;
}

// ----------------------------------------------------------- set-up

void Setup() {
  // The set-up runs once per process. A later call does not restore AA, so it keeps the value the
  // previous benchmark left.
  static bool done = false;
  if (done) return;
  done = true;
  InitializePolyhedraDataStructures();
  GG = 1.0;
  AA = 2.0 / 3.0;
  MyRegularPolyhedraAreCreated = false;
  CreateMyRegularPolyhedra();
}

// Benchmarks set AA after this call, because the first call runs Setup, which assigns AA itself.
void Choose(std::int16_t id) {
  Setup();
  ThePolyhedronName = id;
  ModifiedTruncationWanted = TruncationWanted = EdgeTruncationWanted = SubdivisionWanted = false;
  CopyBuiltInPolyhedronToMenuChosen(id);
}

std::int16_t SolidOf(const benchmark::State& state) {
  return state.range(0) == 0 ? AnIcosidodecahedron : ADodecahedron;
}

void BM_Truncation(benchmark::State& state) {
  Choose(SolidOf(state));
  AA = 0.7;
  for (auto _ : state) {
    CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
    benchmark::DoNotOptimize(TheDerivedPolyhedron.ItsNumberOfEdges);
  }
}
void BM_PlainTruncation(benchmark::State& state) {
  Choose(SolidOf(state));
  Plain p = PlainFrom(MenuChosenPolyhedron);
  for (auto _ : state) {
    Plain q = PlainTruncation(p, 0.7);
    benchmark::DoNotOptimize(q.edges.size());
  }
}
// Arg 0: the dual of the truncated icosidodecahedron (120 vertices, 360
// directed edges); arg 1: the dual of the dodecahedron.
Polyhedron& DualSource(const benchmark::State& state) {
  // With argument 0 the source is TheDerivedPolyhedron, filled here before timing starts; the dual
  // is written to a different polyhedron, so the source survives the iterations.
  Choose(SolidOf(state));
  if (state.range(0) != 0) return MenuChosenPolyhedron;
  AA = 0.7;
  CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
  return TheDerivedPolyhedron;
}
void BM_Dual(benchmark::State& state) {
  Polyhedron& source = DualSource(state);
  for (auto _ : state) {
    CreateDual(source, TheDualPolyhedron);
    benchmark::DoNotOptimize(TheDualPolyhedron.ItsNumberOfFaces);
  }
}
void BM_PlainDual(benchmark::State& state) {
  Plain p = PlainFrom(DualSource(state));
  for (auto _ : state) {
    Plain d = PlainDual(p);
    benchmark::DoNotOptimize(d.faces.size());
  }
}
void BM_EdgeTruncation(benchmark::State& state) {
  Choose(ADodecahedron);
  HH = 0.7;
  for (auto _ : state) {
    CreateEdgeTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
    benchmark::DoNotOptimize(TheDerivedPolyhedron.ItsNumberOfEdges);
  }
}
void BM_PlainEdgeTruncation(benchmark::State& state) {
  Choose(ADodecahedron);
  Plain p = PlainFrom(MenuChosenPolyhedron);
  for (auto _ : state) {
    // The tables are built inside the timed loop because PlainEdgeTruncation leaves that to its
    // caller, whereas the plain truncation and dual do it themselves.
    p.BuildEdges();
    p.BuildRings();
    Plain q = PlainEdgeTruncation(p, 0.7);
    benchmark::DoNotOptimize(q.edges.size());
  }
}

// Keeps the count of the latest search for the last line printed by main; it stays 0 if the root
// search is filtered out.
int gEvaluations = 0;
void BM_RootSearch(benchmark::State& state) {
  Choose(ADodecahedron);
  for (auto _ : state) {
    CreateEdgeTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
    int n = 0;
    double root = 0, value = 0;
    ImprovedRegulaFalsi([&](double s) { ++n; return EdgeLengthDifference(s); }, 0.2, 0.8, 1e-05, root, value, false);
    gEvaluations = n;
    benchmark::DoNotOptimize(root);
  }
}
void BM_PlainRootSearch(benchmark::State& state) {
  Choose(ADodecahedron);
  Plain p = PlainFrom(MenuChosenPolyhedron);
  for (auto _ : state) {
    // The tables of p do not depend on s, so one build serves the whole search, while each
    // evaluation constructs a complete new solid.
    p.BuildEdges();
    p.BuildRings();
    double root = 0, value = 0;
    ImprovedRegulaFalsi(
        [&](double s) {
          const Plain q = PlainEdgeTruncation(p, s);
          // The last face is an edge quadrilateral. Its first side is s times the old edge and its
          // second is (1 - s) times the distance between two face centres, so the difference of
          // squares vanishes when the sides are equal.
          const auto& last = q.faces.back();
          const V3 a = q.vertices[last[0]], b = q.vertices[last[1]], c = q.vertices[last[2]];
          return Dot(a - b, a - b) - Dot(c - b, c - b);
        },
        0.2, 0.8, 1e-05, root, value, false);
    benchmark::DoNotOptimize(root);
  }
}

// Each Arg is appended to the benchmark's name, as in BM_Truncation/0; main looks the times up
// under exactly these names.
BENCHMARK(BM_Truncation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainTruncation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dual)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainDual)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EdgeTruncation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainEdgeTruncation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRootSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto line = [&](const char* what, const std::string& program, const std::string& plain, double goalUs) {
    const double p = reporter.Times[program], q = reporter.Times[plain];
    // A pair without two positive times, for instance after a filtered run, prints nothing and
    // avoids a division by zero.
    if (p <= 0 || q <= 0) return;
    std::printf("%-44s program %9.1f us, plain %9.1f us, ratio %5.2f (goal: under %.0f us and ratio under 3)\n", what,
                p, q, p / q, goalUs);
  };
  line("truncation of the icosidodecahedron", "BM_Truncation/0", "BM_PlainTruncation/0", 1000);
  line("dual of the truncated icosidodecahedron", "BM_Dual/0", "BM_PlainDual/0", 1000);
  line("truncation of the dodecahedron", "BM_Truncation/1", "BM_PlainTruncation/1", 1000);
  line("dual of the dodecahedron", "BM_Dual/1", "BM_PlainDual/1", 1000);
  line("edge truncation of the dodecahedron", "BM_EdgeTruncation", "BM_PlainEdgeTruncation", 1000);
  line("root search, dodecahedron edge truncation", "BM_RootSearch", "BM_PlainRootSearch", 16000);
  std::printf("root search: %d evaluations of the side-length difference\n", gEvaluations);
  return 0;
}
