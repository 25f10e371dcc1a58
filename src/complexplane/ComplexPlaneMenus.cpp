// Menu handlers and object defaults of the Conformal Maps and Fractals & Chaos categories.
#include "complexplane/ComplexPlaneMenus.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <string_view>

#include "complexplane/ConformalGridState.h"
#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/Mandelbrot.h"
#include "dialogs/UserFormulaDialogs.h"
#include "dialogs/UserIterationMap.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/RandomNumbers.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceGrid.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/ObjectDefaults.h"

// ---------------------------------------------------------------------------
// Conformal Maps

namespace {

// Copies one stored set into the current ranges and leaves the store untouched, so the grid type
// can change back and forth without losing its own numbers.
void SetRangesFromStore(double u0, double u1, double v0, double v1) {
  UMin = u0, UMax = u1, VMin = v0, VMax = v1;
}

// A formula text with its two morph ends.
void Texts(Str255& value, std::string_view text, Str255& from, std::string_view fromText, Str255& to,
           std::string_view toText) {
  // The arguments go in the order value, morph start, morph end. Only texts change here: the
  // numbers behind them follow when AdjustParametersToExpressions and
  // AdjustMorphingParametersToTheirExpressions run, so a caller has to run both afterwards.
  value.SetBytes(text);
  from.SetBytes(fromText);
  to.SetBytes(toText);
}

// Fills the ranges kept for the Cartesian grid. The current ranges stay as they are until
// SetConformal_U_V_RangesDefaults copies the store of the chosen grid type into them.
void StoreCartesian(double u0, double u1, double v0, double v1) {
  UMinCar = u0, UMaxCar = u1, VMinCar = v0, VMaxCar = v1;
}
void StorePolar(double u0, double u1, double v0, double v1) {
  UMinPol = u0, UMaxPol = u1, VMinPol = v0, VMaxPol = v1;
}
// These are the ranges PolarConformalPreImageGrid reads, kept apart from those of
// PolarPreImageGrid, so a map that uses one polar grid can leave the other at its shared start.
void StoreLogPolar(double u0, double u1, double v0, double v1) {
  UMinCon = u0, UMaxCon = u1, VMinCon = v0, VMaxCon = v1;
}

// SetUAndVResolutions takes no arguments and works from the globals, so the factor and both
// nominal counts have to be in place before it is called.
void Resolutions(std::int32_t factor, std::int32_t nominalU, std::int32_t nominalV) {
  ResolutionFactor = factor;
  Nominal_UResolution = nominalU;
  Nominal_VResolution = nominalV;
  SetUAndVResolutions();
}

// What every map starts from.
void ConformalBoilerPlate() {
  // Has to run before a map's own settings, because it overwrites flags, texts, ranges and the
  // grid type that the maps then replace one by one. The parameters without a text here, such as
  // AA and BB, keep what they held unless the map sets them.
  ConformalCircleBoolean = false;
  ConformalIntervalBoolean = false;
  InverseEllipticFlag = false;
  // The title shown at this point is still the one held from before. SetConformalMapDefaults puts
  // the new item's title in the window once its defaults are set.
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  PreImageGridType = CartesianPreImageGrid;
  // All three stores get a start, so a map needs to give only the ones it wants different.
  // ExponentialMap replaces the Cartesian store alone and keeps 0.1 to 1 by 0 to 2 pi for the
  // polar one.
  StoreCartesian(-1, 1, -1, 1);
  StorePolar(0.1, 1, 0, 6.2831853071796);
  StoreLogPolar(0.5, 2, 0, 6.2831853071796);
  WantsConformalRangeMorph = false;
  PreImageHasBeenDrawn = false;
  TResolution = 100;
  II_String = "1";
  MM_String = "0.5";
  ORB_String = "2.0";
  FF_String = "2.0";
  HH_String = "1.2";
  AdjustParametersToExpressions();
  II0_String = "1";
  II1_String = "1";
  MM0_String = "0.1";
  MM1_String = "0.9";
  FF0_String = "1.2";
  FF1_String = "3.0";
  HH0_String = "1.2";
  HH1_String = "1.8";
  AdjustMorphingParametersToTheirExpressions();
  AnObjectExists = true;
  // A film strip and complex grids made for the previous map do not belong to the new one, so both
  // are marked as not there.
  FilmStripCreated = false;
  ConformalComplexGridsAreValid = false;
  AnimationMicrosecondDelay = 75000;
  // The user map replaces this in DoConformalMapMenu2 with the background that was really in use.
  SavedBackground = BlackBackground;
}

// The settings of one of the maps 2904 .. 2916: texts, then the stored ranges
// of the grid types, the current ranges from them, then the rest.
void MapDefaults(std::int32_t id) {
  // Works in two passes. The first switch sets texts, grid type and stored ranges, then the texts
  // are evaluated and the current ranges copied, and the second switch sets what must come after
  // that copy. A new map needs a case in both.
  ConformalBoilerPlate();
  TheConformalMap = static_cast<std::int16_t>(id);
  // Set before the switch so that a case can take it back, as TanhMap and JacobiSnMap do.
  TheCurrentObjectHasAGoodATO = true;
  switch (id) {
    case SquaringMap:
      Texts(AA_String, "1", AA0_String, "1", AA1_String, "1");
      Texts(BB_String, "0", BB0_String, "0", BB1_String, "0");
      Texts(CC_String, "0", CC0_String, "0", CC1_String, "0");
      Texts(EE_String, "2", EE0_String, "1", EE1_String, "2");
      StoreCartesian(0.05, 1.25, -1.6, 1.6);
      StorePolar(0.5, 2, -1.5708, 1.5708);
      StoreLogPolar(0.5, 2, -1.5708, 1.5708);
      break;
    case ExponentialMap:
      Texts(AA_String, "1", AA0_String, "1", AA1_String, "1+0.4*i");
      Texts(EE_String, "7", EE0_String, "7", EE1_String, "7");
      StoreCartesian(-1, 1, -3.1, 3.1);
      break;
    case ZInverse:
      Texts(AA_String, "1", AA0_String, "1", AA1_String, "1");
      Texts(BB_String, "0", BB0_String, "0", BB1_String, "1");
      PreImageGridType = PolarConformalPreImageGrid;
      StoreLogPolar(0.25, 4, -3, 3);
      break;
    case ZPlusOneOverZ:
      Texts(AA_String, "1", AA0_String, "1", AA1_String, "0");
      PreImageGridType = PolarConformalPreImageGrid;
      StoreLogPolar(1, 4, 0, 6.283);
      StoreCartesian(-1, 1, 0, 4);
      break;
    case ZSquarePlus2Z:
      Texts(AA_String, "1", AA0_String, "0", AA1_String, "1.2");
      Texts(EE_String, "2", EE0_String, "4", EE1_String, "4");
      PreImageGridType = PolarPreImageGrid;
      StorePolar(0.7, 1.3, 0, 6.283);
      break;
    case Fractional_Linear:
      Texts(AA_String, "1", AA0_String, "1", AA1_String, "2");
      Texts(BB_String, "-1", BB0_String, "0", BB1_String, "0");
      Texts(CC_String, "1", CC0_String, "0", CC1_String, "1");
      Texts(DD_String, "1", DD0_String, "1", DD1_String, "1");
      PreImageGridType = PolarConformalPreImageGrid;
      StoreLogPolar(0.2, 5, -3.1415, 3.1415);
      break;
    case Moebius_Contraction:
      Texts(CC_String, "-0.6", CC0_String, "-0.9", CC1_String, "0.9");
      Texts(II_String, "1", II0_String, "4", II1_String, "4");
      PreImageGridType = PolarConformalPreImageGrid;
      StoreLogPolar(0.1, 0.95, -3.14159, 3.14159);
      break;
    case LogMap:
      Texts(AA_String, "1", AA0_String, "0", AA1_String, "1");
      Texts(BB_String, "0", BB0_String, "1", BB1_String, "0");
      PreImageGridType = PolarConformalPreImageGrid;
      StoreLogPolar(0.1, 1.5, -1.5, 1.5);
      break;
    case SinMap:
      Texts(AA_String, "1", AA0_String, "1", AA1_String, "0.001");
      Texts(BB_String, "0", BB0_String, "1", BB1_String, "0");
      Texts(EE_String, "7", EE0_String, "7", EE1_String, "7");
      StoreCartesian(-1.57, 1.57, -1.57, 1.57);
      // Only the upper u of the polar store differs from the shared start, so the polar grid runs
      // over 0.1 to 1.5708 by 0 to 2 pi.
      UMaxPol = 1.5707963267949;
      break;
    case TanhMap:
      Texts(AA_String, "1", AA0_String, "0", AA1_String, "1");
      Texts(BB_String, "0", BB0_String, "1", BB1_String, "0");
      StoreCartesian(-3.8, 3.8, 0, 6.283);
      TheCurrentObjectHasAGoodATO = false;
      break;
    case SqrtMap:
      Texts(AA_String, "1/2", AA0_String, "1", AA1_String, "1/2");
      PreImageGridType = PolarConformalPreImageGrid;
      StoreLogPolar(0.05, 3.55, -3, 3);
      StoreCartesian(-2, 2, 0.0001, 6);
      StorePolar(0.05, 3.55, -3.14, 3.14);
      break;
    case JacobiSnMap:
      Texts(AA_String, "1", AA0_String, "1", AA1_String, "1");
      Texts(BB_String, "0", BB0_String, "0", BB1_String, "0");
      Texts(CC_String, "0.1", CC0_String, "0.1", CC1_String, "0.1");
      Texts(FF_String, "2", FF0_String, "2", FF1_String, "2");
      Texts(HH_String, "1.2", HH0_String, "1.2", HH1_String, "1.2");
      Texts(MM_String, "0.1", MM0_String, "0.02", MM1_String, "0.82");
      ORB_String = "2.0";
      StoreCartesian(-1.62, 1.62, -2.58, 2.58);
      TheCurrentObjectHasAGoodATO = false;
      break;
    case NonConformal:
      Texts(AA_String, "0.3", AA0_String, "0", AA1_String, "0.7");
      StoreCartesian(-2.7, 1.6, -2.3, 0.7);
      // Single bounds are replaced here. The polar u range becomes 0.1 to 4 and the log-polar one
      // 0.4 to 2.5, while both v ranges stay at 0 to 2 pi.
      UMaxPol = 4.0;
      UMinCon = 0.4;
      UMaxCon = 2.5;
      break;
    default: break;
  }
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
  // Needs the grid type and the stores settled by the switch above. With false it also starts the
  // range morphing afresh, which is why the morph bounds of single maps are set only after it.
  SetConformal_U_V_RangesDefaults(false);
  switch (id) {
    case SquaringMap: Resolutions(3, 6, 18); SetScaling(0.6); break;
    case ExponentialMap: Resolutions(3, 10, 30); SetScaling(0.65); break;
    case ZInverse: Resolutions(3, 18, 36); TResolution = 130; SetScaling(0.4); break;
    case ZPlusOneOverZ:
      // Equal values at both ends keep this bound at 1 through a range morph.
      UMin0 = UMin1 = 1.0;
      Resolutions(3, 11, 48);
      SetScaling(0.5);
      break;
    case ZSquarePlus2Z:
      // The range morph is switched on for this map, yet both ends of each u bound agree, so the
      // lower bound stays at 0.2 and the upper at 1.2. The still picture uses 0.7 to 1.3 from the
      // polar store.
      UMin0 = UMin1 = 0.2;
      UMax0 = UMax1 = 1.2;
      WantsConformalRangeMorph = true;
      Resolutions(3, 2, 18);
      TResolution = 130;
      SetScaling(0.45);
      break;
    case Fractional_Linear: Resolutions(6, 10, 20); TResolution = 130; SetScaling(0.5); break;
    case Moebius_Contraction:
      UMax0 = UMax1 = 0.8;
      Resolutions(4, 12, 33);
      TResolution = 150;
      SetScaling(1.9);
      MorphingStripLength = 24;
      break;
    case LogMap: Resolutions(3, 12, 12); SetScaling(0.5); break;
    case SinMap: Resolutions(3, 30, 30); SetScaling(0.9); break;
    case TanhMap: Resolutions(3, 32, 24); TResolution = 100; SetScaling(1.0); break;
    case SqrtMap:
      Resolutions(3, 12, 18);
      TResolution = 361;
      // The scale is given directly in pixels per unit instead of through SetScaling, and MinStep
      // is its reciprocal: 1/70 of a unit is the width of one pixel. Change the two together.
      Graphic_Scale = 70;
      MinStep = 1.0 / 70.0;
      break;
    case JacobiSnMap: Resolutions(3, 18, 27); SetScaling(0.7); break;
    case NonConformal:
      Resolutions(4, 18, 9);
      SetScaling(0.5);
      // Places the vertical origin at 70 percent of the screen height: a height of 1000 gives 700.
      // The cast holds up to a result of 32767.
      OY = static_cast<std::int16_t>(MyRound(0.7 * ScreenHeight));
      break;
    default: break;
  }
}

void EllipticPreparation() {
  ConformalBoilerPlate();
  StepSize = 0.01;
  TResolution = 300;
  // The current ranges are set to the unit square directly, not from the stores, which keep the
  // values of the boilerplate.
  UMin = 0, UMax = 1, VMin = 0, VMax = 1;
  Resolutions(4, 9, 9);
  DD_String = "i*pi/4";
  MM_String = "0.7";
  ORB_String = "2.0";
  AdjustParametersToExpressions();
  // The morph ends lie evenly around the still value i*pi/4, at 0.25 and 1.75 times it, so the
  // middle of the morph passes through the picture first shown.
  DD0_String = "i*0.25*pi/4";
  DD1_String = "i*1.75*pi/4";
  AdjustMorphingParametersToTheirExpressions();
  MorphingStripLength = 19;
  SetScaling(0.7);
  // Marks the elliptic function as the map shown. EllipticDefaults tests this to decide whether a
  // later torus or function item may skip the preparation.
  TheConformalMap = EllipticFcnMap;
}

// Reads The_EllipticFcn, so it gives the right title only after EllipticDefaults has settled the
// kind. J_D and values without a case share the JD title.
Str255 EllipticTitle() {
  switch (The_EllipticFcn) {
    case J_E: return Str255("Elliptic Function-JE");
    case J_F: return Str255("Elliptic Function-JF");
    case PE_G: return Str255("Elliptic Function-WP");
    default: return Str255("Elliptic Function-JD");
  }
}

// The elliptic items: the preparation when coming from another map, then the
// item's own function or torus shape. The kind of elliptic function belongs
// to the elliptic function shown: an elliptic item chosen from another map
// (or after another category) starts from JD, as "Elliptic Function" does,
// and a torus item keeps the kind only while the elliptic function is shown.
void EllipticDefaults(std::int32_t id) {
  // Has to come before the preparation, which sets TheConformalMap to EllipticFcnMap and would
  // make this test fail each time.
  if (TheConformalMap != EllipticFcnMap) The_EllipticFcn = J_D;
  // The plain elliptic item prepares afresh even when the elliptic function is already shown,
  // which brings back its scale, resolution and DD texts. The kind of function then stays as it
  // was.
  if (id == EllipticFcnMap) {
    EllipticPreparation();
  } else {
    // Replaces the item's own name, set by the caller, with the one name shared by the function
    // and torus items.
    TheCurrentObjectName = "Elliptic Function";
    if (TheConformalMap != EllipticFcnMap) EllipticPreparation();
  }
  // The kind of function or the value of DD may change below, so grids computed for the former
  // choice must not be used again.
  EllipticFcnGridsExist = false;
  TheCurrentObjectHasAGoodATO = true;
  // A torus item is a choice of DD alone: its text, its two morph ends and a scale that suits
  // them. Both evaluations are needed here because they run after those of the preparation.
  auto torus = [](const char* dd, const char* from, const char* to, double scale) {
    Texts(DD_String, dd, DD0_String, from, DD1_String, to);
    AdjustParametersToExpressions();
    AdjustMorphingParametersToTheirExpressions();
    SetScaling(scale);
  };
  // Function items leave DD alone and torus items leave the kind alone, so the choices combine:
  // the rhombic torus followed by JE shows JE with the rhombic DD.
  switch (id) {
    case kCmdConformalMapsJD: The_EllipticFcn = J_D; break;
    case kCmdConformalMapsJE: The_EllipticFcn = J_E; break;
    case kCmdConformalMapsJF: The_EllipticFcn = J_F; break;
    case kCmdConformalMapsWP: The_EllipticFcn = PE_G; break;
    case kCmdConformalMapsRectangularTorus: torus("i*0.25*pi/4", "i*0.25*pi/4", "i*1.75*pi/4", 0.65); break;
    case kCmdConformalMapsRhombicTorus:
      // ln(0.7) is about -0.357, so the morph takes the real part of DD from 0.357 to -0.357 while
      // the imaginary part stays at pi/4, about 0.785.
      torus("ln(0.7) + i*pi/4", "-ln(0.7) + i*pi/4", "ln(0.7) + i*pi/4", 0.5);
      break;
    case kCmdConformalMapsParallelogramTorus:
      // Both parts move here: DD runs from about -1.099 + 0.314i to 1.099 + 1.100i, with 1.099 +
      // 0.393i as the still value.
      torus("ln(3) + i*0.5*pi/4", "-ln(3) + i*0.4*pi/4", "ln(3) + i*1.4*pi/4", 1.0);
      break;
    default: break;
  }
}

// The defaults are given only on arrival from another map. Choosing the user map again keeps the
// formula, the parameters and the ranges already entered.
void UserMapDefaults() {
  if (TheConformalMap != UserConformalMap) {
    ConformalBoilerPlate();
    UserZString = "((i*tan(i*z/2)+cc)/(1+conj(cc)*i*tan(i*z/2)))^aa";
    AA_String = "0.6666";
    CC_String = "0";
    AdjustParametersToExpressions();
    Texts(AA_String, "0.6666", AA0_String, "0.6666", AA1_String, "0.6666");
    CC0_String = "0";
    CC1_String = "0.5";
    AdjustMorphingParametersToTheirExpressions();
    PreImageHasBeenDrawn = false;
    TResolution = 150;
    Resolutions(3, 7, 20);
    PreImageGridType = CartesianPreImageGrid;
    StoreCartesian(-1.99, -0.0001, 0.0001, 6.283);
    StorePolar(0.1, 1, 1.5707963267949, 3.1415926535898);
    StoreLogPolar(-2, 2, 1.5707963267949, 3.1415926535898);
    // The current ranges are the grid type's, as for the other maps: the
    // drawing takes them from there, and a file saved before the first
    // drawing holds the ranges the map is drawn with.
    SetConformal_U_V_RangesDefaults(false);
    SetScaling(1.6);
    // Takes back the true set by the boilerplate, because no user map has been drawn yet. Until
    // that changes, choosing a composition records the choice without drawing.
    AnObjectExists = false;
  }
  TheConformalMap = UserConformalMap;
}

// Composition item ids x701 .. x707 and their map codes.
constexpr std::int16_t kCompositionCodeOfItem[7] = {IdentityComp, InverseComp,  OneMinusZOverOnePlusZComp,
                                                    SquareRootComp, SquareComp, LogComp,
                                                    ExponentialComp};

// The references stand for either the pre- or the postcomposition globals, so one routine serves
// both menus. An offset outside 0 to 6 changes nothing, which also guards the table index. Offset
// 0 is the identity and turns composing off, while offset 4 turns it on with SquareComp.
void ChooseComposition(std::int32_t offset, bool& composing, std::int16_t& code) {
  if (offset < 0 || offset > 6) return;
  composing = offset != 0;
  code = kCompositionCodeOfItem[offset];
  if (AnObjectExists) DrawConformalMap();
  // Frames made with the former composition no longer match, whether or not a map was drawn just
  // now.
  FilmStripCreated = false;
}

}  // namespace

