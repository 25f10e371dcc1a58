// Shared value types of the program: the records every subsystem passes around
// (points, vectors, complex numbers, quaternions, matrices, segments, colours),
// the fixed-size array types of the shared curve and grid buffers with their
// program-wide pointers, the object-kind enumerations, the typed constants of
// the algebra, the colour filter class and the conversions on these types:
// rounding of reals to screen integers, colour channels, the plane argument of
// a complex number and record constructors.
//
// Every record is a plain value, copied on assignment; no record owns memory.
// Arrays keep the program's index ranges (Array1 / Array2 / Grid).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "math/Array1.h"
#include "math/MyConstants.h"
#include "toolbox/NumericPrimitives.h"  // the complex record
#include "toolbox/Rects.h"              // RGBColor, FloatPoint32

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------
struct vector {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  friend bool operator==(const vector&, const vector&) = default;
};

struct Point2D {
  double X = 0.0;
  double Y = 0.0;
  friend bool operator==(const Point2D&, const Point2D&) = default;
};

// A quaternion with real part S; also a point of 4-space.
struct quaternion {
  double S = 0.0;
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  friend bool operator==(const quaternion&, const quaternion&) = default;
};

struct ComplexVector {
  complex X;
  complex Y;
  complex Z;
  friend bool operator==(const ComplexVector&, const ComplexVector&) = default;
};

struct ComplexVector2D {
  complex Z1;
  complex Z2;
  friend bool operator==(const ComplexVector2D&, const ComplexVector2D&) = default;
};

// A line segment waiting for the depth sort: Collared asks for a
// background-coloured collar, Height is the sort key.
struct Segment3D {
  vector InitialPoint;
  vector FinalPoint;
  bool Collared = false;
  double Height = 0.0;
};

struct ThickSegment3D {
  vector InitialPoint;
  vector FinalPoint;
  bool Collared = false;
  double Height = 0.0;
  std::int16_t Thick = 0;  // pen width
};

struct Segment3D4S {
  vector InitialPoint;
  vector FinalPoint;
  double Height = 0.0;
};

// A colour with real channels, nominally in [0, 1].
struct RGBValue {
  double R = 0.0;
  double G = 0.0;
  double B = 0.0;
  friend bool operator==(const RGBValue&, const RGBValue&) = default;
};

// The images of one point under a symmetry group; ItsLength entries are used.
struct ComplexVectorOrbit {
  std::int16_t ItsLength = 0;
  Array1<ComplexVector, 1, ComplexVectorOrbitDim> ItsPoints;
};

// The images of one segment under a symmetry group: segment k runs from
// Orbit1.ItsPoints[k] to Orbit2.ItsPoints[k], k = 1 .. ItsLength.
struct ComplexSegmentOrbit {
  std::int16_t ItsLength = 0;
  ComplexVectorOrbit Orbit1;
  ComplexVectorOrbit Orbit2;
};

// ---------------------------------------------------------------------------
// Array types (row / first index first). Each has a pointer type <name>Ptr.
// ---------------------------------------------------------------------------
using Matrix = Array2<double, 1, 3, 1, 3>;
using Matrix4D = Array2<double, 0, 3, 0, 3>;
using ComplexMatrix2D = Array2<complex, 1, 2, 1, 2>;
using CurveParametricArray = Array1<double, 1, MaxCurveRes>;
using PlaneCurve = Array1<Point2D, 1, MaxCurveRes>;
using SpaceCurve = Array1<vector, 1, MaxCurveRes>;
using FourDCurve = Array1<quaternion, 1, MaxCurveRes>;
using AnArrayOfAngles = Array1<double, 1, MaxCurveRes>;
using Point32DrawArray = Array1<FloatPoint32, 1, MaxCurveRes>;
using TubeArray = Array2<vector, 1, MaxAroundTubeRes, 1, MaxCurveRes>;  // (circle, curve index)
using ALengthArray = Array1<double, 1, 12288>;
using ArrayOfSegments3D = Array1<Segment3D, 1, 12288>;
using ArrayOfThickSegments3D = Array1<ThickSegment3D, 1, 6144>;
using ArrayOfSegments3D4S = Array1<Segment3D4S, 1, 49152>;
using S1binArray = Array1<double, 1, MaxFractalCurveRes>;
using FractalCurve = Array1<complex, 1, MaxFractalCurveRes>;
using FractalSpaceCurve = Array1<vector, 1, MaxFractalCurveRes>;
using CountingArray = Array1<std::int32_t, 1, MaxFractalCurveRes>;
using Fractalscreen = Array2<std::int16_t, 0, MaxFractalCurveRes, 1, 3>;
using ArrayOfStoredPlanePoints = Array1<Point2D, 1, MaxNumberOfPointsInStoredSurfaceArray>;
using ArrayOfStoredSurfacePoints = Array1<vector, 1, MaxNumberOfPointsInStoredSurfaceArray>;
using ODEfunctionValue = Array1<double, -1000, 1000>;
using Surface = Grid<vector, MaxRes, MaxRes>;  // (u index, v index)
using SurfaceInR4 = Grid<quaternion, MaxRes, MaxRes>;
using ComplexGrid = Grid<complex, MaxRes, MaxRes>;
using Complex3DGrid = Grid<ComplexVector, MaxRes, MaxRes>;
using FFTArray = Array1<complex, 0, MaxFFTArraySize - 1>;
using RealFFTArray = Array1<double, -1, MaxFFTArraySize - 1>;

