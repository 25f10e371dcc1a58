// Named constants of the program: size limits of the shared buffers, category
// ids, the object ids of every category (an object's id is the command id of
// the menu item that chooses it), the codes of the display, colour, light,
// wave and animation options, toolbar layout numbers and file type tags.
// Command ids of the menus are in MyMenuCmds.h; the two agree value for value.
#pragma once

// ---------------------------------------------------------------------------
// Limits and numbers
// ---------------------------------------------------------------------------
inline constexpr int MaxRes = 241;
// The square of MaxRes, 241 * 241 = 58081, written out as a number. It does not follow when MaxRes
// is edited, so both values have to be changed together.
inline constexpr int MaxResXMaxRes = 58081;
inline constexpr int MaxCurveRes = 3072;
inline constexpr int MaxPlaneCurveRes = 800;
// Larger than MaxSInt16, so a point count or index that may reach this limit does not fit in an
// int16_t and needs a wider type. The same holds for the 48000 and 250000 limits below.
inline constexpr int MaxFractalCurveRes = 65000;
// Smaller than MaxResXMaxRes, so a grid at full resolution in both directions exceeds it: 219 *
// 219 = 47961 points fit, 220 * 220 = 48400 do not.
inline constexpr int MaxNumberOfPointsInStoredSurfaceArray = 48000;
inline constexpr int MaxAroundTubeRes = 19;
inline constexpr int MaxNumVoxels = 250000;
inline constexpr int ComplexVectorOrbitDim = 64;
// The same 1024 appears in FourierSeries.h as kMaxFourierSampleSize and in FFT.h as the greatest
// accepted length. These are separate definitions, so a new limit has to be entered in each place,
// along with the size of the arrays behind it.
inline constexpr int MaxFFTArraySize = 1024;
// Half of MaxFFTArraySize, and equal to kMaxFourierTerms: a transform of 1024 samples yields 512
// pairs of cosine and sine coefficients, which is also the upper bound of CosCoef and SinCoef.
inline constexpr int HalfMaxFFTArraySize = 512;
inline constexpr int MaxNumberOfFrames = 200;
inline constexpr int LatticeNodesMax = 1030;
inline constexpr int Monad_Size = 4;
inline constexpr int Monad_Rank = 3;
inline constexpr int PrecisionFactor = 4;
// The greatest int16_t, 2^15 - 1. Code that passes sizes as int16_t, as the Fourier routines do,
// has to stay within it.
inline constexpr int MaxSInt16 = 32767;
// The greatest 32-bit signed value, 2^31 - 1. Where int has 32 bits, adding 1 to this constant
// overflows, so a bound check has to compare before it adds.
inline constexpr int MaxSInt32 = 2147483647;
inline constexpr int kVPixStrt = 20;

// The program's pi and 2 pi: 14 and 11 significant digits, extended precision.
// Geometry, rotations and degree conversions use these values, not full pi.
inline constexpr long double PI = 3.1415926535898L;
// Not exactly 2 * PI: doubling PI gives 6.2831853071796, which is about 2e-11 less than this
// value. An angle reduced with one and compared with the other can therefore miss an exact match.
// The Fourier code writes out 6.2831853071796 itself and does not use this constant.
inline constexpr long double TwoPi = 6.2831853072L;

inline constexpr double kCrossEyedHeightReductionFactor = 0.65;
inline constexpr double kParallelViewHeightReductionFactor = 0.55;
// The ASCII code of the backslash, given as a number and so free of escape rules in a literal.
inline constexpr int kBackslashKey = 92;
inline constexpr int kLineFeed = 10;
// The same value as kLineFeed, ASCII 10. A switch cannot list both names as separate cases.
inline constexpr int kLabelNewlineChar = 10;
inline constexpr int rAnimatedCursor = 128;

// ---------------------------------------------------------------------------
// View, stereo and rendering codes
// ---------------------------------------------------------------------------
inline constexpr int TheLeftEye = 0;
// The eye codes are 0 and 1, so in a plain truth test the left eye counts as false and the right
// eye as true.
inline constexpr int TheRightEye = 1;
inline constexpr int Perspective = 1;
// The projection codes start at 1, so a variable that is still zero names neither projection.
inline constexpr int Orthographic = 2;
inline constexpr int WhiteBackground = 0;
inline constexpr int BlackBackground = 1;
// The code 2 is skipped, so a table indexed by the background code needs four entries, not three.
inline constexpr int CustomBackground = 3;
inline constexpr int PatchStyle = 1;
inline constexpr int WireframeStyle = 2;
// Style, draw order and render style codes all restart at 1. They are plain ints, so the compiler
// does not notice a PatchStyle compared with a variable that holds a render style; each code makes
// sense only beside its own variable.
inline constexpr int DotCloudPatchStyle = 3;
inline constexpr int PaintersDrawOrder = 1;
inline constexpr int ContiguousDrawOrder = 2;
inline constexpr int StandardOrientation = -1;
// The two orientations are +1 and -1, with the standard one negative. Zero is neither, so a
// variable holding one of them needs an explicit starting value.
inline constexpr int ReverseOrientation = 1;
inline constexpr int RayTraceRenderStyle = 1;
inline constexpr int PointCloudRenderStyle = 2;
inline constexpr int PatchRayRenderStyle = 3;
inline constexpr int QuadraticImplicitSurfaceType = 2;
inline constexpr int CubicImplicitSurfaceType = 3;
// The code is 4 here, while the very similar name QuadraticImplicitSurfaceType above stands for 2.
// The two are easily swapped when typing, and the compiler accepts either.
inline constexpr int QuadricImplicitSurfaceType = 4;
inline constexpr int GeneralImplicitSurfaceType = 5;

