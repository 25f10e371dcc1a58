// Braid words: the list, the decoding of an entry (the user's own word
// included) and the two layouts of the closed braid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "spacecurves/SpaceCurveServices.h"
#include "SpaceCurveFixture.h"

namespace {

class Braids : public SpaceCurveFixture {
 protected:
  void SetUp() override {
    SpaceCurveFixture::SetUp();
    ViewDirection = vector{0, 0, 1};
    savedGG_ = GG;
    savedAA_ = AA_String;
    MakeBraidList();
  }
  void TearDown() override {
    SpaceCurveFixture::TearDown();
    GG = savedGG_;
    AA_String = savedAA_;
  }
  static std::vector<int> Generators() {
    std::vector<int> g;
    for (int i = 1; i <= BraidCrossings; ++i) g.push_back(CrossPosition[i]);
    return g;
  }
  double savedGG_ = 0;
  Str255 savedAA_;
};

TEST_F(Braids, TheListHoldsItsWordsAndNames) {
  EXPECT_EQ(BraidList[1], Str255("111"));
  EXPECT_EQ(BraidName[1], Str255("Trefoil Knot"));
  EXPECT_EQ(BraidList[208], Str255("1222221222"));
  EXPECT_EQ(BraidName[208], Str255("3-5 Torus Knot=1212121212"));
  EXPECT_EQ(BraidList[259], Str255("121212"));
  EXPECT_EQ(BraidList[260], Str255("123123123"));
  EXPECT_EQ(BraidName[260], Str255("User Defined Braid"));
  int named = 0;
  for (int i = 1; i <= 260; ++i) {
    named += !BraidName[i].Empty();
    // Every stored word decodes: digits 1..9 and minus signs only, at most 20 generators.
    const std::string w(BraidList[i].View());
    ASSERT_FALSE(w.empty()) << i;
    EXPECT_EQ(w.find_first_not_of("-123456789"), std::string::npos) << i;
    EXPECT_LE(std::count_if(w.begin(), w.end(), [](char c) { return c != '-'; }), 20) << i;
  }
  EXPECT_EQ(named, 10);
  // A second run resets the user's entry and the names.
  BraidList[260] = "1-2";
  BraidName[5] = "x";
  MakeBraidList();
  EXPECT_EQ(BraidList[260], Str255("123123123"));
  EXPECT_TRUE(BraidName[5].Empty());
}

struct DecodeCase {
  const char* name;
  int nr;
  const char* userWord;
  int gg;
  std::vector<int> generators;
  int strands;
  int minCrossings;
  bool refused;
};

TEST_F(Braids, DecodingTable) {
  const DecodeCase cases[] = {
      {"trefoil", 1, "", 1, {1, 1, 1}, 2, 3, false},
      {"figure eight", 2, "", 2, {1, -2, 1, -2}, 3, 4, false},
      {"entry 0 is entry 1", 0, "", 1, {1, 1, 1}, 2, 3, false},
      {"entry 36", 36, "", 36, std::vector<int>(9, 1), 2, 9, false},
      {"entry 85", 85, "", 85, {1, 1, -4, -5, -3, 2, -1, 3, 4, -5, 4, 3, 2}, 6, 10, false},
      {"user word", 260, "1-2-3", 260, {1, -2, -3}, 4, 11, false},
      {"300 is the user's entry", 300, "--12", 260, {-1, 2}, 3, 11, false},
      {"trailing minus", 260, "12-", 260, {1, 2}, 3, 11, false},
      {"a zero", 260, "1203", 259, {1, 2, 1, 2, 1, 2}, 3, 11, true},
      {"a blank", 260, "1 2", 259, {1, 2, 1, 2, 1, 2}, 3, 11, true},
      {"empty", 260, "", 259, {1, 2, 1, 2, 1, 2}, 3, 11, true},
      {"minus signs only", 260, "--", 259, {1, 2, 1, 2, 1, 2}, 3, 11, true},
      {"21 generators", 260, "121212121212121212121", 259, {1, 2, 1, 2, 1, 2}, 3, 11, true},
      {"20 generators", 260, "12121212121212121212", 260, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2},
       3, 11, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeBraidList();
    Messages().clear();
    (void)AA_String.SetBytes(c.userWord);
    DecodeWord(c.nr);
    EXPECT_EQ(GG, c.gg);
    EXPECT_EQ(Generators(), c.generators);
    EXPECT_EQ(BraidStrands, c.strands);
    EXPECT_EQ(MinKnotCrossings, c.minCrossings);
    if (c.refused) {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0], "Not a braid word. Use only 1,-1,..,9,-9");
      EXPECT_EQ(BraidList[260], Str255("123123123"));
    } else {
      EXPECT_TRUE(Messages().empty());
    }
  }
}

