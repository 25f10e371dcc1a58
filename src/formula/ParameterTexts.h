// Parameters and their texts. Every object parameter has a value (AA .. II,
// MM, ORB, or the complex AAA .. III, MMM, ORBB) and a text the user edits
// (AA_String ..), so that a parameter entered as pi/3 stays pi/3. This unit
// copies the values into the formula language's parameter cells and keeps
// values and texts consistent in both directions, keeping a symbolic text as
// long as it still denotes the value. Each dispatcher chooses the real or the
// complex form by TheCategoryIsComplex.
#pragma once

#include <array>

#include "toolbox/NumericPrimitives.h"
#include "toolbox/Str255.h"

void UpdateParameterReferences();
void UpdateRealParameterReferences();
void UpdateComplexParameterReferences();

void AdjustParametersToExpressions();
// Whether a parameter text gives a value as AdjustParametersToExpressions
// reads it (real or complex by the category); nothing told.
bool ParameterTextGivesAValue(const Str255& text);
void AdjustRealParametersToExpressions();
void AdjustComplexParametersToExpressions();

void AdjustMorphingParametersToTheirExpressions();
void AdjustRealMorphingParametersToTheirExpressions();
void AdjustComplexMorphingParametersToTheirExpressions();

void AdjustExpressionsToParameters();
// The texts AdjustExpressionsToParameters would give aa .. ii, m and orb, in
// that order, with nothing stored: what a dialog shows before its OK.
std::array<Str255, 11> ExpressionsOfParameters();
void AdjustExpressionsToRealParameters();
void AdjustExpressionsToComplexParameters();

void AdjustMorphingExpressionsToParameters();
// The texts AdjustMorphingExpressionsToParameters would give the morph ends
// aa0 .. ii0, mm0, aa1 .. ii1, mm1, in that order, with nothing stored.
std::array<Str255, 20> MorphingExpressionsOfParameters();
void AdjustMorphingExpressionsToRealParameters();
void AdjustMorphingExpressionsToComplexParameters();

// Expr when its value is within 1e-9 of R, otherwise FormatRealTo4Places(R).
Str255 MyStringOf_Real(double R, const Str255& Expr);
// Expr when its value is within 1e-13 of R, otherwise R with 14 decimals.
Str255 MyPreciseStringOf_Real(double R, const Str255& Expr);
// Expr when both parts of its value are within 1e-9 of W's, otherwise
// "re + im* i " ("re - |im|* i " for a negative imaginary part, which the
// formula grammar reads back).
Str255 MyStringOf_Complex(complex W, const Str255& Expr);
// The shortest plain decimal form with 0 to 6 decimals that is exact, else 8
// decimals.
Str255 FormatRealTo4Places(double R);