// Surface colouring (SurfaceColorationOption)
inline constexpr int Option1 = 1;
inline constexpr int Option2 = 2;
inline constexpr int Option3 = 3;
// WhitePaintOption takes the place of 4 in the numbered options and UserPaintOption the place of
// 6, which is why there is no Option4 or Option6. The values 8, 10, 11 and 13 have no name in this
// group.
inline constexpr int WhitePaintOption = 4;
inline constexpr int Option5 = 5;
inline constexpr int UserPaintOption = 6;
inline constexpr int Option7 = 7;
inline constexpr int UserColorationOption = 9;
inline constexpr int TwoSidedOption = 12;
inline constexpr int TwoSidedUserColor = 14;
inline constexpr int StereoSurfaceColorationOption = 20;
// The three curvature options are consecutive, 21 to 23, directly after the stereo option 20. A
// range test for them has to start at 21, or it takes in the stereo colouring as well.
inline constexpr int GaussianCurvatureColorationOption = 21;
inline constexpr int MeanCurvatureColorationOption = 22;
inline constexpr int WillmoreDensityColorationOption = 23;

// Light set-ups (TheLightSourceOption) and specularity
inline constexpr int OtherLightSourceOption = 0;
// The default set-up is 10, not 0. A zeroed TheLightSourceOption selects OtherLightSourceOption,
// so the default has to be assigned explicitly.
inline constexpr int DefaultLightSourceOption = 10;
inline constexpr int MmaDefaultLightSourceOption = 20;
// This value lies between two steps of ten, so a set-up code cannot be turned into a list position
// by dividing by 10: both 20 and 25 would give 2.
inline constexpr int GrayLightSourceOption = 25;
inline constexpr int ViewpointOnlyLightSourceOption = 30;
inline constexpr int AmbientOnlyLightSourceOption = 40;
inline constexpr int TwoSideLightSourceOption = 50;
inline constexpr int UserLightSourceOption = 60;
// Specularity is a second setting beside the light set-up and has its own numbering. The codes
// rise from low to high, so they can be compared by size.
inline constexpr int LowSpecularityOption = 1;
inline constexpr int NormalSpecularityOption = 2;
inline constexpr int HighSpecularityOption = 3;

// Surface kinds (TheSurfaceKind)
inline constexpr int UndefinedSurfaceKind = 0;
// Kinds group the surfaces more coarsely than the surface ids, and the numbers are unrelated:
// MinimalSurfaceKind is 2, while the minimal surfaces have ids in the 900s.
inline constexpr int PseudosphericalSurfaceKind = 1;
inline constexpr int MinimalSurfaceKind = 2;
inline constexpr int ImplicitSurfaceKind = 3;
inline constexpr int WardSolitonSurfaceKind = 4;
inline constexpr int FromFundamentalFormsSurfaceKind = 5;
inline constexpr int VoxelsKind = 6;
inline constexpr int TriangleArrayKind = 7;

// Waves and lattices
inline constexpr int WaveProfile = 1;
inline constexpr int WaveTimeSlices = 2;
inline constexpr int WaveGraph = 3;
// Boundary conditions, shapes and displays each count from 1 again, so ZeroLatticeBC,
// SinusoidalShape and TransverseDisplay are all 1. Zero belongs to none of these three groups.
inline constexpr int ZeroLatticeBC = 1;
inline constexpr int PeriodicLatticeBC = 2;
inline constexpr int SinusoidalShape = 1;
inline constexpr int GaussianShape = 2;
inline constexpr int ThermalShape = 3;
inline constexpr int KinkShape = 4;
inline constexpr int BreatherShape = 5;
inline constexpr int TransverseDisplay = 1;
inline constexpr int LongitudinalDisplay = 2;
inline constexpr int CircularDisplay = 3;
inline constexpr int PendulumStringDisplay = 4;
inline constexpr int BridgeDisplay = 5;
// The two graphs continue the numbering of the five displays above, so 1 to 7 is one set of codes
// and a single variable can hold either a display or a graph.
inline constexpr int FPUGraph = 6;
inline constexpr int AverageEnergyGraph = 7;

// Space-curve frames
inline constexpr int FrenetFrame = 10;
inline constexpr int ParallelFrame = 20;

// ODE integrators (ODEMethod)
inline constexpr int Euler = 1;
inline constexpr int MidTangent = 2;
// These codes are labels, not orders of accuracy: the second-order Taylor method is 3, and
// MidTaylor follows RungeKutta as 5.
inline constexpr int Taylor2nd = 3;
inline constexpr int RungeKutta = 4;
inline constexpr int MidTaylor = 5;

// Interpolation of complex parameters when morphing
inline constexpr int CartesianInterpolation = 1;
inline constexpr int PolarInterpolation = 2;

// ---------------------------------------------------------------------------
// Toolbar layout in pixels
// ---------------------------------------------------------------------------
inline constexpr int PauseRight = 50;
inline constexpr int MorphWidth = 80;
inline constexpr int StereoWidth = 90;
inline constexpr int PlusLeft = 100;
// The boundary between the two buttons, midway between PlusLeft 100 and MinusRight 130, so each is
// 15 pixels wide. Moving one edge without the others makes the halves unequal.
inline constexpr int PlusMinus = 115;
inline constexpr int MinusRight = 130;
inline constexpr int CategoryLeft = 172;
inline constexpr int CategoryRight = 300;
// Equal to CategoryRight: the two fields share the edge at 300, the first being 128 pixels wide
// and the second 108. A change of one edge has to be made in both constants, or the fields overlap
// or leave a gap.
inline constexpr int ObjectLeft = 300;
inline constexpr int ObjectRight = 408;
inline constexpr int MenBarCatLeft = 253;
inline constexpr int MenBarCatRight = 323;
// The menu bar positions are a separate pair of fields with a gap of 10 pixels between them, 323
// to 333, unlike the touching fields above.
inline constexpr int MenBarObjLeft = 333;
inline constexpr int MenBarObjRight = 430;

