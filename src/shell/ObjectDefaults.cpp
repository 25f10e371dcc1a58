// The object defaults dispatcher and the switch into anaglyph stereo.
#include "shell/ObjectDefaults.h"

#include "complexplane/ComplexPlaneMenus.h"
#include "math/MyGlobalsColors.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsView.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "ode/ODEMenus.h"
#include "planecurves/PlaneCurveMenu.h"
#include "polyhedra/PolyhedraMenus.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "waves/WaveMenus.h"

namespace {

// Maps the command id of a chosen object to the defaults routine of its family and runs it, and
// switches the view globals to stereo. SetDefaults2 stores the name, looks the id up in the range
// table, tells the observer and calls the routine last, so the observer still sees the state from
// before the defaults. An id outside the table changes nothing but the stored name. A new family
// needs a row in the table, placed with care because ranges may overlap.
DefaultsObserver gDefaultsObserver = nullptr;

// First and Last both belong to the range, so a single id is written with the same constant twice.
// Name repeats the routine's name as text for the observer and has to be kept in step by hand.
struct DefaultsRange {
  int32_t First;
  int32_t Last;
  DefaultsRoutine Routine;
  const char* Name;
};

// Tested in this increasing order; the first range holding the id wins.
const DefaultsRange kDefaultsRanges[] = {
    {kCmdNonOrientableFirst, kCmdNonOrientableLast, SetParametricSurfaceDefaults, "SetParametricSurfaceDefaults"},
    {kCmdSphericalFirst, kCmdSphericalLast, SetParametricSurfaceDefaults, "SetParametricSurfaceDefaults"},
    {kCmdPseudoSphericalFirst, kCmdPseudoSphericalLast, SetCurvatureMinusOneSurfaceDefaults,
     "SetCurvatureMinusOneSurfaceDefaults"},
    {kCmdMinimalFirst, kCmdMinimalLast, SetMinimalSurfaceDefaults, "SetMinimalSurfaceDefaults"},
    {kCmdCMCFirst, kCmdCMCLast, SetParametricSurfaceDefaults, "SetParametricSurfaceDefaults"},
    {kCmdImplicitFirst, kCmdImplicitLast, SetImplicitSurfaceDefaults, "SetImplicitSurfaceDefaults"},
    {kCmdWardFirst, kCmdWardLast, SetWardSolitonDefaults, "SetWardSolitonDefaults"},
    {kCmdAnandWardFirst, kCmdAnandWardLast, SetAnandWardSurfaceDefaults, "SetAnandWardSurfaceDefaults"},
    {kCmdVoxelCloudsFirst, kCmdVoxelCloudsLast, SetVoxelCloudDefaults, "SetVoxelCloudDefaults"},
    {kCmdSurfacesFirst, kCmdSurfacesLast, SetParametricSurfaceDefaults, "SetParametricSurfaceDefaults"},
    {kCmdODE1D_1stOrder, kCmdODE1D_1stOrder, SetODEDefaults, "SetODEDefaults"},
    {kCmdPlanarCurvesFirst, kCmdPlanarCurvesLast, SetPlaneCurveDefaults, "SetPlaneCurveDefaults"},
    {kCmdSpaceCurvesFirst, kCmdSpaceCurvesLast, SetSpaceCurveDefaults, "SetSpaceCurveDefaults"},
    {kCmdConformalMapsFirst, kCmdConformalMapsLast, SetConformalMapDefaults, "SetConformalMapDefaults"},
    {kCmdPolyhedraFirst, kCmdPolyhedraLast, SetPolyhedraDefaults, "SetPolyhedraDefaults"},
    {kCmdWavesFirst, kCmdWavesLast, SetWaveDefaults, "SetWaveDefaults"},
    {kCmdFractalsFirst, kCmdFractalsLast, SetFractalDefaults, "SetFractalDefaults"},
};

}  // namespace

// A linear search that stops at the first hit: if one row held 100 to 199 and a later one 150 to
// 160, id 150 would go to the earlier row. routineName may be nil; otherwise it is set on both
// exits and points to a string literal, so the caller must not free it.
DefaultsRoutine DefaultsRoutineFor(int32_t theItemCmdID, const char** routineName) {
  for (const DefaultsRange& range : kDefaultsRanges) {
    if (theItemCmdID >= range.First && theItemCmdID <= range.Last) {
      if (routineName != nullptr) *routineName = range.Name;
      return range.Routine;
    }
  }
  if (routineName != nullptr) *routineName = "";
  return nullptr;
}

void SetDefaultsObserver(DefaultsObserver observer) { gDefaultsObserver = observer; }

void SetDefaults2(int32_t theItemCmdID, const Str255& theItemName) {
  // Stored before the routine runs, so the routine can already read the new name.
  TheCurrentObjectName = theItemName;
  const char* name = "";
  DefaultsRoutine routine = DefaultsRoutineFor(theItemCmdID, &name);
  if (gDefaultsObserver != nullptr) gDefaultsObserver(theItemCmdID, theItemName, name);
  if (routine != nullptr) routine(theItemCmdID, theItemName);
}

// When stereo is already on nothing is touched, so a background or projection chosen since then
// survives.
void SwitchToStereo() {
  // A pending Delete press lets the user keep an object out of stereo.
  if (DeleteIsPressed() || WantsAnaglyphStereo) return;
  WantsAnaglyphStereo = true;
  WantsColorView = false;
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);
  TheProjection = 1;
}
