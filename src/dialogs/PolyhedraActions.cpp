// The Action commands of the Polyhedra category: display options of the
// current polyhedron, the polyhedra derived from the one chosen in the
// Polyhedra menu (truncations, snubs, subdivisions, stellations) with their
// duals, the nested-polyhedra pictures, the plane section, the Borromean link
// and the anaglyph demonstration.
//
// Which polyhedron is drawn follows from KPolyhedronIsMenuChosen,
// SubdivisionWanted / StellationWanted and the derived record; every
// construction clears the other kinds first.
#include <cmath>

#include "dialogs/ActionCategories.h"
#include "dialogs/UserColoration.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/RegulaFalsi.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/CategoryPredicates.h"
#include "shell/CommandDispatch.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Polling.h"

namespace {

// The morph of a polyhedron ends at its own truncation: AA when it is not 1,
// otherwise the standard value of the solid.
void ResetMorphing() {
  if (TheCategory != PolyhedraCategory) return;
  if (AA != 1) {
    AA1 = AA;
    return;
  }
  switch (ThePolyhedronName) {
    case ATetrahedron:
    case AnOctahedron:
    case AnIcosahedron:
      AA1 = 2.0 / 3.0;
      break;
    case AHexahedron:
      AA1 = 0.7071;
      break;
    case ADodecahedron:
      AA1 = 0.723606995;
      break;
    case ABuckyball:
      AA1 = 0.5;
      break;
    default:
      break;
  }
}

void ClearTheExtras() {
  WantsToIntersectCubeAndPlane = false;
  WantsBorromeanLink = false;
}

// The edge truncation whose edges are all equally long; its parameter goes
// to HH. False when no root was found.
bool FindArchimedeanEdgeTruncation() {
  double value = 0;
  return ImprovedRegulaFalsi(EdgeLengthDifference, 0.2, 0.8, 1e-5, HH, value, false);
}

void StartAnaglyphDemonstration() {
  KPolyhedronIsMenuChosen = true;
  DisplayATOInPDFVersion("How Anaglyphs Work.pdf");
  SavedWantsAnaglyphStereo = WantsAnaglyphStereo;
  SavedBackground = TheBackground;
  SavedWantsColorView = WantsColorView;
  if (!WantsAnaglyphStereo) SwitchToAnaglyphStereoViewing();
  WantsProjection2Sphere = false;
  DualPolyhedronWanted = false;
  WantsToSeeAnaglyphDemo = true;
  WantsTwoProjections = false;
  SetPreRenderingTranslation(-0.5, 0.8, 2.2);
  StartTimeP = static_cast<int32_t>(MBTickCount());
  InitializePolyhedron(TheCopiedPolyhedron);
  ShowAnaglyphDemo(true);
}

// The display commands: they change how the current polyhedron is drawn and
// end the call. False for every other id.
bool DoPolyhedronDisplayCommand(int32_t id) {
  switch (id) {
    case kCmdActionShowAsStoneBalls:
      WantStoneBalls = true;
      DrawSelectedObject();
      return true;
    case kCmdActionDrawHiddenEdgesDotted:
      WantsHiddenEdges = !WantsHiddenEdges;
      DrawSelectedObject();
      return true;
    case kCmdActionDrawThinWireframe:
    case kCmdActionDrawThickWireframe:
      WantsThinDrawing = id == kCmdActionDrawThinWireframe;
      if (WantsToSeeAnaglyphDemo) {
        SetPreRenderingTranslation(-0.5, 0.8, 2.2);
        ShowAnaglyphDemo(true);
      } else if (TheCategory == PolyhedraCategory && AnObjectExists) {
        VSFastDrawTheObject();
      } else {
        DrawSelectedObject();
      }
      return true;
    case kCmdActionShowCentralProjectionToSphere:
      ClearTheExtras();
      WantsProjection2Sphere = true;
      DrawSelectedObject();
      return true;
    case kCmdActionReturnToImageOfPolyhedron:
      WantsProjection2Sphere = false;
      DrawSelectedObject();
      return true;
    default:
      return false;
  }
}

}  // namespace

