// Whether a user's formula gives a value: the one judgement behind every
// formula field of the dialogs and every formula line of a settings file.
// A formula gives a value when it has a finite value at one point at least
// of the points sampled over the ranges its object draws it over:
//   one real variable: 101 points, ends included;
//   two real variables: 21 x 21 points, ends included;
//   more: the box's centre and 2000 points spread evenly through it;
//   a complex formula of z: the 21 x 21 points of its grid of (u, v);
//   no variable: its one value.
// The real variables not sampled (of r, s, t, u, v, w, x, y, z and d) count
// as 0 while it is judged, so that the judgement does not hang on what an
// earlier object left in them. Every cell the judgement sets gets its old
// value back.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "formula/ExpTree.h"
#include "toolbox/NumericPrimitives.h"
#include "toolbox/Str255.h"

// A variable of a formula and the range the object samples it over; also,
// when set, is a second cell that takes the same value at each point (the
// user Feigenbaum iteration gives x and aa the same mu).
struct SampledVariable {
  double* cell;
  double from, to;
  double* also = nullptr;
};

// The points of a complex formula of z: z is point(u, v) for u and v over
// their ranges.
struct SampledZGrid {
  double uFrom, uTo, vFrom, vTo;
  std::function<complex(double u, double v)> point;
};

// The grid of the user-defined Weierstrass surface's g and f: (u, v) over
// the surface's u and v ranges, taken to z by its grid type (1: polar-
// conformal, 2: polar, else rectangular).
SampledZGrid WeierstrassGrid(std::int32_t gridType, double uMin, double uMax, double vMin, double vMax);
// The pre-image grid of the user conformal map: Cartesian, polar or
// polar-conformal (log-spaced radii), each over its own ranges (the file's
// lines 464 to 475: UMinCar .. VMaxCon).
struct PreImageRanges {
  double cartesian[4], polar[4], conformal[4];  // u min, u max, v min, v max
};
SampledZGrid PreImageGrid(std::int32_t gridType, const PreImageRanges& ranges);

// The values aa .. ii, m and orb a formula is judged with, real and complex.
struct FormulaParameters {
  double real[11] = {};
  complex cx[11] = {};
  // The program's: AA .. II, MM, ORB; the complex ones AAA .. III, MMM,
  // ORBB in the conformal maps, elsewhere the real ones.
  static FormulaParameters OfTheProgram();
  // The real values given, the complex ones with them as real parts.
  static FormulaParameters OfReals(const double (&parameters)[9], double mm, double orb);
};

// A compiled real formula judged with the program's parameters as they
// stand (UpdateParameterReferences is called first).
bool GivesAFiniteValueOver(const ExpTree& tree, std::initializer_list<SampledVariable> variables);

// A compiled complex formula judged with the complex parameter cells as
// they stand (a dialog that has just read its parameters into them).
bool ComplexGivesAFiniteValueOver(const ExpTree& tree, const SampledZGrid& grid);

// A formula's text, compiled and judged with the parameters given in place
// of the program's (a settings file's, before the program holds them). A
// text that does not compile gives no value. Nothing of the program changes.
bool RealFormulaGivesAValue(const Str255& text, const FormulaParameters& parameters,
                            std::initializer_list<SampledVariable> variables);
bool ComplexFormulaGivesAValue(const Str255& text, const FormulaParameters& parameters, const SampledZGrid& grid);