// ---------------------------------------------------------------------------
// File type and creator tags (four characters each)
// ---------------------------------------------------------------------------
inline constexpr char FourCharText[] = "TEXT";
// Each tag is a char array of five bytes, the four characters and a terminating zero, so sizeof
// gives 5. Comparing a tag with == compares addresses; the characters have to be compared with
// strcmp, or with memcmp over 4 bytes.
inline constexpr char FourCharVOXR[] = "VOXR";
inline constexpr char FourCharSurf[] = "Surf";
// The asterisk is a literal character of the tag, not a wildcard.
inline constexpr char FourCharRStarch[] = "R*ch";
inline constexpr char FourCharStng[] = "Stng";
inline constexpr char FourCharTVOD[] = "TVOD";
inline constexpr char FourCharMooV[] = "MooV";
inline constexpr char FourCharPICS[] = "PICS";
// Tags are case sensitive: this lower-case tag is a different one from FourCharText, and "Surf"
// and "MooV" mix both cases.
inline constexpr char FourCharTTXT[] = "ttxt";
inline constexpr char FourCharTRNG[] = "TRNG";

// ---------------------------------------------------------------------------
// Categories (TheCategory); there is no 2408
// ---------------------------------------------------------------------------
inline constexpr int kNoCategorySelected = 0;
inline constexpr int PlaneCurveCategory = 2401;
// The ids from 2401 to 2409 have a gap at 2406 too, so a loop over the whole range meets numbers
// that name no category.
inline constexpr int SpaceCurveCategory = 2402;
inline constexpr int SurfaceCategory = 2403;
inline constexpr int ConformalMapCategory = 2404;
inline constexpr int PolyhedraCategory = 2405;
inline constexpr int WaveCategory = 2407;
inline constexpr int FractalCategory = 2409;
// The ODE and lattice categories have small ids outside the 2400s, so a range test on 2401 to 2409
// does not cover them. Their order is not regular either: the first-order systems are 38, 40 and
// 53, with the second-order ones 50 to 52 in between.
inline constexpr int ODE3D1stOrderCategory = 38;
inline constexpr int ODE2D1stOrderCategory = 40;
inline constexpr int CentralForceCategory = 41;
inline constexpr int ODE1D2ndOrderCategory = 50;
inline constexpr int ODE2D2ndOrderCategory = 51;
inline constexpr int ODE3D2ndOrderCategory = 52;
inline constexpr int ODE1D1stOrderCategory = 53;
inline constexpr int LatticeModelCategory = 58;

// ---------------------------------------------------------------------------
// Plane curves (ThePlaneCurve)
// ---------------------------------------------------------------------------
inline constexpr int kNoPlanarCurveSelected = 0;
inline constexpr int NodalCubic = 190;
inline constexpr int CuspidalCubic = 191;
inline constexpr int RationalCubicAsGraphI = 192;
// The names of the rational cubics cross over. RationalCubicAsGraphI and RationalCubicGraphII are
// 192 and 193, while RationalCubicGraphI and RationalCubicAsGraphII are 2533 and 2534. Leaving out
// or adding "As" therefore selects another curve without a compile error.
inline constexpr int RationalCubicGraphII = 193;
inline constexpr int Circle = 2501;
inline constexpr int Ellipse = 2502;
inline constexpr int Parabola = 2503;
inline constexpr int Hyperbola = 2504;
inline constexpr int ConicSection = 2505;
inline constexpr int KeplerOrbit = 2506;
// Id 2507 is skipped before this one, and further gaps follow, such as 2511 and 2517. An id minus
// 2501 is therefore not the position in this list: NephroidOfFreeth would give 7 but stands sixth
// after Circle.
inline constexpr int NephroidOfFreeth = 2508;
inline constexpr int SineCurve = 2509;
inline constexpr int Catenary = 2510;
inline constexpr int CurveBySupport = 2512;
inline constexpr int Tractrix = 2513;
inline constexpr int Cissoid = 2514;
inline constexpr int Conchoid = 2515;
inline constexpr int Lemniscate = 2516;
inline constexpr int Clothoid = 2518;
inline constexpr int ArchimedeanSpiral = 2519;
inline constexpr int LogarithmicSpiral = 2520;
inline constexpr int Cycloid = 2522;
inline constexpr int EpiHypoCycloid = 2523;
inline constexpr int Cardioid = 2524;
inline constexpr int Limacon = 2525;
inline constexpr int Astroid = 2526;
inline constexpr int Deltoid = 2527;
inline constexpr int Nephroid = 2528;
inline constexpr int Lissajous = 2529;
inline constexpr int CubicPolynomialGraph = 2531;
inline constexpr int ParametrizedCuspidalCubic = 2532;
inline constexpr int RationalCubicGraphI = 2533;
inline constexpr int RationalCubicAsGraphII = 2534;
inline constexpr int EllipticCubic = 2535;
inline constexpr int Folium = 2536;
inline constexpr int ParametrizedNodalCubic = 2537;
inline constexpr int CassinianOval = 2539;
inline constexpr int TacnodalQuartic = 2540;
inline constexpr int TeissierExample = 2541;
inline constexpr int OkasExample = 2542;
// Five user curve forms run from 2544 to 2548, but UserParametricPlaneCurve is 2551, behind
// PendulumODEFunction. A test for user curves needs the range and that single id.
inline constexpr int CartesianUserPlaneCurveType = 2544;
inline constexpr int PolarUserPlaneCurveType = 2545;
inline constexpr int GraphUserPlaneCurveType = 2546;
inline constexpr int UserImplicitPlaneCurve = 2547;
inline constexpr int UserCurvaturePlaneCurve = 2548;
inline constexpr int PendulumODEFunction = 2550;
inline constexpr int UserParametricPlaneCurve = 2551;

