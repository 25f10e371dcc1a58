// Program-wide state: the per-category options of plane curves, space curves,
// surfaces, polyhedra, conformal maps and fractals.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"
#include "toolbox/Rects.h"
#include "toolbox/Str255.h"

// ---- Plane curves ----
inline bool WantsGeneralizedCycloids = false, WantsOsculatingCircles = false,
            WantsOsculatingCirclesAndNormals = false, WantsCaustics = false,
            WantsCurveReflectionSymmetric = false;
inline double RollRadius = 0.0, DrawRadius = 0.0;
// The current curve does not allow parallel curves, respectively generalized
// cycloids and osculating circles; the Action menu leaves those items out.
inline bool CantDoWaveFronts = false, CantDoGeneralizedCycloids = false;
// Total length found by the last arc-length measurement of a curve.
inline double CurveLength = 0.0;
// Points of the current fractal or iterated curve.
inline FractalCurvePtr MyFractalCurve = nullptr;

// ---- Space curves ----
inline std::int16_t FrameType = 0;           // FrenetFrame 10 or ParallelFrame 20
inline bool WantsAndHasParallelFrame = false, WantsTubeDisplay = false, WantsStripDisplay = false,
            WantsTangentDevelopableDisplay = false, WantsParametrizationByArclength = false,
            WantsHopfFibration = false, WantsSatelliteKnot = false, WantsBeltWithFrame = false,
            WantsBeltWith2Frame = false, WantsBorromeanLink = false;
inline std::int16_t TheSpaceCurveDeco = 0, ChooseSurfaceForCurve = 0;
// Parameter set and sub-steps of the closed constant-curvature curves.
inline std::int16_t BrannicChoose = 0, BrannicSubdivide = 0;
inline bool Wants_AAClosedCurves = false, Wants_BBClosedDistance = false,
            Wants_EEClosedCurves = false, Wants2ParamClosedCurves = false;
inline double ClosingCos = 0.0;
inline std::int16_t MinKnotCrossings = 0, BraidCrossings = 0, BraidStrands = 0;
inline bool WantsPlanarBraid = false, WantsLinesOnHyperboloid = false,
            WantsOtherLinesOnHyperboloid = false, WantsDandelin = false;
inline std::int16_t SphereChoice = 0;

// ---- Surfaces ----
inline bool WantsToSeeSurfaceNormals = false, WantsPrincipalCurvatureFields = false,
            InitialDataForGeodesicsExist = false, WantsSurfaceInverted = false,
            WantsEnneperInPolarCoordinates = false, WantsConjugateSurface = false,
            WantsReflections = false, WantsToSeeFundamentalDomain = false,
            WantsThickBoundary = false;
inline std::int16_t NrTranslationPeriods = 0, ChosenAssemblyNr = 0;
inline bool WantsUpDownSymmetry = false, WantsDihedralSymmetry = false,
            WantsCyclicSymmetry = false, WantsSymmetryElements = false,
            WantsHennebergMobius = false, WantsToSeeTorus = false,
            WantsToSeeGenusTwoSurface = false, WantsToSee27Lines = false,
            WantsToSeeFocalRays = false, WantsToneBalls = false, WantsFirstDemo = false,
            EmphasizeIntersection = false, DrawWithIntersectingSurfaces = false,
            SurfaceCanFlow = false, WantsSurfaceToFlow = false;
// Choices of the Boy surfaces.
inline std::int16_t Kusner = 0, InvertBoy = 0;
inline std::int16_t UserWeierstrassGridType = 0;
inline ComplexVector ComplexVectorOrigin;
inline double VoxelsXMin = 0.0, VoxelsXMax = 0.0, VoxelsYMin = 0.0, VoxelsYMax = 0.0,
              VoxelsZMin = 0.0, VoxelsZMax = 0.0;
inline std::int32_t NumberOfVoxels = 0;
inline bool WantsMonteCarloInfo = false;

