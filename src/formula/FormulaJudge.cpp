// Whether a user's formula gives a value over the points its object samples.
#include "formula/FormulaJudge.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"

namespace {

// The points of each variable's range: n evenly spaced values, ends
// included; a range with equal ends is one point.
double PointOf(const SampledVariable& variable, int k, int n) {
  if (n <= 1 || variable.from == variable.to) return variable.from;
  return variable.from + (variable.to - variable.from) * k / (n - 1);
}

// The real variables a formula may name besides the parameters.
double* const kRealVariables[10] = {&EXPR_R, &EXPR_S, &EXPR_T, &EXPR_U, &EXPR_V,
                                    &EXPR_W, &EXPR_X, &EXPR_Y, &EXPR_Z, &EXPR_D};

// Sets the sample points in turn until finiteAt holds at one; every cell
// named (and the real variables, 0 meanwhile) gets its old value back.
bool FiniteAtOnePoint(const std::vector<SampledVariable>& cells, const std::function<bool()>& finiteAt) {
  double heldVariables[10];
  for (int k = 0; k < 10; ++k) {
    heldVariables[k] = *kRealVariables[k];
    *kRealVariables[k] = 0.0;
  }
  std::vector<double> saved, savedAlso;
  for (const SampledVariable& v : cells) {
    saved.push_back(*v.cell);
    savedAlso.push_back(v.also != nullptr ? *v.also : 0.0);
  }
  const auto set = [](const SampledVariable& v, double value) {
    *v.cell = value;
    if (v.also != nullptr) *v.also = value;
  };
  bool finite = false;
  if (cells.empty()) {
    finite = finiteAt();
  } else if (cells.size() == 1) {
    for (int i = 0; i < 101 && !finite; ++i) {
      set(cells[0], PointOf(cells[0], i, 101));
      finite = finiteAt();
    }
  } else if (cells.size() == 2) {
    for (int i = 0; i < 21 && !finite; ++i) {
      set(cells[0], PointOf(cells[0], i, 21));
      for (int j = 0; j < 21 && !finite; ++j) {
        set(cells[1], PointOf(cells[1], j, 21));
        finite = finiteAt();
      }
    }
  } else {
    // More variables: the centre of the box, then 2000 points spread evenly
    // through it (a Halton sequence, one prime base per variable), as a grid
    // fine enough in each of up to 7 variables would be far too large.
    static constexpr int kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int n = 0; n <= 2000 && !finite; ++n) {
      for (std::size_t k = 0; k < cells.size(); ++k) {
        double fraction = 0.5;
        if (n > 0 && k < std::size(kBases)) {
          fraction = 0;
          double digit = 1.0;
          for (int m = n; m > 0; m /= kBases[k]) {
            digit /= kBases[k];
            fraction += digit * (m % kBases[k]);
          }
        }
        set(cells[k], cells[k].from + (cells[k].to - cells[k].from) * fraction);
      }
      finite = finiteAt();
    }
  }
  // Restored in the reverse order, so that a cell named twice ends as it
  // was before the first.
  for (std::size_t k = cells.size(); k-- > 0;) {
    if (cells[k].also != nullptr) *cells[k].also = savedAlso[k];
    *cells[k].cell = saved[k];
  }
  for (int k = 0; k < 10; ++k) *kRealVariables[k] = heldVariables[k];
  return finite;
}

bool ComplexFiniteOverTheGrid(const ExpTree& tree, const SampledZGrid& grid) {
  double u = 0.0, v = 0.0;
  const complex heldZ = EXPC_Z, heldW = EXPC_W;
  EXPC_W = complex{};
  const bool finite = FiniteAtOnePoint({{&u, grid.uFrom, grid.uTo}, {&v, grid.vFrom, grid.vTo}}, [&] {
    EXPC_Z = grid.point(u, v);
    complex value{};
    return ExpTreeCalcComplex(tree, value);
  });
  EXPC_Z = heldZ;
  EXPC_W = heldW;
  return finite;
}

// The eleven parameters' values and cells, real and complex, set to the
// ones given while a text is judged and given back after.
class ParametersHeld {
 public:
  explicit ParametersHeld(const FormulaParameters& p) {
    for (int k = 0; k < 11; ++k) {
      held_[k] = {*kValues[k], *kCells[k], *kComplexValues[k], *kComplexCells[k]};
      *kValues[k] = *kCells[k] = p.real[k];
      *kComplexValues[k] = *kComplexCells[k] = p.cx[k];
    }
  }
  ~ParametersHeld() {
    for (int k = 0; k < 11; ++k) {
      *kValues[k] = held_[k].value;
      *kCells[k] = held_[k].cell;
      *kComplexValues[k] = held_[k].complexValue;
      *kComplexCells[k] = held_[k].complexCell;
    }
  }
  ParametersHeld(const ParametersHeld&) = delete;
  ParametersHeld& operator=(const ParametersHeld&) = delete;

