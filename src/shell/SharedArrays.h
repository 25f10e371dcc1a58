// The large shared arrays that start-up allocates once for the life of the
// program, for the array types that no other unit declares: curve fields,
// segment keys, wave samples, surface fields, curvature arrays, flag grids
// and initial frames. Each global points to one block; the subsystems that
// fill them rely on the allocation having succeeded (start-up stops the
// program otherwise).
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyConstants.h"
#include "math/MyTypes.h"

using ComplexCurve = Array1<complex, 1, MaxCurveRes>;
using SegmentKeyArray = Array1<std::int32_t, 0, 12288>;
using SegmentHeightArray = Array1<double, 0, 6144>;
using WaveShape = Array1<Point2D, 1, 1024>;         // (x, u) of each sample
using ComplexWaveShape = Array1<vector, 1, 1024>;
using ScalarFieldAlongCurve = Array1<double, 1, MaxCurveRes>;
using VectorFieldAlongCurve = Array1<vector, 1, MaxCurveRes>;
using PlanarVectorFieldAlongCurve = Array1<Point2D, 1, MaxCurveRes>;
using VectorFieldAlongSurface = Grid<vector, MaxRes, MaxRes>;  // (u index, v index)
using CurvatureArray = Grid<double, MaxRes, MaxRes>;
using FlagSet2D = Array2<bool, 0, 201, 0, 201>;
using FlagSet3D = Array1<Array2<bool, 0, 85, 0, 85>, 0, 85>;
struct InitialPointAndFrame {
  vector P, E1, E2, E3;
};
using InitialPointAndFrameArray = Array1<InitialPointAndFrame, 1, MaxRes>;
using ArrayOfPointAndFramesMatrix4D = Array1<Matrix4D, 1, MaxRes>;

using ComplexCurvePtr = ComplexCurve*;
using SegmentKeyArrayPtr = SegmentKeyArray*;
using SegmentHeightArrayPtr = SegmentHeightArray*;
using WaveShapePtr = WaveShape*;
using ComplexWaveShapePtr = ComplexWaveShape*;
using ScalarFieldAlongCurvePtr = ScalarFieldAlongCurve*;
using VectorFieldAlongCurvePtr = VectorFieldAlongCurve*;
using PlanarVectorFieldAlongCurvePtr = PlanarVectorFieldAlongCurve*;
using VectorFieldAlongSurfacePtr = VectorFieldAlongSurface*;
using CurvatureArrayPtr = CurvatureArray*;
using FlagSet2DPtr = FlagSet2D*;
using FlagSet3DPtr = FlagSet3D*;
using InitialPointAndFrameArrayPtr = InitialPointAndFrameArray*;
using ArrayOfPointAndFramesMatrix4DPtr = ArrayOfPointAndFramesMatrix4D*;

// Conformal-map curves.
inline ComplexCurvePtr ImageCurve = nullptr, PreimageCurve = nullptr;
// Keys and heights of the depth sort of segments.
inline SegmentKeyArrayPtr SegmentKey = nullptr;
inline SegmentHeightArrayPtr SegmentHeight = nullptr;
// Waves: the pseudospectral solution, the sampled wave and its velocity, the shapes drawn.
inline FFTArrayPtr MyPseudospectralArray = nullptr;
inline RealFFTArrayPtr MyWaveArray = nullptr, MyVelocityArray = nullptr;
inline WaveShapePtr MyWaveShape = nullptr;
inline ComplexWaveShapePtr MyComplexWaveShape = nullptr;
// Fields along the current space or plane curve.
inline ScalarFieldAlongCurvePtr CurvatureField = nullptr, IntegratedCurvatureField = nullptr,
                                IntegratedTorsionField = nullptr, SegmentLengths = nullptr;
inline VectorFieldAlongCurvePtr TangentField = nullptr, FirstNormalField = nullptr, SecondNormalField = nullptr,
                                AntiderivativeCurve = nullptr, FirstFrameField = nullptr,
                                SecondFrameField = nullptr, ThirdFrameField = nullptr;
inline PlanarVectorFieldAlongCurvePtr PlanarTangentField = nullptr, PlanarNormalField = nullptr;
// Fields along the surface grid.
inline VectorFieldAlongSurfacePtr SurfaceNormalField = nullptr, SurfaceNormalFieldP0 = nullptr,
                                  SurfaceNormalFieldM = nullptr, FirstBasisFieldE1 = nullptr,
                                  A11_A12_A22Field = nullptr;
// Flag grids of the implicit curve tracers.
inline FlagSet2DPtr AlreadyUsed2D = nullptr;
inline FlagSet3DPtr AlreadyUsed3D = nullptr;
// Initial points and frames of surfaces integrated from frames.
inline InitialPointAndFrameArrayPtr InitialValuesOfPointsAndFrames = nullptr;
inline ArrayOfPointAndFramesMatrix4DPtr ArrayOfInitialPointsAndFrames = nullptr;
// Curvature quantities at the grid nodes.
inline CurvatureArrayPtr GaussCurvatureArray = nullptr, MeanCurvatureArray = nullptr,
                         WillmoreDensityArray = nullptr;
