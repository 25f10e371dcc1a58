// Program-wide state: the current category and the current object of each
// category. The object defaults routines write it; everything else reads it.
// Start values are given once at start-up.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "toolbox/Str255.h"

// The current category: a Category menu command id (2401 .. 2409) or an ODE
// category id (38, 40, 41, 50-53, 58).
inline std::int16_t TheCategory = 0;
// The category as chosen in the menus; TheCategory may differ from it while an
// object of another category is shown temporarily.
inline std::int16_t TheOriginalCategory = 0;
inline bool TheCategory_Is_3D = false;
inline Str255 TheCurrentCategoryName;
inline Str255 TheCurrentObjectName;
// The current object may be drawn; the object dispatcher refuses otherwise.
inline bool AnObjectExists = false;
inline bool SavedAnObjectExists = false;

// The current object of each category: its menu command id.
inline std::int16_t ThePlaneCurve = 0;
inline std::int16_t TheSpaceCurve = 0;
inline std::int16_t TheSurface = 0;
inline std::int16_t TheConformalMap = 0;
inline std::int16_t ThePolyhedronName = 0;
inline std::int16_t TheODE = 0;
inline std::int16_t TheCentralForce = 0;
inline std::int16_t TheLatticeType = 0;
inline std::int16_t TheWaveEquation = 0;
inline std::int16_t TheFractal = 0;
inline std::int16_t TheFourDSurface = 0;

// Space curve kept while another is shown; surface chosen for the current
// space curve.
inline std::int16_t TheSavedSpaceCurve = 0;
inline std::int16_t TheSpaceCurveSurface = 0;

// How the surface grid is produced, and the type before a temporary change
// (tubes, point clouds).
inline SurfaceType TheSurfaceType = ParametricType;
inline SurfaceType TheOriginalSurfaceType = ParametricType;
inline PlaneCurveType ThePlaneCurveType = ParametricPlaneCurveType;
inline SpaceCurveType TheSpaceCurveType = ParametricSpaceCurveType;
// Form of the user-defined object (Cartesian, polar, cylindrical ... ids).
inline std::int16_t UserSurfaceType = 0;
inline std::int16_t UserPlaneCurveType = 0;
inline std::int16_t UserSpaceCurveType = 0;
// Family of the current surface (UndefinedSurfaceKind .. TriangleArrayKind).
inline std::int16_t TheSurfaceKind = 0;
// Degree class of the implicit surface (2 .. 5) and its rendering
// (RayTraceRenderStyle, PointCloudRenderStyle, PatchRayRenderStyle).
inline std::int16_t TheImplicitSurfaceType = 0;
inline std::int16_t ImplicitSurfaceRenderStyle = 0;
inline bool UserImplicitActive = false;
inline bool TheSurfaceIsAWardSoliton = false;
inline bool TheCategoryIsUndeformable = false;
inline bool TheObjectIsUndeformable = false;
// The current object has its own documentation file.
inline bool TheCurrentObjectHasAGoodATO = false;