// The defaults have to be in place before the drawing. The user map takes another way: it is not
// drawn here but handed to SetUserConformalMap.
void DoConformalMapMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetConformalMapDefaults(theItemCmdID, theItemName);
  if (theItemCmdID != UserConformalMap) {
    DrawConformalMap();
    return;
  }
  // The background is saved before white replaces it. This also overrides the black that the
  // boilerplate may have put into SavedBackground a moment earlier.
  SavedBackground = TheBackground;
  TheBackground = WhiteBackground;
  if (XGPort != nullptr) SetAppropriateForeAndBackColors(XGPort);
  SetUserConformalMap();
}

void DoPrecomposeMenu2(int32_t theItemCmdID) {
  // Subtracting the first command id turns the item into an index from 0 to 6. The postcompose
  // menu does the same with its own flag and code, so the two compositions are chosen
  // independently.
  ChooseComposition(theItemCmdID - kCmdPrecomposeFirst, PreComposing, ThePrecomposeMap);
}

void DoPostcomposeMenu2(int32_t theItemCmdID) {
  ChooseComposition(theItemCmdID - kCmdPostcomposeFirst, PostComposing, ThePostcomposeMap);
}

void SetConformalMapDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  // Without memory for the grids nothing is changed: the name, title and settings of the present
  // object all stay.
  if (!SetMemoryForConformalComplexGrids()) return;
  TheCurrentObjectName = theItemName;
  const std::int32_t id = theItemCmdID;
  // The ids are tested as ranges, so the map commands must keep their numeric order. An id outside
  // all of them changes only the object name and the window title.
  if (id >= SquaringMap && id <= NonConformal)
    MapDefaults(id);
  else if (id >= EllipticFcnMap && id <= kCmdConformalMapsParallelogramTorus)
    EllipticDefaults(id);
  else if (id == UserConformalMap)
    UserMapDefaults();
  const bool elliptic = id >= EllipticFcnMap && id <= kCmdConformalMapsParallelogramTorus;
  // Comes after the defaults because the elliptic title depends on the kind of function they
  // choose. For those items the title names the function even when a torus was picked.
  GraphicsWindowTitle = elliptic ? EllipticTitle() : theItemName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
}