void DoPolyhedraActionMenuItems(int32_t theItemCmdID) {
  const int32_t id = theItemCmdID;
  // Slow motion is a way of drawing, not a polyhedron: it is switched and
  // nothing else changes. Clearing the construction and display flags here,
  // as the other commands do before they build, would leave the picture
  // shown (a stellation, the stone balls) while the state, and a file saved
  // from it, held another polyhedron that nothing had drawn.
  if (id == kCmdActionSlowMotionDrawing) {
    WantsSlowMotionRendering = !WantsSlowMotionRendering;
    return;
  }
  // The user coloration changes nothing until its dialog takes its
  // formulas: its OK (or, for the faces unpainted, its Cancel) runs the
  // item's steps, then redraws; a refused dialog leaves the picture and what
  // a save writes as they were.
  static bool userColorationTaken = false;
  if (id == kCmdActionUserColoration && !userColorationTaken) {
    ChooseUserColoration([] {
      userColorationTaken = true;
      DoPolyhedraActionMenuItems(kCmdActionUserColoration);
      userColorationTaken = false;
    });
    return;
  }
  SetGWorldOnScreenWorld();
  ClearTheExtras();
  if (id == kCmdActionUserColoration) SurfaceColorationOption = 9;
  const bool keepsTheDemonstration =
      id == kCmdActionShowAnaglyphDemo || id == kCmdActionDrawThinWireframe || id == kCmdActionDrawThickWireframe;
  if (WantsToSeeAnaglyphDemo && !keepsTheDemonstration) {
    WantsToSeeAnaglyphDemo = false;
    WantsAnaglyphStereo = SavedWantsAnaglyphStereo;
    TheBackground = SavedBackground;
    WantsColorView = SavedWantsColorView;
    DoPolyhedraActionMenuItems(kCmdActionCreateRegular);
    DoMenuCmd2(kCmdViewBlackAndWhite);
    DoMenuCmd2(kCmdViewColor);
  }
  if (!keepsTheDemonstration) WantStoneBalls = false;
  if (DoPolyhedronDisplayCommand(id)) return;

  FilmStripCreated = false;
  if (id != kCmdActionSnubOrTruncatePolyhedronInPolyhedron) {
    TruncationWanted = false;
    EdgeTruncationWanted = false;
    SnubPolyhedraWanted = false;
    WantsToSeeTruncatedInsidePolyhedron = false;
  }
  if (id != kCmdActionUserColoration) {
    SubdivisionWanted = false;
    StellationWanted = false;
    WantsDualOutside = true;
  }
  FurtherTriangulationWanted = false;
  RecomputeRegularPolyhedraVertices();
  if (id != kCmdActionRemoveBorromeanLink && id != kCmdActionAddBorromeanLink) WantsToSeeRelationToCube = false;
  WantsToSeeRelationToOctahedron = false;

  switch (id) {
    case kCmdActionCreateRegular:
      AA = 1;
      GG = 1;
      RecomputeRegularPolyhedraVertices();
      KPolyhedronIsMenuChosen = true;
      if (ThePolyhedronName == ABuckyball) {
        AA = 2.0 / 3.0;
        CreateBuckyBallVertexAndFaceArray();
      } else {
        if (ThePolyhedronName == ARhombicDodecahedron) CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
        CreateDual(MenuChosenPolyhedron, TheDualPolyhedron);
      }
      DrawPolyhedronProjected(false);
      ResetMorphing();
      break;
    case kCmdActionCreateStandardTruncation:
    case kCmdActionCreateMidpointTruncation:
      KPolyhedronIsMenuChosen = false;
      TruncationWanted = true;
      ClearTheExtras();
      if (id == kCmdActionCreateStandardTruncation) {
        GetStandardTruncationParameters();
      } else {
        AA = 0.5;
        GG = 1;
      }
      RecomputeRegularPolyhedraVertices();
      ResetMorphing();
      CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
      CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
      DrawSelectedObject();
      break;
    case kCmdActionCreateArchimedeanEdgeTruncation:
      AA = 1;
      GG = 1;
      KPolyhedronIsMenuChosen = false;
      EdgeTruncationWanted = true;
      ClearTheExtras();
      RecomputeRegularPolyhedraVertices();
      CreateEdgeTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
      ResetMorphing();
      if (FindArchimedeanEdgeTruncation()) CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
      DrawSelectedObject();
      break;
    case kCmdActionSnubRegularPolyhedron:
      AA = 1;
      GG = 1;
      KPolyhedronIsMenuChosen = false;
      RecomputeRegularPolyhedraVertices();
      SnubPolyhedraWanted = true;
      TruncationWanted = false;
      EdgeTruncationWanted = false;
      ClearTheExtras();
      WantsToSeeAnaglyphDemo = false;
      Snub_Polyhedron(MenuChosenPolyhedron, FF, TheDerivedPolyhedron);
      CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
      DrawSelectedObject();
      break;
    case kCmdActionUseModifiedTruncation:
      KPolyhedronIsMenuChosen = false;
      ModifiedTruncationWanted = !ModifiedTruncationWanted;
      KPolyhedronIsMenuChosen = true;
      RecomputeRegularPolyhedraVertices();
      CreateDual(MenuChosenPolyhedron, TheDualPolyhedron);
      KPolyhedronIsMenuChosen = false;
      CreateTruncatedPolyhedron(MenuChosenPolyhedron, AA, TheDerivedPolyhedron);
      CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
      DrawPolyhedronProjected(true);
      break;
    case kCmdActionSnubViaIsocelesTriangles:
      KPolyhedronIsMenuChosen = false;
      ModifiedTruncationWanted = !ModifiedTruncationWanted;
      SnubPolyhedraWanted = true;
      WantsToSeeAnaglyphDemo = false;
      Snub_Polyhedron(MenuChosenPolyhedron, FF, TheDerivedPolyhedron);
      CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
      DrawPolyhedronProjected(true);
      break;
    case kCmdActionCreateSubdivided:
      KPolyhedronIsMenuChosen = false;
      SubdivisionWanted = true;
      ClearTheExtras();
      CreateSubdivision();
      CreateDual(TheSubdividedPolyhedron, TheDualPolyhedron);
      DrawSelectedObject();
      break;
    case kCmdActionTriangulateFurther:
      FurtherTriangulationWanted = !FurtherTriangulationWanted;
      SubdivisionWanted = true;
      ClearTheExtras();
      DrawSelectedObject();
      break;
    case kCmdActionCreateStellated:
      KPolyhedronIsMenuChosen = false;
      StellationWanted = true;
      ClearTheExtras();
      DualPolyhedronWanted = false;
      CreateStellation();
      DrawPolyhedronProjected(false);
      break;
    case kCmdActionShowRelationToCube:
      KPolyhedronIsMenuChosen = true;
      WantsToSeeRelationToCube = true;
      WantsToIntersectCubeAndPlane = false;
      DualPolyhedronWanted = false;
      ShowRelationToCube();
      break;
    case kCmdActionShowRelationToOctahedron:
      KPolyhedronIsMenuChosen = true;
      WantsToSeeRelationToOctahedron = true;
      WantsBorromeanLink = false;
      DualPolyhedronWanted = false;
      RecomputeRegularPolyhedraVertices();
      ShowRelationToOctahedron();
      break;
    case kCmdActionSnubOrTruncatePolyhedronInPolyhedron:
      WantsToSeeTruncatedInsidePolyhedron = true;
      WantsToIntersectCubeAndPlane = false;
      DualPolyhedronWanted = false;
      DrawPolyhedronProjected(false);
      break;
    case kCmdActionShowAllPolyhedraInsideTheirDuals:
      DualPolyhedronWanted = !DualPolyhedronWanted;
      if (DualPolyhedronWanted) {
        WantsToSeeTruncatedInsidePolyhedron = false;
        WantsDualOutside = true;
        CreateDual(MenuChosenPolyhedron, TheDualPolyhedron);
        DrawPolyhedronProjected(true);
      } else {
        DoPolyhedraActionMenuItems(kCmdActionCreateRegular);
      }
      break;
    case kCmdActionShowAllDualsInsideTheirPolyhedra:
      WantsDualOutside = false;
      if (ThePolyhedronName == ABuckyball)
        DualPolyhedronWanted = false;
      else
        DrawPolyhedronProjected(false);
      break;
    case kCmdActionShowIntersectionWithPlane:
    case kCmdActionRemoveIntersectingPlane:
      WantsToIntersectCubeAndPlane = id == kCmdActionShowIntersectionWithPlane;
      WantsProjection2Sphere = false;
      WantsAnaglyphIntoRoom = false;
      DualPolyhedronWanted = false;
      DrawPolyhedronProjected(true);
      break;
    case kCmdActionAddBorromeanLink:
    case kCmdActionRemoveBorromeanLink:
      WantsBorromeanLink = id == kCmdActionAddBorromeanLink;
      WantsProjection2Sphere = false;
      DualPolyhedronWanted = false;
      DrawPolyhedronProjected(true);
      break;
    case kCmdActionShowAnaglyphDemo:
      StartAnaglyphDemonstration();
      break;
    default:
      break;
  }
}