// ---- Polyhedra ----
inline bool MyRegularPolyhedraAreCreated = false, SubdivisionWanted = false,
            StellationWanted = false, TruncationWanted = false, EdgeTruncationWanted = false,
            ModifiedTruncationWanted = false, SnubPolyhedraWanted = false,
            DualPolyhedronWanted = false, FurtherTriangulationWanted = false,
            WantsProjection2Sphere = false, KPolyhedronIsMenuChosen = false,
            WantsToSeeRelationToCube = false, WantsToSeeRelationToOctahedron = false,
            WantsToSeeTruncatedInsidePolyhedron = false, WantsToIntersectCubeAndPlane = false,
            WantsToSeeAnaglyphDemo = false;
// The polyhedron is shown as stone balls at its vertices.
inline bool WantStoneBalls = false;

// ---- Conformal maps ----
inline std::int16_t ThePrecomposeMap = 0, ThePostcomposeMap = 0;  // composition codes
inline bool PreComposing = false, PostComposing = false;
// The selected user-defined Weierstrass surface (kept in settings files).
inline std::int16_t SelectedWeierUserDefined = 0;
inline std::int16_t PreImageGridType = 0;
inline bool PreImageHasBeenDrawn = false, WantsPreImageOnly = false, WantsToSeeGrids = false,
            WantsImageOnRiemannSphere = false, WantsStereographicProjection = false,
            WantsInverseEllipticFunctions = false;
inline EllipticFcn The_EllipticFcn = J_D;
// Values of the elliptic functions of the conformal maps.
inline complex EFcn_BranchValue_D, EFcn_BranchValue_E, EFcn_BranchValue_F, EFcn_BranchValue_P,
    EFcn_BranchValue_CrossRatio, EFcn_TorusModulus_D, EFcn_TorusModulus_E, EFcn_TorusModulus_F,
    EFcn_InitialDerivative_D, EFcn_InitialDerivative_E, EFcn_InitialDerivative_F,
    EFcn_InitialDerivative_P, EFcn_Initial2ndDerivative_P, EFcn_Period1, EFcn_Period2,
    EFcn_Tau;
// Mouse decoration of the conformal maps.
inline bool ConformalCircleBoolean = false, ConformalIntervalBoolean = false;
inline double ConformalMouseRad = 0.0, ConformalMouse_U = 0.0, ConformalMouse_V = 0.0;
inline complex ConformalMouseCntr;

// ---- Fractals ----
inline Str255 TheFractalName;
inline std::int16_t Choose012 = 0;           // generator variant 0, 1 or 2
inline double XCenter = 0.0, YCenter = 0.0;
inline std::int16_t MandelbrotZoomLevel = 0, MandelbrotGraphicsScale = 0;
inline Point2D MandelbrotScreenCenterPoint2D;
inline Point MandelbrotScreenCenterPoint;
inline bool MandelbrotSetIsSaved = false, MandelbrotColorizationWanted = false,
            ChoosingParameterFromMandelbrotSet = false, NavigatingMandelbrotSet = false,
            JustLookingAtC = false;
// The Julia view's scale, kept whole (kSavedJuliaScaleRange).
inline std::int32_t SavedJuliaGraphicScale = 0;
inline std::int16_t SavedJulia_GG = 0, SavedJulia_FF = 0;
inline double SavedJulia_EE = 0.0;
inline Point2D Saved_MandelbrotCenter2D;
inline std::int16_t Saved_MandelZoomLevel = 0;
inline bool JuliaApproximationType = false, IterationSegmentExists = false;
inline Point2D AGlobalPoint2D;
inline Point2D RayTracingScreenCenterPoint2D;
inline Point RayTracingScreenCenterPoint;
inline Array1<Point2D, 1, 20> WellingPoints;
inline std::int32_t NumberOfWellingPoints = 0;
inline bool WantsDrawImplicitCurve2DPixelByPixel = false;
// Polyhedra: the dual is drawn outside the polyhedron.
inline bool WantsDualOutside = false;