void SetConformal_U_V_RangesDefaults(bool WithRange) {
  // The current ranges are shared globals, so outside the conformal category they must not be
  // overwritten with values from these stores.
  if (TheCategory != ConformalMapCategory) return;
  switch (PreImageGridType) {
    case CartesianPreImageGrid: SetRangesFromStore(UMinCar, UMaxCar, VMinCar, VMaxCar); break;
    case PolarPreImageGrid: SetRangesFromStore(UMinPol, UMaxPol, VMinPol, VMaxPol); break;
    case PolarConformalPreImageGrid: SetRangesFromStore(UMinCon, UMaxCon, VMinCon, VMaxCon); break;
    default: break;
  }
  // Runs after the copy so that range morphing starts with the new ranges in place. Passing true
  // copies the ranges and leaves the morphing as it stands.
  if (!WithRange) InitializeRangeMorphing();
}

// The reverse of SetConformal_U_V_RangesDefaults: it writes the current ranges back into the store
// of the grid type in use, so that they return when that grid type is chosen again. The other two
// stores are not touched.
void ResetConformal_U_V_RangesDefaults() {
  if (TheCategory != ConformalMapCategory) return;
  auto store = [](double& u0, double& u1, double& v0, double& v1) { u0 = UMin, u1 = UMax, v0 = VMin, v1 = VMax; };
  switch (PreImageGridType) {
    case CartesianPreImageGrid: store(UMinCar, UMaxCar, VMinCar, VMaxCar); break;
    case PolarPreImageGrid: store(UMinPol, UMaxPol, VMinPol, VMaxPol); break;
    case PolarConformalPreImageGrid: store(UMinCon, UMaxCon, VMinCon, VMaxCon); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Fractals & Chaos

namespace {

// The fractals draw no generalized cycloids or wave fronts.
void FractalMenuFlags() {
  CantDoGeneralizedCycloids = true;
  CantDoWaveFronts = true;
}

// Takes the midpoint of the ranges as they are now, so it has to be called again after they
// change. For -1.8 to 1.8 by -1.1 to 1.1 it gives (0, 0).
void CentreFractalViewOnRanges() {
  XCenter = (XMin + XMax) * 0.5;
  YCenter = (YMin + YMax) * 0.5;
}

// The start every fractal shares over the standard defaults its choice
// gives first: the view from (0, 0, 10) in orthographic projection at 64
// pixels per unit, centred on the plane ranges.
void FractalBoilerPlate() {
  MessageControl = true;
  DrawingMicrosecondDelay = 500000;
  LookTowardsOriginFrom(0, 0, 10);
  // The focal length equals the distance of the view point from the origin, 10.
  NewFocalLength(10);
  TheProjection = Orthographic;
  VisibleAxes = true;
  AnObjectExists = true;
  // A start only: the fractals that call SetScaling afterwards replace it.
  Graphic_Scale = 64;
  CentreFractalViewOnRanges();
  Choose012 = 0;
}

void FractalPlaneRanges() {
  XMin = -1.8;
  XMax = 1.8;
  YMin = -1.1;
  YMax = 1.1;
}

// The formula texts are fixed and compile.
void CompileUserIterationFormula(ExpTree& tree, Str255& text, const Str255& formula) {
  // The text is stored first because the tree is built from the stored copy, which keeps the
  // formula shown and the formula computed the same. The error position and message are dropped,
  // so a changed default formula has to be checked for syntax by other means.
  text = formula;
  std::int16_t errorPosition = 0;
  Str255 errorMessage;
  CreateRealExpTreeFromString(tree, text.View(), errorPosition, errorMessage);
}

// The first Welling points: the same on every run, in [-2, 2] x [-2, 2].
// They come from the combined generator that the seeds (1234, 5678) start,
// whichever generator UniformRandomReal is switched to: drawn from it they
// surround the origin, so that the orbits stay bounded and gather into the
// cloud (the twister's points all lie on one side, and every orbit flies
// off). The switch itself is left as it is.
void PlaceWellingPoints() {
  // Reads the number in II, so the parameter texts must have been evaluated before. The clamp
  // keeps at least one point and at most 20: 5 stays 5, 0 becomes 1 and 30 becomes 20.
  NumberOfWellingPoints = std::clamp<std::int32_t>(MyRound(II), 1, 20);
  Manually_Initialize_Seeds(1234, 5678);
  // The first 25 numbers are thrown away. Changing this count, or the order in which X and Y are
  // drawn below, gives other start points.
  for (int i = 1; i <= 25; ++i) CombinedRandomReal();
  for (std::int32_t i = 1; i <= NumberOfWellingPoints; ++i) {
    // Stretches a number from 0 to 1 onto -2 to 2: 0.75 becomes 1. Points are counted from 1, and
    // slot 0 is not written.
    WellingPoints[i].X = 4 * CombinedRandomReal() - 2;
    WellingPoints[i].Y = 4 * CombinedRandomReal() - 2;
  }
}

void SnowflakeDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  VisibleAxes = false;
  TheBackground = BlackBackground;
  SetScaling(3.25);
  // The parameters are set here as numbers, not as texts, so no evaluation follows.
  AA = 1.0 / 3.0;
  BB = 0.5;
  CC = 1.0;
  EE = 5.0;
  AA0 = 0.25;
  AA1 = 0.5;
  BB0 = 0.0;
  // This is pi/3: the morph takes BB from 0 to 60 degrees if read as an angle in radians.
  BB1 = 1.0471975511966;
  CC0 = 1.0;
  CC1 = 1.0;
  EE0 = 6.0;
  EE1 = 6.0;
  // The horizontal origin is computed from CC, so CC has to be set before this line.
  OX = SnowflakeOriginH(CC);
  TheFractal = kCmdFractalsKochSnowflake;
}

void SquareFillDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  VisibleAxes = false;
  TheBackground = BlackBackground;
  SetScaling(1.8);
  AA = 0.5;
  CC = 0.0;
  EE = 6.0;
  AA0 = 0.25;
  AA1 = 0.5;
  EE0 = 6.0;
  EE1 = 6.0;
  TheFractal = kCmdFractalsHilbertSquareFillCurve;
}

void SierpinskiDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  VisibleAxes = false;
  TheBackground = BlackBackground;
  SetScaling(2.0);
  AA = 0.5;
  BB = 0.5;
  EE = 7.0;
  AA0 = 0.5;
  AA1 = 0.5;
  BB0 = 1.0 / 3.0;
  BB1 = 0.5;
  EE0 = 7.0;
  EE1 = 7.0;
  TheFractal = kCmdFractalsSierpinskiCurve;
}

