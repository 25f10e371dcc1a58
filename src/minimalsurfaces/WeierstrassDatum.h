// Weierstrass data of the minimal surfaces 909 to 940: one object whose
// operations are case tables over the current surface id TheSurface.
#pragma once

#include <cstdint>
#include <functional>

#include "math/Array1.h"
#include "math/MyTypes.h"

// Constants derived from the surface parameters before every integration
// pass and read by the per-surface data.
inline double RR1 = 0.0, RR2 = 0.0, RR3 = 0.0;
inline double SurfaceSizer = 0.0;  // S, the size factor of the height differentials
inline double PreVal = 0.0;
inline std::int32_t NFW = 0;
// The basic piece being integrated: 1, and 2 for the second piece of surface
// 940. It is 1 outside the integration.
inline std::int16_t BasicPieceNr = 1;

// The u and v values of the grid lines of a partitioned grid.
inline Array1<double, 1, 241> UCoordinates{};
inline Array1<double, 1, 241> VCoordinates{};

class WeierstrassDatum {
 public:
  virtual ~WeierstrassDatum() = default;

  // The operations, in their slot order.

  // Factor functions and sheet equation of the current surface.
  virtual complex P1(complex z);
  virtual complex P2(complex z);
  virtual complex P3(complex z);
  virtual complex EquationPoly(complex z);
  // For the algebraic equation F(z, w) = 0 of number ItsEqNr whose root w
  // the data follow: the Newton quotient F / (dF/dw) (w minus it is one
  // Newton step at fixed z) and the derivative quotient dw/dz =
  // -(dF/dz)/(dF/dw). Both are 0 for a surface without such an equation.
  virtual complex AlgebraicNewtonQuotient(complex z, complex w);
  virtual complex AlgebraicDerivativeQuotient(complex z, complex w);
  // The two nodes of surface 916 moved off its branch points: the line of
  // u = 0 at the last and the first v line, and the sizes of the moves.
  // Nothing for other surfaces.
  virtual void CreateItsDetourArrayAndSizes();
  // The conformal map of the current surface from a parameter point u + iv
  // of the pre-image grid to the point of the domain where the data are
  // evaluated. Surfaces whose grids never pass through it get z back.
  virtual complex ItsGridMap(complex z);
  // g(z) = z^K P1(z) / P2(z).
  virtual complex GaussMap(const complex& z);
  // g at the point over z with sheet value w; NaN where the surface has no
  // such form (the callers use GaussMap there).
  virtual complex GaussRiemannMap(const complex& z, const complex& w);
  // The height differential dh, g dh and dh/g at z as coefficients of dz,
  // on the sheet nearest ItsSheetValue (which they leave as it is): the
  // components of ThreeDIntegrand there.
  virtual complex DHeight(complex z);
  virtual complex GDH(complex z);
  virtual complex GInvDH(complex z);
  // Continues SheetValue to Z_Final and gives (g dh, dh/g, dh) there as
  // coefficients of dz.
  virtual ComplexVector ThreeDIntegrand(complex& SheetValue, complex Z_Initial, complex Z_Final);
  // Grid lines through the partition points UP[1..n+1] (ItsUDetourPositions)
  // of the u range: each sub-interval gets a multiple of 6 steps in
  // proportion to its length, UResolution and UCoordinates are set, and
  // ItsUDetourIndexArray[k] is the line of UP[k]. Never more than 241 lines.
  // The V operation is the same in v.
  virtual void ReadjustUResolutionAndGridPartition(std::int32_t NumOfSubints);
  virtual void ReadjustVResolutionAndGridPartition(std::int32_t NumOfSubints);
  // Fills the integration grid ItsIntegrationGrid from the pre-image grid
  // ItsPreGrid for the current surface: grid lines through its special
  // parameter values, nodes nudged off singular points, the symmetry
  // indices. Some surfaces rewrite the pre-image grid and the resolutions.
  virtual void CreateItsIntegrationGrid();
  // Chooses the sheet of the multivalued part of the data (a logarithm, a
  // square root or the root of an algebraic equation) at every node of the
  // integration grid by continuation from node [1, 1], first along the line
  // j = 1, then along every line of constant u, into ContinuationComplexGrid.
  // Surfaces without such a part leave the grid and ItsSheetValue alone.
  virtual void CreateItsContinuationGrid();
  // Centring after the integration: ItsComplexCG := the mean of the grid
  // nodes (the real parts of 921-923 at the crossing of their two boundary
  // lines; zero for 915 and 940), then the grid moved so that the surface's
  // chosen point lies at the origin (915 also turned about the z-axis). The
  // good view point changes nothing: the view is the one the defaults set.
  virtual void GetItsComplexCG();
  virtual void SetItsComplexCGToZero();
  virtual void FindAndSetItsGoodViewPoint();
  // The image of the standard pre-image grid under AGridMapping: node [i, j]
  // of ItsIntegrationGrid (ImageComplexGrid) := AGridMapping(u_i + i v_j) for
  // the current ranges and resolutions, shown as the picture of the window.
  // Nothing happens when the complex grids cannot be had.
  virtual void CreateAndShowImageGrid(const std::function<complex(complex)>& AGridMapping);
  // The composite 5-point Gauss-Lobatto rule on NumIntermed panels of the
  // segment: the integrals of g dh, dh/g and dh. The integrand is called
  // 4 NumIntermed + 1 times, in path order.
  virtual void OptimizedWeierstrassIntegral(complex& SheetValue, complex InitialPoint, complex FinalPoint,
                                            std::int16_t NumIntermed, complex& IntGDH, complex& IntGInvDH,
                                            complex& IntDH);
  // FinalValue := InitialValue + ((B - A)/2, i (A + B)/2, C) for A = int g dh,
  // B = int dh/g, C = int dh along the segment. InitialValue is a copy, so the
  // same variable may be passed as FinalValue.
  virtual void IntegrateAlongSegment(complex& SheetValue, complex InitialPoint, complex FinalPoint,
                                     ComplexVector InitialValue, std::int16_t NumIntermed, ComplexVector& FinalValue);