using MatrixPtr = Matrix*;
using Matrix4DPtr = Matrix4D*;
using ComplexMatrix2DPtr = ComplexMatrix2D*;
using CurveParametricArrayPtr = CurveParametricArray*;
using PlaneCurvePtr = PlaneCurve*;
using SpaceCurvePtr = SpaceCurve*;
using FourDCurvePtr = FourDCurve*;
using AnArrayOfAnglesPtr = AnArrayOfAngles*;
using Point32DrawArrayPtr = Point32DrawArray*;
using TubeArrayPtr = TubeArray*;
using ALengthArrayPtr = ALengthArray*;
using ArrayOfSegments3DPtr = ArrayOfSegments3D*;
using ArrayOfThickSegments3DPtr = ArrayOfThickSegments3D*;
using ArrayOfSegments3D4SPtr = ArrayOfSegments3D4S*;
using S1binArrayPtr = S1binArray*;
using FractalCurvePtr = FractalCurve*;
using FractalSpaceCurvePtr = FractalSpaceCurve*;
using CountingArrayPtr = CountingArray*;
using FractalscreenPtr = Fractalscreen*;
using ArrayOfStoredPlanePointsPtr = ArrayOfStoredPlanePoints*;
using ArrayOfStoredSurfacePointsPtr = ArrayOfStoredSurfacePoints*;
using ODEfunctionValuePtr = ODEfunctionValue*;
using SurfacePtr = Surface*;
using SurfaceInR4Ptr = SurfaceInR4*;
using ComplexGridPtr = ComplexGrid*;
using Complex3DGridPtr = Complex3DGrid*;
using FFTArrayPtr = FFTArray*;
using RealFFTArrayPtr = RealFFTArray*;

// ---------------------------------------------------------------------------
// Enumerations of object kinds
// ---------------------------------------------------------------------------
enum SurfaceType : int {
  ParametricType = 0,
  GraphType = 1,
  ArrayType = 2,
  ImplicitType = 3,
  TriangleArrayType = 4,
  WeierstrassType = 5,
  SineGordonType = 6,
  UnduloidType = 7,
  SmythType = 8,
  TestType = 9,
  TubeType = 10,
  FromFundamentalFormsType = 11,
  ParametricSurfaceInS3Type = 12,
  VoxelsType = 13,
  SurfOfRevolutionType = 14,
  EmptyType = 15,
};

enum PlaneCurveType : int {
  ParametricPlaneCurveType = 0,
  ImplicitPlaneCurveType = 1,
  ByCurvaturePlaneCurveType = 2,
};

enum SpaceCurveType : int {
  ParametricSpaceCurveType = 0,
  ImplicitSpaceCurveType = 1,
  SphericalEllipseSpaceCurveType = 2,
  ByCurvatureAndTorsionSpaceCurveType = 3,
  ParametricCurveInS3Type = 4,
  FractalSpaceCurveType = 5,
  BraidType = 6,
};

// Which elliptic function the conformal maps use.
enum EllipticFcn : int {
  J_D = 0,
  J_E = 1,
  J_F = 2,
  PE_G = 3,
};

