// Complex 3-vector algebra.
#include "math/ComplexVector3.h"

#include <gtest/gtest.h>

namespace {

// Every part is a short binary fraction, so the sums and products below are exact and EXPECT_EQ
// needs no tolerance; values such as 0.1 would round.
const ComplexVector kA{{1, 2}, {-3, 0.5}, {0.25, -4}};
const ComplexVector kB{{-0.5, 1}, {2, 2}, {0, 3}};

TEST(ComplexVector3, PartsRoundTrip) {
  const vector vr{1.5, -2, 3.25}, vi{-0.125, 7, 0};
  const ComplexVector v = SetPartsOfComplexVector3D(vr, vi);
  EXPECT_EQ(RealPartOfComplexVector3D(v), vr);
  EXPECT_EQ(ImaginaryPartOfComplexVector3D(v), vi);
  ComplexVector r;
  SetRealOfComplexVector3D(vr, r);
  EXPECT_EQ(RealPartOfComplexVector3D(r), vr);
  // Only real parts were passed in, so the imaginary parts must read zero afterwards.
  EXPECT_EQ(ImaginaryPartOfComplexVector3D(r), (vector{0, 0, 0}));
  EXPECT_EQ(SetComponentsOfComplexVector3D(kA.X, kA.Y, kA.Z), kA);
}

TEST(ComplexVector3, TimesIRotatesParts) {
  const ComplexVector v = ScalarTimesComplexVector3D(complex{0, 1}, kA);
  // i(a + bi) = -b + ai, so X = 1 + 2i becomes -2 + i.
  EXPECT_EQ(ImaginaryPartOfComplexVector3D(v), RealPartOfComplexVector3D(kA));
  const vector im = ImaginaryPartOfComplexVector3D(kA);
  EXPECT_EQ(RealPartOfComplexVector3D(v), (vector{-im.X, -im.Y, -im.Z}));
  // A general complex factor multiplies each component.
  const ComplexVector w = ScalarTimesComplexVector3D(complex{2, -1}, kA);
  // (2 - i)(1 + 2i) = 4 + 3i; both cross terms contribute.
  EXPECT_EQ(w.X, (complex{2 * 1 + 1 * 2, 2 * 2 - 1 * 1}));
}

TEST(ComplexVector3, LinearCombinations) {
  EXPECT_EQ(RealLinKombComplexVector3D(1, -1, kA, kA), (ComplexVector{{0, 0}, {0, 0}, {0, 0}}));
  const ComplexVector sum = ComplexVector3DSum(kA, kB);
  EXPECT_EQ(sum.Y, (complex{-1, 2.5}));
  // Undoes the sum exactly only because nothing was rounded.
  EXPECT_EQ(ComplexVector3DDifference(sum, kB), kA);
  EXPECT_EQ(RealTimesComplexVector3D(2, kA).Z, (complex{0.5, -8}));
  const ComplexVector lin = RealLinKombComplexVector3D(2, 0.5, kA, kB);
  // 2(1 + 2i) + 0.5(-0.5 + i) = 1.75 + 4.5i.
  EXPECT_EQ(lin.X, (complex{2 - 0.25, 4 + 0.5}));
  const ComplexVector triple = RealLinearTripleCombinationComplex3D(1, 2, -1, kA, kB, kA);
  // kA enters with weights 1 and -1 and cancels, leaving 2 kB.
  EXPECT_EQ(triple, RealTimesComplexVector3D(2, kB));
}

}  // namespace