// ---------------------------------------------------------------------------
// Space curves (TheSpaceCurve)
// ---------------------------------------------------------------------------
inline constexpr int kNoSpaceCurveSelected = 0;
inline constexpr int Helix = 2601;
inline constexpr int TorusKnot = 2602;
inline constexpr int Genus2Knot = 2603;
inline constexpr int CinquefoilKnot = 2604;
// The named knots fill 2602 to 2610 except 2605, with the morph 2608 among them, so a range test
// for knots also takes in the morph.
inline constexpr int TrefoilKnot = 2606;
inline constexpr int FigureEightKnot = 2607;
inline constexpr int Morph3PrimeKnots = 2608;
inline constexpr int GrannyKnot = 2609;
inline constexpr int SquareKnot = 2610;
inline constexpr int LissajousSpaceCurve = 2611;
inline constexpr int ConstantCurvature = 2612;
inline constexpr int ConstantTorsion = 2613;
inline constexpr int TwoCylinders = 2615;
inline constexpr int Viviani_Implicit = 2616;
// The implicit and the parametric form are two objects with their own ids, 2616 and 2618, and 2617
// names nothing between them.
inline constexpr int Viviani_Parametric = 2618;
inline constexpr int Spherical_Ellipse = 2619;
inline constexpr int Spherical_Cycloid = 2620;
inline constexpr int Loxodrome = 2621;
inline constexpr int SolidBody = 2622;
inline constexpr int Braids = 2624;
inline constexpr int CartesianUserSpaceCurveType = 2626;
inline constexpr int PolarUserSpaceCurveType = 2627;
inline constexpr int CylinderUserSpaceCurveType = 2628;
inline constexpr int UserImplicitSpaceCurve = 2629;
// As with the plane curves, the user forms are not in one run: 2626 to 2630 are followed by other
// curves, and UserParametricSpaceCurve is 2636.
inline constexpr int UserCurvatureAndTorsionSpaceCurve = 2630;
inline constexpr int GraphOfPlanar = 2631;
inline constexpr int ConstCurvatureOnCylinder = 2632;
inline constexpr int ConstCurvatureOnTorus = 2633;
inline constexpr int ConstCurvatureBrannic = 2634;
inline constexpr int Spherical_Lemniscate = 2635;
inline constexpr int UserParametricSpaceCurve = 2636;
// Surfaces shown with a space curve
inline constexpr int FirstSpaceCurveSurface = 71;
// These two small numbers are not space-curve ids and lie far outside the 2600s, so they cannot
// clash with a value of TheSpaceCurve.
inline constexpr int SecondSpaceCurveSurface = 72;

// ---------------------------------------------------------------------------
// Implicit surfaces (TheSurface)
// ---------------------------------------------------------------------------
inline constexpr int Ellipsoid_Implicit = 1101;
// Several shapes here also have a parametric version with its own id, and no fixed offset links
// them: the ellipsoid is 1101 and 1503, the torus 1106 and 1514. Going from one form to the other
// needs an explicit table or a chain of cases.
inline constexpr int Hyperboloid_1_Sheet_Implicit = 1102;
inline constexpr int Hyperboloid_2_Sheet_Implicit = 1103;
inline constexpr int Paraboloid_Implicit = 1104;
inline constexpr int Cone_Implicit = 1105;
inline constexpr int Torus_Implicit = 1106;
inline constexpr int DupinCyclides_Implicit = 1107;
inline constexpr int CrossCap_Implicit = 1108;
inline constexpr int BoysSurface_Implicit = 1109;
inline constexpr int SteinerRoman_Implicit = 1110;
inline constexpr int WhitneyUmbrella_Implicit = 1111;
inline constexpr int CayleyCubic_Implicit = 1112;
inline constexpr int ClebschCubic_Implicit = 1113;
inline constexpr int Orrin_Fennick_Implicit = 1114;
inline constexpr int KummerQuartic_Implicit = 1115;
inline constexpr int BarthSextic_Implicit = 1116;
inline constexpr int Drossel_Implicit = 1117;
inline constexpr int Pretzel_Implicit = 1118;
inline constexpr int Bretzel2_Implicit = 1119;
inline constexpr int Bretzel5_Implicit = 1120;
inline constexpr int OrthoCircles_Implicit = 1121;
inline constexpr int Pilz_Implicit = 1122;
inline constexpr int DecoCube_Implicit = 1123;
inline constexpr int CubeOktaeder_Implicit = 1124;
inline constexpr int JoinTwoTori_Implicit = 1125;
inline constexpr int DecoTetra_Implicit = 1126;
// Id 1127 is skipped before this one, so the implicit surfaces are not a gapless run from 1101 to
// 1132.
inline constexpr int Catenoid_Implicit = 1128;
inline constexpr int Helicoid_Implicit = 1129;
inline constexpr int ScherkSingly_Implicit = 1130;
inline constexpr int ScherkDoubly_Implicit = 1131;
inline constexpr int UserDefined_Implicit = 1132;