// ---------------------------------------------------------------------------
// Shared buffers and values. This unit only declares the pointers; start-up
// and the subsystems that fill them allocate the blocks.
// ---------------------------------------------------------------------------
// curves
inline CurveParametricArrayPtr CPAPtr = nullptr;
inline PlaneCurvePtr MyPlaneCurve = nullptr;
inline SpaceCurvePtr MySpaceCurve = nullptr;
inline SpaceCurvePtr MovingSpaceCurve = nullptr;
inline SpaceCurvePtr OmegaSpaceCurve = nullptr;
inline SpaceCurvePtr CurvatureOfCurrentSpaceCurve = nullptr;
inline SpaceCurvePtr MomentumCurve = nullptr;
inline FractalSpaceCurvePtr MyFractalSpaceCurve = nullptr;
inline ALengthArrayPtr LengthArray = nullptr;
inline AnArrayOfAnglesPtr ArrayOfAngles = nullptr;
inline ODEfunctionValuePtr MyODEfunctionValue = nullptr;
inline TubeArrayPtr MyTubeArray = nullptr;
// segment stores
inline ArrayOfSegments3DPtr MyArrayOfSegments3D = nullptr;
inline ArrayOfSegments3D4SPtr MyArrayOfSegments3D4S = nullptr;
inline ArrayOfThickSegments3DPtr MyArrayOfThickSegments3D = nullptr;
// surface grids
inline SurfacePtr MySurface = nullptr;
inline SurfaceInR4Ptr MySurfaceInR4 = nullptr;
inline Complex3DGridPtr MyComplex3DGrid = nullptr;
inline Complex3DGridPtr MyComplex3DGrid0 = nullptr;
// complex grids: minimal surfaces
inline ComplexGridPtr PreImageComplexGrid = nullptr;
inline ComplexGridPtr ImageComplexGrid = nullptr;
inline ComplexGridPtr ContinuationComplexGrid = nullptr;
// complex grids: conformal maps
inline ComplexGridPtr PreImageConformalComplexGrid1 = nullptr;
inline ComplexGridPtr PreImageConformalComplexGrid2 = nullptr;
inline ComplexGridPtr InverseImageComplexGrid = nullptr;
inline ComplexGridPtr DecorationConformalComplexGrid = nullptr;
inline ComplexGridPtr ImageConformalComplexGrid1 = nullptr;
inline ComplexGridPtr ImageConformalComplexGrid2 = nullptr;
inline ComplexGridPtr ImageConformalComplexGrid3 = nullptr;
inline ComplexGridPtr ImageConformalComplexGrid4 = nullptr;
// stored dot clouds
inline ArrayOfStoredPlanePointsPtr StoredPlane1 = nullptr;
inline ArrayOfStoredPlanePointsPtr StoredPlane2 = nullptr;
inline ArrayOfStoredSurfacePointsPtr StoredSurface1 = nullptr;
inline ArrayOfStoredSurfacePointsPtr StoredSurface2 = nullptr;
inline ArrayOfStoredSurfacePointsPtr StoredSurface3 = nullptr;
// values
inline vector MySurfaceCG;                  // centre of the current surface
inline ComplexVectorOrbit MyComplexVectorOrbit;
inline ComplexSegmentOrbit MyComplexSegmentOrbit;
inline RGBColor ColorDialogChoice;          // last colour chosen in the colour dialog

