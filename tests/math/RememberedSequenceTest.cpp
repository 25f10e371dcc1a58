// The replay log of values asked for in the same order again: every value
// found is the one computed for its own arguments, and a drawing asked for
// again (alone, alternating with others, or one that follows another halfway)
// is found whole; after Forget nothing is found.
#include <gtest/gtest.h>

#include <vector>

#include "math/RememberedSequence.h"

namespace {

struct Point {
  double a, b, c;
};

double Value(const Point& p) { return p.a * 1000.0 + p.b + p.c / 1000.0; }

// Asks for each point: found or computed and logged. Returns the number computed.
int Ask(RememberedSequence& log, const std::vector<Point>& points) {
  int computed = 0;
  for (const Point& p : points) {
    double v = 0;
    if (log.Find(p.a, p.b, p.c, v)) {
      EXPECT_EQ(v, Value(p)) << p.a << " " << p.b << " " << p.c;
    } else {
      log.Store(p.a, p.b, p.c, Value(p));
      ++computed;
    }
  }
  return computed;
}

std::vector<Point> Drawing(double t, int n) {
  std::vector<Point> points;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) points.push_back({0.25 * i, -0.5 * j, t});
  return points;
}

TEST(RememberedSequence, DrawingsAskedForAgainAreReplayedWithTheirOwnValues) {
  const std::vector<Point> a = Drawing(0.5, 6), b = Drawing(1.5, 6);
  std::vector<Point> c = a;  // a drawing that goes another way halfway
  for (std::size_t k = c.size() / 2; k < c.size(); ++k) c[k].c = 2.5;
  const std::vector<Point> empty;
  struct Step {
    const char* name;
    const std::vector<Point>& points;
    int computed;
  };
  const Step steps[] = {
      {"first drawing", a, 36},     {"again", a, 0},
      {"another drawing", b, 36},   {"the first again", a, 0},
      {"the second again", b, 0},   {"half another way", c, 18},
      {"that again", c, 0},         {"the first again", a, 0},
      {"the second again", b, 0},
  };
  RememberedSequence log;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(Ask(log, s.points), s.computed);
  }
  // Forgotten: a drawing logged afresh takes the places the first one had;
  // the first is not found there.
  log.Forget();
  EXPECT_EQ(Ask(log, Drawing(3.5, 6)), 36);
  EXPECT_EQ(Ask(log, a), 36);
}

}  // namespace