  // The walk over the integration grid: from node [1, 1], which gets
  // InitialImageValue, along the line u = UMin, then along every constant-v
  // line, continuing ItsSheetValue with the integration and storing it in
  // ContinuationComplexGrid at every node reached; MyComplex3DGrid receives
  // the integrals. The line u = UMin and the first and last constant-v lines
  // use 4 NumIntermediate panels per segment, the others NumIntermediate.
  // With Drawing set every segment is drawn as it is found, then the
  // constant-u lines, with one flush and one pause per line.
  // One integration pass per basic piece (two for surface 940, whose first
  // piece is kept in MyComplex3DGrid0): re-evaluated parameters, pre-image,
  // integration and continuation grids, then the walk of
  // IntegrateOverTheGrid. Draws only when WithGraphic is set and no
  // animation runs. Nothing happens while the complex grids are missing.
  virtual void DrawUAndVCurves(const ComplexVector& InitialImageValue, std::int16_t NumIntermediate,
                               bool WithGraphic);
  // The complex surface grid of the current surface, drawn into the graphics
  // window (or the update buffer in the off-screen styles) as it grows, then
  // adjusted and centred; the surface becomes a valid surface of type 5.
  // False, with nothing drawn, when the grids cannot be allocated.
  virtual bool CreateItsComplex3DGrid(const ComplexVector& InitialImageValue, std::int16_t NumIntermediate);
  // Moves special nodes of the surface grid onto the surface's symmetry
  // lines and planes (WeierstrassSpecialPoints.cpp); surfaces without such
  // nodes keep their grid bit for bit.
  virtual void AdjustSpecialPoints();
  // The same computation for animation frames: no window, no port change,
  // nothing cleared or copied, no period closing.
  virtual bool CreateItsComplex3DGridOffscreen(const ComplexVector& InitialImageValue, std::int16_t NumIntermediate);
  // NewSheet := the root of equation ItsEqNr continued from OldSheet at
  // Initial to Final in NumIntermediate steps (FollowEquation); OldSheet
  // itself for a surface without such an equation or with no step.
  virtual void FollowAlgebraicEquation(complex Initial, complex Final, complex OldSheet,
                                       std::int16_t NumIntermediate, complex& NewSheet);
  // Closes the period of the Lidinoid (930): solves for aa, each trial
  // integrating the grid and choosing the associate-family angle that makes
  // the vertical period vanish. Always shows a summary and returns true.
  virtual bool CloseLidinoid();

