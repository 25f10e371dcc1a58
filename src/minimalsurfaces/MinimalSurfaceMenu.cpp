// Menu handler and object defaults of the minimal surfaces: the closed-form
// surfaces 901-907 and the surfaces from Weierstrass data 909-940. The
// user-defined Weierstrass surface 936 takes its own path through its dialog.
#include "minimalsurfaces/MinimalSurfaceMenu.h"

#include <algorithm>
#include <iterator>

#include <cmath>
#include <cstdint>

#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/SmallNumerics.h"
#include "minimalsurfaces/UserWeierstrassDialog.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceGrid.h"
#include "shell/AnimateMenu.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/ObjectDefaults.h"
#include "surfaces/SurfaceDefaults.h"

using surface_defaults::SetGrid;
using surface_defaults::SetRanges;
using surface_defaults::SetUp;

namespace {
// Pi and its multiples to thirteen decimals, written so that kTwoPi, kHalfPi and kThreeHalvesPi
// are exact decimal multiples of kPi. Ranges that share an end therefore agree to rounding.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kThreeHalvesPi = 4.7123889803847;

// One parameter with its two morph ends.
void Param(double& value, double& start, double& end, double v, double v0, double v1) {
  // The argument order is current value, morph start, morph end. The start may exceed the end, and
  // the value may lie outside both: NoLopezRoss2 morphs EE downwards from 1.153 to 1.003, and
  // Enneper_Weier opens at AA = 0.25 with both ends at 0.3.
  value = v;
  start = v0;
  end = v1;
}

// Overwrites the four numbers of the shared datum, narrowed to 16 bits. MyWeierstrassDatum must
// already exist, since the pointer is used without a test.
void Datum(int genus, int eq, int k, int l) {
  MyWeierstrassDatum->ItsGenus = static_cast<std::int16_t>(genus);
  MyWeierstrassDatum->ItsEqNr = static_cast<std::int16_t>(eq);
  MyWeierstrassDatum->K = static_cast<std::int16_t>(k);
  MyWeierstrassDatum->L = static_cast<std::int16_t>(l);
}

// Rounds a pixel position to a whole number for the screen origin OX or OY: a width of 1001 times
// 0.4 gives 400.4, stored as 400.
std::int16_t ScreenFraction(double v) { return static_cast<std::int16_t>(MyRound(v)); }

// Sets the current and the original type together, as WeierstrassView does for its own type, so
// that neither keeps the value of the object shown before.
void ClosedForm() {
  TheSurfaceType = ParametricType;
  TheOriginalSurfaceType = ParametricType;
}

// The head of every Weierstrass block: type, angle, view and normals.
void WeierstrassView(double angle, double scale, double x, double y, double z, bool orient, int orientation,
                     bool reflections) {
  TheSurfaceType = WeierstrassType;
  TheOriginalSurfaceType = WeierstrassType;
  // Must be set before AngleMorph runs, because that routine copies it to FF.
  AssociateFamilyParameter = angle;
  SetScaling(scale);
  LookTowardsOriginFrom(x, y, z);
  UseOrientation = orient;
  // Without orientation the argument is ignored and TheOrientation keeps its earlier value; the
  // blocks concerned pass 0 as a filler.
  if (orient) TheOrientation = static_cast<std::int16_t>(orientation);
  // Replaces the true that SetMinimalSurfaceDefaults stored before calling the block, so a surface
  // such as Enneper_Weier can open without reflections.
  WantsReflections = reflections;
  // Holds only while the block runs: SetMinimalSurfaceDefaults sets the flag to false after the
  // block returns.
  WantsToSeeFundamentalDomain = true;
}

// ---------------------------------------------------------------- 901-907

void EnneperBlock() {
  ClosedForm();
  SetGrid(3, 12, 12);
  UseOrientation = false;
  Colatitude = 90;
  Longitude = 0;
  WantsEnneperInPolarCoordinates = false;
  SetRanges(-2, 2, -2, 2);
  SetScaling(0.35);
  Param(AA, AA0, AA1, 0.6, 0.6, 0);
  Param(BB, BB0, BB1, 0, 0, 0);
  Param(CC, CC0, CC1, 0, 0, 0.25);
  LookTowardsOriginFrom(-0.635, 0.635, 30);
  NumPointsInCloud = 8000;
  TheSurface = Enneper;
}

void ScherkBlock() {
  ClosedForm();
  SetGrid(6, 10, 10);
  UseOrientation = true;
  // Undoes the refined shading that SetMinimalSurfaceDefaults switched on just before this block.
  WantsRefinedPhongShading = false;
  SetScaling(0.35);
  LookTowardsOriginFrom(-6, 10, -105);
  SetUp(0.98, -0.14, -0.08);
  // Both ranges stop 0.001 short of pi/2 at either end (1.5707963267949 - 0.001). In the classical
  // graph of this surface the cosines vanish at pi/2 and the height becomes infinite.
  SetRanges(-1.5697963267949, 1.5697963267949, -1.5697963267949, 1.5697963267949);
  AA = 1;
  BB = 1;
  EE = 2;
  UpdateParameterReferences();
  AA0 = 1, AA1 = 1;
  BB0 = 0.5, BB1 = 2;
  EE0 = 2, EE1 = 2;
  // The tile count follows EE, held between 1 and 5 before rounding: EE = 2 gives 2 tiles, and EE
  // = 9 would give 5. EE must be set first.
  NumberOfTiles = MyRound(RealMax(1, RealMin(5, EE)));
  NumPointsInCloud = 12000;
  TheSurface = Scherk;
}

void HennebergBlock() {
  ClosedForm();
  UseOrientation = false;
  LookTowardsOriginFrom(22, -4, 26);
  SetUp(-0.62, 0.52, 0.6);
  MorphingStripLength = 21;
  WantsHennebergMobius = false;
  SetRanges(-0.35, 0.35, -kPi, kPi);
  SetGrid(6, 12, 24);
  AA = 0, BB = 0.3, CC = 0;
  UpdateParameterReferences();
  // For this surface AA is the associate-family angle, so the angle has to be copied again
  // whenever AA is given a new default. CatalanBlock and HelicoidCatenoidBlock do the same.
  AssociateFamilyParameter = AA;
  AA0 = 0, AA1 = 4;
  BB0 = 0.3, BB1 = 0.3;
  CC0 = 0, CC1 = 0;
  SetScaling(0.22);
  TheSurface = Henneberg;
}

void CatalanBlock() {
  ClosedForm();
  UseOrientation = false;
  SetScaling(0.22);
  OX = ScreenFraction(ScreenWidth * 0.4);
  LookTowardsOriginFrom(6, -24, 24);
  AssociateFamilyParameter = 0;
  // The upper u end is 4 pi, two full turns of 2 pi; the lower end starts slightly before zero.
  SetRanges(-0.1, 12.5663706143592, -2.2, 2.2);
  SetGrid(6, 16, 12);
  AA = 0, BB = 1;
  UpdateParameterReferences();
  AssociateFamilyParameter = AA;
  AA0 = 0, AA1 = 4;
  BB0 = 1, BB1 = 1;
  TheSurface = Catalan;
}

void HelicoidCatenoidBlock() {
  ClosedForm();
  MorphingStripLength = 24;
  WantsTwoSidedColoring = true;
  SetScaling(0.5);
  SetRanges(-3.1416, 3.1416, -1.6, 1.6);
  SetGrid(3, 16, 10);
  AA = 1, BB = 1, II = 2;
  UpdateParameterReferences();
  // The surface opens at angle 1, while its morph runs from 0 to 4 and so starts from a different
  // member of the family.
  AssociateFamilyParameter = AA;
  AA0 = 0, AA1 = 4;
  BB0 = 1, BB1 = 1;
  II0 = 1, II1 = 1;
  TheSurface = Helcat;
}

void InvertedBoysBlock() {
  ClosedForm();
  VisibleAxes = true;
  AssociateFamilyParameter = 0;
  UseOrientation = false;
  LookTowardsOriginFrom(-21, -6, -26);
  SetUp(0.72, -0.005, -0.7);
  SetScaling(1.6);
  NumberOfTiles = 1;
  // The grid numbers are written singly here and handed on by SetUAndVResolutions after the
  // switch, because case 3 replaces two of them.
  ResolutionFactor = 6;
  Nominal_UResolution = 8;
  Nominal_VResolution = 36;
  Param(AA, AA0, AA1, 1, 1, 1);
  // InvertBoy selects which part of the surface is shown. Another value than 1, 2 or 3 leaves the
  // u and v ranges as they were before this block.
  switch (InvertBoy) {
    case 1:
      // The u range is given as logarithms of radii: 0.1 and 0.625 become about -2.303 and -0.470.
      // Both radii must be positive.
      UMin = std::log(0.1), UMax = std::log(0.625);
      VMin = 0, VMax = kTwoPi;
      break;
    case 2:
      UMin = std::log(0.8187), UMax = std::log(0.998);
      VMin = 0, VMax = kTwoPi;
      break;
    case 3:
      // The v range is pi/2 - 0.32 to pi/2 + 0.32, a strip centred on pi/2. It is drawn with more
      // u than v steps and as three tiles instead of one.
      SetRanges(-3, 3, 1.2507963267949, 1.8907963267949);
      Nominal_UResolution = 24;
      Nominal_VResolution = 12;
      NumberOfTiles = 3;
      break;
    default: break;
  }
  UpdateParameterReferences();
  // Has to follow the switch, so that the 24 by 12 grid of case 3 is used and not the 8 by 36 set
  // above.
  SetUAndVResolutions();
  TheSurface = InvertedBoys;
}

void KusnerBlock() {
  ClosedForm();
  AssociateFamilyParameter = 0;
  UseOrientation = false;
  LookTowardsOriginFrom(0, 0, 70);
  SetUp(-0.58, 0.82, 0);
  SetScaling(1.0);
  DD = 0, EE = 4;
  VMin = 0, VMax = kTwoPi;
  // Comes before the switch, so that the u range ends written by cases 1 to 3 are the last ones
  // stored.
  SetMorphParamToCurrentValues();
  SetGrid(6, 12, 32);
  // Kusner selects the piece and its scale. Cases 1 to 3 keep the full v turn and the 12 by 32
  // grid set above; case 4 replaces both, along with the view.
  switch (Kusner) {
    case 1:
      UMin = -0.1, UMax = 0.1;
      // The morph widens a band around u = 0 from a half-width of 0.02 to 0.16; the opening band
      // of 0.1 lies between them.
      UMin0 = -0.02, UMin1 = -0.16, UMax0 = 0.02, UMax1 = 0.16;
      break;
    case 2:
      SetScaling(1.4);
      UMin = -2.2, UMax = -0.33;
      UMin0 = -2.5, UMin1 = -2.2, UMax0 = -0.5, UMax1 = -0.23;
      break;
    case 3:
      SetScaling(1.25);
      DD = std::sqrt(2.0 / 3.0);
      UMin = -2.2, UMax = -0.33;
      UMin0 = -2.2, UMin1 = -2.2, UMax0 = -0.5, UMax1 = -0.23;
      break;
    case 4:
      SetScaling(1.35);
      UMin = -2.2, UMax = 2.2;
      // The two v ends add up to 0.7854, so the strip is centred on about pi/8.
      VMin = 0.1018, VMax = 0.6836;
      Nominal_UResolution = 36;
      Nominal_VResolution = 18;
      // SetGrid has already run with 12 by 32, so the changed nominal resolutions need this second
      // call to take effect.
      SetUAndVResolutions();
      LookTowardsOriginFrom(52, -30, 33);
      SetUp(0.006, 0.745, 0.666);
      break;
    default: break;
  }
  // Both ends take the DD that the switch settled on, so DD stays fixed during a morph: 0 in cases
  // 1, 2 and 4, about 0.8165 in case 3.
  DD0 = DD, DD1 = DD;
  UpdateParameterReferences();
  TheCurrentObjectHasAGoodATO = true;
  TheSurface = DihedralSymmetryKusner;
}

// ---------------------------------------------------------------- 909-940

// The complex parameters of the triply periodic families.
void TriplyPeriodicComplexParameters() {
  // Computes AAA = (1 - e^(2i BB)) / (1 - e^(2i AA)) and keeps both terms. AA and BB must be set
  // first. For the Schwarz_PD_Family defaults, AA is 60 degrees and BB is -42 degrees, so CCC is
  // about 1.5 - 0.866i and BBB about 0.896 + 0.995i.
  BBB = ComplexDifference(One_C, Exponential(RealTimesComplex(2 * BB, I_C)));
  CCC = ComplexDifference(One_C, Exponential(RealTimesComplex(2 * AA, I_C)));
  AAA = ComplexQuotient(BBB, CCC);
}

void AngleMorph() {
  // Makes FF the associate-family angle and morphs it from 0 to its present value. For the Gyroid
  // block that is 0 to 0.5777; where the angle is 0, both ends are 0 and FF stands still.
  FF = AssociateFamilyParameter;
  FF0 = 0;
  FF1 = FF;
}

// Each case sets the view first, then the datum, parameters, ranges, grid and tiles, as later
// lines read values set by earlier ones. An unknown code returns false with nothing changed. A new
// case also needs an entry in the list of IsWeierstrassSurface.
bool WeierstrassBlock(int32_t code) {
  switch (code) {
    case NoLopezRoss2:
      WeierstrassView(0, 0.35, -30, 75, 25, true, -1, true);
      Datum(0, 0, 0, 0);
      Param(EE, EE0, EE1, 1.08, 1.153, 1.003);
      // Brings the size of EE into 1 to 2; the default 1.08 passes unchanged. The morph ends are
      // not limited here.
      EE = RealMin(2, RealMax(1, std::fabs(EE)));
      Param(CC, CC0, CC1, 0, 0, 0);
      SetRanges(-1.63, 2, -0.9975, 0.9975);
      SetGrid(3, 15, 15);
      NumberOfTiles = 2;
      break;
    case Enneper_Weier:
      WeierstrassView(0, 1.2, -7, 2.5, 33, true, -1, false);
      Datum(0, 0, 1, 1);
      Param(AA, AA0, AA1, 0.25, 0.3, 0.3);
      Param(BB, BB0, BB1, 0, 0, 2);
      Param(EE, EE0, EE1, 3, 3, 3);
      Param(FF, FF0, FF1, 9, 9, 9);
      SetRanges(-2, 0.1, 0, 6.283);
      SetGrid(3, 6, 18);
      NumberOfTiles = 1;
      break;
    case Cat_Enneper:
      WeierstrassView(0, 0.6, -26, -20, 40, true, 1, false);
      Datum(0, 0, -1, -1);
      Param(AA, AA0, AA1, 1.2, 0.3, 4);
      Param(EE, EE0, EE1, 3, 3, 3);
      SetRanges(-1.5, 0.6, 0, 6.283);
      UMin0 = -1.5, UMin1 = -5.0, UMax0 = 0.8, UMax1 = -0.5;
      SetGrid(6, 6, 19);
      NumberOfTiles = 1;
      break;
    case Planar_Enneper:
      WeierstrassView(0, 1.0, 30, -30, 30, true, -1, false);
      Param(AA, AA0, AA1, 0, 0, 0);
      Param(DD, DD0, DD1, 2, 2, 2);
      Param(EE, EE0, EE1, 1, 1, 1);
      Param(FF, FF0, FF1, 4, 4, 4);
      // The exponents come from EE and DD, so both must be set above: EE = 1 and DD = 2 give K = 2
      // and L = 0.
      Datum(0, 0, MyRound(EE) + 1, MyRound(EE) + 1 - MyRound(DD));
      SetRanges(-1.5, 0.32, 0, 6.283);
      SetGrid(3, 9, 36);
      NumberOfTiles = 1;
      break;
    case DoubleEnneper:
      WeierstrassView(0, 0.5, 30, -30, 30, true, 1, false);
      MorphingStripLength = 18;
      Datum(0, 0, 1, -3);
      Param(AA, AA0, AA1, 4, 4, 4);
      Param(BB, BB0, BB1, 0.1, 0, 1);
      Param(EE, EE0, EE1, 2, 2, 2);
      // The u range depends on AA, which must be set and not negative: AA = 4 gives -2 to 2.
      SetRanges(-std::sqrt(AA), std::sqrt(AA), 0, 6.283);
      SetGrid(3, 9, 12);
      NumberOfTiles = 1;
      break;
    case SaddleTower: {
      WeierstrassView(1.0, 1.0, -12.2, -9.2, 8, true, 1, true);
      BB = 0.25;
      EE = 2;
      // The lower limit of 2 keeps k at 1 or more, so the division for BB1 below cannot be by
      // zero. EE = 2 gives k = 1 and BB1 = 0.43; EE = 3 would give k = 2 and BB1 = 0.215.
      const int k = Int32Max(2, MyRound(EE)) - 1;
      Datum(0, 0, k, k);
      BB0 = 0.07, BB1 = 0.43 / k;
      EE0 = 2, EE1 = 2;
      SetRanges(-5, -0.0001, -1.57, 1.57);
      SetGrid(3, 10, 8);
      NrTranslationPeriods = 1;
      break;
    }
    case Symmetric4noid:
      WeierstrassView(0, 0.7, 27, 23, 37, true, -1, true);
      MyWeierstrassDatum->ItsGenus = 0;
      MyWeierstrassDatum->ItsEqNr = 0;
      Param(AA, AA0, AA1, 0.5, 0.05, 0.8);
      BB = 0;
      Param(EE, EE0, EE1, 4, 4, 4);
      SetRanges(-2.25, 2.25, -kPi, 0);
      SetGrid(3, 14, 10);
      NumberOfTiles = 4;
      break;
    case Skew4noid:
      WeierstrassView(0, 0.6, 13, 16, 74, true, 1, true);
      Datum(0, 0, 1, -3);
      Param(AA, AA0, AA1, 0.5, 0.01, 0.91);
      Param(EE, EE0, EE1, 4, 4, 4);
      SetRanges(-2, -0.0001, -kHalfPi, kThreeHalvesPi);
      SetGrid(3, 6, 12);
      NumberOfTiles = 4;
      break;
    case DoublyPeriodicJD:
      WeierstrassView(0, 0.9, 35, -38, 10, true, -1, true);
      SetUp(0.006, 0.244, 0.97);
      Datum(1, 0, 1, -3);
      Param(AA, AA0, AA1, 1, 1, 1);
      Param(BB, BB0, BB1, 0.25, 0.05, 0.45);
      SetRanges(0.006, 1, -kHalfPi, kThreeHalvesPi);
      SetGrid(3, 12, 18);
      NumberOfTiles = 4;
      break;
    case DoublyPeriodicJE:
      WeierstrassView(0, 1.0, 30, -30, 30, true, -1, true);
      Datum(1, 0, 1, -3);
      Param(AA, AA0, AA1, 0.5, 0.25, 0.75);
      Param(BB, BB0, BB1, 0, 0, 0);
      SetRanges(-4, 4, -kHalfPi, kHalfPi);
      SetGrid(3, 12, 6);
      NumberOfTiles = 8;
      break;
    case Riemann:
      WeierstrassView(0, 0.4, 73, 28, 26, true, -1, true);
      MorphingStripLength = 11;
      Datum(1, 0, 1, 1);
      Param(AA, AA0, AA1, 1, 1, 4);
      Param(BB, BB0, BB1, 0, 0, 0);
      Param(EE, EE0, EE1, 1, 1, 1);
      SetRanges(-3.7, 3.7, 0.0016, kPi - 0.0016);
      SetGrid(3, 15, 6);
      NumberOfTiles = 4;
      break;
    case ChenGackstatter:
      WeierstrassView(0, 0.52, 0.16, 0.46, -95, false, 0, true);
      MorphingStripLength = 11;
      Datum(1, 0, 1, 1);
      Param(CC, CC0, CC1, 1.165, 1, 1.33);
      DD = 3;
      SetRanges(-3.1415, 1.475, -0.999, 0.999);
      SetGrid(3, 14, 10);
      NumberOfTiles = 4;
      break;
    case Costa:
      WeierstrassView(0, 0.35, 30, -30, 30, true, -1, true);
      MorphingStripLength = 11;
      Datum(1, 0, 1, 1);
      Param(CC, CC0, CC1, 1.48, 1.27, 1.7);
      SetRanges(-2, 2.2, -0.999, 0.999);
      SetGrid(3, 15, 8);
      NumberOfTiles = 4;
      break;
    case Costa_Hoffman_Meeks:
      WeierstrassView(0, 0.45, 30, -30, 30, true, -1, true);
      MorphingStripLength = 11;
      Datum(1, 0, 1, 1);
      DD = 3;
      Param(CC, CC0, CC1, 1.275, 1, 1.5);
      SetRanges(-2, 2.2, -0.999, 0.999);
      SetGrid(3, 19, 8);
      NumberOfTiles = 6;
      break;
    case Planar2Cat2:
      WeierstrassView(0, 0.5, 21, -42, 22, false, 0, true);
      SetUp(-0.2, 0.37, 0.91);
      Datum(0, 0, 2, 0);
      BB = 0;
      Param(CC, CC0, CC1, 0.25, 0.25, 0.25);
      // AA is derived from CC, which must not be zero: 0.25 - 4 = -3.75. The morph then covers 0.1
      // to either side, from -3.65 to -3.85.
      AA = CC - 1 / CC;
      AA0 = AA + 0.1, AA1 = AA - 0.1;
      FF = 1;
      SetRanges(-3.6, 0, 0, kTwoPi);
      // The v count is 1.4 times the u count, rounded: 25.2 becomes 25.
      SetGrid(3, 18, MyRound(18 * 1.4));
      NumberOfTiles = 2;
      break;
    case CatenoidChain:
      WeierstrassView(0, 0.5, 30, -30, 30, false, 0, true);
      Datum(0, 0, 1, 1);
      Param(AA, AA0, AA1, 0.01, 0.01, 0.01);
      Param(BB, BB0, BB1, 4, 3, 6);
      Param(EE, EE0, EE1, 8, 8, 8);
      UMin = -4, UMax = 0;
      VMax = kPi;
      VMin = -VMax;
      SetGrid(3, 18, MyRound(18 * 1.4));
      // One tile for each unit of EE, so 8 with the default; EE must be set before this line.
      NumberOfTiles = MyRound(EE);
      break;
    case CatenoidFence:
      WeierstrassView(0, 0.5, 30, -30, 30, false, 0, true);
      Datum(1, 0, 1, 1);
      Param(AA, AA0, AA1, 1, 0.8, 1.2);
      Param(EE, EE0, EE1, 2, 2, 2);
      // The smaller number wins, so u runs from -2 to 2.
      UMin = RealMin(-1, -2);
      UMax = -UMin;
      VMin = -0.995, VMax = 0.995;
      SetGrid(3, 18, 10);
      NumberOfTiles = 4;
      break;
    case CatenoidField:
      WeierstrassView(0, 0.5, 30, -30, 30, false, 0, true);
      Datum(1, 0, 1, 1);
      Param(AA, AA0, AA1, 0.75, 0.2, 0.8);
      Param(BB, BB0, BB1, 8, 8, 8);
      // The smaller number wins here too, giving a lower end of -3.5; the upper end is set
      // separately and is not its mirror image.
      UMin = RealMin(-1.01, -3.5);
      UMax = 2;
      VMin = 0, VMax = kHalfPi;
      SetGrid(3, 18, 10);
      NumberOfTiles = 16;
      break;
    case NoSchoenHandle:
      WeierstrassView(0, 0.33, 30, -30, 30, false, 0, true);
      Datum(1, 0, 1, 1);
      Param(AA, AA0, AA1, 1, 0.5, 9.5);
      DD = 1;
      UMin = -2;
      UMax = -UMin;
      VMin = 0.005, VMax = 1.995;
      SetGrid(3, 24, 15);
      NumberOfTiles = 2;
      break;
    case Scherk_Handle:
      WeierstrassView(0, 1.8, 85, -350, 250, false, 0, true);
      WantsRefinedPhongShading = true;
      // Replaces the 2.0 that SetMinimalSurfaceDefaults stored just before this block.
      EyeSeparation = 12;
      Datum(1, 0, 1, 1);
      Param(EE, EE0, EE1, 1.7878, 1.1, 5.0);
      DD = 2;
      SetRanges(-7, 7, 0.0001, 0.9999);
      SetGrid(3, 20, 6);
      ResolutionFactor = 6;
      NumberOfTiles = 8;
      break;
    case TwistedScherk: {
      WeierstrassView(0, 1.0, -12.2, -9.2, 8, false, 0, true);
      MorphingStripLength = 24;
      const int k = Int32Max(2, MyRound(EE)) - 1;
      Datum(0, 0, k, k);
      Param(AA, AA0, AA1, 0.1, 0, 0.33);
      Param(EE, EE0, EE1, 3, 3, 3);
      CC = 1;
      Param(GG, GG0, GG1, 1, 1, 1);
      SetRanges(-4.5, 4.5, kHalfPi, kPi);
      SetGrid(3, 12, 5);
      NrTranslationPeriods = 3;
      // Two tiles for each period and unit of EE: 2 * 3 * 3 = 18. RestoreMinimalSurfaceObject
      // divides by the same factor to recover the periods, so the two must change together.
      NumberOfTiles = 2 * NrTranslationPeriods * MyRound(EE);
      break;
    }
    case Schwarz_PD_Family:
      WeierstrassView(0, 1.1, 12.75, 11.42, 2.66, false, 0, true);
      Datum(3, WeierstrassEquationOf(Schwarz_PD_Family), 1, 1);
      DD = -0.1;
      Param(CC, CC0, CC1, 0, -0.15, 0.165);
      // AA and BB are angles derived from CC and DD, which must be set first. CC = 0 and DD = -0.1
      // give AA = pi/3 and BB = -0.2333 pi. TriplyPeriodicComplexParameters below then reads both.
      AA = (0.3333333333333333 - CC) * kPi;
      BB = -((0.3333333333333333 - CC + DD) * kPi);
      Param(EE, EE0, EE1, 2, 2, 2);
      AngleMorph();
      TriplyPeriodicComplexParameters();
      SetRanges(0.01, 0.999, -kHalfPi, kHalfPi);
      SetGrid(3, 6, 6);
      NumberOfTiles = 32;
      break;
    case Gyroid:
      WeierstrassView(0.5777, 1.1, 12.75, 11.42, 2.66, true, -1, true);
      Datum(3, WeierstrassEquationOf(Gyroid), 1, 1);
      DD = 0;
      CC = 0;
      AA = 0, BB = 0;
      CC0 = -0.16260162601626016;
      // The morph of CC has a length of 0.36, from about -0.1626 to 0.1974, with the opening value
      // 0 inside it.
      CC1 = CC0 + 0.36;
      Param(EE, EE0, EE1, 2, 2, 2);
      AngleMorph();
      TriplyPeriodicComplexParameters();
      SetRanges(0.01, 0.999, -kHalfPi, kHalfPi);
      SetGrid(3, 6, 6);
      NumberOfTiles = 32;
      break;
    case Schwarz_H_Family:
      WeierstrassView(0, 1.5, 43, 12.5, -26, true, -1, true);
      SetUp(-0.5, -0.09, -0.86);
      Datum(3, 0, 1, 1);
      Param(AA, AA0, AA1, 0.5361, 0.1, 0.9);
      Param(EE, EE0, EE1, 2, 2, 2);
      AngleMorph();
      SetRanges(0.005, 1, 0, 1);
      SetGrid(3, 8, 8);
      NumberOfTiles = 12;
      break;
    case Lidinoid:
      WeierstrassView(0.71341824, 1.8, 30, -30, 30, true, -1, true);
      Datum(3, 0, 1, 1);
      Param(AA, AA0, AA1, 0.53612643, 0.1, 0.9);
      Param(EE, EE0, EE1, 2, 2, 2);
      AngleMorph();
      SetRanges(0.005, 1, 0, 1);
      SetGrid(3, 8, 8);
      NumberOfTiles = 12;
      break;
    case Neovius:
      WeierstrassView(0, 0.8, 47, -16, 18, true, -1, true);
      SetUp(-0.39, -0.11, 0.91);
      OX = ScreenFraction(ScreenWidth * 0.4);
      OY = ScreenFraction(ScreenHeight * 0.4);
      TheBackground = 1;
      WantsRefinedPhongShading = true;
      NumPointsInCloud = 30000;
      Datum(3, 0, 1, 1);
      // The v range is 1/6 to 1/2, drawn in by 0.00001 at each end; u likewise stays just inside 0
      // and 1.
      SetRanges(0.001, 0.9999, 0.16667666666666667, 0.49999);
      SetGrid(3, 7, 6);
      NumberOfTiles = 48;
      break;
    case SchoenSSFamily:
      WeierstrassView(0, 1.0, 34, 37, 17, true, 1, true);
      SetUp(-0.21, -0.25, 0.95);
      OX = ScreenFraction(ScreenWidth * 0.5);
      OY = ScreenFraction(ScreenHeight * 0.4);
      ChosenAssemblyNr = 1;
      Datum(3, 0, 1, 1);
      Param(AA, AA0, AA1, 0.7, 0.3, 0.9);
      Param(BB, BB0, BB1, 0.001, 0.001, 0.001);
      SetRanges(0.02, 1, 0.001, 0.999);
      SetGrid(3, 12, 10);
      NumberOfTiles = 8;
      break;
    case SchoenHT:
      WeierstrassView(0, 0.8, 36, 15, -35, true, 1, true);
      SetUp(-0.6, -0.34, -0.74);
      // Two thirds of the screen, rounded; the factor 2.0 makes the division a floating-point one,
      // so a width of 1000 gives 667 and not 666.
      OX = ScreenFraction(2.0 * ScreenWidth / 3);
      OY = ScreenFraction(2.0 * ScreenHeight / 3);
      ChosenAssemblyNr = 1;
      Datum(3, 0, 1, 1);
      Param(AA, AA0, AA1, 0.7, 0.4, 0.9);
      Param(BB, BB0, BB1, 0.002, 0.002, 0.002);
      SetRanges(0.02, 1, 0, 1);
      SetGrid(3, 8, 6);
      NumberOfTiles = 2;
      break;
    case SchoenTW:
      WeierstrassView(0, 0.8, 38, -4, -35, true, -1, true);
      SetUp(-0.1, -0.99, 0);
      OX = ScreenFraction(ScreenWidth * 0.6);
      OY = ScreenFraction(ScreenHeight * 0.3);
      ChosenAssemblyNr = 2;
      Datum(3, 0, 1, 1);
      Param(CC, CC0, CC1, 0.6, 0.35, 0.9);
      SetRanges(0.005, 0.9999, -1, 1);
      SetGrid(3, 5, 9);
      NumberOfTiles = 2;
      break;
    case FujimoriWeber:
      // Its first integration sets the view its ff gives.
      FujimoriWeberViewFF = -1;
      // This view therefore serves only until that first integration replaces it.
      WeierstrassView(0, 0.8, -4, 38, -35, true, 1, true);
      SetUp(-0.99, -0.1, 0);
      ChosenAssemblyNr = 1;
      Datum(3, 0, 1, 1);
      Param(CC, CC0, CC1, 0.5, 0.35, 0.75);
      Param(FF, FF0, FF1, 1, 1, 1);
      SetRanges(0, 1, -1, 0);
      SetGrid(3, 13, 13);
      NumberOfTiles = 1;
      break;
    default: return false;
  }
  // Reached only when a case matched, so an unknown code leaves TheSurface alone.
  TheSurface = code;
  // False for FujimoriWeber and for every id from Neovius to SchoenTW. The test compares numbers,
  // so a new surface given an id inside that span is excluded as well.
  TheCurrentObjectHasAGoodATO = !(code >= Neovius && code <= SchoenTW) && code != FujimoriWeber;
  return true;
}

// The result tells SetMinimalSurfaceDefaults whether the id was handled here; on false it tries
// WeierstrassBlock.
bool ClosedFormBlock(int32_t code) {
  switch (code) {
    case Enneper: EnneperBlock(); return true;
    case Scherk: ScherkBlock(); return true;
    case Henneberg: HennebergBlock(); return true;
    case Catalan: CatalanBlock(); return true;
    case Helcat: HelicoidCatenoidBlock(); return true;
    case InvertedBoys: InvertedBoysBlock(); return true;
    case DihedralSymmetryKusner: KusnerBlock(); return true;
    default: return false;
  }
}
}  // namespace