// ---------------------------------------------------------------------------
// Typed constants
// ---------------------------------------------------------------------------
inline constexpr Point2D Zero2D{0.0, 0.0};
inline constexpr complex Zero_C{0.0, 0.0};
inline constexpr complex One_C{1.0, 0.0};
inline constexpr complex Two_C{2.0, 0.0};
inline constexpr complex Half_C{0.5, 0.0};
inline constexpr complex I_C{0.0, 1.0};
inline constexpr complex TwoI_C{0.0, 2.0};
inline constexpr complex NegOne_C{-1.0, 0.0};
inline constexpr ComplexVector2D ComplexZeroVector2D{Zero_C, Zero_C};
inline constexpr ComplexMatrix2D IdentityComplexMatrix2D{{{One_C, Zero_C}, {Zero_C, One_C}}};
inline constexpr ComplexVector ComplexZeroVector{Zero_C, Zero_C, Zero_C};
inline constexpr ComplexVector ComplexXUnit{One_C, Zero_C, Zero_C};
inline constexpr ComplexVector ComplexYUnit{Zero_C, One_C, Zero_C};
inline constexpr ComplexVector ComplexZUnit{Zero_C, Zero_C, One_C};
inline constexpr vector Origin{0.0, 0.0, 0.0};
inline constexpr vector XUnit{1.0, 0.0, 0.0};
inline constexpr vector YUnit{0.0, 1.0, 0.0};
inline constexpr vector ZUnit{0.0, 0.0, 1.0};
inline constexpr Matrix IdMatrix3D{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
inline constexpr Matrix ZeroMatrix3D{{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}};
inline constexpr quaternion SUnit{1.0, 0.0, 0.0, 0.0};
inline constexpr quaternion IUnit{0.0, 1.0, 0.0, 0.0};
inline constexpr quaternion JUnit{0.0, 0.0, 1.0, 0.0};
inline constexpr quaternion KUnit{0.0, 0.0, 0.0, 1.0};

// ---------------------------------------------------------------------------
// Rounding. Nearest integer with ties to even, clamped to the range without an
// error. A NaN gives the most negative value of the range (a plain cast of a
// NaN is undefined; NaNs are common with masked floating-point exceptions).
// ---------------------------------------------------------------------------
namespace orlanvis_detail {
// Nearest integer, ties to even, independent of the current rounding mode.
// x must be finite.
inline double RoundHalfEven(double x) {
  double f = std::floor(x);
  double diff = x - f;
  if (diff > 0.5) return f + 1.0;
  if (diff < 0.5) return f;
  return (std::fmod(f, 2.0) == 0.0) ? f : f + 1.0;
}
}  // namespace orlanvis_detail

// Signed 32-bit: below -2147483648.0 gives -2147483648, above 2147483647.0
// gives 2147483647.
inline std::int32_t MyRound(double X) {
  if (std::isnan(X) || X < -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  if (X > 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(orlanvis_detail::RoundHalfEven(X));
}

// Signed 16-bit, clamped to -32268 .. 32267 (500 inside the 16-bit range;
// not the +-32000 of the GDK coordinate conversions).
inline std::int16_t MyRound16(double X) {
  if (std::isnan(X) || X < -32268.0) return -32268;
  if (X > 32267.0) return 32267;
  return static_cast<std::int16_t>(orlanvis_detail::RoundHalfEven(X));
}

// Unsigned 16-bit, clamped to 0 .. 65535.
inline std::uint16_t MyRoundUI16(double X) {
  if (std::isnan(X) || X < 0.0) return 0;
  if (X > 65535.0) return 65535;
  return static_cast<std::uint16_t>(orlanvis_detail::RoundHalfEven(X));
}

// ---------------------------------------------------------------------------
// Colour conversions
// ---------------------------------------------------------------------------
// channel / 65535.0
double RGBColorComponent2Real(std::uint16_t RGBColorComponent);
// Clamped to [0, 1], then MyRound(value * 65535.0); a NaN gives 0.
std::uint16_t RGBValueComponent2Integer(double RGBValueComponent);
RGBValue RGBColor2RGBValue(const RGBColor& TheRGBColor);
RGBColor RGBValue2RGBColor(const RGBValue& TheRGBValue);
// Each channel c becomes 65535 - c.
RGBColor ComplementRGBColor(const RGBColor& GivenCol);

// ---------------------------------------------------------------------------
// Real routines
// ---------------------------------------------------------------------------
// arctan(T / sqrt(1 - T^2)) for |T| < 0.9999999, else -+1.5707963267949:
// never NaN for arguments outside [-1, 1].
double ArcSin(double T);
// -1, 0 or +1; 0 only for T = 0 (a NaN gives -1).
std::int16_t Sgn(double T);

// ---------------------------------------------------------------------------
// Complex and plane routines
// ---------------------------------------------------------------------------
complex Real2Complex(double R);
complex Pair2Complex(double X, double Y);
double ModulusSquare(const complex& Z);
double Modulus(const complex& Z);
// The argument in [-PI, PI), built from ArcSin; Arg(0) = 0, Arg(-1) = -PI.
double Arg(const complex& Z);
Point2D Complex2Point2D(const complex& Z);
vector RealPartOfComplexVector(const ComplexVector& A);
// The point (2x, 2y, |Z|^2 - 1) / (|Z|^2 + 1) of the unit sphere.
vector StereographicProjection(const complex& Z);

// ---------------------------------------------------------------------------
// Record constructors
// ---------------------------------------------------------------------------
void SetVector(double U, double V, double W, vector& A);
vector VectorFromComponents(double U, double V, double W);
vector Triple2Vector(double A, double B, double C);
quaternion RealPlusVector2Quaternion(double R, const vector& V);
vector QuaternionVectorPart(const quaternion& Q);

// ---------------------------------------------------------------------------
// Colour filter: a linear map of colour channels; row i of TransferMatrix
// gives the weights of red, green and blue in output channel i. The rendering
// subsystem's colour set-up creates the program's filters and fills their
// matrices before any ApplyTo.
// ---------------------------------------------------------------------------
class RGBFilter {
 public:
  Matrix TransferMatrix = ZeroMatrix3D;

  virtual ~RGBFilter() = default;
  // Every entry >= 0 and every row sum <= 1.0.
  virtual bool MatrixOK();
  // Entries become their absolute values, then each row with a positive sum
  // is divided by that sum (a row of zeros stays zero).
  virtual void NormalizeMatrix();
  // RGBValue2RGBColor(M . (R, G, B)); channels outside [0, 1] are clamped.
  virtual RGBColor ApplyTo(const RGBValue& InputColor);
};
