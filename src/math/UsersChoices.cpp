// The table of what the user sets and the one routine that records it.
#include "math/UsersChoicesTable.h"

#include <algorithm>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"

void RecordUsersChoice(UsersValue which, std::int32_t theItemCmdID) {
  UsersChoicesRecord& r = UsersChoices;
  switch (which) {
    case UsersValue::None: break;
    case UsersValue::Background:
      r.Background = TheBackground;
      r.Anaglyph = r.Anaglyph && WantsAnaglyphStereo;
      break;
    case UsersValue::ColorView:
      r.ColorView = WantsColorView;
      r.Anaglyph = r.Anaglyph && WantsAnaglyphStereo;
      break;
    case UsersValue::Axes: r.AxesVisible = VisibleAxes; break;
    case UsersValue::Pen:
      r.DotSize = DotSize;
      r.DotSizeSticky = MakeDotSizeSticky;
      break;
    case UsersValue::MorphingStrip: r.PlaneCurveMorphingStripLength = MorphingStripLength; break;
    case UsersValue::ImplicitRenderStyle: r.ImplicitSurfaceRenderStyle = ImplicitSurfaceRenderStyle; break;
    case UsersValue::ODEControls: r.ODEControlsShown = WantsCurrentValues; break;
    case UsersValue::OrbitProjections: r.OrbitProjections = WantsOrbitProjections; break;
    case UsersValue::Anaglyph:
      // Only the anaglyph items make an anaglyph the user's: a wave that turns
      // anaglyph on by itself in a side-by-side mode does so for itself, and
      // the other stereo items end the user's anaglyph.
      r.Anaglyph = WantsAnaglyphStereo &&
                   (theItemCmdID == kCmdViewAnaglyphStereoVision || theItemCmdID == kCmdViewAnaglyphObjectIntoRoom);
      r.AnaglyphIntoRoom = r.Anaglyph && WantsAnaglyphIntoRoom;
      break;
    case UsersValue::PolyhedronDisplayStyle: r.PolyhedronDisplayStyle = DisplayStyle; break;
    case UsersValue::ColorCodeGridLines: UsersKeptValues.ColorCodeGridLines = ColorCodeGridLines; break;
    case UsersValue::WaveDisplays:
      UsersKeptValues.WaveformDisplay = WantsWaveformDisplay;
      UsersKeptValues.FourierAmplitudes = WantsFourierAmplitudes;
      UsersKeptValues.FourierAmplitudesAndPhases = WantsFourierAmplitudesAndPhases;
      UsersKeptValues.SolutionDerivative = ShowSolutionDerivative;
      break;
    case UsersValue::SpaceCurveDotSize: UsersKeptValues.SpaceCurveDotSize = DotSize; break;
    case UsersValue::StepSize: UsersKeptValues.StepSize = StepSize; break;
  }
}

bool TheObjectShownSetsItsOwn(UsersValue which) {
  switch (which) {
    case UsersValue::Background:
    case UsersValue::ColorView:
      // A stereo view draws on its own background in its own colouring.
      if (WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo) return true;
      switch (TheCategory) {
        // Every fractal, every wave display and every lattice display type
        // sets its own background.
        case FractalCategory:
        case WaveCategory:
        case LatticeModelCategory: return true;
        case PlaneCurveCategory: return ThePlaneCurve == KeplerOrbit;
        case SurfaceCategory: return TheSurface == Neovius || TheSurface == PlaneAndCone;
        case ConformalMapCategory: return TheConformalMap == UserConformalMap;
        default: return false;
      }
    case UsersValue::Axes:
      switch (TheCategory) {
        // Every fractal and every plane curve shows or hides its own axes.
        case FractalCategory:
        case PlaneCurveCategory: return true;
        case SpaceCurveCategory:
          switch (TheSpaceCurve) {
            case ConstantCurvature:
            case ConstantTorsion:
            case TwoCylinders:
            case Viviani_Implicit:
            case Viviani_Parametric:
            case Spherical_Ellipse:
            case Spherical_Cycloid:
            case Loxodrome:
            case SolidBody:
            case ConstCurvatureOnCylinder:
            case ConstCurvatureOnTorus:
            case ConstCurvatureBrannic:
            case Spherical_Lemniscate:
            case UserImplicitSpaceCurve: return true;
            default: return false;
          }
        default: return false;
      }
    case UsersValue::MorphingStrip:
      if (TheCategory != PlaneCurveCategory) return false;
      switch (ThePlaneCurve) {
        case ConicSection:
        case KeplerOrbit:
        case NephroidOfFreeth:
        case Conchoid:
        case Lemniscate:
        case ArchimedeanSpiral:
        case LogarithmicSpiral:
        case CassinianOval:
        case TacnodalQuartic:
        case TeissierExample:
        case OkasExample:
        case UserImplicitPlaneCurve: return true;
        default: return false;
      }
    default: return false;
  }
}

