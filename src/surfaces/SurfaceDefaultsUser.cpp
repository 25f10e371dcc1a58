// Defaults of the user-defined surface forms and of the triangulated surface
// read from a file.
//
// The six user forms share one surface, UserSurface, whose UserSurfaceType
// is the id of the form's menu item. Choosing a form that is not current
// installs its example; choosing the current form again keeps the user's
// formulas, parameters, ranges and view.
#include <cstdint>

#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/PointClouds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/CategoryPredicates.h"
#include "surfaces/SurfaceDefaults.h"

using namespace surface_defaults;

namespace {

// Installs an example for a user-defined surface form, or shows the triangulated surface. A form's
// example writes the three coordinate formulas through this helper, then the parameter texts,
// evaluates those, and sets the ranges. UserSurfaceBlock compares the id with TheSurface and
// UserSurfaceType first and leaves everything alone when the form is already current. The
// triangulated branch differs in that it builds its point cloud and draws at once. All results go
// into program-wide state.
void Texts(const char* x, const char* y, const char* z) {
  UserXString.SetBytes(x);
  UserYString.SetBytes(y);
  UserZString.SetBytes(z);
}

// Range morph ends from the ranges, then the parameter cells.
void RangesOfTheExample(double umin, double umax, double vmin, double vmax) {
  // The ranges have to be set first, since the morph ends are taken from them; both ends then
  // equal the range just given, and the morph leaves the domain still.
  SetRanges(umin, umax, vmin, vmax);
  InitializeRangeMorphing();
  UpdateParameterReferences();
}

// A radial ripple over a square, damped outward by the exponential. With aa = 14, cc = 2 and dd =
// 0.5 the height is 2*sin(14), about 1.98, at the centre, and only about -0.04 at the corner (2,
// 2). The 1 under the root keeps the division defined at the centre.
void CartesianExample() {
  LookTowardsOriginFrom(5, -5.5, 3);
  UseOrientation = false;
  SetScaling(0.75);
  SetGrid(3, 18, 18);
  Texts("u", "v", "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))");
  ParameterTexts(AA_String, AA0_String, AA1_String, "14.0", "10.0", "14.0");
  ParameterTexts(CC_String, CC0_String, CC1_String, "2.0", "1.0", "2.0");
  ParameterTexts(DD_String, DD0_String, DD1_String, "0.5", "0.25", "0.5");
  EvaluateParameterTexts();
  RangesOfTheExample(-2, 2, -2, 2);
}

// With aa = bb = cc = 1 the root is 1 for every u and v, so the first coordinate is constant and
// the example opens as a unit sphere. The morph ends on 1, 2, 3, where the radius varies with both
// angles.
void PolarExample() {
  LookTowardsOriginFrom(5, -5.5, 3);
  UseOrientation = false;
  SetScaling(1.2);
  SetGrid(3, 24, 24);
  Texts("sqrt(cc*cos(v)^2 + cc*sin(v)^2*(aa*cos(u)^2 + bb*sin(u)^2))", "u", "v");
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "0.5", "1.0");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1.0", "0.5", "2.0");
  ParameterTexts(CC_String, CC0_String, CC1_String, "1.0", "0.5", "3.0");
  EvaluateParameterTexts();
  RangesOfTheExample(0, 3.141592, 0.02, 6.27);
}

// The height aa*u*sin(3*v) has three waves around the axis and grows with u: at u = 2 and v = pi/6
// it is 0.75*2 = 1.5. The morph starts flat, with aa = 0. The u range begins at 0.01, just off the
// axis.
void CylindricalExample() {
  LookTowardsOriginFrom(5, -5.5, 3);
  UseOrientation = false;
  SetScaling(0.65);
  SetGrid(3, 8, 34);
  Texts("u", "v", "aa*u*sin(3*v)");
  ParameterTexts(AA_String, AA0_String, AA1_String, "0.75", "0", "1");
  EvaluateParameterTexts();
  RangesOfTheExample(0.01, 2, 0, 6.2832);
}

// The profile is a closed figure eight. Its second text is 2 plus a term between -1 and 1, so it
// stays within [1, 3] and does not reach zero. No scaling is set here, as UserSurfaceBlock has
// already chosen 0.5.
void RotationExample() {
  LookTowardsOriginFrom(15, -8, 4);
  UseOrientation = false;
  SetGrid(3, 20, 20);
  Texts("2*sin(u) * cos(u) /(1 + sin(u)*sin(u))", "2 + cos(u) /(1 + sin(u)*sin(u))", "u");
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "0.5", "1.5");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1.0", "1.5", "0.5");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.0", "0.0", "0.0");
  ParameterTexts(DD_String, DD0_String, DD1_String, "3.5", "3.5", "3.5");
  EvaluateParameterTexts();
  RangesOfTheExample(0, 6.2832, 0, 6.2832);
  TheCurrentObjectHasAGoodATO = true;
}

