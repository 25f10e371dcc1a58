// Defaults of the implicit surfaces: a head, one row per surface of the
// Implicit submenu (view, degree class and render style, parameters by text
// with their morph ends, search radius, clip distance and display values),
// the imported point cloud, and a tail that titles the window.
#include <cmath>
#include <initializer_list>

#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/ObjectDefaults.h"
#include "surfaces/SurfaceDefaults.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/GraphPort.h"

namespace {

// NaN leaves every real number, 0 and negatives included, free as a row value. It compares unequal
// even to itself, so it must be tested with Given, never with ==.
constexpr double kKeep = NAN;  // a row value that is not set

// Texts rather than numbers, so a row can hold an expression such as "2/3.0". They have no effect
// on the numeric parameters until the Adjust calls evaluate them.
struct ParamText {
  char letter;  // 'a' .. 'i'
  const char* value;
  const char* start;  // nullptr: the morph ends are not set
  const char* end;
};

// Filled by position: a new field belongs at the end with a default that means keep, or the values
// of existing rows shift into the wrong fields. In the row for 1101 the closing 2.5, 15.75 are orb
// and clip.
struct ImplicitRow {
  int id;
  double eye[3];  // kKeep in eye[0]: keep the eye
  double up[3];   // kKeep in up[0]: keep the up direction
  double scale;
  std::int16_t type;
  std::int16_t style;  // 0: keep
  std::initializer_list<ParamText> params;
  double orb;
  double clip = kKeep;
  double clip0 = kKeep, clip1 = kKeep;
  double raytraceResolution = kKeep;
  // Negative means keep, because 0 is a real setting, used by the rows 1109 and 1110.
  int stripLength = -1;
  double eyeSeparation = kKeep;
  double stepSize = kKeep;
  // Read through ImplicitSurfaceCanFlow by the head of the setup; RunBlock does not look at it.
  bool canFlow = false;
  bool stereo = false;
};

// Hands back pointers to the global texts themselves, so writing through them changes the
// parameter. Any letter other than 'a' to 'h' lands on the II texts, so a mistyped letter would
// overwrite those without notice.
void Texts(char letter, Str255*& text, Str255*& text0, Str255*& text1) {
  switch (letter) {
    case 'a': text = &AA_String, text0 = &AA0_String, text1 = &AA1_String; break;
    case 'b': text = &BB_String, text0 = &BB0_String, text1 = &BB1_String; break;
    case 'c': text = &CC_String, text0 = &CC0_String, text1 = &CC1_String; break;
    case 'd': text = &DD_String, text0 = &DD0_String, text1 = &DD1_String; break;
    case 'e': text = &EE_String, text0 = &EE0_String, text1 = &EE1_String; break;
    case 'f': text = &FF_String, text0 = &FF0_String, text1 = &FF1_String; break;
    case 'g': text = &GG_String, text0 = &GG0_String, text1 = &GG1_String; break;
    case 'h': text = &HH_String, text0 = &HH0_String, text1 = &HH1_String; break;
    default: text = &II_String, text0 = &II0_String, text1 = &II1_String; break;
  }
}

// Changes texts only. A nullptr leaves the text as it was, which may be the one the head of the
// setup wrote for h, e or i.
void SetText(const ParamText& p) {
  Str255 *text, *text0, *text1;
  Texts(p.letter, text, text0, text1);
  if (p.value != nullptr) text->SetBytes(p.value);
  if (p.start != nullptr) text0->SetBytes(p.start);
  if (p.end != nullptr) text1->SetBytes(p.end);
}

// Short forms that keep the table readable; they are undefined right after it so that such short
// names cannot touch later code.
#define K kKeep
#define NOEYE {K, K, K}
#define NOUP {K, K, K}

// The rows that name this list share its array, since copying an initializer_list copies no
// elements. It must therefore stay at namespace scope and live as long as the table.
const std::initializer_list<ParamText> kMinimalParams = {
    {'a', "1.0", "1.0", "1.0"}, {'f', "0.0", "0.0", "0.0"}, {'g', "20000", "20000", "20000"}};

// The blocks, in the order they are tested.
const ImplicitRow kRows[] = {
    {1101, NOEYE, NOUP, 0.85, 2, 0,
     {{'a', "1.0", "1.5", "1.75"}, {'b', "1.5", "3", "1.55"}, {'c', "2.0", "2.5", "1.25"},
      {'g', "16000", "8000", "8000"}, {'h', "2.0", nullptr, nullptr}, {'i', "0.01", nullptr, nullptr}},
     2.5, 15.75},
    {1102, {9, -50, 1.5}, NOUP, 0.65, 2, 0, {{'a', "0.75", "0.6", "0.9"}, {'g', "12000", "12000", "12000"}}, 4.5},
    {1103, {30, 40, 10}, {0.8, -0.6, 0.1}, 1, 2, 0,
     {{'a', "0.5", "1", "0.5"}, {'b', "0.5", "1", "0.5"}, {'c', "0.5", "1", "0.5"}, {'f', "0.0", nullptr, nullptr},
      {'g', "20000", "20000", "20000"}},
     4.5},
    {1104, {-19, 55, -45}, NOUP, 0.9, 2, 0,
     {{'a', "1.0", "1.0", "1.5"}, {'b', "1.0", "1.0", "1.0"}, {'c', "0.4", "0.4", "0.4"}, {'d', "2", "2", "2"},
      {'g', "14000", "14000", "14000"}},
     2.5, 18},
    {1105, {0, 17.32, 0}, NOUP, 0.5, 2, 0,
     {{'a', "0.6", "0.6", "0.6"}, {'i', "0", "-1.0", "1.0"}, {'g', "20000", "20000", "20000"}}, 6, 5, 15.5, 19.25,
     K, 13},
    {1124, {-10, -10, 10}, NOUP, 2, 5, 1,
     {{'a', "0.5", "2/3.0", "1/3.0"}, {'b', "1.0", "0.5", "1.5"}, {'g', "16000", "16000", "16000"},
      {'f', "1.0", "1.0", "1.0"}},
     2, 15.75, K, K, 0.01, 13},
    {1125, {12, -50, 50}, NOUP, 0.5, 5, 2,
     {{'a', "1.5", "1.5", "1.5"}, {'b', "0.5", "0.5", "0.5"}, {'c', "2.2", "2.2", "2.2"},
      {'g', "16000", "16000", "16000"}, {'f', "0.5", "0.01", "2.51"}},
     5, 12, K, K, K, 9, 7, K, false, true},
    {1118, {2, 16, 10}, NOUP, 1.2, 5, 2,
     {{'b', "1", "1", "1"}, {'c', "0.5", "0.5", "0.5"}, {'f', "0.25", "0.01", "0.4"}, {'g', "24000", "18000", "18000"}},
     3, 13, K, K, K, -1, K, K, true, true},
    {1119, {1.6, -7, 15.75}, NOUP, 2, 5, 2,
     {{'b', "0.005", "0.005", "0.005"}, {'f', "0.025", "0.0025", "0.105"}, {'g', "16000", "16000", "16000"}},
     1.25, 13, K, K, K, -1, K, K, true, true},
    {1120, {10, -10, 30}, NOUP, 0.9, 5, 2, {{'g', "16000", "16000", "16000"}, {'f', "0.075", "0.005", "0.35"}},
     2.25, 13, K, K, 0.01, -1, K, K, true, true},
    {1121, {-6, -10, 13}, NOUP, 1.4, 5, 2,
     {{'a', "1.0", "1.0", "1.0"}, {'d', "0.0", "0", "0"}, {'f', "0.05", "0.02", "0.5"}, {'h', "0.1", "0.1", "0.1"},
      {'g', "16000", "16000", "16000"}},
     2.25, 13, 16.5, 18.5, K, -1, K, K, true, true},
    {1122, {20, -12, 22}, NOUP, 1.1, 5, 2,
     {{'a', "0.9", "0.9", "0.9"}, {'b', "1", "1", "1"}, {'c', "0.03", "0.03", "0.83"}, {'d', "0.28", "0.28", "0.28"},
      {'g', "16000", "16000", "16000"}},
     2.5, 10, K, K, K, -1, K, K, false, true},
    {1123, {12, -10, 8}, NOUP, 1, 5, 2,
     {{'b', "0.8", "0.5", "0.5"}, {'c', "0.8", "0.25", "1.3"}, {'d', "0", "0", "0"}, {'f', "0.02", "0.02", "0.02"},
      {'g', "16000", "16000", "16000"}},
     2.25, 13, 18.75, 15.9, K, -1, K, K, true, true},
    {1126, {9, -16, 10}, NOUP, 1.2, 5, 2,
     {{'a', "1.0", "1.0", "1.0"}, {'b', "0.8", "0.8", "0.8"}, {'c', "0.8", "0.5", "1.3"}, {'d', "0.0", "0.0", "0.0"},
      {'f', "0.2", "0.3", "0.3"}, {'g', "16000", "16000", "16000"}},
     2.25, 13, 18.75, 15.9, K, -1, K, K, true, true},
    {1115, {-11, 8, -11.5}, NOUP, 0.45, 5, 2,
     {{'a', "1.3", "1.05", "1.5"}, {'f', "0.0", "0.0", "0.0"}, {'g', "20000", "20000", "20000"}}, 4.5, 2, K, K, K, -1,
     K, K, false, true},
    {1117, {9, 3, 16}, {-0.84, 0.36, 0.4}, 0.4, 5, 2,
     {{'a', "0", "0", "0"}, {'b', "1", "1", "1"}, {'f', "0.0", "-0.5", "0.5"}, {'g', "20000", "20000", "20000"}}, 5,
     13, K, K, K, 11, K, K, false, true},
    {1114, {-1, -10, 20}, {-0.14, 0.89, 0.45}, 0.4, 5, 2,
     {{'g', "20000", "20000", "20000"}, {'f', "0.0", "0.25", "-0.25"}}, 5, 13, K, K, K, 11, K, K, false, true},
    {1116, {12, -14, 6}, {-0.14, 0.23, 0.96}, 0.6, 5, 2,
     {{'a', "1.0", "1.0", "1.0"}, {'f', "0.0", "-0.5", "0.5"}, {'g', "20000", "20000", "20000"}}, 4, 13, K, K, 0.005,
     11, K, K, false, true},
    {1106, {-20, 23, 24}, NOUP, 0.75, 5, 2,
     {{'a', "1.8", "1.8", "1.8"}, {'b', "0.8", "0.3", "1"}, {'c', "0.8", "0.3", "1"}, {'d', "1", nullptr, nullptr},
      {'f', "0", "0", "0"}, {'g', "16000", "16000", "16000"}},
     6, 10, K, K, K, -1, K, 0.075, true, true},
    {1112, {-7, -10, 10}, NOUP, 0.24, 5, 2, {{'f', "0.0", "0.0", "1.0"}, {'g', "8000", "8000", "8000"}}, 7, 10, K, K, K,
     10, K, K, false, true},
    {1107, {14, 12, 22}, {0.26, -0.92, 0.28}, 0.4, 5, 2,
     {{'a', "1.75", "1.75", "1.75"}, {'b', "0.7", "0.7", "0.7"}, {'c', "0.7", "0.7", "0.7"}, {'d', "1", "0.5", "0.85"},
      {'e', "1", "1.1", "0.75"}, {'f', "1.8", "2.2", "1.7"}, {'h', "0.03", "0.03", "0.03"},
      {'g', "12000", "12000", "12000"}},
     7, 11.5, K, K, K, -1, K, K, false, true},
    {1113, {24, -21, 22}, {0.02, 0.74, 0.67}, 1.25, 5, 2,
     {{'a', "1.0", "1.0", "1.0"}, {'f', "0.0", "0.0", "0.0"}, {'g', "20000", "20000", "20000"}}, 1.5, 3.5, K, K,
     0.005, -1, 5, K, false, true},
    {1108, {-5, -34, 7}, {-0.95, 0.25, -0.2}, 0.75, 5, 2,
     {{'a', "0.17", nullptr, nullptr}, {'a', "2.4", "2.4", "2.4"}, {'b', "1.0", "0.5", "2.4"}, {'c', "2.0", "1.0", "4.8"},
      {'f', "0.0", "0.0", "0.0"}, {'g', "12000", "18000", "18000"}},
     6, 12, K, K, K, 12, K, K, false, true},
    {1110, {10, -10, 10}, NOUP, 0.25, 5, 2,
     {{'a', "0.18", nullptr, nullptr}, {'f', "0.0", "0.0", "0.0"}, {'g', "8000", "8000", "8000"}}, 7, 12, K, K, 0.005,
     0, K, K, false, true},
    {1109, {0.25, 0.25, 14}, NOUP, 1.1, 5, 2,
     {{'a', "0.3", nullptr, nullptr}, {'f', "0.0", "0.0", "0.0"}, {'g', "14000", "8000", "8000"}}, 2.5, 10, K, K, 0.01,
     0, K, K, false, true},
    {1111, {-10, -10, 10}, NOUP, 0.3, 5, 2, {{'f', "0.0", "-0.5", "0.5"}, {'g', "8000", "8000", "8000"}}, 6, 14, K, K,
     0.01, 12, K, K, false, true},
    {1128, {20, 8, 4}, {-0.162, -0.066, 0.98}, 0.45, 5, 2, kMinimalParams, 4.5, 2, K, K, K, -1, K, K, false, true},
    {1129, {20, 8, 4}, {-0.162, -0.066, 0.98}, 0.45, 5, 2, kMinimalParams, 4.5, 2, K, K, K, -1, K, K, false, true},
    {1130, {20, 8, 4}, {-0.162, -0.066, 0.98}, 0.45, 5, 2, kMinimalParams, 4.5, 2, K, K, K, -1, K, K, false, true},
    {1131, {20, 8, 4}, {-0.162, -0.066, 0.98}, 0.45, 5, 2, kMinimalParams, 4.5, 2, K, K, K, -1, K, K, false, true},
};

#undef K
#undef NOEYE
#undef NOUP

// False only for kKeep, so a given 0 counts as a value.
bool Given(double v) { return !std::isnan(v); }

// The stages depend on each other: texts before their evaluation, evaluation before GG is read,
// and TheSurface before the switch to stereo. Whatever a row does not give keeps the value from
// the head or from the state before it.
void RunBlock(const ImplicitRow& r) {
  // 1. The view, the degree class and the render style.
  TheImplicitSurfaceType = r.type;
  // A row with style 0 leaves the user's render style alone, which the tail of the setup relies on
  // when it looks for a point cloud.
  if (r.style != 0) ImplicitSurfaceRenderStyle = r.style;
  if (Given(r.eye[0])) LookTowardsOriginFrom(r.eye[0], r.eye[1], r.eye[2]);
  // Set after the eye, so the up direction of the row is the one that stands.
  if (Given(r.up[0])) surface_defaults::SetUp(r.up[0], r.up[1], r.up[2]);
  SetScaling(r.scale);
  // 2. Parameter texts, their values, ORB.
  if (r.id == OrthoCircles_Implicit) ORB = r.orb;
  // Applied in order, so the last entry for a letter wins. The row for 1108 gives 'a' first as
  // "0.17" and then as "2.4"; only "2.4" is still there when the texts are evaluated.
  for (const ParamText& p : r.params) SetText(p);
  AdjustParametersToExpressions();
  // Placed after the evaluation, so the radius of the row stands whatever that call did to it.
  ORB = r.orb;
  // 3. Morph ends.
  AdjustMorphingParametersToTheirExpressions();
  // Copies the evaluated number over both morph ends, so II stays constant during a morph whatever
  // the end texts say. It must follow the evaluation of the ends, which would otherwise overwrite
  // it.
  if (r.id == Ellipsoid_Implicit) {
    II0 = II;
    II1 = II;
  }
  // 4. The rest of the row.
  NumberOfRandomLines = MyRound(GG);
  if (Given(r.clip)) ClipDistance = r.clip;
  if (Given(r.clip0)) ClipDist0 = r.clip0;
  if (Given(r.clip1)) ClipDist1 = r.clip1;
  // Without a value in the row the 0.02 set by the head remains, and likewise 0.025 for StepSize.
  if (Given(r.raytraceResolution)) RaytraceResolution = r.raytraceResolution;
  if (r.stripLength >= 0) MorphingStripLength = r.stripLength;
  if (Given(r.eyeSeparation)) EyeSeparation = r.eyeSeparation;
  if (Given(r.stepSize)) StepSize = r.stepSize;
  // 5. The surface.
  TheSurface = static_cast<std::int16_t>(r.id);
  // 6. Stereo.
  if (r.stereo) {
    // Invalidated before the switch, so the stored surface no longer counts as valid when the
    // stereo view is set up.
    MySurfaceIsValid = false;
    SwitchToStereo();
  } else if (r.id == CubeOktaeder_Implicit) {
    // Of the surfaces that do not ask for stereo, only this one drops the stored surface here; the
    // others leave the flag as they found it.
    MySurfaceIsValid = false;
  }
}

// Stands in for both a row and the tail: the caller returns right after it, so the window title
// and UserImplicitActive are not touched on this path.
void ImportedPointCloudBlock() {
  TheSurface = ImportedPointCloud;
  TheImplicitSurfaceType = GeneralImplicitSurfaceType;
  ImplicitSurfaceRenderStyle = PointCloudRenderStyle;
  LookTowardsOriginFrom(10, -1.4, 10);
  SetScaling(0.7);
  TheSpecularityOption = NormalSpecularityOption;
  ClipDistance = 5;
  ORB = 2;
  EE_String.SetBytes("2000");
  HH_String.SetBytes("1");
  // Evaluates the two value texts just written; the morph ends get their own texts and their own
  // evaluation below.
  AdjustParametersToExpressions();
  EE0_String.SetBytes("2000");
  EE1_String.SetBytes("2000");
  // Replaces the narrow range 0.02 to 0.03 that the head wrote for h; the value 1 lies between the
  // new ends.
  HH0_String.SetBytes("0.4");
  HH1_String.SetBytes("1.6");
  AdjustMorphingParametersToTheirExpressions();
  // The port may not exist yet, in which case the pen keeps its size.
  if (XGPort != nullptr) XGPort->XSetPenSize(static_cast<int16_t>(DotSize), static_cast<int16_t>(DotSize));
  PreviousDisplayStyle = DisplayStyle;
  WantsGridPointCloudRendering = true;
  MySurfaceIsValid = false;
  AnimationInProgress = false;
}

}  // namespace