// ---------------------------------------------------------------------------
// Other surfaces (TheSurface)
// ---------------------------------------------------------------------------
inline constexpr int kNoSurfaceSelected = 0;
inline constexpr int Oberwolfach = 227;
inline constexpr int ParametricTwoSoliton = 308;
inline constexpr int ParametricBreather2 = 309;
inline constexpr int DoubleBreatherSurface = 312;
// This voxel id stands apart from the voxel clouds 1401 to 1411, so a test for voxel objects has
// to name it separately.
inline constexpr int UserDefinedVoxels = 350;
// surfaces of revolution
inline constexpr int Curvature1SurfOfRev = 501;
inline constexpr int HyperbolicCurvatureMinus1SurfOfRev = 503;
inline constexpr int ConicCurvatureMinus1SurfOfRev = 504;
inline constexpr int Unduloid = 506;
inline constexpr int ToricHelicoid = 528;
inline constexpr int Fig8Annulus = 536;
// non-orientable
inline constexpr int Moebius = 601;
inline constexpr int Klein = 602;
inline constexpr int Steiner = 603;
inline constexpr int CrossCap = 604;
inline constexpr int BoysSurface_Apery = 605;
// The Boy's surface occurs under several ids: 605 and 606 here and BoysSurface_Implicit as 1109. A
// case for one of them does not catch the others.
inline constexpr int BoysSurface_Bryant_Kusner = 606;
inline constexpr int BryantsWillmoreRP2S = 607;
inline constexpr int KleinSym = 608;
inline constexpr int TubeSurface = 700;
inline constexpr int SievertEnneperSurface = 702;
inline constexpr int SphericalHelicoidSurface = 703;
inline constexpr int TangentDevelopableSurface = 710;
// constant curvature -1
inline constexpr int DiniSurface = 802;
inline constexpr int KuenSurface = 803;
inline constexpr int ParametricBreather = 804;
inline constexpr int PseudosphereSurface = 809;
// The four soliton surfaces are consecutive, so the id minus 809 is the number in the name: 810
// gives 1 and 813 gives 4. PseudosphereSurface, at 809, would give 0.
inline constexpr int OneSolitonSurface = 810;
inline constexpr int TwoSolitonSurface = 811;
inline constexpr int ThreeSolitonSurface = 812;
inline constexpr int FourSolitonSurface = 813;
inline constexpr int Periodic_K_1Surface = 814;
inline constexpr int BreatherSurface = 815;
// TriangulatedSurface and FromFundamentalFormsSurface share one value: in a
// chain of cases the first one tested wins.
inline constexpr int TriangulatedSurface = 850;
// With both names as case labels in one switch the code does not compile, because the labels are
// equal. Code that must treat the two differently needs some other value besides the surface id.
inline constexpr int FromFundamentalFormsSurface = 850;
inline constexpr int ImportedPointCloud = 860;
inline constexpr int Loc_RibaucourOfVacuum1 = 861;
inline constexpr int Loc_RibaucourOfVacuum2 = 862;
// The breather and the soliton at 865 and 866 do not continue the pair 861 and 862 directly, so
// the Loc_ entries have to be tested one by one and not as a run.
inline constexpr int Loc_KEqualMinus1Breather = 865;
inline constexpr int Loc_KEqualMinus12Soliton = 866;
inline constexpr int Smyth = 869;
inline constexpr int Isothermic_RibaucourOfLine1 = 871;
inline constexpr int Isothermic_RibaucourOfLine2 = 872;
inline constexpr int Isothermic_RibaucourOfCylinder1 = 875;
inline constexpr int Isothermic_RibaucourOfCylinder2 = 876;
// minimal
inline constexpr int Enneper = 901;
inline constexpr int Scherk = 902;
inline constexpr int Henneberg = 903;
inline constexpr int Catalan = 904;
inline constexpr int Helcat = 905;
inline constexpr int InvertedBoys = 906;
inline constexpr int DihedralSymmetryKusner = 907;
inline constexpr int NoLopezRoss2 = 909;
// A different id from Enneper, 901. Both lie in the minimal range, so a range test takes both,
// while a case for one leaves the other out.
inline constexpr int Enneper_Weier = 910;
inline constexpr int Cat_Enneper = 911;
inline constexpr int Planar_Enneper = 912;
inline constexpr int DoubleEnneper = 913;
inline constexpr int SaddleTower = 914;
inline constexpr int TwistedScherk = 915;
inline constexpr int Symmetric4noid = 916;
inline constexpr int Skew4noid = 917;
inline constexpr int DoublyPeriodicJD = 918;
inline constexpr int DoublyPeriodicJE = 919;
inline constexpr int Riemann = 920;
inline constexpr int ChenGackstatter = 921;
inline constexpr int Costa = 922;
inline constexpr int Costa_Hoffman_Meeks = 923;
inline constexpr int CatenoidFence = 924;
inline constexpr int NoSchoenHandle = 925;
inline constexpr int Scherk_Handle = 926;
inline constexpr int Schwarz_PD_Family = 927;
inline constexpr int Gyroid = 928;
inline constexpr int Schwarz_H_Family = 929;
inline constexpr int Lidinoid = 930;
inline constexpr int Neovius = 931;
inline constexpr int SchoenSSFamily = 932;
inline constexpr int SchoenHT = 933;
inline constexpr int SchoenTW = 934;
// The user entry is not the last of the minimal surfaces: four more ids follow it up to 940, and
// 935 just before it is skipped. A loop that stops at the user entry would lose those four.
inline constexpr int User_Defined_Weier = 936;
inline constexpr int CatenoidField = 937;
inline constexpr int FujimoriWeber = 938;
inline constexpr int CatenoidChain = 939;
inline constexpr int Planar2Cat2 = 940;
// Ward solitons
inline constexpr int MultiSoliton_I = 1201;
inline constexpr int OneSoliton_Z = 1202;
inline constexpr int TwoSoliton_Z = 1203;
// The Ward solitons are consecutive and ordered by the number in the name: two at 1203 and 1204,
// three at 1205 and 1206, four from 1207 to 1210. Inserting a new id in between would break range
// tests built on that order.
inline constexpr int TwoSoliton_Z1_Z2 = 1204;
inline constexpr int ThreeSoliton_I_I_Z = 1205;
inline constexpr int ThreeSoliton_I_Z_Z = 1206;
inline constexpr int FourSoliton_I_I_I_Z = 1207;
inline constexpr int FourSoliton_I_I_Z_Z = 1208;
inline constexpr int FourSoliton_I_Z_Z_Z = 1209;
inline constexpr int FourSoliton_I_I_Z1_Z2 = 1210;
// Anand-Ward
inline constexpr int AnandSurface = 1301;
inline constexpr int AnandSurface2 = 1302;
inline constexpr int AnandSurface3 = 1303;
inline constexpr int AnandSurface4 = 1304;
// voxel clouds
inline constexpr int ConstantDensityVoxels = 1401;
// The ten Hydrogen entries run from 1402 to 1411 in the order of their digits, but the id cannot
// be computed from the digits by a fixed offset: 100 is 1402, 200 is 1403 and 210 is 1404.
inline constexpr int Hydrogen100 = 1402;
inline constexpr int Hydrogen200 = 1403;
inline constexpr int Hydrogen210 = 1404;
inline constexpr int Hydrogen211 = 1405;
inline constexpr int Hydrogen300 = 1406;
inline constexpr int Hydrogen310 = 1407;
inline constexpr int Hydrogen311 = 1408;
inline constexpr int Hydrogen320 = 1409;
inline constexpr int Hydrogen321 = 1410;
inline constexpr int Hydrogen322 = 1411;
// parametric
inline constexpr int PlaneAndCone = 1501;
inline constexpr int Paraboloid = 1502;
inline constexpr int Ellipsoid = 1503;
inline constexpr int Hyperboloid1 = 1504;
inline constexpr int Hyperboloid2 = 1505;
inline constexpr int HyperbolicParaboloid = 1506;
inline constexpr int MonkeySaddle = 1507;
inline constexpr int LissajousSurface = 1508;
inline constexpr int WhitneyUmbrella = 1509;
inline constexpr int RightConoid = 1510;
inline constexpr int SnailShell = 1511;
inline constexpr int NormOneFamily = 1512;
inline constexpr int Torus = 1514;
inline constexpr int Cyclide = 1515;
inline constexpr int CliffordTorus = 1516;
inline constexpr int Clifford_HopfTorus = 1517;
inline constexpr int LinkedClifford_HopfTori = 1518;
inline constexpr int Pinkall_Torus = 1519;
inline constexpr int MorinEversionMidpoint = 1521;
inline constexpr int DoubleHelix = 1522;
inline constexpr int Column = 1523;
inline constexpr int DiracBelt = 1524;
inline constexpr int FeynmannPlate = 1525;
// The ids jump from 1525 to 1545. The numbers 1538 to 1543 in the gap are used below as values of
// UserSurfaceType, so a test for 1501 to 1548 also accepts codes that are not surface ids.
inline constexpr int ConstantWidth = 1545;
inline constexpr int LoopForSO3 = 1546;
inline constexpr int ProjectedSphere = 1547;
inline constexpr int UserSurface = 1548;
// Imported surfaces and imported point clouds are separate objects, 2000 here and 860 for
// ImportedPointCloud, in quite different ranges.
inline constexpr int ImportedSurface = 2000;