void RotationByArcLengthExample() {
  LookTowardsOriginFrom(15, -8, 4);
  UseOrientation = false;
  SetGrid(3, 20, 20);
  Texts(" 1", "aa*cos(u)", "u");
  ParameterTexts(AA_String, AA0_String, AA1_String, "0.5", "0.5", "1.5");
  ParameterTexts(BB_String, BB0_String, BB1_String, nullptr, "1.5", "0.5");
  // BB starts with the same text as AA, "0.5", while keeping morph ends of its own. The copy has
  // to precede EvaluateParameterTexts for BB to take that value.
  BB_String = AA_String;
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.0", "0.0", "0.0");
  ParameterTexts(DD_String, DD0_String, DD1_String, "3.5", "3.5", "3.5");
  EvaluateParameterTexts();
  // The range is -pi/2 to pi/2, so aa*cos(u) falls to zero at both ends and peaks at aa in the
  // middle.
  RangesOfTheExample(-1.5707963267949, 1.5707963267949, 0, 6.2832);
  MorphingStripLength = 11;
  TheCurrentObjectHasAGoodATO = true;
}

void ColumnExample() {
  LookTowardsOriginFrom(20, 20, 0);
  SetGrid(3, 25, 15);
  Texts("u", "v",
        "(1 + gg * cos(ii * v)) * (aa + bb*abs(u) + cc*sin(u) + dd*cos(u) +ee*sin(2*u) + ff*cos(2*u))");
  SetScaling(0.26);
  AA_String.SetBytes("1");
  BB_String.SetBytes("0.05");
  CC_String.SetBytes("0.3");
  DD_String.SetBytes("-0.3");
  EE_String.SetBytes("0.2");
  FF_String.SetBytes("-0.2");
  GG_String.SetBytes("0.1");
  II_String.SetBytes("6");
  AdjustParametersToExpressions();
  // ii has to be whole for the column to close: cos(ii*v) must agree at v = 0 and v = 2 pi. It
  // does for 6, but 6.5 would give 1 at one side and -1 at the other. The morph ends are rounded
  // below for the same reason.
  II = MyRound(II);
  ParameterTexts(AA_String, AA0_String, AA1_String, nullptr, "1", "1");
  ParameterTexts(BB_String, BB0_String, BB1_String, nullptr, "0.03", "0.07");
  ParameterTexts(CC_String, CC0_String, CC1_String, nullptr, "0.25", "0.35");
  ParameterTexts(DD_String, DD0_String, DD1_String, nullptr, "-0.25", "-0.35");
  ParameterTexts(EE_String, EE0_String, EE1_String, nullptr, "0.15", "0.25");
  ParameterTexts(FF_String, FF0_String, FF1_String, nullptr, "-0.15", "-0.25");
  ParameterTexts(GG_String, GG0_String, GG1_String, nullptr, "0.5", "0.15");
  ParameterTexts(II_String, II0_String, II1_String, nullptr, "6", "6");
  AdjustMorphingParametersToTheirExpressions();
  II0 = MyRound(II0);
  II1 = MyRound(II1);
  SetRanges(-6.2831853071796, 6.2831853071796, 0, 6.2831853071796);
}

void UserSurfaceBlock(int32_t id) {
  if (TheSurface == UserSurface && UserSurfaceType == id) {
    // The current form again: the user's formulas, parameters, ranges and
    // view stay.
    if (id == RotationUserSurfaceType || id == RotationUserSurfaceType2) TheSurface = UserSurface;
    return;
  }
  // Another form starts from the standard defaults its choice gave.
  if (id == RotationUserSurfaceType) SetScaling(0.5);
  if (id == RotationUserSurfaceType2) SetScaling(1);
  AnObjectExists = true;
  TheSurface = UserSurface;
  // The id is kept in 16 bits and compared with the full id on the next choice, so a form's id
  // must fit that range to be recognised as current.
  UserSurfaceType = static_cast<std::int16_t>(id);
  switch (id) {
    case CartesianUserSurfaceType: CartesianExample(); break;
    case PolarUserSurfaceType: PolarExample(); break;
    case CylindricalUserSurfaceType: CylindricalExample(); break;
    case RotationUserSurfaceType: RotationExample(); break;
    case RotationUserSurfaceType2: RotationByArcLengthExample(); break;
    case ColumnUserSurfaceType: ColumnExample(); break;
    default: break;
  }
}

// The triangles read from a file, shown as a random point cloud at 500 dots
// per unit area; it is drawn here, before the title is set.
void TriangulatedSurfaceBlock() {
  TheSurface = TriangulatedSurface;
  TheSurfaceType = ParametricType;
  TheOriginalSurfaceType = ParametricType;
  TheSurfaceKind = TriangleArrayKind;
  LookTowardsOriginFrom(5, -9, 15);
  UseOrientation = false;
  VisibleAxes = true;
  GG = 500;
  // The density has to be in place before the cloud is created below.
  DotsPerUnitArea = MyRound(GG);
  // A user already viewing in anaglyph stereo keeps the current colouring; otherwise colouring and
  // viewing mode change together.
  if (!WantsAnaglyphStereo) {
    SurfaceColorationOption = StereoSurfaceColorationOption;
    SwitchToAnaglyphStereoViewing();
    WantsAnaglyphStereo = true;
  }
  CreateThePointCloudForATriangleArray();
  DrawSelectedObject();
}

}  // namespace

// Returns false, with nothing changed, for an id that is neither the triangulated surface nor a
// user form. Choosing the current form again still returns true, since the item was handled.
bool SetUserAndTriangulatedSurfaceDefaultsBlock(int32_t theItemCmdID) {
  if (theItemCmdID == 1544) {
    TriangulatedSurfaceBlock();
    return true;
  }
  if (!IsUserDefinedSurfaceItem(theItemCmdID)) return false;
  UserSurfaceBlock(theItemCmdID);
  return true;
}
