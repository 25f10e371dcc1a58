// Defaults of the non-orientable surfaces: Moebius strip, Klein bottles,
// Steiner surface, cross-cap, Boy's surfaces and Bryant's Willmore RP2s.
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "shell/CategoryPredicates.h"
#include "surfaces/SurfaceDefaults.h"

using namespace surface_defaults;

namespace {
// Writes the start state of one non-orientable surface into the global parameters, over the common
// values that SetParametricSurfaceDefaults has just set. The dispatcher at the end picks a block
// by command id; the block sets ranges, grid, view and parameters with their morph ends, and turns
// UseOrientation off. An id without a block changes nothing and returns false, so the caller goes
// on to the next family. Blocks that call Values finish their parameters with
// UpdateParameterReferences.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;

void Values(double& value, double& start, double& end, double v, double v0, double v1) {
  value = v;
  start = v0;
  end = v1;
}

void MoebiusBlock() {
  SetRanges(-0.7, 0.7, 0, kTwoPi);
  // Needed here, after SetRanges, because the caller's tail leaves out InitializeRangeMorphing for
  // Moebius.
  InitializeRangeMorphing();
  SetGrid(3, 6, 17);
  LookTowardsOriginFrom(5, -9, 15);
  SetScaling(0.7);
  Values(AA, AA0, AA1, 1.5, 1.5, 1.5);
  Values(FF, FF0, FF1, 1, 1, -1);
  UpdateParameterReferences();
  UseOrientation = false;
  MorphingStripLength = 17;
  Colatitude = 90;
  Longitude = 0;
  TheCurrentObjectHasAGoodATO = true;
}

void KleinBlock() {
  SetRanges(-kPi, kPi, 0, kTwoPi);
  SetGrid(3, 18, 24);
  SetScaling(0.43);
  Values(AA, AA0, AA1, 3, 3, 3);
  Values(BB, BB0, BB1, 1, 1, 1);
  Values(CC, CC0, CC1, 2, 2, 2);
  Values(FF, FF0, FF1, 1, 1, -1);
  UpdateParameterReferences();
  UseOrientation = false;
  MorphingStripLength = 17;
  TheCurrentObjectHasAGoodATO = true;
}

void KleinSymmetricBlock() {
  SetRanges(0.003, 6.28019, 0, kTwoPi);
  SetGrid(3, 60, 24);
  SetScaling(1);
  LookTowardsOriginFrom(-8, -12, 11);
  SetUp(-0.36, 0.76, 0.53);
  Values(AA, AA0, AA1, 2, 2, 2);
  // The still picture is not a morph end here: BB = 0.2 lies between 0.005 and 0.25, and DD = 1.5
  // between 3 and 1.4.
  Values(BB, BB0, BB1, 0.2, 0.005, 0.25);
  Values(CC, CC0, CC1, 1.2, 1.2, 1.2);
  Values(DD, DD0, DD1, 1.5, 3, 1.4);
  Values(EE, EE0, EE1, 0.5, 0.5, 0.5);
  Values(FF, FF0, FF1, 1, 1, -1);
  UpdateParameterReferences();
  UseOrientation = false;
  MorphingStripLength = 10;
  TheCurrentObjectHasAGoodATO = true;
}

void SteinerBlock() {
  UMin = 0.001;
  UMax = kPi - UMin;
  VMin = 0.001;
  VMax = kPi - VMin;
  InitializeRangeMorphing();
  SetGrid(3, 32, 20);
  SetScaling(1);
  LookTowardsOriginFrom(18, -12, 9.7);
  SetUp(-0.334, 0.279, 0.9);
  Values(AA, AA0, AA1, 3, 3, 3);
  UpdateParameterReferences();
  UseOrientation = false;
  MorphingStripLength = 32;
  // The u window keeps its width of 0.2 and slides from 0.001 .. 0.201 to about 2.9406 .. 3.1406.
  // These ends must follow InitializeRangeMorphing, which would overwrite them; the caller's tail
  // spares Steiner for the same reason.
  UMin0 = 0.001;
  UMax0 = UMin0 + 0.2;
  UMin1 = kPi - VMin - 0.2;
  UMax1 = kPi - VMin;
}

void CrossCapBlock() {
  SetRanges(0.001, kPi, 0, kTwoPi);
  SetGrid(3, 18, 36);
  LookTowardsOriginFrom(-1, -17, 10);
  SetUp(-0.98, -0.08, -0.14);
  SetScaling(0.7);
  Values(AA, AA0, AA1, 2.4, 2.4, 2.4);
  Values(BB, BB0, BB1, 1, 1, 2.4);
  // Reads the BB set one line above, so CC starts at 2 * 1 = 2; swapping the two lines would use
  // the previous surface's BB. At the morph's end AA, BB and CC are all 2.4.
  Values(CC, CC0, CC1, 2 * BB, 1, 2.4);
  UpdateParameterReferences();
  UseOrientation = false;
  WantsRefinedPhongShading = false;
}

void BoysAperyBlock() {
  SetRanges(0, 1.5707963267949, 0, kTwoPi);
  SetGrid(12, 16, 16);
  InitializeRangeMorphing();
  // Set after InitializeRangeMorphing so that they last: the upper u end grows from 0.2 to pi/2,
  // the full range.
  UMax0 = 0.2;
  UMax1 = 1.5707963267949;
  LookTowardsOriginFrom(-1.42, -0.329, -20);
  SetScaling(1.2);
  UseOrientation = false;
  TheCurrentObjectHasAGoodATO = true;
}

void BoysBryantKusnerBlock() {
  SetRanges(0.005, 1, 0, 6.2832);
  InitializeRangeMorphing();
  // The morph moves the lower u end from 0.9 down to 0.005, so the surface grows from a narrow
  // band next to u = 1.
  UMin0 = 0.9;
  UMin1 = 0.005;
  SetGrid(12, 15, 18);
  LookTowardsOriginFrom(0, 0, 17.5);
  SetScaling(0.9);
  Values(AA, AA0, AA1, 0.5, 0.5, 0.5);
  Values(DD, DD0, DD1, 0.691, 0.691, 0.691);
  Values(EE, EE0, EE1, 0.693, 0.693, 0.693);
  UpdateParameterReferences();
  UseOrientation = false;
  WantsRefinedPhongShading = false;
  TheCurrentObjectHasAGoodATO = true;
}

void BryantWillmoreBlock() {
  TheSurfaceType = ParametricType;
  TheOriginalSurfaceType = ParametricType;
  TheSurfaceKind = MinimalSurfaceKind;
  AssociateFamilyParameter = 0;
  SetRanges(0.0001, 3.5, 0, kTwoPi);
  SetGrid(12, 14, 20);
  LookTowardsOriginFrom(-0.8, 1, -15.5);
  SetScaling(1.6);
  // AA is the only parameter that morphs, from 0 to 0.2; the others have equal ends.
  Values(AA, AA0, AA1, 0, 0, 0.2);
  Values(BB, BB0, BB1, 0, 0, 0);
  Values(CC, CC0, CC1, 0, 0, 0);
  Values(DD, DD0, DD1, 0, 0, 0);
  Values(EE, EE0, EE1, 2, 2, 2);
  Values(FF, FF0, FF1, 1, 1, 1);
  Values(GG, GG0, GG1, 0, 0, 0);
  Values(HH, HH0, HH1, 0, 0, 0);
  Values(II, II0, II1, 1, 1, 1);
  UpdateParameterReferences();
  UseOrientation = false;
  WantsRefinedPhongShading = true;
  TheCurrentObjectHasAGoodATO = true;
}
}  // namespace

bool SetNonOrientableSurfaceDefaultsBlock(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case Moebius: MoebiusBlock(); break;
    case Klein: KleinBlock(); break;
    case KleinSym: KleinSymmetricBlock(); break;
    case Steiner: SteinerBlock(); break;
    case CrossCap: CrossCapBlock(); break;
    case BoysSurface_Apery: BoysAperyBlock(); break;
    case BoysSurface_Bryant_Kusner: BoysBryantKusnerBlock(); break;
    case BryantsWillmoreRP2S: BryantWillmoreBlock(); break;
    default: return false;
  }
  // Set only for an id that has a block; the caller's tail reads TheSurface to decide whether the
  // range-morph ends set above are kept.
  TheSurface = theItemCmdID;
  return true;
}