bool IsWeierstrassSurface(int32_t id) {
  // The cases of WeierstrassBlock.
  static constexpr int32_t kIds[] = {
      NoLopezRoss2,     Enneper_Weier,    Cat_Enneper,    Planar_Enneper,     DoubleEnneper, SaddleTower,
      Symmetric4noid,   Skew4noid,        DoublyPeriodicJD, DoublyPeriodicJE, Riemann,       ChenGackstatter,
      Costa,            Costa_Hoffman_Meeks, Planar2Cat2, CatenoidChain,      CatenoidFence, CatenoidField,
      NoSchoenHandle,   Scherk_Handle,    TwistedScherk,  Schwarz_PD_Family,  Gyroid,        Schwarz_H_Family,
      Lidinoid,         Neovius,          SchoenSSFamily, SchoenHT,           SchoenTW,      FujimoriWeber};
  // The user's surface is tested separately because its defaults come from its dialog and not from
  // a case of WeierstrassBlock.
  return id == User_Defined_Weier || std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

void DoMinimalSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  // The defaults must be set first, since this test reads the type they chose. If the grids get no
  // memory, the routine returns without drawing, but the new defaults stay in place.
  if (TheSurfaceType == WeierstrassType && !SetMemoryForComplexGrids()) return;
  if (TheSurface != User_Defined_Weier) DrawSelectedObject();
}

void SetMinimalSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  TheCategory = 2403;
  // The user's surface leaves here with only the category set; none of the common settings, the
  // morph ranges or the window title below are applied to it.
  if (theItemCmdID == User_Defined_Weier) {
    SetUserDefinedWeierstrassDefaults();
    return;
  }
  // Over the standard defaults the caller gave.
  WantsRefinedPhongShading = true;
  // The settings from here to the block are common starting values. They must precede it, because
  // single blocks replace some of them, such as the eye separation, the shading or the
  // reflections.
  UserWeierstrassGridType = 1;
  DrawingMicrosecondDelay = 130000;
  EyeSeparation = 2.0;
  TheSurfaceKind = MinimalSurfaceKind;
  SavedNumberOfTiles = 1;
  MySurfaceIsValid = false;
  WantsAssociatedFamilyMorph = false;
  WantsConjugateSurface = false;
  WantsReflections = true;

  // Exactly one block can match. If neither knows the id, TheSurface still names the earlier
  // object and the steps below act on that.
  if (!ClosedFormBlock(theItemCmdID)) WeierstrassBlock(theItemCmdID);

  WantsToSeeFundamentalDomain = false;
  // Kusner's block writes range morph ends of its own for cases 1 to 3, so the general
  // initialization is left out for that surface.
  if (TheSurface != DihedralSymmetryKusner) InitializeRangeMorphing();
  // Reads TheSurface, so it has to come after the block that sets it.
  SetTheMinimalSurfacesOwnState();
  AnObjectExists = true;
  // The title is stored even when there is no window yet; only the call that shows it depends on
  // the window.
  GraphicsWindowTitle = theItemName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
}