  void IntegrateOverTheGrid(const ComplexVector& InitialImageValue, std::int16_t NumIntermediate, bool Drawing);
  // The grid CreateItsComplex3DGrid makes (the Lidinoid's period closed
  // first), made without drawing: no window selected, no port changed,
  // nothing cleared, traced or copied. For a surface built undrawn, which
  // then holds what its drawing would take. False when the grids cannot be
  // allocated.
  bool CreateItsComplex3DGridUndrawn(const ComplexVector& InitialImageValue, std::int16_t NumIntermediate);

  // Redistributes UCoordinates[I1..I2] between their end values: Choose 0
  // crowds the lines towards I1, 1 towards I2, 2 towards both ends.
  void UConcentrate(std::int32_t I1, std::int32_t I2, std::int32_t Choose);
  // The first index in 2..nu-1 (2..nv-1) of the smallest |P[i, nv]| of the
  // pre-image grid (|I[nu, j]| of the integration grid).
  std::int32_t UIndexNearZero() const;
  std::int32_t VIndexNearZero() const;

  ComplexGrid* ItsPreGrid = nullptr;
  ComplexGrid* ItsIntegrationGrid = nullptr;
  Complex3DGrid* ItsComplexSurfaceGrid = nullptr;
  ComplexVector ItsComplexCG{};
  ComplexVector ItsComplexRandomPoint{};
  std::int16_t ItsGenus = 0;
  std::int16_t ItsEqNr = 0;
  std::int16_t K = 0;
  std::int16_t L = 0;
  complex ItsSheetValue{};
  vector ItsGoodViewPoint{};
  std::int16_t NumberOfUDetours = 0;
  std::int16_t NumberOfVDetours = 0;
  Array1<double, 0, 10> ItsUDetourPositions{};
  Array1<double, 0, 10> ItsVDetourPositions{};
  Array1<std::int16_t, 0, 10> ItsUDetourIndexArray{};
  Array1<std::int16_t, 0, 10> ItsVDetourIndexArray{};
  // Element 10 holds, for the twisted Scherk surface, the angle by which its
  // grid was turned.
  Array1<double, 0, 10> ItsDetourSize{};
  Array1<std::int16_t, 0, 10> ItsSymmetryUIndexArray{};
  Array1<std::int16_t, 0, 10> ItsSymmetryVIndexArray{};
};

// The program's one instance, created at start-up.
inline WeierstrassDatum* MyWeierstrassDatum = nullptr;
// Whether the user-defined Weierstrass data have been set up.
inline bool WhichWeierUserDefinedIsSetUp = false;

// Plain functions of the hexagonal surface 934.
complex RightSide(complex z);
double RealRightSide(double r);

// True while MyComplex3DGrid is shifted by minus the good centre of
// surfaces 932 and 938.
inline bool WasMoved = false;
// The good centre of the assembled surfaces 932 and 938, the shift of the
// grid onto it and back (WeierstrassCentre.h), and the symmetry centres of
// the triply periodic surfaces (WeierstrassTiles.h).
void FindAGoodCenter();
void MoveGoodCenter(bool ReflectionChoice, bool& Moved);
void ComputeItsSymmetryCenters();

// The theta quotient of the Fujimori-Weber surface 938 (WeierstrassPeriods.h).
complex ThetaQuotient(complex z, double Tau, std::int32_t NA);