TEST_F(Braids, MinimalCrossingNumbersByEntry) {
  const std::pair<int, int> table[] = {{1, 3},   {2, 4},   {3, 5},   {4, 5},   {5, 6},   {7, 6},   {8, 7},
                                       {14, 7},  {15, 8},  {35, 8},  {36, 9},  {84, 9},  {85, 10}, {249, 10},
                                       {250, 11}, {259, 11}};
  for (const auto& [entry, crossings] : table) {
    DecodeWord(entry);
    EXPECT_EQ(MinKnotCrossings, crossings) << entry;
  }
}

// Strand J's circle: planar radius 1.5 * 0.8^J in Z = 0, cylinder radius 1 at
// height (3J/n - 1)/2.
double PlanarRadius(int j) { return 1.5 * std::pow(0.8, j); }

TEST_F(Braids, TrefoilLayoutCountsAndStartMark) {
  for (const bool planar : {true, false}) {
    SCOPED_TRACE(planar ? "planar" : "cylinder");
    WantsPlanarBraid = planar;
    DecodeWord(1);
    CreateMyArrayOfSegments3DFromBraidWord();
    // STP = 32, CRES = 96: strand 1 and 2 both cross in every sector, so
    // each strand writes 2 pairs per chord, plus the two pairs of the mark.
    EXPECT_EQ(NumberOfSegmentsToSort, 2 + 2 * 2 * 96);
    const Segment3D& a = (*MyArrayOfSegments3D)[1];
    const Segment3D& b = (*MyArrayOfSegments3D)[2];
    EXPECT_TRUE(a.Collared);
    EXPECT_FALSE(b.Collared);
    const double h = planar ? 0.0 : (3.0 / 2 - 1) / 2;
    EXPECT_NEAR(Distance3D(a.InitialPoint, planar ? vector{1.45 * 0.8, 0, 0} : vector{0.95, 0, h}), 0, 1e-12);
    EXPECT_NEAR(Distance3D((*MyArrayOfSegments3D)[3].FinalPoint, planar ? vector{1.55 * 0.8, 0, 0}
                                                                       : vector{1.05, 0, h}),
                0, 1e-12);
    // The pair's keys: the collared copy a hair above the higher end, the
    // plain one at the lower end.
    for (int k = 1; k <= 2 * NumberOfSegmentsToSort; k += 2) {
      const Segment3D& s = (*MyArrayOfSegments3D)[k];
      const Segment3D& t = (*MyArrayOfSegments3D)[k + 1];
      ASSERT_TRUE(s.Collared && !t.Collared) << k;
      EXPECT_DOUBLE_EQ(s.Height, std::max(s.InitialPoint.Z, s.FinalPoint.Z) + 0.01);
      EXPECT_DOUBLE_EQ(t.Height, std::min(t.InitialPoint.Z, t.FinalPoint.Z));
    }
  }
}

