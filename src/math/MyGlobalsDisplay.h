// Program-wide state: display style, draw order, dots, grid lines, axes,
// drawing options, point clouds, the depth sort's counts, slow motion and the
// validity flags of computed buffers.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

inline std::int16_t DisplayStyle = 0, PreviousDisplayStyle = 0;  // Patch 1, Wireframe 2, DotCloud 3
inline std::int16_t DrawOrder = 0;           // PaintersDrawOrder 1 or ContiguousDrawOrder 2
inline std::int16_t TheOrientation = 0;      // StandardOrientation -1, ReverseOrientation 1
inline bool UseOrientation = false;
// Pen size of dots and thin lines.
inline std::int32_t DotSize = 0, SavedDotSize = 0;
inline bool MakeDotSizeSticky = false;
// Time between dots of dotted orbits; running time of the dotting.
inline double Dot_Spacing = 0.0, DotTime = 0.0;
inline bool WantsGridLines = false, OmitUGridLines = false, OmitVGridLines = false,
            ColorCodeGridLines = false;
inline bool VisibleAxes = false, WantsAxesOnly = false, WantsTickMarks = false;
inline bool WantsThinDrawing = false, WantsHiddenEdges = false, WantsCircularPatches = false,
            WantsToBeFaceless = false;
inline bool WantsRefinedPhongShading = false, SavedWantsRefinedPhongShading = false;
inline bool PrefersWireframeRotation = false;
// Contour segments in the depth sort and their counts.
inline bool WantsContourSegments = false;
inline std::int32_t NumContSegments = 0, NrSelfIntersect = 0;
// Counts of the depth sort.
inline std::int32_t NumberOfSegmentsToSort = 0, NumberOfAllObjectsToSort = 0,
                    NumberOfPatchesInSurface = 0, NumberOfPatchesPerFrame = 0;
// Surfaces as point clouds.
inline bool WantsGridPointCloudRendering = false;
inline std::int32_t NumPointsInCloud = 0;
inline bool WantsRandomCloud = false;
// Voxel point clouds.
inline bool WantsVoxelPointCloudRendering = false;
inline std::int32_t NumPointsInVoxelCloud = 0;
inline bool VoxelPointCloudIsCreated = false;
inline bool VoxelDensityZAxisRotationallySymmetric = false;
inline std::int32_t NumHitPoints = 0;
// Ray tracer pixel step; random search lines of implicit point clouds.
inline double RaytraceResolution = 0.0;
inline std::int32_t NumberOfRandomLines = 0;
inline bool WantsRepeatableRNGForImplicitPointClouds = false;
// Slow motion and the pauses (microseconds).
inline bool WantsSlowMotionRendering = false;
inline std::int32_t DrawingMicrosecondDelay = 0, DecorationMicrosecondDelay = 0,
                    AnimationMicrosecondDelay = 0;
// Show hint texts; message switch of the fractal constructions.
inline bool WantsRelevantText = false, MessageControl = false;
inline Str255 GraphicsWindowTitle;
// The graphics window's title to restore after curvature readouts.
inline Str255 TheSavedWindowTitle;
// Validity flags of computed buffers.
inline bool MySurfaceIsValid = false, MyCurveIsValid = false, MyCurveHasACusp = false,
            CurvatureArraysAreCreated = false, RadiusOfVirtualSphereComputed = false,
            NeedsToCreateSpecialArrays = false;
// A traced implicit plane curve is current.
inline bool ImplicitPlaneCurveIsValid = false;
// The virtual-sphere (trackball) rotation mode is on.
inline bool VirtualSphereMode = false;
// Point clouds, voxel clouds and the vertex and triangle arrays exist.
inline bool ThePointCloudIsCreated = false, TheVoxelPointCloudIsCreated = false, MyVertexArrayIsCreated = false,
            MyTriangleArrayIsCreated = false;
// How voxel densities are rendered.
inline bool WantsVolumetricRendering = false, WantsPointCloudRenderedDensitySurface = false,
            WantsRayTraceRenderedDensitySurface = false, WantsVoxelRayTrace = false;
// A Monte Carlo integrand is defined for the current object.
inline bool MonteCarloIntegrandIsDefined = false;
// Traced implicit curves: their memory and validity.
inline bool MemoryForImplicitPlaneCurveExists = false, MemoryForImplicitSpaceCurveExists = false,
            ImplicitSpaceCurveIsValid = false;
