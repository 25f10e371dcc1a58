// Camera and viewing settings of the rendering layer. For now this unit holds
// only the category test that decides whether the formula parameters are bound
// as complex numbers.
#pragma once

// True exactly when the current category is Conformal Maps (2404).
bool TheCategoryIsComplex();