void CubeFillDefaults() {
  // Does not use the shared fractal start, because this curve is seen in space, from (10, -30, 10)
  // and in anaglyph stereo. What it needs from that start, such as the delay and AnObjectExists,
  // it sets itself. It gives no morph ends, since SetTheFractalsOwnState marks it as not
  // deformable.
  DrawingMicrosecondDelay = 1000000;
  LookTowardsOriginFrom(10, -30, 10);
  MySurfaceIsValid = false;
  MyCurveIsValid = false;
  ImplicitSpaceCurveIsValid = false;
  WantsTwoSidedColoring = false;
  FractalMenuFlags();
  VisibleAxes = false;
  WantsAnaglyphStereo = true;
  EyeSeparation = 3.0;
  TheBackground = BlackBackground;
  SetScaling(1.4);
  AA = 0.125;
  BB = 0.25;
  EE = 3.0;
  AnObjectExists = true;
  TheFractal = kCmdFractalsHilbertCubeFillCurve;
}

void DragonDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  VisibleAxes = false;
  SetScaling(2.2);
  OX = static_cast<std::int16_t>(MyRound(0.6 * ScreenWidth));
  AA_String = "0.48";
  BB_String = "2";
  EE_String = "11";
  AdjustParametersToExpressions();
  AA0_String = "0";
  BB0_String = "2";
  EE0_String = "12";
  AA1_String = "0.5";
  BB1_String = "2";
  EE1_String = "11";
  AdjustMorphingParametersToTheirExpressions();
  TheBackground = BlackBackground;
  TheFractal = kCmdFractalsDragonCurve;
}