// Linear search by id. An id without a row, as the imported point cloud may have, gives false. The
// rows 1118 and 1119 give true, 1101 gives false.
bool ImplicitSurfaceCanFlow(int32_t id) {
  for (const ImplicitRow& r : kRows)
    if (r.id == id) return r.canFlow;
  return false;
}

void SetImplicitSurfaceSpecularity(int32_t id) {
  SpecularRatio = kImplicitSurfaceSpecularRatio;
  SpecularExponent = kImplicitSurfaceSpecularExponent;
  // The imported point cloud sets the normal option again in its own block, after this function
  // has run.
  TheSpecularityOption =
      id == ClebschCubic_Implicit || id == UserDefined_Implicit ? HighSpecularityOption : NormalSpecularityOption;
}

// Runs in a fixed order: common values first, then the block of the chosen surface, which may
// overwrite them, then the tail. An id that matches no row still gets head and tail but no
// evaluation of the texts written here.
void SetImplicitSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  // Head, over the standard defaults the caller gave (none for "User
  // Defined (Implicit)..." while an implicit surface set up since them is
  // active: it keeps the whole present state).
  SurfaceCanFlow = ImplicitSurfaceCanFlow(theItemCmdID);
  WantsSurfaceToFlow = false;
  DrawingMicrosecondDelay = 800000;
  TheSurfaceKind = ImplicitSurfaceKind;
  TheSurfaceType = ImplicitType;
  TheOriginalSurfaceType = ImplicitType;
  SetImplicitSurfaceSpecularity(theItemCmdID);
  // The light source may not exist yet. Equal components give it a neutral grey.
  if (Source0 != nullptr) Source0->SetSpectrum(0.5, 0.5, 0.5);
  AnObjectExists = true;
  SaveAspect();
  // Must come before the blocks, because a row overrides it only when it has its own value, such
  // as 0.01.
  RaytraceResolution = 0.02;
  StepSize = 0.025;
  // Written as texts before the block so that its single evaluation takes them in. A row may
  // replace them: 1107 sets e to "1" in place of "2000".
  SetText({'h', "0.03", "0.02", "0.03"});
  SetText({'e', "2000", "2000", "2000"});
  SetText({'i', "0", "0", "0"});
  // The point cloud the user chose for the implicit surfaces draws in black
  // and white, as its item draws it; a row's own rendering keeps its colours.
  const bool usersPointCloud = ImplicitSurfaceRenderStyle == PointCloudRenderStyle;
  // Blocks.
  if (theItemCmdID == kCmdImplicitImportedPointCloud) {
    ImportedPointCloudBlock();
    return;
  }
  // Stops at the first match, the same row ImplicitSurfaceCanFlow finds, so both agree even if an
  // id were entered twice.
  for (const ImplicitRow& r : kRows) {
    if (r.id == theItemCmdID) {
      RunBlock(r);
      break;
    }
  }
  // Tail.
  if (usersPointCloud && ImplicitSurfaceRenderStyle == PointCloudRenderStyle) WantsColorView = false;
  if (theItemCmdID == UserDefined_Implicit) UserSurfaceType = ImplicitUserSurfaceType;
  GraphicsWindowTitle = theItemName;
  // The title is stored even without a window, so it is available once one exists.
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  UserImplicitActive = true;
}