// In a crossing sector the two strands exchange circles with a bump of 0 at
// both ends and at most 1/16; the third strand stays on its circle.
TEST_F(Braids, PlanarCrossingsExchangeCirclesAndOtherStrandsStay) {
  WantsPlanarBraid = true;
  DecodeWord(2);  // 1 -2 1 -2 on three strands, STP = 24
  CreateMyArrayOfSegments3DFromBraidWord();
  const int stp = 24;
  // Pairs after the mark: per strand J, per sector, per chord one pair or two.
  int k = 5;  // the first chord's segment, after the start mark's two pairs
  for (int J = 1; J <= 3; ++J) {
    for (int I = 0; I < 4; ++I) {
      const int g = CrossPosition[I + 1];
      const int cp1 = std::abs(g), cp2 = cp1 + 1;
      const bool crossing = J == cp1 || J == cp2;
      double maxBump = 0;
      for (int is = 0; is < stp; ++is) {
        const Segment3D& up = (*MyArrayOfSegments3D)[k];
        const double t0 = (I * stp + is) * 2 * 3.1415926535898 / 96;
        if (!crossing) {
          const vector onCircle{PlanarRadius(J) * std::cos(t0), PlanarRadius(J) * std::sin(t0), 0};
          EXPECT_NEAR(Distance3D(up.InitialPoint, onCircle), 0, 1e-12);
          k += 2;
          continue;
        }
        const Segment3D& down = (*MyArrayOfSegments3D)[k + 2];
        if (is == 0) {
          EXPECT_NEAR(std::hypot(up.InitialPoint.X, up.InitialPoint.Y), PlanarRadius(cp1), 1e-12);
          EXPECT_NEAR(std::hypot(down.InitialPoint.X, down.InitialPoint.Y), PlanarRadius(cp2), 1e-12);
          EXPECT_EQ(up.InitialPoint.Z, 0);
        }
        if (is == stp - 1) {
          EXPECT_NEAR(std::hypot(up.FinalPoint.X, up.FinalPoint.Y), PlanarRadius(cp2), 1e-12);
          EXPECT_NEAR(std::hypot(down.FinalPoint.X, down.FinalPoint.Y), PlanarRadius(cp1), 1e-12);
          EXPECT_EQ(up.FinalPoint.Z, 0);
        }
        // The strand from CP1 is above for a positive generator, below for a negative one.
        EXPECT_GE(g * up.FinalPoint.Z, 0);
        EXPECT_DOUBLE_EQ(down.FinalPoint.Z, -up.FinalPoint.Z);
        maxBump = std::max(maxBump, std::abs(up.FinalPoint.Z));
        k += 4;
      }
      if (crossing) {
        EXPECT_NEAR(maxBump, 1.0 / 16, 1e-12);
      }
    }
  }
  EXPECT_EQ(k, 2 * NumberOfSegmentsToSort + 1);
}

TEST_F(Braids, CylinderLayoutStacksTheStrandsAndPushesCrossingsOutward) {
  WantsPlanarBraid = false;
  DecodeWord(1);  // 1 1 1 on two strands: heights 0.25 and 1
  CreateMyArrayOfSegments3DFromBraidWord();
  // Strand 1's first crossing sector: starts at height 0.25 on radius 1,
  // ends at height 1, and is pushed outwards midway (positive generator).
  const Segment3D& first = (*MyArrayOfSegments3D)[5];
  EXPECT_NEAR(first.InitialPoint.Z, 0.25, 1e-12);
  EXPECT_NEAR(std::hypot(first.InitialPoint.X, first.InitialPoint.Y), 1, 1e-12);
  const Segment3D& mid = (*MyArrayOfSegments3D)[5 + 4 * 15];  // chord 15 of 32 ends at s = 1/2
  EXPECT_NEAR(std::hypot(mid.FinalPoint.X, mid.FinalPoint.Y), 1 + 1.0 / 16, 1e-12);
  EXPECT_NEAR(mid.FinalPoint.Z, 0.625, 1e-12);
  const Segment3D& partner = (*MyArrayOfSegments3D)[5 + 4 * 15 + 2];
  EXPECT_NEAR(std::hypot(partner.FinalPoint.X, partner.FinalPoint.Y), 1 - 1.0 / 16, 1e-12);
  const Segment3D& last = (*MyArrayOfSegments3D)[5 + 4 * 31];
  EXPECT_NEAR(last.FinalPoint.Z, 1, 1e-12);
}

TEST_F(Braids, NoSegmentsWithoutADecodedWord) {
  BraidCrossings = 0;
  NumberOfSegmentsToSort = 99;
  CreateMyArrayOfSegments3DFromBraidWord();
  EXPECT_EQ(NumberOfSegmentsToSort, 0);
}

}  // namespace