void JuliaSetDefaults() {
  FractalBoilerPlate();
  // Saved after the shared start has run, so these hold the screen origin this picture begins
  // with.
  SavedOX = OX;
  SavedOY = OY;
  WantsRealTimeAnimation = false;
  ChoosingParameterFromMandelbrotSet = false;
  JustLookingAtC = false;
  VisibleAxes = true;
  MorphingStripLength = 12;
  SetScaling(1.2);
  SavedJuliaGraphicScale = 156;
  TheBackground = BlackBackground;
  JuliaApproximationType = true;
  UResolution = 61;
  VResolution = 61;
  AA_String = "pi/3";
  CC_String = "0.1154";
  DD_String = "0.6538";
  EE_String = "1.0";
  FF_String = "5000";
  GG_String = "30";
  AdjustParametersToExpressions();
  // BBB lies on the circle of radius 0.25 around 1, at the angle AA. With AA at pi/3 it is about
  // 1.125 + 0.217i. The texts must be evaluated first, or the angle would come from an older AA.
  BBB = complex{1 + 0.25 * std::cos(AA), 0.25 * std::sin(AA)};
  BB_String = "1";  // BB keeps its value until the next recomputation
  CC0_String = "0.6591";
  DD0_String = "0.1100";
  CC1_String = "0.8409";
  DD1_String = "0.0814";
  EE0_String = "25";
  FF0_String = "5000";
  GG0_String = "20";
  EE1_String = "25";
  FF1_String = "5000";
  GG1_String = "20";
  AdjustMorphingParametersToTheirExpressions();
  MandelbrotSetIsSaved = false;
  MandelbrotZoomLevel = 1;
  MandelbrotScreenCenterPoint2D = Point2D{1.0, 0.0};
  TheFractal = kCmdFractalsJuliaSetOfZ2_C;
  SetTheFractalsOwnState();
}

void MandelbrotDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  MandelbrotSetIsSaved = false;
  // The Mandelbrot picture has a scale of its own, so this function leaves Graphic_Scale at the 64
  // of the shared start.
  MandelbrotGraphicsScale = 220;
  SavedJuliaGraphicScale = 156;
  VisibleAxes = true;
  MandelbrotZoomLevel = 1;
  MorphingStripLength = 12;
  MandelbrotColorizationWanted = true;
  MandelbrotScreenCenterPoint2D = Point2D{1.0, 0.0};
  AA_String = "0.667";
  BB_String = "5";
  CC_String = "0.1674344";
  DD_String = "1.0412583";
  FF_String = "150";
  GG_String = "1";
  AdjustParametersToExpressions();
  TheBackground = WhiteBackground;
  TheFractal = kCmdFractalsMandelbrotSet;
}

void HenonDefaults() {
  FractalBoilerPlate();
  SetScaling(2.05);
  CentreFractalViewOnRanges();
  FractalMenuFlags();
  VisibleAxes = true;
  TResolution = 128;
  FractalPlaneRanges();
  AA_String = "1.4";
  BB_String = "0.3";
  CC_String = "1.0";
  DD_String = "1.0";
  EE_String = "3000";
  FF_String = "20";
  GG_String = "32";
  HH_String = "0.0001";
  II_String = "6";
  // The morph runs AA from 1.3 to 1.5, evenly around the still value 1.4, and gives the other
  // parameters listed here the same text at both ends.
  AA0_String = "1.3";
  BB0_String = "0.3";
  CC0_String = "1.0";
  DD0_String = "1.0";
  EE0_String = "3000";
  FF0_String = "20";
  AA1_String = "1.5";
  BB1_String = "0.3";
  CC1_String = "1.0";
  DD1_String = "1.0";
  EE1_String = "3000";
  FF1_String = "20";
  GG0_String = "32";
  GG1_String = "32";
  II0_String = "6";
  II1_String = "6";
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
  TheBackground = BlackBackground;
  TheFractal = kCmdFractalsHenonMap;
}