// The defaults of these two surfaces and RestoreMinimalSurfaceObject both take the number from
// here, so a chosen surface and a reopened one agree.
std::int16_t WeierstrassEquationOf(int32_t id) { return id == Schwarz_PD_Family || id == Gyroid ? 10 : 0; }

// Assigns the result of the comparison, so the flag is also cleared when another surface follows
// Neovius.
void SetTheMinimalSurfacesOwnState() { TheObjectIsUndeformable = TheSurface == Neovius; }

void RestoreMinimalSurfaceObject() {
  SetTheMinimalSurfacesOwnState();
  // No line holds Henneberg's Moebius band: the surface opens as its menu
  // item draws it, without the band, whatever the object before showed.
  WantsHennebergMobius = false;
  // The closed-form surfaces have no datum or translation periods to rebuild.
  if (!IsWeierstrassSurface(TheSurface)) return;
  // Genus, K and L are left as they are; only the equation number is derived again from the
  // surface.
  if (MyWeierstrassDatum != nullptr) MyWeierstrassDatum->ItsEqNr = WeierstrassEquationOf(TheSurface);
  // The Fujimori-Weber surface opens in the view its file holds: its
  // integration sets none for the ff the file holds.
  if (TheSurface == FujimoriWeber) FujimoriWeberViewFF = MyRound(std::clamp(FF, 0.0, 10.0));
  // The tiles of every period drawn, or the count kept aside while the
  // reflections are off.
  if (TheSurface == SaddleTower || TheSurface == TwistedScherk) {
    // The tiles in one period: with EE = 2 the saddle tower has 8, with EE = 3 the twisted Scherk
    // surface has 6.
    const std::int32_t perPeriod = (TheSurface == SaddleTower ? 4 : 2) * MyRound(EE);
    // A count of 1 is taken to mean that the reflections are off, and the saved count is used
    // instead.
    const std::int32_t tiles = NumberOfTiles > 1 ? NumberOfTiles : SavedNumberOfTiles;
    // Whole-number division, held between 1 and 4: 18 tiles at 6 per period give 3, and 5 tiles at
    // 8 per period give 0, raised to 1. An EE that rounds to 0 or less makes perPeriod less than
    // 1, and the first test then gives 1 without dividing.
    NrTranslationPeriods =
        static_cast<std::int16_t>(perPeriod < 1 ? 1 : std::clamp<std::int32_t>(tiles / perPeriod, 1, 4));
  }
}