  static constexpr double* kValues[11] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &MM, &ORB};
  static constexpr double* kCells[11] = {&EXPR_AA, &EXPR_BB, &EXPR_CC, &EXPR_DD, &EXPR_EE, &EXPR_FF,
                                         &EXPR_GG, &EXPR_HH, &EXPR_II, &EXPR_MM, &EXPR_ORB};
  static constexpr complex* kComplexValues[11] = {&AAA, &BBB, &CCC, &DDD, &EEE, &FFF,
                                                  &GGG, &HHH, &III, &MMM, &ORBB};
  static constexpr complex* kComplexCells[11] = {&EXPC_AA, &EXPC_BB, &EXPC_CC, &EXPC_DD, &EXPC_EE, &EXPC_FF,
                                                 &EXPC_GG, &EXPC_HH, &EXPC_II, &EXPC_MM, &EXPC_ORB};

 private:
  struct Held {
    double value, cell;
    complex complexValue, complexCell;
  };
  Held held_[11];
};

// The text compiled into a tree of its own (the program's named trees are
// left as they are); false when it does not compile.
class OwnTree {
 public:
  OwnTree(const Str255& text, bool complexFormula) {
    ExpTreeInit(tree, complexFormula ? eExpTypeComplex : eExpTypeReal);
    std::int16_t position = 0;
    Str255 message;
    if (complexFormula)
      CreateComplexExpTreeFromString(tree, text.View(), position, message);
    else
      CreateRealExpTreeFromString(tree, text.View(), position, message);
    compiled = position == -1;
  }
  ~OwnTree() { ExpTreeDone(tree); }
  OwnTree(const OwnTree&) = delete;
  OwnTree& operator=(const OwnTree&) = delete;
  ExpTree tree;
  bool compiled = false;
};

}  // namespace

SampledZGrid WeierstrassGrid(std::int32_t gridType, double uMin, double uMax, double vMin, double vMax) {
  return {uMin, uMax, vMin, vMax, [gridType](double u, double v) {
            switch (gridType) {
              case 1: return Exponential(complex{u, v});
              case 2: return Exponential(complex{std::log(std::abs(u)), v});
              default: return complex{u, v};
            }
          }};
}

SampledZGrid PreImageGrid(std::int32_t gridType, const PreImageRanges& ranges) {
  const double* r = gridType == PolarPreImageGrid            ? ranges.polar
                    : gridType == PolarConformalPreImageGrid ? ranges.conformal
                                                             : ranges.cartesian;
  return {r[0], r[1], r[2], r[3], [gridType](double u, double v) {
            switch (gridType) {
              case PolarPreImageGrid: return complex{u * std::cos(v), u * std::sin(v)};
              case PolarConformalPreImageGrid: return Exponential(complex{std::log(std::max(0.000001, u)), v});
              default: return complex{u, v};
            }
          }};
}

FormulaParameters FormulaParameters::OfTheProgram() {
  FormulaParameters p;
  const bool complexCategory = TheCategoryIsComplex();
  for (int k = 0; k < 11; ++k) {
    p.real[k] = *ParametersHeld::kValues[k];
    p.cx[k] = complexCategory ? *ParametersHeld::kComplexValues[k] : complex{p.real[k], 0.0};
  }
  return p;
}

FormulaParameters FormulaParameters::OfReals(const double (&parameters)[9], double mm, double orb) {
  FormulaParameters p;
  for (int k = 0; k < 11; ++k) {
    p.real[k] = k < 9 ? parameters[k] : k == 9 ? mm : orb;
    p.cx[k] = complex{p.real[k], 0.0};
  }
  return p;
}

bool GivesAFiniteValueOver(const ExpTree& tree, std::initializer_list<SampledVariable> variables) {
  UpdateParameterReferences();
  return FiniteAtOnePoint(std::vector<SampledVariable>(variables), [&] {
    double value = 0;
    return ExpTreeCalcReal(tree, value);
  });
}

bool ComplexGivesAFiniteValueOver(const ExpTree& tree, const SampledZGrid& grid) {
  return ComplexFiniteOverTheGrid(tree, grid);
}

bool RealFormulaGivesAValue(const Str255& text, const FormulaParameters& parameters,
                            std::initializer_list<SampledVariable> variables) {
  ParametersHeld held(parameters);
  OwnTree own(text, false);
  return own.compiled && GivesAFiniteValueOver(own.tree, variables);
}

bool ComplexFormulaGivesAValue(const Str255& text, const FormulaParameters& parameters, const SampledZGrid& grid) {
  ParametersHeld held(parameters);
  OwnTree own(text, true);
  return own.compiled && ComplexFiniteOverTheGrid(own.tree, grid);
}