// The trees' animations run aa (the density's mu) from bb to cc; dd .. ii
// keep their values in every frame instead of running to 0, which would
// collapse the tree (gg 0 gives no width, ee 0 no iterations).
void HoldMorphEndsOfDDToII() {
  // The tuples hold pointers so that the assignments reach the global texts and not copies. The
  // value texts must be final before the call, since both ends are taken from them.
  for (auto [text, start, end] : {std::tuple{&DD_String, &DD0_String, &DD1_String},
                                  std::tuple{&EE_String, &EE0_String, &EE1_String},
                                  std::tuple{&FF_String, &FF0_String, &FF1_String},
                                  std::tuple{&GG_String, &GG0_String, &GG1_String},
                                  std::tuple{&HH_String, &HH0_String, &HH1_String},
                                  std::tuple{&II_String, &II0_String, &II1_String}}) {
    *start = *text;
    *end = *text;
  }
  // Evaluates the morph texts as a whole, so ends a caller set earlier, such as those of AA, take
  // effect here too.
  AdjustMorphingParametersToTheirExpressions();
}

void FeigenbaumDefaults() {
  FractalBoilerPlate();
  SetScaling(3.3);
  FractalMenuFlags();
  VisibleAxes = true;
  TResolution = 1024;
  BB_String = "0.25";
  CC_String = "1.0";
  DD_String = "0.0002";
  EE_String = "319";
  FF_String = "160";
  GG_String = "1.0";
  HH_String = "1.0";
  AdjustParametersToExpressions();
  HoldMorphEndsOfDDToII();
  ActionChoice4Animation = 0;
  TheBackground = BlackBackground;
  TheFractal = kCmdFractalsFeigenbaumTree;
}

// Reselecting the current Welling iteration keeps the view and the points;
// the texts and ranges return to their defaults.
void WellingDefaults() {
  // Must be read before TheFractal is assigned at the end, or each choice would look like a
  // repeated one.
  const bool firstSelection = TheFractal != kCmdFractalsWellingIteration;
  if (firstSelection) FractalBoilerPlate();
  SetScaling(1.0);
  FractalMenuFlags();
  VisibleAxes = true;
  TResolution = 150;
  NumPointsInCloud = 9000000;
  FractalPlaneRanges();
  CentreFractalViewOnRanges();
  AA_String = "1.0";
  BB_String = "1.0";
  CC_String = "0.5";
  DD_String = "0.5";
  EE_String = "100";
  FF_String = "16";
  GG_String = "0";
  HH_String = "0";
  II_String = "5";
  // AA has the same text at both ends and so stays fixed in a morph. The texts in the loop below
  // run at 0 throughout, whatever their still values are.
  AA0_String = AA_String;
  AA1_String = AA_String;
  for (Str255* text : {&BB0_String, &BB1_String, &DD0_String, &DD1_String, &EE0_String, &EE1_String, &FF0_String,
                       &FF1_String, &HH0_String, &HH1_String})
    *text = "0";
  CC0_String = "0.0";
  CC1_String = "0.0";
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
  // Placed after the evaluation because the number of points comes from II, here 5.
  if (firstSelection) PlaceWellingPoints();
  TheFractal = kCmdFractalsWellingIteration;
  TheBackground = BlackBackground;
}

}  // namespace

// The parameter texts and morph ends of the user x-y iteration, evaluated.
void SetUserXYIterationParameterTexts() {
  AA_String = "1.3283";
  BB_String = "0";
  CC_String = "0.0";
  DD_String = "1.0";
  EE_String = "2000";
  FF_String = "16";
  II_String = "0";
  HH_String = "1";
  AA0_String = AA_String;
  AA1_String = AA_String;
  BB0_String = "0";
  // BB runs from 0 to -3. In the default user formula it enters as exp(bb), which falls from 1 to
  // about 0.05, so the morph nearly removes the x*abs(x) term and approaches a plain rotation by
  // aa.
  BB1_String = "-3";
  CC0_String = "0.0";
  CC1_String = "0.0";
  DD0_String = "1.0";
  DD1_String = "1.0";
  EE0_String = "500";
  EE1_String = "500";
  FF0_String = "16";
  FF1_String = "16";
  HH0_String = "1";
  HH1_String = "1";
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
}