// Forms of the user surface (UserSurfaceType)
inline constexpr int CartesianUserSurfaceType = 1538;
inline constexpr int PolarUserSurfaceType = 1539;
inline constexpr int CylindricalUserSurfaceType = 1540;
inline constexpr int RotationUserSurfaceType = 1541;
inline constexpr int RotationUserSurfaceType2 = 1542;
inline constexpr int ColumnUserSurfaceType = 1543;
// The implicit and Weierstrass forms leave the 1538 to 1543 run and take 6 and 7. These equal
// VoxelsKind and TriangleArrayKind, which belong to another variable, so a mix-up of the two would
// go unnoticed by the compiler.
inline constexpr int ImplicitUserSurfaceType = 6;
inline constexpr int WeierstrassUserSurfaceType = 7;
// Henneberg-family selectors
inline constexpr int Ennep = 1;
// These selectors are not surface ids: Henne is 2, while the surface Henneberg is 903.
inline constexpr int Henne = 2;
inline constexpr int Caten = 3;
inline constexpr int Trin = 4;

// ---------------------------------------------------------------------------
// Conformal maps (TheConformalMap)
// ---------------------------------------------------------------------------
inline constexpr int kNoConformalMapSelected = 0;
inline constexpr int SquaringMap = 2904;
inline constexpr int ExponentialMap = 2905;
inline constexpr int ZInverse = 2906;
inline constexpr int ZPlusOneOverZ = 2907;
inline constexpr int ZSquarePlus2Z = 2908;
inline constexpr int Fractional_Linear = 2909;
inline constexpr int Moebius_Contraction = 2910;
inline constexpr int LogMap = 2911;
inline constexpr int SinMap = 2912;
inline constexpr int TanhMap = 2913;
inline constexpr int SqrtMap = 2914;
inline constexpr int JacobiSnMap = 2915;
// This id lies inside the run of conformal maps, so code that relies on angles being preserved
// cannot decide by the id range alone.
inline constexpr int NonConformal = 2916;
inline constexpr int EllipticFcnMap = 2918;
inline constexpr int UserConformalMap = 2927;
// Compositions (ThePrecomposeMap, ThePostcomposeMap)
inline constexpr int IdentityComp = 1;
// The identity is 1, not 0, so a zeroed composition variable does not mean "leave the map as it
// is"; it has to be set to IdentityComp. The codes rise in uneven steps and are no table index.
inline constexpr int InverseComp = 5;
inline constexpr int SquareRootComp = 10;
inline constexpr int SquareComp = 12;
inline constexpr int OneMinusZOverOnePlusZComp = 15;
inline constexpr int LogComp = 20;
inline constexpr int ExponentialComp = 30;
// Pre-image grids
inline constexpr int CartesianPreImageGrid = 10;
inline constexpr int PolarPreImageGrid = 20;
inline constexpr int PolarConformalPreImageGrid = 30;
// User Weierstrass grids
inline constexpr int PolarConformalUserWeierstrassGrid = 1;
// The order is the reverse of the pre-image grids above: there Cartesian, polar and polar
// conformal are 10, 20 and 30, here they are 3, 2 and 1. Dividing a pre-image code by 10 therefore
// swaps Cartesian with polar conformal; only the polar grid comes out right.
inline constexpr int PolarUserWeierstrassGrid = 2;
inline constexpr int CartesianUserWeierstrassGrid = 3;