namespace {

using F = ChoiceFate;
using V = UsersValue;

}  // namespace

const std::vector<UsersChoiceRow>& UsersChoicesTable() {
  static const std::vector<UsersChoiceRow> rows{
      {V::Background, "TheBackground",
       {"View > White Background", "View > Black Background", "View > Custom Background...",
        "Settings > Set Light Sources > Distinctly Colored Sides Default", "Settings > Set Light Sources > Default Gray"},
       nullptr, F::Kept, F::SetAnew, {},
       "the background (View > White Background, Black Background, Custom Background..., and the black of "
       "Settings > Set Light Sources > \"Distinctly Colored Sides Default\" and the white of \"Default Gray\"); a "
       "Category item sets it anew, black for the conformal maps and the six categories of equations;"},
      {V::ColorView, "WantsColorView", {"View > Black & White", "View > Color", "Action > Use Point Cloud Rendering",
                                        "Action > Use Raytrace Rendering"},
       nullptr, F::Kept, F::SetAnew,
       {kCmdCategorySpaceCurves, kCmdCategorySurfaces, kCmdCategoryPolyhedra, kCmdCategoryWaves,
        kCmdCategoryFractalsAndChaos},
       "the colour view (View > Black & White, View > Color; Action > Use Point Cloud Rendering draws in black and "
       "white, Use Raytrace Rendering on white in colour); Category > Space Curves, Surfaces, Polyhedra, Waves and "
       "Fractals set it anew, the other Category items keep it;"},
      {V::Axes, "VisibleAxes", {"View > Show Axes", "View > Hide Axes"}, nullptr, F::Kept, F::SetAnew, {},
       "the axes (View > Show Axes) of the space curves, the conformal maps and the central force, the categories "
       "whose objects keep them; a Category item sets them anew;",
       {kCmdCategorySpaceCurves, kCmdCategoryConformalMaps, kCmdODECentralForce}},
      {V::Pen, "DotSize, MakeDotSizeSticky", {}, "a digit key held while a polyhedron draws", F::Kept, F::Kept, {},
       "the pen of a digit key held while a polyhedron draws, in every category, also after a Category item;"},
      {V::MorphingStrip, "MorphingStripLength", {"Settings > Set Number of Frames..."}, nullptr, F::Kept,
       F::SetAnew, {kCmdCategoryPlaneCurves},
       "the plane curves' morphing strip set in Settings > \"Set Number of Frames...\"; Category > Plane Curves "
       "sets it anew;"},
      {V::ImplicitRenderStyle, "ImplicitSurfaceRenderStyle",
       {"Action > Use Raytrace Rendering", "Action > Use Point Cloud Rendering", "View > Wireframe Display",
        "View > Patch Display", "View > Point Cloud Display"},
       nullptr, F::Kept, F::SetAnew, {},
       "the implicit surfaces' rendering (Action > Use Raytrace Rendering, Use Point Cloud Rendering, and the View "
       "display items on an implicit surface); a Category item sets it anew;"},
      {V::PolyhedronDisplayStyle, "DisplayStyle", {"View > Wireframe Display", "View > Patch Display"}, nullptr,
       F::Kept, F::SetAnew, {},
       "the polyhedra's display style (View > Wireframe Display, Patch Display); a Category item sets it anew;"},
      {V::ODEControls, "WantsCurrentValues", {"Action > Hide ODE Controls", "Action > Show ODE Controls"},
       "the ODE controls window's close box", F::Kept, F::SetAnew, {},
       "the ODE controls window hidden or shown (Action > Hide ODE Controls, the window closed) of the equations; "
       "a Category item of the equations shows it;"},
      {V::OrbitProjections, "WantsOrbitProjections", {"Action > Project ODE Orbits", "Action > Show Poincare Map"},
       nullptr, F::Kept, F::SetAnew, {},
       "the orbits' projections (Action > Project ODE Orbits; Show Poincare Map ends them) of the equations; a "
       "Category item ends them;"},
      {V::Anaglyph, "WantsAnaglyphStereo, WantsAnaglyphIntoRoom",
       // The side-by-side items end the user's anaglyph; the side-by-side
       // view itself is the object's own.
       {"View > Anaglyph Stereo Vision", "View > Anaglyph Object Into Room", "View > Monocular Vision"},
       nullptr, F::Kept, F::SetAnew, {},
       "View > Anaglyph Stereo Vision and Anaglyph Object Into Room, with their colouring and light, outside the "
       "surfaces (the surfaces keep their own memory of an anaglyph chosen in the View menu, which an implicit "
       "surface ends); a Category item ends it;"},
      {V::ColorCodeGridLines, "ColorCodeGridLines", {"Action > Color Code Gridlines"}, nullptr, F::Kept,
       F::SetAnew, {kCmdCategoryConformalMaps},
       "the conformal maps' colour-coded grid lines (Action > Color Code Gridlines), in every category; Category "
       "> Conformal Maps sets them anew;"},
      {V::WaveDisplays, "WantsWaveformDisplay, WantsFourierAmplitudes, WantsFourierAmplitudesAndPhases, "
                        "ShowSolutionDerivative",
       {"Action > Display Wave Form Only", "Action > Display Fourier Transform Only", "Action > Display Both",
        "Action > Show Solution", "Action > Show Solution Derivative"},
       nullptr, F::Kept, F::Kept, {},
       "the waves' displays (Action > Display Wave Form Only, Display Fourier Transform Only, Display Both) and "
       "the solution or its derivative (Action > Show Solution, Show Solution Derivative), also after a Category "
       "item;"},
      {V::SpaceCurveDotSize, "DotSize", {"Settings > Set Eye Separation & Dot Size"}, nullptr, F::Kept, F::SetAnew,
       {kCmdCategoryPlaneCurves, kCmdCategorySurfaces, kCmdCategoryConformalMaps, kCmdCategoryPolyhedra,
        kCmdCategoryWaves, kCmdCategoryFractalsAndChaos, kCmdODE1D_1stOrder, kCmdODE1D_2ndOrder, kCmdODE2D_1stOrder,
        kCmdODE2D_2ndOrder, kCmdODE3D_1stOrder, kCmdODE3D_2ndOrder, kCmdODECentralForce, kCmdODELatticeModels},
       "the space curves' dot size set in Settings > \"Set Eye Separation & Dot Size\" on a space curve (a "
       "curve's own thick pen goes); Category > Space Curves keeps it, the other Category items set it anew;"},
      {V::StepSize, "StepSize", {"Settings > Set Timings..."}, nullptr, F::Kept, F::SetAnew, {kCmdCategoryPlaneCurves},
       "the plane curves' step size set in Settings > \"Set Timings...\" on a plane curve; Category > Plane Curves "
       "sets it anew;",
       {kCmdCategoryPlaneCurves}},
      {V::None, "WantsRandomizedTimeSteps", {"Action > Use Randomized Time Steps", "Action > Use Fixed Time Steps"},
       nullptr, F::Kept, F::Kept, {},
       "the randomized time steps of the first-order equations of three variables (Action > Use Randomized Time "
       "Steps, Use Fixed Time Steps), also after a Category item;"},
      {V::None, "EyeSeparationMultiplier, FocalLengthMultiplier",
       {"Settings > Set Eye Separation & Dot Size", "Settings > Set Focal Length..."}, nullptr, F::Kept, F::Kept, {},
       "the eye separation and focal length multipliers;"},
      {V::None, "the user light options", {"Settings > Set Light Sources > Save Current Options as User Options"},
       nullptr, F::Kept, F::Kept, {}, "the lights saved as user options;"},
      {V::None, "UserXString, UserYString, UserZString", {}, nullptr, F::Kept, F::Kept, {},
       "the user's own x, y and z formulas (the Waves category and some objects write their own into the same "
       "texts)."},
  };
  return rows;
}

const UsersChoiceRow* UsersChoiceRowOf(UsersValue which) {
  if (which == UsersValue::None) return nullptr;
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (row.value == which) return &row;
  return nullptr;
}

ChoiceFate ObjectChoiceFateOf(const char* itemPath, std::int32_t categoryItem) {
  const std::string path = itemPath;
  for (const UsersChoiceRow& row : UsersChoicesTable()) {
    if (std::find(row.items.begin(), row.items.end(), path) == row.items.end()) continue;
    if (!row.keptIn.empty() && std::find(row.keptIn.begin(), row.keptIn.end(), categoryItem) == row.keptIn.end())
      continue;
    return row.objectChoice;
  }
  return ChoiceFate::ObjectsOwn;
}

bool CategoryItemSetsAnew(const UsersChoiceRow& row, std::int32_t categoryItem) {
  if (row.categoryItem != ChoiceFate::SetAnew) return false;
  const auto& items = row.settingCategoryItems;
  return items.empty() || std::find(items.begin(), items.end(), categoryItem) != items.end();
}