namespace {

// Reselecting the current user iteration only opens its dialog again (the
// Feigenbaum iteration's with the mu range it was made with).
void UserXYIterationDefaults() {
  if (TheFractal != kCmdFractalsUserDefinedXYIteration) {
    FractalBoilerPlate();
    TheFractal = kCmdFractalsUserDefinedXYIteration;
    // Together the two formulas subtract exp(bb)*x*abs(x) from y and then turn the point (x, y) by
    // the angle aa. A change to the bracket in one has to be made in the other as well.
    CompileUserIterationFormula(gExpRealUser1, UserXString, "x*cos(aa) - (y - exp(bb)*x*abs(x))*sin(aa)");
    CompileUserIterationFormula(gExpRealUser2, UserYString, "x*sin(aa) + (y - exp(bb)*x*abs(x))*cos(aa)");
    SetScaling(2.3);
    CentreFractalViewOnRanges();
    FractalMenuFlags();
    VisibleAxes = true;
    TResolution = 150;
    FractalPlaneRanges();
    SetUserXYIterationParameterTexts();
    TheBackground = BlackBackground;
  }
  // Reached on a first and on a repeated choice. In the second case the formulas and parameters
  // are those the user left.
  SetUserIterationMap();
}

void UserFeigenbaumIterationDefaults() {
  if (TheFractal != kCmdFractalsUserDefinedFeigenbaumIteration) {
    FractalBoilerPlate();
    SetScaling(3.5);
    TheFractal = kCmdFractalsUserDefinedFeigenbaumIteration;
    CompileUserIterationFormula(gExpRealUser1, UserXString, "aa");
    // This is one Newton step for (y^2 - 3)^2 + 3*aa = 0: the denominator 4*y^3 - 12*y is the
    // derivative by y. It vanishes at y = 0 and at y = plus or minus the square root of 3, where
    // the step is not defined.
    CompileUserIterationFormula(gExpRealUser2, UserYString, "y - ((y*y - 3)^2 + 3*aa)/(4*y^3 - 12*y)");
    SetScaling(0.3);
    CentreFractalViewOnRanges();
    FractalMenuFlags();
    VisibleAxes = true;
    TResolution = 1024;
    AA_String = "0.9";
    BB_String = "0.1";
    CC_String = "12.0";
    DD_String = "0.0002";
    EE_String = "198";
    FF_String = "22";
    GG_String = "12";
    HH_String = "1.0";
    II_String = "0.5";
    // AA morphs over the span given by BB and CC, from 0.1 to 12, while BB itself is held at 0.1.
    // These ends are evaluated by HoldMorphEndsOfDDToII below.
    AA0_String = BB_String;
    AA1_String = CC_String;
    BB0_String = BB_String;
    BB1_String = BB0_String;
    AdjustParametersToExpressions();
    HoldMorphEndsOfDDToII();
    ActionChoice4Animation = 0;
    TheBackground = BlackBackground;
  } else {
    // Chosen again: the dialog shows the range the iteration was made with,
    // not the one drags moved it to, as the other objects' views come back.
    BringBackTheUserFeigenbaumRange();
  }
  SetUserIterationMap();
}

}  // namespace

void SetTheFractalsOwnState() {
  // The Hilbert cube-fill curve does not morph (Animate > Morph is greyed).
  TheObjectIsUndeformable = TheFractal == kCmdFractalsHilbertCubeFillCurve;
  // Works from TheFractal alone, so it has to be called after the new fractal is set. Repeating it
  // gives the same result, which lets both JuliaSetDefaults and SetFractalDefaults call it. The
  // settings below belong to the Julia set, and the other fractals leave them as they are.
  if (TheFractal != kCmdFractalsJuliaSetOfZ2_C) return;
  WantsToSeeFixedPointsAndPeriod2And3Points = true;
  WantsToSeeMorePeriodicPoints = false;
  TheJuliaType = 11;
}

void TakeTheFractalsStateAsOpened() {
  ForgetTheKeptMandelbrotPictureAtTheOpen();
  // Only the two trees have morph ends to take over at an open, so the other fractals skip this.
  if (TheFractal == kCmdFractalsFeigenbaumTree || TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration)
    TakeTheTreesMorphEndsAsOpened();
}

void DoFractalMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  // The user iterations are drawn from their dialog.
  if (theItemCmdID != kCmdFractalsUserDefinedXYIteration &&
      theItemCmdID != kCmdFractalsUserDefinedFeigenbaumIteration)
    DrawSelectedObject();
}

void SetFractalDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  // The title is in place before the branch below runs, because the two user iterations open their
  // dialog from within their defaults.
  GraphicsWindowTitle = theItemName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  if (theItemCmdID == kCmdFractalsKochSnowflake)
    SnowflakeDefaults();
  else if (theItemCmdID == kCmdFractalsHilbertSquareFillCurve)
    SquareFillDefaults();
  else if (theItemCmdID == kCmdFractalsSierpinskiCurve)
    SierpinskiDefaults();
  else if (theItemCmdID == kCmdFractalsHilbertCubeFillCurve)
    CubeFillDefaults();
  else if (theItemCmdID == kCmdFractalsDragonCurve)
    DragonDefaults();
  else if (theItemCmdID == kCmdFractalsJuliaSetOfZ2_C)
    JuliaSetDefaults();
  else if (theItemCmdID == kCmdFractalsMandelbrotSet)
    MandelbrotDefaults();
  else if (theItemCmdID == kCmdFractalsHenonMap)
    HenonDefaults();
  else if (theItemCmdID == kCmdFractalsFeigenbaumTree)
    FeigenbaumDefaults();
  else if (theItemCmdID == kCmdFractalsWellingIteration)
    WellingDefaults();
  else if (theItemCmdID == kCmdFractalsUserDefinedXYIteration)
    UserXYIterationDefaults();
  else if (theItemCmdID == kCmdFractalsUserDefinedFeigenbaumIteration)
    UserFeigenbaumIterationDefaults();
  // Comes last because the branch above decides TheFractal. An id without a branch leaves the
  // fractal as it was and simply sets its state again.
  SetTheFractalsOwnState();
}

void DoCValueMenu2(int32_t) {}
