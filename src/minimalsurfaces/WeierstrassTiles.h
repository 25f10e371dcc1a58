// Symmetry orbits and tiles of the minimal surfaces given by Weierstrass
// data: the whole surface is the fundamental piece MyComplex3DGrid together
// with its images under the surface's symmetry group. The orbit of a grid
// node lists the node and its images in a fixed order: point m of every orbit
// belongs to tile m, and point 1 is always the node itself.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"

// The symmetry centres of the Schwarz PD family (927) and the gyroid (928):
// entries 1 to 10, 18, 19 and 26 to 28, rebuilt with every grid.
inline Array1<ComplexVector, 1, 64> SymmetryCenters{};

// The orbit of grid node (IZ, JZ), IZ and JZ in 1 .. 241, or for IZ = -4 to 0
// of a special point (the origin, the unit vectors z, y, x, and the datum's
// ItsComplexRandomPoint; JZ unused). Sets TheComplexVectorOrbit.ItsLength and
// MyComplexSegmentOrbit.ItsLength, and NumberOfTiles from it. With
// WantsReflections off a grid node's orbit is the node alone (with the node of
// the first basic piece for 940) and NumberOfTiles is left as it is; the
// special points always get the whole orbit. Never more than 64 points.
// Surface 939 clamps ee to 1 .. 8 here.
void GetComplexVectorOrbitInd(std::int16_t IZ, std::int16_t JZ, ComplexVectorOrbit& TheComplexVectorOrbit);
// The orbits of the two ends of a grid segment, into Orbit1 and Orbit2.
void GetComplexSegmentOrbitInd(std::int16_t IZ1, std::int16_t JZ1, std::int16_t IZ2, std::int16_t JZ2,
                               ComplexSegmentOrbit& TheComplexSegmentOrbit);
// SymmetryCenters for 927 and 928 from the current grid; nothing for other
// surfaces.
void ComputeItsSymmetryCenters();

// NumberOfTiles and TMatrix of the current Weierstrass surface: the orbits of
// the origin and of the three unit vectors give each tile's affine map (only
// the surface parts enter). Tile 1 is the identity.
void GetNumberOfTilesAndTMatrixForWeierstrassSurface();

// Whether the surface holds the tiles that only a drawing with Option held
// counts: the symmetric k-noid at a non-zero angle with two tiles.
bool TilesAreThoseOfADrawingUnderOption();

// While one lives, the orbits count their tiles as a drawing made without
// Option does (the symmetric k-noid's angled surface drops to two tiles only
// while Option is held for a drawing). A surface built undrawn, its item
// chosen with Option held, then holds the tiles the open of its file draws.
class TilesOfThePlainDrawing {
 public:
  TilesOfThePlainDrawing();
  ~TilesOfThePlainDrawing();
  TilesOfThePlainDrawing(const TilesOfThePlainDrawing&) = delete;
  TilesOfThePlainDrawing& operator=(const TilesOfThePlainDrawing&) = delete;

 private:
  bool was_;
};
