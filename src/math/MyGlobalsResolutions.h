// Program-wide state: parameter ranges with their morph ends and saved copies,
// the boxes of graphs and waves, resolutions, and the symmetric tiles of the
// fundamental piece of a surface.
#pragma once

#include <cstdint>

#include "math/Array1.h"

// Curve parameter range t; surface parameter ranges u and v.
inline double TMin = 0.0, TMax = 0.0;
inline double UMin = 0.0, UMax = 0.0, VMin = 0.0, VMax = 0.0;
// Morph ends of the u and v ranges.
inline double UMin0 = 0.0, UMin1 = 0.0, UMax0 = 0.0, UMax1 = 0.0;
inline double VMin0 = 0.0, VMin1 = 0.0, VMax0 = 0.0, VMax1 = 0.0;
// Saved copies of the ranges.
inline double UMin0_Saved = 0.0, UMin1_Saved = 0.0, UMax0_Saved = 0.0, UMax1_Saved = 0.0;
inline double VMin0_Saved = 0.0, VMin1_Saved = 0.0, VMax0_Saved = 0.0, VMax1_Saved = 0.0;
inline double UMinSaved = 0.0, UMaxSaved = 0.0, VMinSaved = 0.0, VMaxSaved = 0.0;
// Pre-image ranges of conformal maps: Cartesian, polar and polar-conformal grids.
inline double UMinCar = 0.0, UMaxCar = 0.0, VMinCar = 0.0, VMaxCar = 0.0;
inline double UMinPol = 0.0, UMaxPol = 0.0, VMinPol = 0.0, VMaxPol = 0.0;
inline double UMinCon = 0.0, UMaxCon = 0.0, VMinCon = 0.0, VMaxCon = 0.0;
inline bool WantsConformalRangeMorph = false;

// Box of graphs and waves; x step of the wave solvers.
inline double XMin = 0.0, XMax = 0.0, YMin = 0.0, YMax = 0.0, ZMin = 0.0, ZMax = 0.0;
inline double XStep = 0.0;

// Number of curve points (at most MaxCurveRes; fractal curves up to
// MaxFractalCurveRes), a saved value, and the second curve resolution of
// satellite knots, the spherical ellipse and wireframe drawing.
inline std::int32_t TResolution = 0;
inline std::int32_t SavedTResolution = 0;
inline std::int32_t TResolutionSat = 0;
// Grid lines in u and v (at most MaxRes).
inline std::int32_t UResolution = 0, VResolution = 0;
// Resolutions before ResolutionFactor is applied, and saved copies.
inline std::int32_t Nominal_UResolution = 0, Nominal_VResolution = 0;
inline std::int32_t SavedGLNominal_UResolution = 0, SavedGLNominal_VResolution = 0;
// Multiplier of the nominal resolutions (fine/coarse switch).
inline std::int16_t ResolutionFactor = 0, SavedResolutionFactor = 0;
// x samples of the wave solvers.
inline std::int32_t XResolution = 0;

// Symmetric copies (tiles) of the fundamental piece, at most 64.
inline std::int32_t NumberOfTiles = 0, SavedNumberOfTiles = 0;
// Affine symmetry matrix of each tile, indexed [1..4][1..3][1..64] (the tile
// last): TMatrix[i][j][tile].
inline Array2<Array1<double, 1, 64>, 1, 4, 1, 3> TMatrix;
// Orientation sign of each tile's normals.
inline Array1<double, 1, 64> NormalCorrectors;
// Tile being drawn.
inline std::int16_t CurrentTile = 0, TheTileNumber = 0;

// Parameter steps between neighbouring nodes of the surface grid:
// (UMax - UMin) / (UResolution - 1) and likewise in v.
inline double UStep = 0.0, VStep = 0.0;