// ---------------------------------------------------------------------------
// Polyhedra (ThePolyhedronName)
// ---------------------------------------------------------------------------
inline constexpr int kNoPolyhedronSelected = 0;
inline constexpr int ATetrahedron = 3001;
inline constexpr int AHexahedron = 3002;
inline constexpr int AnOctahedron = 3003;
inline constexpr int ADodecahedron = 3004;
inline constexpr int AnIcosahedron = 3005;
// The five regular solids are 3001 to 3005. After them 3006 is skipped, so the remaining solids
// start at 3007.
inline constexpr int ACubeOctahedron = 3007;
inline constexpr int AnIcosidodecahedron = 3008;
inline constexpr int ABuckyball = 3009;
inline constexpr int ARhombohedron = 3010;
inline constexpr int ARhombicDodecahedron = 3011;
inline constexpr int ATriacontaeder = 3012;

// ---------------------------------------------------------------------------
// ODE models (TheODE, TheCentralForce)
// ---------------------------------------------------------------------------
inline constexpr int Linear3D = 3101;
inline constexpr int Lorenz = 3102;
inline constexpr int Rikitake = 3103;
inline constexpr int Rossler = 3104;
// The user entry comes after a gap, 3105 here. The other ODE groups do the same, so the user id is
// not the last model's id plus 1; in the 3900s the gap is two ids wide, from 3902 to 3905.
inline constexpr int User3D1stOrderODE = 3106;
inline constexpr int HarmonicOscill2D1stOrder = 3201;
inline constexpr int Pendulum2D1stOrder = 3202;
inline constexpr int Linear2D = 3203;
inline constexpr int VolterraLotka = 3204;
inline constexpr int User2D1stOrderODE = 3206;
// These ids go into TheCentralForce, not TheODE. The first two digits tell the groups of models
// apart, 33 here and 32 for the planar first-order systems.
inline constexpr int Coulomb = 3301;
inline constexpr int PowerLaw = 3302;
inline constexpr int Yukawa = 3303;
inline constexpr int Hookes = 3304;
inline constexpr int Higgs = 3305;
inline constexpr int UserCentralForce = 3307;
inline constexpr int HarmonicOscillator1D = 3601;
inline constexpr int Pendulum1D2ndOrder = 3602;
inline constexpr int ForcedOscillator1D = 3603;
inline constexpr int ForcedDuffingOscillator1D = 3604;
inline constexpr int ForcedVanDerPolOscillor1D = 3605;
inline constexpr int User1D2ndOrderODE = 3607;
inline constexpr int CoupledOscillators2D = 3701;
inline constexpr int ForcedOscillators2D = 3702;
inline constexpr int Foucault_Pendulum = 3703;
inline constexpr int User2D2ndOrderODE = 3705;
// The magnetic models have a group of ids of their own, but the category list above has no
// separate entry for them.
inline constexpr int ConstantMagneticField = 3801;
inline constexpr int CurrentInStraightWire = 3802;
inline constexpr int ToroidalMagneticField = 3803;
inline constexpr int MagneticDipole = 3804;
inline constexpr int UserMagneticODE = 3806;
inline constexpr int CoupledOscillators3D = 3901;
inline constexpr int ForcedOscillators3D = 3902;
inline constexpr int User3D2ndOrderODE = 3905;
inline constexpr int Logistic = 4001;
inline constexpr int MassAction = 4002;
inline constexpr int User1D1stOrderODE = 4004;

