// Object defaults of the parametric surfaces: SetParametricSurfaceDefaults
// puts the whole program state into the start state of one built-in surface
// (its id, type, ranges, grid, view, parameters with their morph ends and
// texts, display options) and titles the graphics window with the menu item's
// name, so that the next DrawSelectedObject computes and shows it.
//
// The frame is a head (film strip gone, standard defaults, the common start
// values), one block per surface id, and a tail (range-morph ends, title).
// The blocks of the families live in their own units; this header also offers
// the small helpers with which the blocks write their rows.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void SetParametricSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName);

// The ids 1538 .. 1543 of the user-defined surface forms.
bool IsUserDefinedSurfaceItem(int32_t theItemCmdID);

namespace surface_defaults {
// UMin, UMax, VMin, VMax.
void SetRanges(double umin, double umax, double vmin, double vmax);
// ResolutionFactor := f, Nominal_UResolution := nu, Nominal_VResolution := nv,
// then SetUAndVResolutions.
void SetGrid(int f, int nu, int nv);
// The image plane's up direction, made normal to the current view.
void SetUp(double x, double y, double z);
// One parameter by text: its text and its two morph-end texts.
void ParameterTexts(Str255& text, Str255& text0, Str255& text1, const char* value, const char* start,
                    const char* end);
// Evaluates every parameter text and every morph-end text.
void EvaluateParameterTexts();
}  // namespace surface_defaults

// The blocks of the quadrics and classical surfaces (1501-1512, 1545, 1547)
// and of the torus (1514). Each returns false for an id it has no block for.
bool SetQuadricSurfaceDefaultsBlock(int32_t theItemCmdID);
bool SetTorusSurfaceDefaultsBlock(int32_t theItemCmdID);
// The blocks of the spherical surface of revolution (701) and the unduloid (1001).
bool SetSphericalAndCMCSurfaceDefaultsBlock(int32_t theItemCmdID);
// The blocks of the non-orientable surfaces (601-608).
bool SetNonOrientableSurfaceDefaultsBlock(int32_t theItemCmdID);
// The blocks of the user-defined surface forms (1538-1543) and of the
// triangulated surface read from a file (1544).
bool SetUserAndTriangulatedSurfaceDefaultsBlock(int32_t theItemCmdID);

// The half widths of the v ranges of the hyperbolic (arcsinh(1/cc)) and the
// conic (arcsinh(sqrt(1 - cc^2)/cc)) surface of revolution of curvature -1;
// the conic one is not a number for cc > 1.
double HyperbolicCurvatureMinusOneVMax(double cc);
double ConicCurvatureMinusOneVMax(double cc);
