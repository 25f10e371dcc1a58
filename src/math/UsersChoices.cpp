// The table of what the user sets and the one routine that records it.
#include "math/UsersChoicesTable.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"

void RecordUsersChoice(UsersValue which, std::int32_t theItemCmdID) {
  if (!TheUsersChoicesAreRecorded()) return;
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
    case UsersValue::ImplicitRenderStyle:
      r.ImplicitSurfaceRenderStyle = ImplicitSurfaceRenderStyle;
      r.ImplicitSurfaceDisplayStyle = DisplayStyle;
      break;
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
      break;
    case UsersValue::SolutionDerivative: UsersKeptValues.SolutionDerivative = ShowSolutionDerivative; break;
    case UsersValue::DotSize: UsersKeptValues.DotSize = DotSize; break;
    case UsersValue::StepSize: UsersKeptValues.StepSize = StepSize; break;
    case UsersValue::NormalModeDisplay: UsersKeptValues.NormalModeDisplay = WantsNormalModeEnergyDisplay; break;
    case UsersValue::DirectionFields: UsersKeptValues.DirectionFields = WantsDirectionFields; break;
  }
}

namespace {

using F = ChoiceFate;
using V = UsersValue;
using O = ShownObjects;

// The main categories' and the ODE categories' items, each with its category.
struct CategoryItem {
  std::int32_t item;
  std::int16_t category;
};

constexpr CategoryItem kCategoryItems[] = {
    {kCmdCategoryPlaneCurves, PlaneCurveCategory},
    {kCmdCategorySpaceCurves, SpaceCurveCategory},
    {kCmdCategorySurfaces, SurfaceCategory},
    {kCmdCategoryConformalMaps, ConformalMapCategory},
    {kCmdCategoryPolyhedra, PolyhedraCategory},
    {kCmdCategoryWaves, WaveCategory},
    {kCmdCategoryFractalsAndChaos, FractalCategory},
    {kCmdODE1D_1stOrder, ODE1D1stOrderCategory},
    {kCmdODE1D_2ndOrder, ODE1D2ndOrderCategory},
    {kCmdODE2D_1stOrder, ODE2D1stOrderCategory},
    {kCmdODE2D_2ndOrder, ODE2D2ndOrderCategory},
    {kCmdODE3D_1stOrder, ODE3D1stOrderCategory},
    {kCmdODE3D_2ndOrder, ODE3D2ndOrderCategory},
    {kCmdODECentralForce, CentralForceCategory},
    {kCmdODELatticeModels, LatticeModelCategory},
};

constexpr O StereoViews{O::InAStereoView};
constexpr O Whole(std::int16_t category) { return O{O::OfCategory, category}; }
constexpr O Object(std::int16_t category, std::int32_t id) { return O{O::OneObject, category, id}; }
constexpr O SurfacesOfType(std::int32_t type) { return O{O::OfSurfaceType, SurfaceCategory, type}; }

// Every category but those given, each named whole.
std::vector<O> EveryCategoryBut(std::initializer_list<std::int16_t> but) {
  std::vector<O> all;
  for (const CategoryItem& c : kCategoryItems)
    if (std::find(but.begin(), but.end(), c.category) == but.end()) all.push_back(Whole(c.category));
  return all;
}

std::vector<O> Joined(std::vector<O> a, std::initializer_list<O> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<O> Joined(std::vector<O> a, const std::vector<O>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The waves drawn as a profile from a closed form, each by its item: their
// drawing gives the white background and the colour view (an NLS wave shown
// with its phase, in an anaglyph, is in a stereo view). The KdV and NLS
// initial values draw their profile in the colour view left on.
std::vector<O> TheWavesClosedForms() {
  std::vector<O> waves;
  for (std::int32_t id : {KdV1Soliton, KdV2Soliton, SineGordon1Soliton, SineGordon2Soliton, SineGordon3Soliton,
                          SineGordon4Soliton, SineGordonPeriodic, SineGordonBreather, SineGordonDoubleBreather,
                          CubicSchrodinger1Soliton, CubicSchrodinger1Breather, CubicSchrodinger2Breather,
                          CubicSchrodinger2Soliton, kCmdWavesInviscidBurgersEquation, kCmdWavesWaveGroupAndEnvelope,
                          kCmdWavesUserWaveForm})
    waves.push_back(Object(WaveCategory, id));
  return waves;
}

// The objects that draw on a background and in a colour view of their own:
// a stereo view; every fractal and lattice display type; Kepler Orbits on
// black, Neovius, the planes, cones and spheres and the paraboloid in their
// own anaglyph; the background alone: every wave (the initial values' real
// profile on white, their complex curve in an anaglyph on black) and the
// voxels' black; the colour view alone: the waves' closed forms and the
// user's conformal map (its dialog shows on white and gives the background
// before it back when it closes).
std::vector<O> OwnBackgroundOrColourView(bool background) {
  std::vector<O> own{StereoViews,
                     Whole(FractalCategory),
                     Whole(LatticeModelCategory),
                     Object(PlaneCurveCategory, KeplerOrbit),
                     Object(SurfaceCategory, Neovius),
                     Object(SurfaceCategory, PlaneAndCone),
                     Object(SurfaceCategory, Paraboloid)};
  if (background)
    own.insert(own.end(), {Whole(WaveCategory), SurfacesOfType(VoxelsType)});
  else
    own = Joined(Joined(std::move(own), TheWavesClosedForms()), {Object(ConformalMapCategory, UserConformalMap)});
  return own;
}

// The surfaces of every type but the implicit one, after the objects given.
std::vector<O> OutsideTheImplicitSurfaces(std::vector<O> others) {
  return Joined(std::move(others),
                {SurfacesOfType(ParametricType), SurfacesOfType(GraphType), SurfacesOfType(ArrayType),
                 SurfacesOfType(TriangleArrayType), SurfacesOfType(WeierstrassType), SurfacesOfType(SineGordonType),
                 SurfacesOfType(UnduloidType), SurfacesOfType(SmythType), SurfacesOfType(TestType),
                 SurfacesOfType(TubeType), SurfacesOfType(FromFundamentalFormsType),
                 SurfacesOfType(ParametricSurfaceInS3Type), SurfacesOfType(VoxelsType),
                 SurfacesOfType(SurfOfRevolutionType), SurfacesOfType(EmptyType)});
}

// The same but for the densities, which share the implicit surfaces' kind
// and display items: the rendering chosen on one is the user's.
std::vector<O> OutsideTheImplicitKind(std::vector<O> others) {
  std::vector<O> all = OutsideTheImplicitSurfaces(std::move(others));
  std::erase_if(all, [](const O& o) { return o.kind == O::OfSurfaceType && o.id == VoxelsType; });
  return all;
}

// The equation categories, whose objects take the user's ODE controls and
// orbit projections.
std::vector<O> OutsideTheEquations() {
  return EveryCategoryBut({ODE1D1stOrderCategory, ODE1D2ndOrderCategory, ODE2D1stOrderCategory,
                           ODE2D2ndOrderCategory, ODE3D1stOrderCategory, ODE3D2ndOrderCategory});
}

// The charged particles in a magnetic field, whose items show their
// controls window whatever the user chose.
std::vector<O> MagneticFields() {
  return {Object(ODE3D2ndOrderCategory, ConstantMagneticField), Object(ODE3D2ndOrderCategory, CurrentInStraightWire),
          Object(ODE3D2ndOrderCategory, ToroidalMagneticField), Object(ODE3D2ndOrderCategory, MagneticDipole),
          Object(ODE3D2ndOrderCategory, UserMagneticODE)};
}

// The categories named, and every category (of the Category menu and its
// ODE submenu), as the rows' givenIn list them.
std::vector<std::int16_t> Every() {
  std::vector<std::int16_t> all;
  for (const CategoryItem& c : kCategoryItems) all.push_back(c.category);
  return all;
}

std::vector<std::int16_t> EveryBut(std::int16_t but) {
  std::vector<std::int16_t> all = Every();
  all.erase(std::remove(all.begin(), all.end(), but), all.end());
  return all;
}

std::vector<std::int16_t> Joined(std::vector<std::int16_t> a, std::initializer_list<std::int16_t> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<std::int16_t> Equations() {
  return {ODE1D1stOrderCategory, ODE1D2ndOrderCategory, ODE2D1stOrderCategory,
          ODE2D2ndOrderCategory, ODE3D1stOrderCategory, ODE3D2ndOrderCategory};
}

// How each value of the record is given, set by a Category item and recorded
// from one. The give of each value writes what RecordUsersChoice reads.
using A = UsersValueAccess;
using CV = CategoryItemsValues;

constexpr A kBackground{[] { TheBackground = UsersChoices.Background; },
                        [](const CV& v) { TheBackground = v.background; },
                    [](const CV& v) {
                      UsersChoices.Background = v.background;
                      // A Category item's background ends the user's anaglyph,
                      // as a View item's does.
                      UsersChoices.Anaglyph = UsersChoices.AnaglyphIntoRoom = false;
                    }};
constexpr A kColourView{[] { WantsColorView = UsersChoices.ColorView; },
                        [](const CV& v) { WantsColorView = v.colourView; },
                    [](const CV& v) { UsersChoices.ColorView = v.colourView; }};
constexpr A kAxes{[] { VisibleAxes = UsersChoices.AxesVisible; },
              [](const CV& v) {
                if (v.axes) VisibleAxes = *v.axes;
              },
              [](const CV& v) { UsersChoices.AxesVisible = v.axes.value_or(false); }};
constexpr A kPen{[] {
               if (!UsersChoices.DotSizeSticky) return;
               DotSize = UsersChoices.DotSize;
               MakeDotSizeSticky = true;
             },
             [](const CV& v) {
               DotSize = v.dotSize;
               MakeDotSizeSticky = false;
             },
             [](const CV& v) {
               UsersChoices.DotSize = v.dotSize;
               UsersChoices.DotSizeSticky = false;
             }};
constexpr A kMorphingStrip{[] { MorphingStripLength = UsersChoices.PlaneCurveMorphingStripLength; },
                       [](const CV& v) { MorphingStripLength = v.morphingStrip; },
                       [](const CV& v) { UsersChoices.PlaneCurveMorphingStripLength = v.morphingStrip; }};
// The item of an implicit surface.
constexpr bool AnImplicitSurface(std::int32_t theObjectItemCmdID) {
  return theObjectItemCmdID >= kCmdImplicitFirst && theObjectItemCmdID <= kCmdImplicitLast;
}
// The item of an implicit surface or of a density, which share the implicit
// surfaces' display items.
constexpr bool OfTheImplicitKind(std::int32_t theObjectItemCmdID) {
  return AnImplicitSurface(theObjectItemCmdID) ||
         (theObjectItemCmdID >= kCmdVoxelCloudsFirst && theObjectItemCmdID <= kCmdVoxelCloudsLast);
}

// The rendering in every category; the display style it was chosen with
// (the tangential rings or disks of a ray trace) only to an implicit
// surface or a density, every other object starting from its own.
constexpr A kImplicitRenderStyle{[] { ImplicitSurfaceRenderStyle = UsersChoices.ImplicitSurfaceRenderStyle; },
                             [](const CV& v) { ImplicitSurfaceRenderStyle = v.implicitRenderStyle; },
                             [](const CV& v) {
                               UsersChoices.ImplicitSurfaceRenderStyle = v.implicitRenderStyle;
                               UsersChoices.ImplicitSurfaceDisplayStyle = v.implicitDisplayStyle;
                             },
                             GivenWhen::WithTheCategorysValues, [](std::int32_t object) {
                               if (OfTheImplicitKind(object)) DisplayStyle = UsersChoices.ImplicitSurfaceDisplayStyle;
                             }};
constexpr A kODEControls{[] { WantsCurrentValues = UsersChoices.ODEControlsShown; },
                     [](const CV& v) { WantsCurrentValues = v.controls; },
                     [](const CV& v) { UsersChoices.ODEControlsShown = v.controls; }};
// The panes follow the projections given (the category switch rearranges
// them where the walk changed the projections).
constexpr A kOrbitProjections{[] { WantsOrbitProjections = UsersChoices.OrbitProjections; },
                          [](const CV& v) {
                            if (v.projections) WantsOrbitProjections = *v.projections;
                          },
                          [](const CV& v) { UsersChoices.OrbitProjections = v.projections.value_or(false); }};
// The switch's leaving the object ends the program's stereo view; the item
// ends the user's anaglyph in the record only.
// The standard defaults give the standard colouring and lights, which the
// user's anaglyph still on takes back.
constexpr A kAnaglyph{GiveTheUsersAnaglyph, nullptr,
                  [](const CV&) { UsersChoices.Anaglyph = UsersChoices.AnaglyphIntoRoom = false; },
                  GivenWhen::OnTheClearedScreen, nullptr, KeepTheUsersAnaglyphsColouring};
// Given on the cleared screen, which would end the stereo view again.
constexpr A kSurfacesAnaglyphMemory{GiveTheSurfacesAnaglyphMemory, nullptr, nullptr, GivenWhen::OnTheClearedScreen};
constexpr A kPolyhedronDisplayStyle{[] { DisplayStyle = UsersChoices.PolyhedronDisplayStyle; },
                                [](const CV& v) { DisplayStyle = v.polyhedronDisplayStyle; },
                                [](const CV& v) { UsersChoices.PolyhedronDisplayStyle = v.polyhedronDisplayStyle; }};
constexpr A kColorCodeGridLines{[] { ColorCodeGridLines = UsersKeptValues.ColorCodeGridLines; },
                            [](const CV& v) { ColorCodeGridLines = v.gridLines; },
                            [](const CV& v) { UsersKeptValues.ColorCodeGridLines = v.gridLines; }};
constexpr A kWaveDisplays{[] {
                        WantsWaveformDisplay = UsersKeptValues.WaveformDisplay;
                        WantsFourierAmplitudes = UsersKeptValues.FourierAmplitudes;
                        WantsFourierAmplitudesAndPhases = UsersKeptValues.FourierAmplitudesAndPhases;
                      },
                      [](const CV& v) {
                        WantsWaveformDisplay = v.waveformDisplay;
                        WantsFourierAmplitudes = v.fourierAmplitudes;
                        WantsFourierAmplitudesAndPhases = v.fourierAmplitudesAndPhases;
                      },
                      [](const CV& v) {
                        UsersKeptValues.WaveformDisplay = v.waveformDisplay;
                        UsersKeptValues.FourierAmplitudes = v.fourierAmplitudes;
                        UsersKeptValues.FourierAmplitudesAndPhases = v.fourierAmplitudesAndPhases;
                      }};
constexpr A kSolutionDerivative{[] { ShowSolutionDerivative = UsersKeptValues.SolutionDerivative; },
                            [](const CV& v) { ShowSolutionDerivative = v.solutionDerivative; },
                            [](const CV& v) { UsersKeptValues.SolutionDerivative = v.solutionDerivative; }};
// A pen a held key made sticky, given before it (the row of the pen comes
// first), is drawn over the dot size.
// An implicit surface takes it too, in whatever state its standard defaults
// found (they keep the pen only where the surface before was an implicit
// one).
constexpr A kDotSize{[] {
                   if (!MakeDotSizeSticky) DotSize = UsersKeptValues.DotSize;
                 },
                 [](const CV& v) { DotSize = v.dotSize; },
                 [](const CV& v) { UsersKeptValues.DotSize = v.dotSize; }, GivenWhen::WithTheCategorysValues,
                 [](std::int32_t object) {
                   if (AnImplicitSurface(object) && !MakeDotSizeSticky) DotSize = UsersKeptValues.DotSize;
                 }};
// No step recorded (0) leaves the object's start step.
constexpr A kStepSize{[] {
                    if (UsersKeptValues.StepSize > 0) StepSize = UsersKeptValues.StepSize;
                  },
                  [](const CV& v) { StepSize = v.stepSize; },
                  [](const CV& v) { UsersKeptValues.StepSize = v.stepSize; }};
constexpr A kNormalModeDisplay{[] { WantsNormalModeEnergyDisplay = UsersKeptValues.NormalModeDisplay; },
                           [](const CV& v) { WantsNormalModeEnergyDisplay = v.normalModeDisplay; },
                           [](const CV& v) { UsersKeptValues.NormalModeDisplay = v.normalModeDisplay; }};
constexpr A kDirectionFields{[] { WantsDirectionFields = UsersKeptValues.DirectionFields; },
                         [](const CV& v) { WantsDirectionFields = v.directionFields; },
                         [](const CV& v) { UsersKeptValues.DirectionFields = v.directionFields; }};
// The user's x formula, which the record does not hold: Category > Waves
// starts it anew.
constexpr A kUserXFormula{nullptr, [](const CV&) { UserXString = "cos(x)"; }, nullptr};

// A row with the categories an object choice gives its value in and how.
UsersChoiceRow With(UsersChoiceRow row, std::vector<std::int16_t> givenIn, UsersValueAccess access = {}) {
  row.givenIn = std::move(givenIn);
  row.access = access;
  return row;
}

// The object shown, of its category.
std::int32_t ObjectShown() {
  switch (TheCategory) {
    case PlaneCurveCategory: return ThePlaneCurve;
    case SpaceCurveCategory: return TheSpaceCurve;
    case SurfaceCategory: return TheSurface;
    case ConformalMapCategory: return TheConformalMap;
    case LatticeModelCategory: return TheLatticeType;
    // An initial value of the KdV or NLS submenu is none of the Waves
    // menu's items (its user form leaves the item of the wave before).
    case WaveCategory:
      return (TheWaveEquation == KdVEquation && TheWaveForm == KdVIVP) ||
                     (TheWaveEquation == CubicSchrodingerEquation && TheWaveForm == CubicSchrodingerIVP)
                 ? 0
                 : gWaveSelectedItemCmdID;
    case ODE1D1stOrderCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D1stOrderCategory:
    case ODE2D2ndOrderCategory:
    case ODE3D1stOrderCategory:
    case ODE3D2ndOrderCategory: return TheODE;
    default: return 0;
  }
}

bool Shown(const O& o) {
  switch (o.kind) {
    case O::InAStereoView: return WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo;
    case O::OfCategory: return TheCategory == o.category;
    case O::OneObject: return TheCategory == o.category && ObjectShown() == o.id;
    case O::OfSurfaceType: return TheCategory == SurfaceCategory && TheSurfaceType == o.id;
  }
  return false;
}

}  // namespace

std::int16_t CategoryOfItem(std::int32_t categoryItem) {
  for (const CategoryItem& c : kCategoryItems)
    if (c.item == categoryItem) return c.category;
  return 0;
}

std::int32_t CategoryItemOf(std::int16_t category) {
  for (const CategoryItem& c : kCategoryItems)
    if (c.category == category) return c.item;
  return 0;
}

bool TheObjectShownTakesTheUsersDotSize() {
  // A space curve shown as a tube (the helix) is drawn as a surface and is a
  // space curve all the same.
  return TheCategory == SpaceCurveCategory || TheOriginalCategory == SpaceCurveCategory ||
         (TheCategory == SurfaceCategory && TheSurfaceType == ImplicitType);
}

void ForgetTheChoicesTheObjectShownGivesBack() {
  const UsersChoicesRecord start{};
  for (const UsersChoiceRow& row : UsersChoicesTable()) {
    if (std::none_of(row.givenBackOnLeaving.begin(), row.givenBackOnLeaving.end(), Shown)) continue;
    switch (row.value) {
      case UsersValue::ColorView: UsersChoices.ColorView = start.ColorView; break;
      default: break;
    }
  }
}

bool TheObjectShownSetsItsOwn(UsersValue which) {
  const UsersChoiceRow* row = UsersChoiceRowOf(which);
  return row != nullptr && std::any_of(row->ownIn.begin(), row->ownIn.end(), Shown);
}

const std::vector<UsersChoiceRow>& UsersChoicesTable() {
  static const std::vector<UsersChoiceRow> rows{
      With({V::Background, "TheBackground",
       {"View > White Background", "View > Black Background", "View > Custom Background...", "View > Black & White",
        "View > Distinguish Sides by Color", "Action > Surface Coloration > Distinguish Sides by Color",
        "Settings > Set Light Sources > Distinctly Colored Sides Default", "Settings > Set Light Sources > Default Gray"},
       nullptr, F::Kept, F::SetAnew, {},
       "the background (View > White Background, Black Background, Custom Background..., the white that View > "
       "Black & White gives where no black was chosen in the View menu, the black of View > Distinguish Sides by "
       "Color and Action > Surface Coloration > Distinguish Sides by Color, and the black of "
       "Settings > Set Light Sources > \"Distinctly Colored Sides Default\" and the white of \"Default Gray\"); a "
       "Category item sets it anew, black for the conformal maps and the six categories of equations;",
       OwnBackgroundOrColourView(true)},
           Every(), kBackground),
      // The black and white of Action > Use Point Cloud Rendering is the
      // rendering's own, given with it.
      With({V::ColorView, "WantsColorView", {"View > Black & White", "View > Color", "Action > Use Raytrace Rendering"},
       nullptr, F::Kept, F::SetAnew,
       {kCmdCategorySpaceCurves, kCmdCategorySurfaces, kCmdCategoryPolyhedra, kCmdCategoryWaves,
        kCmdCategoryFractalsAndChaos},
       "the colour view (View > Black & White, View > Color; Action > Use Raytrace Rendering on white gives colour), "
       "but after the Dirac belt and the Feynman plate, whose next object or Category item gives colour back; "
       "Category > Space Curves, Surfaces, Polyhedra, Waves and Fractals set it anew, the other Category items "
       "keep it;",
       OwnBackgroundOrColourView(false), true,
       {Object(SurfaceCategory, DiracBelt), Object(SurfaceCategory, FeynmannPlate)}},
           Every(), kColourView),
      // Category > ODE(3D) 1st Order and 2nd Order leave the axes as the
      // switch's standard defaults leave them (shown only after a category
      // whose objects keep them), and each of their objects shows or hides
      // its own: those items neither set nor record them.
      With({V::Axes, "VisibleAxes", {"View > Show Axes", "View > Hide Axes"}, nullptr, F::Kept, F::SetAnew,
       {kCmdCategoryPlaneCurves, kCmdCategorySpaceCurves, kCmdCategorySurfaces, kCmdCategoryConformalMaps,
        kCmdCategoryPolyhedra, kCmdCategoryWaves, kCmdCategoryFractalsAndChaos, kCmdODE1D_1stOrder, kCmdODE1D_2ndOrder,
        kCmdODE2D_1stOrder, kCmdODE2D_2ndOrder, kCmdODECentralForce, kCmdODELatticeModels},
       "the axes (View > Show Axes) of the space curves, the conformal maps and the central force, the categories "
       "whose objects keep them; a Category item sets them anew, but Category > ODE(3D) 1st Order and 2nd Order, "
       "which leave them hidden, or shown where a space curve, a conformal map or the central force showed them "
       "(each of their objects shows or hides its own);",
       // Every plane curve and fractal shows or hides its own axes, and so do
       // a few space curves; outside the space curves, the conformal maps
       // and the central force the standard defaults hide them.
       Joined(EveryCategoryBut({SpaceCurveCategory, ConformalMapCategory, CentralForceCategory}),
              {Object(SpaceCurveCategory, ConstantCurvature), Object(SpaceCurveCategory, ConstantTorsion),
               Object(SpaceCurveCategory, TwoCylinders), Object(SpaceCurveCategory, Viviani_Implicit),
               Object(SpaceCurveCategory, Viviani_Parametric), Object(SpaceCurveCategory, Spherical_Ellipse),
               Object(SpaceCurveCategory, Spherical_Cycloid), Object(SpaceCurveCategory, Loxodrome),
               Object(SpaceCurveCategory, SolidBody), Object(SpaceCurveCategory, ConstCurvatureOnCylinder),
               Object(SpaceCurveCategory, ConstCurvatureOnTorus), Object(SpaceCurveCategory, ConstCurvatureBrannic),
               Object(SpaceCurveCategory, Spherical_Lemniscate),
               Object(SpaceCurveCategory, UserImplicitSpaceCurve),
               Object(SpaceCurveCategory, UserCurvatureAndTorsionSpaceCurve)})},
           {SpaceCurveCategory, ConformalMapCategory, CentralForceCategory}, kAxes),
      // An open records the file's pen as no sticky one: the opened object's
      // pen, held or its own, goes at the next object.
      With({V::Pen, "DotSize, MakeDotSizeSticky", {}, "a digit key held while a polyhedron draws", F::Kept, F::Kept, {},
       "the pen of a digit key held while a polyhedron draws, in every category, also after a Category item, "
       "until an open;"},
           Every(), kPen),
      With({V::MorphingStrip, "MorphingStripLength", {"Settings > Set Number of Frames..."}, nullptr, F::Kept,
       F::SetAnew, {kCmdCategoryPlaneCurves},
       "the plane curves' morphing strip set in Settings > \"Set Number of Frames...\"; Category > Plane Curves "
       "sets it anew;",
       // The plane curves whose defaults set their own strip.
       Joined(EveryCategoryBut({PlaneCurveCategory}),
              {Object(PlaneCurveCategory, ConicSection), Object(PlaneCurveCategory, KeplerOrbit),
               Object(PlaneCurveCategory, NephroidOfFreeth), Object(PlaneCurveCategory, Conchoid),
               Object(PlaneCurveCategory, Lemniscate), Object(PlaneCurveCategory, ArchimedeanSpiral),
               Object(PlaneCurveCategory, LogarithmicSpiral), Object(PlaneCurveCategory, CassinianOval),
               Object(PlaneCurveCategory, TacnodalQuartic), Object(PlaneCurveCategory, TeissierExample),
               Object(PlaneCurveCategory, OkasExample), Object(PlaneCurveCategory, UserImplicitPlaneCurve)})},
           {PlaneCurveCategory}, kMorphingStrip),
      With({V::ImplicitRenderStyle, "ImplicitSurfaceRenderStyle",
       // The display items read "Tangential Rings Display" and "Tangential
       // Disks Display" on an implicit surface.
       {"Action > Use Raytrace Rendering", "Action > Use Point Cloud Rendering", "View > Wireframe Display",
        "View > Patch Display", "View > Point Cloud Display", "View > Tangential Rings Display",
        "View > Tangential Disks Display"},
       nullptr, F::Kept, F::SetAnew, {},
       "the implicit surfaces' and the voxel clouds' rendering (Action > Use Raytrace Rendering, Use Point Cloud "
       "Rendering, and the View display items on either); a Category item sets it anew;",
       // Only an implicit surface or a density takes the user's rendering.
       Joined(OutsideTheImplicitKind(EveryCategoryBut({SurfaceCategory})),
              {// A parametric surface whose own display is a grid point cloud.
               Object(SurfaceCategory, Paraboloid)})},
           Every(), kImplicitRenderStyle),
      With({V::PolyhedronDisplayStyle, "DisplayStyle", {"View > Wireframe Display", "View > Patch Display"}, nullptr,
       F::Kept, F::SetAnew, {},
       "the polyhedra's display style (View > Wireframe Display, Patch Display); a Category item sets it anew;",
       EveryCategoryBut({PolyhedraCategory})},
           {PolyhedraCategory}, kPolyhedronDisplayStyle),
      With({V::ODEControls, "WantsCurrentValues", {"Action > Hide ODE Controls", "Action > Show ODE Controls"},
       "the ODE controls window's close box", F::Kept, F::SetAnew, {},
       "the ODE controls window hidden or shown (Action > Hide ODE Controls, the window closed) of the equations "
       "but the charged particles in a magnetic field, which show it; a Category item of the equations shows it;",
       // The charged particles in a magnetic field show their controls.
       Joined(OutsideTheEquations(), MagneticFields())},
           Equations(), kODEControls),
      // Category > Central Force and Lattice Models leave the projections as
      // they were, and their objects take the user's.
      With({V::OrbitProjections, "WantsOrbitProjections", {"Action > Project ODE Orbits", "Action > Show Poincare Map"},
       nullptr, F::Kept, F::SetAnew,
       {kCmdCategoryPlaneCurves, kCmdCategorySpaceCurves, kCmdCategorySurfaces, kCmdCategoryConformalMaps,
        kCmdCategoryPolyhedra, kCmdCategoryWaves, kCmdCategoryFractalsAndChaos, kCmdODE1D_1stOrder, kCmdODE1D_2ndOrder,
        kCmdODE2D_1stOrder, kCmdODE2D_2ndOrder, kCmdODE3D_1stOrder, kCmdODE3D_2ndOrder},
       "the orbits' projections (Action > Project ODE Orbits; Show Poincare Map ends them) of the equations, the "
       "central force and the lattice models; a Category item ends them, but Category > Central Force and Lattice "
       "Models, which keep them;",
       EveryCategoryBut({ODE1D1stOrderCategory, ODE1D2ndOrderCategory, ODE2D1stOrderCategory, ODE2D2ndOrderCategory,
                         ODE3D1stOrderCategory, ODE3D2ndOrderCategory, CentralForceCategory, LatticeModelCategory})},
           Joined(Equations(), {CentralForceCategory, LatticeModelCategory}), kOrbitProjections),
      With({V::DirectionFields, "WantsDirectionFields",
       {"Action > Show Direction Fields", "Action > Hide Direction Fields"}, nullptr, F::Kept, F::SetAnew,
       {kCmdODE1D_1stOrder, kCmdODE1D_2ndOrder, kCmdODE2D_1stOrder, kCmdODE2D_2ndOrder, kCmdODE3D_1stOrder,
        kCmdODE3D_2ndOrder},
       "the direction fields (Action > Show Direction Fields, Hide Direction Fields) of the equations whose "
       "objects leave them as they were: the second-order equations of two variables, the equations of three "
       "variables but the toroidal magnetic field and the magnetic dipole; a Category item of the equations sets "
       "them anew;",
       // The equations of one variable and the first-order ones of two show
       // their direction fields, and two charged particles set their own.
       Joined(OutsideTheEquations(),
              {Whole(ODE1D1stOrderCategory), Whole(ODE1D2ndOrderCategory), Whole(ODE2D1stOrderCategory),
               Object(ODE3D2ndOrderCategory, ToroidalMagneticField),
               Object(ODE3D2ndOrderCategory, MagneticDipole)})},
           Equations(), kDirectionFields),
      // Monocular Vision ends the user's anaglyph (the anaglyph's row records
      // it), and the next object shows itself without one but where its own
      // defaults turn an anaglyph on: the four built-in magnetic fields do,
      // over the user's Monocular Vision, while they keep a user's anaglyph
      // with its colouring and light (the next row).
      With({V::None, "WantsAnaglyphStereo", {"View > Monocular Vision"}, nullptr, F::Kept, F::SetAnew, {},
       "View > Monocular Vision outside the surfaces, but on the four built-in magnetic fields of the charged "
       "particle (Constant Magnetic Field, Current In Straight Wire, Toroidal, Magnetic Dipole), which show "
       "themselves in an anaglyph, and on the user's wave form; a Category item ends the anaglyph;",
       {Object(ODE3D2ndOrderCategory, ConstantMagneticField), Object(ODE3D2ndOrderCategory, CurrentInStraightWire),
        Object(ODE3D2ndOrderCategory, ToroidalMagneticField), Object(ODE3D2ndOrderCategory, MagneticDipole),
        Object(WaveCategory, kCmdWavesUserWaveForm)},
       false},
           EveryBut(SurfaceCategory)),
      With({V::Anaglyph, "WantsAnaglyphStereo, WantsAnaglyphIntoRoom",
       // The side-by-side items end the user's anaglyph; the side-by-side
       // view itself is the object's own.
       {"View > Anaglyph Stereo Vision", "View > Anaglyph Object Into Room", "View > Monocular Vision"},
       nullptr, F::Kept, F::SetAnew, {},
       "View > Anaglyph Stereo Vision and Anaglyph Object Into Room, with their colouring and light, outside the "
       "surfaces, but on the user's wave form, which shows itself without it; a Category item ends it;",
       // The paraboloid shows itself in its own anaglyph into the room, the
       // user's wave form without an anaglyph (the next object shows the
       // user's again).
       {Object(SurfaceCategory, Paraboloid), Object(WaveCategory, kCmdWavesUserWaveForm)}, false},
           EveryBut(SurfaceCategory), kAnaglyph),
      // The surfaces' own memory of the anaglyph (AnaglyphWasLast), which
      // the choice of a surface gives back once the screen is cleared (an
      // implicit surface ends it); the standard defaults end it outside the
      // surfaces.
      With({V::None, "AnaglyphWasLast",
       {"View > Anaglyph Stereo Vision", "View > Anaglyph Object Into Room", "View > Monocular Vision"}, nullptr,
       F::Kept, F::SetAnew, {},
       "the surfaces' own memory of an anaglyph chosen in the View menu (View > Anaglyph Stereo Vision, Anaglyph "
       "Object Into Room; Monocular Vision ends it), which the next surface shows again and an implicit surface "
       "ends; a Category item ends it;",
       {SurfacesOfType(ImplicitType), Object(SurfaceCategory, Paraboloid)}, false},
           {SurfaceCategory}, kSurfacesAnaglyphMemory),
      With({V::ColorCodeGridLines, "ColorCodeGridLines", {"Action > Color Code Gridlines"}, nullptr, F::Kept,
       F::SetAnew, {kCmdCategoryConformalMaps},
       "the conformal maps' colour-coded grid lines (Action > Color Code Gridlines), in every category; Category "
       "> Conformal Maps sets them anew;"},
           Every(), kColorCodeGridLines),
      // The file holds no line for the Fourier displays: an open shows the
      // wave form and leaves the user's displays as they were.
      With({V::WaveDisplays, "WantsWaveformDisplay, WantsFourierAmplitudes, WantsFourierAmplitudesAndPhases",
       {"Action > Display Wave Form Only", "Action > Display Fourier Transform Only", "Action > Display Both"},
       nullptr, F::Kept, F::Kept, {},
       "the waves' displays (Action > Display Wave Form Only, Display Fourier Transform Only, Display Both), "
       "also after a Category item and an open;",
       {}, false},
           Every(), kWaveDisplays),
      With({V::SolutionDerivative, "ShowSolutionDerivative",
            {"Action > Show Solution", "Action > Show Solution Derivative"},
       nullptr, F::Kept, F::Kept, {},
       "the waves' solution or its derivative (Action > Show Solution, Show Solution Derivative), also after a "
       "Category item;"},
           Every(), kSolutionDerivative),
      With({V::DotSize, "DotSize", {"Settings > Set Eye Separation & Dot Size"},
       "a digit key held while a space curve or an implicit surface draws", F::Kept, F::SetAnew,
       {kCmdCategoryPlaneCurves, kCmdCategorySurfaces, kCmdCategoryConformalMaps, kCmdCategoryPolyhedra,
        kCmdCategoryWaves, kCmdCategoryFractalsAndChaos, kCmdODE1D_1stOrder, kCmdODE1D_2ndOrder, kCmdODE2D_1stOrder,
        kCmdODE2D_2ndOrder, kCmdODE3D_1stOrder, kCmdODE3D_2ndOrder, kCmdODECentralForce, kCmdODELatticeModels},
       "the dot size of the space curves and the implicit surfaces, set in Settings > \"Set Eye Separation & Dot "
       "Size\" or by a digit key held while one of them draws (a curve's own thick pen goes); Category > Space "
       "Curves keeps it, the other Category items set it anew;",
       // Outside the space curves and the implicit surfaces the standard
       // defaults give the pen of 1; three space curves draw with their own
       // thick pen.
       Joined(OutsideTheImplicitSurfaces(EveryCategoryBut({SpaceCurveCategory, SurfaceCategory})),
              {Object(SpaceCurveCategory, Spherical_Ellipse), Object(SpaceCurveCategory, SolidBody),
               Object(SpaceCurveCategory, Braids)})},
           {SpaceCurveCategory}, kDotSize),
      With({V::StepSize, "StepSize", {"Settings > Set Timings..."}, nullptr, F::Kept, F::SetAnew,
            {kCmdCategoryPlaneCurves},
       "the plane curves' step size set in Settings > \"Set Timings...\" on a plane curve; Category > Plane Curves "
       "sets it anew;",
       EveryCategoryBut({PlaneCurveCategory})},
           {PlaneCurveCategory}, kStepSize),
      With({V::NormalModeDisplay, "WantsNormalModeEnergyDisplay",
       {"Action > Show Normal Mode Display", "Action > Hide Normal Mode Display"}, nullptr, F::Kept, F::Kept, {},
       "the normal-mode display of the user's lattice model (Action > Show Normal Mode Display, Hide Normal Mode "
       "Display), also after a Category item; the other lattice models show or hide their own;",
       Joined(EveryCategoryBut({LatticeModelCategory}),
              {Object(LatticeModelCategory, FermiPastaUlamLatticeType), Object(LatticeModelCategory, TodaLatticeType),
               Object(LatticeModelCategory, DiscreteSineGordonType),
               Object(LatticeModelCategory, TacomaNarrowsBridgeType),
               Object(LatticeModelCategory, DiscreteKleinGordonType)})},
           {LatticeModelCategory}, kNormalModeDisplay),
      // The values no object choice or Category item sets anew: every
      // object choice leaves them as the user set them.
      With({V::None, "WantsRandomizedTimeSteps", {"Action > Use Randomized Time Steps", "Action > Use Fixed Time Steps"},
       nullptr, F::Kept, F::Kept, {},
       "the randomized time steps of the first-order equations of three variables (Action > Use Randomized Time "
       "Steps, Use Fixed Time Steps), also after a Category item;"},
           Every()),
      With({V::None, "EyeSeparationMultiplier, FocalLengthMultiplier",
       {"Settings > Set Eye Separation & Dot Size", "Settings > Set Focal Length..."}, nullptr, F::Kept, F::Kept, {},
       "the eye separation and focal length multipliers;"},
           Every()),
      With({V::None, "the user light options", {"Settings > Set Light Sources > Save Current Options as User Options"},
       nullptr, F::Kept, F::Kept, {}, "the lights saved as user options;"},
           Every()),
      // Every polyhedron sets its own face-paint formulas (HuePolyString,
      // SaturationPolyString, BrightnessPolyString).
      With({V::None, "HueString, SaturationString, BrightnessString",
       {"Action > Surface Coloration > User Coloration...", "Action > Surface Coloration > Two Sided User Coloration"},
       nullptr, F::Kept, F::Kept, {},
       "the user coloration formulas of the surfaces (Action > Surface Coloration > \"User Coloration...\" and "
       "\"Two Sided User Coloration\"); every polyhedron sets its own face-paint formulas;"},
           Every()),
      With({V::None, "UserXString, UserYString, UserZString", {}, nullptr, F::Kept, F::SetAnew, {kCmdCategoryWaves},
       "the user's own x, y and z formulas (some objects write their own into the same texts); Category > Waves "
       "sets the x formula anew, to cos(x)."},
           {}, kUserXFormula),
  };
  return rows;
}

const UsersChoiceRow* UsersChoiceRowOf(UsersValue which) {
  if (which == UsersValue::None) return nullptr;
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (row.value == which) return &row;
  return nullptr;
}

ChoiceFate ObjectChoiceFateOf(const char* itemPath, std::int32_t categoryItem, std::int32_t nextObject,
                              std::int32_t nextSurfaceType) {
  const std::string path = itemPath;
  const std::int16_t category = CategoryOfItem(categoryItem);
  for (const UsersChoiceRow& row : UsersChoicesTable()) {
    if (std::find(row.items.begin(), row.items.end(), path) == row.items.end()) continue;
    if (std::any_of(row.ownIn.begin(), row.ownIn.end(),
                    [&](const O& o) { return o.kind == O::OfCategory && o.category == category; }))
      continue;
    // A row kept outside the category: no object chosen in it is given the
    // value, which another row naming the item may keep.
    if (row.objectChoice == ChoiceFate::Kept &&
        std::find(row.givenIn.begin(), row.givenIn.end(), category) == row.givenIn.end())
      continue;
    if (nextObject != 0 && std::any_of(row.ownIn.begin(), row.ownIn.end(), [&](const O& o) {
          return o.kind == O::OneObject && o.category == category && o.id == nextObject;
        }))
      return ChoiceFate::ObjectsOwn;
    if (nextSurfaceType >= 0 && category == SurfaceCategory &&
        std::any_of(row.ownIn.begin(), row.ownIn.end(),
                    [&](const O& o) { return o.kind == O::OfSurfaceType && o.id == nextSurfaceType; }))
      return ChoiceFate::ObjectsOwn;
    return row.objectChoice;
  }
  return ChoiceFate::ObjectsOwn;
}

bool ChoosingItKeepsThePresentState(std::int32_t shownObject, std::int32_t nextObject) {
  const auto usersPlaneCurve = [](std::int32_t id) {
    return id >= CartesianUserPlaneCurveType && id <= UserCurvaturePlaneCurve;
  };
  if (usersPlaneCurve(nextObject)) return usersPlaneCurve(shownObject);
  if (nextObject == UserDefined_Implicit)
    return shownObject >= kCmdImplicitFirst && shownObject < UserDefined_Implicit &&
           shownObject != kCmdImplicitImportedPointCloud;
  return false;
}

bool CategoryItemSetsAnew(const UsersChoiceRow& row, std::int32_t categoryItem) {
  if (row.categoryItem != ChoiceFate::SetAnew) return false;
  const auto& items = row.settingCategoryItems;
  return items.empty() || std::find(items.begin(), items.end(), categoryItem) != items.end();
}

void GiveTheUsersValuesOverTheStandardDefaults() {
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (row.access.overTheStandardDefaults != nullptr) row.access.overTheStandardDefaults();
}

bool AnObjectChoiceGivesIt(const UsersChoiceRow& row, std::int16_t category) {
  return row.objectChoice == ChoiceFate::Kept &&
         std::find(row.givenIn.begin(), row.givenIn.end(), category) != row.givenIn.end();
}

bool EveryObjectChoiceGivesIt(const UsersChoiceRow& row) {
  return std::all_of(std::begin(kCategoryItems), std::end(kCategoryItems),
                     [&row](const CategoryItem& c) { return AnObjectChoiceGivesIt(row, c.category); });
}