// ---------------------------------------------------------------------------
// Lattice models (TheLatticeType)
// ---------------------------------------------------------------------------
inline constexpr int kNoLatticeTypeSelected = 0;
inline constexpr int FermiPastaUlamLatticeType = 4201;
inline constexpr int TodaLatticeType = 4202;
inline constexpr int DiscreteSineGordonType = 4203;
inline constexpr int TacomaNarrowsBridgeType = 4204;
inline constexpr int DiscreteKleinGordonType = 4205;
// Id 4206 is skipped before the user lattice, so the built-in models are the run 4201 to 4205.
inline constexpr int UserLatticeType = 4207;

// ---------------------------------------------------------------------------
// Waves
// ---------------------------------------------------------------------------
// equations (TheWaveEquation)
inline constexpr int kNoWaveEquationSelected = 0;
inline constexpr int KdVEquation = 20;
inline constexpr int SineGordonEquation = 30;
inline constexpr int CubicSchrodingerEquation = 40;
// Also the value of GaussianWaveForm below. One is an equation and the other a shape, so a number
// 50 can be read only together with the variable it came from.
inline constexpr int ModulatedSineWave = 50;
inline constexpr int InviscidBurgersEquation = 60;
inline constexpr int DispersiveLinearEquation = 70;
inline constexpr int UserDefinedWave = 90;
// wave shapes
inline constexpr int GaussianWaveForm = 50;
inline constexpr int WaveGroupAndEnvelope = 51;
// objects
inline constexpr int KdV1Soliton = 4501;
inline constexpr int KdV2Soliton = 4502;
inline constexpr int KdVIVP = 4503;
// The wave objects are grouped by equation with one id skipped between groups: KdV 4501 to 4503,
// Sine-Gordon 4505 to 4511, cubic Schrodinger 4513 to 4517.
inline constexpr int SineGordon1Soliton = 4505;
inline constexpr int SineGordon2Soliton = 4506;
inline constexpr int SineGordon3Soliton = 4507;
inline constexpr int SineGordon4Soliton = 4508;
inline constexpr int SineGordonPeriodic = 4509;
inline constexpr int SineGordonBreather = 4510;
inline constexpr int SineGordonDoubleBreather = 4511;
inline constexpr int CubicSchrodinger1Soliton = 4513;
// The solution codes below have no counterpart of this name: the cubic Schrodinger codes cover one
// and two solitons, the two-breather and the initial value problem.
inline constexpr int CubicSchrodinger1Breather = 4514;
inline constexpr int CubicSchrodinger2Breather = 4515;
inline constexpr int CubicSchrodinger2Soliton = 4516;
inline constexpr int CubicSchrodingerIVP = 4517;
// closed-form solution codes
inline constexpr int KdV1SolitonSolution = 221;
// The first digit of a solution code repeats the tens digit of its equation: KdVEquation 20 has
// 221 to 223, SineGordonEquation 30 has 320 to 327 and CubicSchrodingerEquation 40 has 421 to 424.
inline constexpr int KdV2SolitonSolution = 222;
inline constexpr int KdVIVPSolution = 223;
inline constexpr int SGPseudosphereSolution = 320;
inline constexpr int SG1SolitonSolution = 321;
inline constexpr int SG2SolitonSolution = 322;
inline constexpr int SGPeriodicSolution = 323;
inline constexpr int SGBreatherSolution = 324;
// The three- and four-soliton codes come after the periodic and breather ones, unlike the object
// ids. SineGordon2Soliton 4506 goes with 322 but SineGordon3Soliton 4507 with 325, so a fixed
// offset from object to solution gives wrong results.
inline constexpr int SG3SolitonSolution = 325;
inline constexpr int SG4SolitonSolution = 326;
inline constexpr int SGDoubleBreatherSolution = 327;
inline constexpr int CubicSchrodinger1SolitonSolution = 421;
inline constexpr int CubicSchrodinger2SolitonSolution = 422;
inline constexpr int CubicSchrodinger2BreatherSolution = 423;
inline constexpr int CubicSchrodingerIVPSolution = 424;
// initial conditions
inline constexpr int KdVGaussianInitialCondition = 4301;
inline constexpr int KdVAASolitonInitialCondition = 4302;
inline constexpr int KdVTwo1SolitonsInitialCondition = 4303;
inline constexpr int KdVZabuskyKruskalInitialCondition = 4304;
// The user condition closes the KdV run 4301 to 4305; the Schrodinger run 4401 to 4406 likewise
// ends with its user condition.
inline constexpr int KdVUserInitialCondition = 4305;
inline constexpr int CubicSchrodingerGaussianInitialCondition = 4401;
inline constexpr int CubicSchrodinger1SolitonInitialCondition = 4402;
inline constexpr int CubicSchrodinger2SolitonInitialCondition = 4403;
inline constexpr int CubicSchrodinger2BreatherInitialCondition = 4404;
inline constexpr int CubicSchrodingerSCLInitialCondition = 4405;
inline constexpr int CubicSchrodingerUserInitialCondition = 4406;

// ---------------------------------------------------------------------------
// Sounds and fractals; fractal ids are the Fractals menu's command ids
// (kCmdFractalsFirst .. kCmdFractalsLast, 4801-4812).
// ---------------------------------------------------------------------------
inline constexpr int kNoSoundSelected = 0;
// Zero lies outside the range of fractal ids, so it cannot be mistaken for a chosen fractal. The
// other "nothing selected" constants are zero too, which lets a zeroed selection variable start
// out as empty.
inline constexpr int kNoFractalSelected = 0;
