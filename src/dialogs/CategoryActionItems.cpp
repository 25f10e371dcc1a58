// The Action items of conformal maps, polyhedra and fractals.
#include "dialogs/ActionCategories.h"

#include <cstdio>
#include <string>

#include "complexplane/ComplexPlaneMenus.h"
#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/SmallNumerics.h"
#include "shell/FractalMenus.h"
#include "shell/MenuLayer.h"
#include "toolbox/Str255.h"

// ---- Fractals & Chaos -----------------------------------------------------------

std::string HenonPeriodItemText(double ii) {
  // Sixteen bytes hold the widest int, eleven characters with its sign, and the closing zero, so
  // the number is not cut off.
  char number[16];
  // The width of two pads a one-digit period with a blank: II = 7 gives "ii = 7 below 80", while
  // II = 12 gives "ii =12 below 80". II is a real parameter and is rounded here for the text; its
  // own value stays as it is.
  std::snprintf(number, sizeof number, "%2d", static_cast<int>(MyRound(ii)));
  return std::string("Search Orbits of Period = ii =") + number + " below 80";
}

// The blocks test TheFractal independently, and the order of the Append calls is the order in the
// menu. A fractal can therefore collect items from two blocks: its own and the conformal-map block
// at the end. An item added here that shows a state also needs its line in
// EnableDisableAndCheckFractalItems, under the same fractal.
void AppendFractalSpecialActions() {
  using namespace ActionMenuUpdate;
  const int32_t f = TheFractal;
  if (f == kCmdFractalsJuliaSetOfZ2_C) {
    Append(kCmdActionCreateViaOrderedBackwardsIteration, "Create via Ordered Backwards Iteration");
    Append(kCmdActionCreateViaApproximationByCurve, "Create via Approximation by Curve");
    AppendLine();
    Append(kCmdActionNavigateMandelbrotSet, "Navigate Mandelbrot Set");
    Append(kCmdActionShowCInMandelbrotSetWithJuliaSet, "Show C in Mandelbrot Set, with Julia Set");
    Append(kCmdActionSelectCFromMandelbrotSet, "Select C From Mandelbrot Set");
    Append(kCmdActionChooseMorphingLineWithMouse, "Choose Morphing Line With Mouse");
    if (AppendSubmenu(kCmdActionCValue, "C Value") == 0) XAddCValueSubItems(kCmdActionCValue);
    AppendLine();
    Append(kCmdActionIterateZeroForward, "Iterate Zero Forward");
    Append(kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward");
    Append(kCmdActionIterateMousePointBackward, "Iterate Mouse Point Backward");
    AppendLine();
    Append(kCmdActionShowFixedAndPeriodPoints, "Show Fixed [+] and Period 2[o] & 3 Points");
    Append(kCmdActionShowMorePeriodicPoints, "Show More Periodic Points, Period 4 & 5");
    Append(kCmdActionClearBreadCrumbTrails, "Clear Bread Crumb Trails");
  }
  if (f == kCmdFractalsMandelbrotSet) {
    Append(kCmdActionRecenterScreenAtCCIDD, "Recenter Screen at cc + i dd");
    Append(kCmdActionRecenterScreenAtMousePoint, "Recenter Screen at Mouse Point");
    Append(kCmdActionZoomIn, "Zoom In");
    Append(kCmdActionZoomOut, "Zoom Out");
    Append(kCmdActionMultiZoom, "Multi-Zoom");
    // At zoom level 1 or below there is nothing to go back to, so the item is left out instead of
    // disabled. It comes in with the first rebuild after the level has passed 1.
    if (MandelbrotZoomLevel > 1) Append(kCmdActionInitialZoomLevel, "Initial Zoom Level");
    // The Mandelbrot set also serves as the place where a Julia parameter is chosen or explored.
    // If either flag is set, the colour switch gives way to the items that lead back to the Julia
    // set.
    if (!ChoosingParameterFromMandelbrotSet && !NavigatingMandelbrotSet) {
      // The text names the state the command leads to, not the present one: while colour is wanted
      // the menu offers black and white. No check mark is needed, but the text is right only after
      // a rebuild.
      if (MandelbrotColorizationWanted)
        Append(kCmdActionSwitchToBlackAndWhite, "Switch To Black and White");
      else
        Append(kCmdActionSwitchToColor, "Switch To Color");
    } else {
      Append(kCmdActionReturnToJuliaSet, "Return To Julia Set");
      Append(kCmdActionSelectParameterForJuliaSet, "Select Parameter For Julia Set");
      Append(kCmdActionChooseMorphingLineWithMouse, "Choose Morphing Line With Mouse");
    }
  }
  if (f == kCmdFractalsKochSnowflake) {
    AppendLine();
    Append(kCmdActionChooseEscherVersion, "Choose Escher Version");
    Append(kCmdActionReturnToSnowflake, "Return To Snowflake");
  }
  if (f == kCmdFractalsHilbertSquareFillCurve) {
    AppendLine();
    Append(kCmdActionEmphasizeLimitPoints, "Emphasize Limit Points, cc=5");
    Append(kCmdActionReturnToHilbertSquareFill, "Return To HilbertSquareFill, cc=0");
  }
  if (f == kCmdFractalsSierpinskiCurve) {
    AppendLine();
    Append(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
  }
  if (f == kCmdFractalsHilbertCubeFillCurve) {
    AppendLine();
    Append(kCmdActionSwitchInitialCurve, "Switch Initial Curve, cc=5");
    Append(kCmdActionReturnToHilbertCubeFill, "Return To HilbertCubeFill, cc=0");
  }
  if (f == kCmdFractalsHenonMap) {
    AppendLine();
    Append(kCmdActionErase, "Erase");
    Append(kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward");
    Append(kCmdActionContinueMousePointForward, "Continue Mouse Point Forward");
    Append(kCmdActionChooseIterationSegmentByMouse, "Choose Iteration Segment By Mouse");
    Append(kCmdActionPickAPeriodicPointByMouse, "Pick a Periodic Point by Mouse");
    AppendLine();
    Append(kCmdActionDo500Iterations, "Do 500 Iterations");
    // The result code is not looked at: the longest text, thirty characters, a number of at most
    // eleven and nine more, stays far below the 255 a Str255 can hold.
    OSErr err = 0;
    // II is read at the moment of the rebuild. A changed II shows in this text after the next
    // rebuild, not after a mere enable-and-check pass.
    Append(kCmdActionSearchOrbitsOfPeriod_II, MakeStr255(HenonPeriodItemText(II), err));
    Append(kCmdActionContinueCurveIterationCumulative, "Continue Curve Iteration, cumulative");
    Append(kCmdActionContinueCurveIterationIndividual, "Continue Curve Iteration, individual");
    Append(kCmdActionPointCloudIteration, "Point Cloud Iteration");
    Append(kCmdActionUseHitCountColoration, "Use Hit Count Coloration");
  }
  // The built-in tree and the user's iteration share one set of items, so a command added here has
  // to work for both.
  if (f == kCmdFractalsFeigenbaumTree || f == kCmdFractalsUserDefinedFeigenbaumIteration) {
    Append(kCmdActionNext20Iterations, "Next 20 Iterations");
    Append(kCmdActionAfter100IterationsNext20, "After 100 Iterations Next 20");
    AppendLine();
    Append(kCmdActionIterateForwardUseMousePoint, "Iterate Forward: Use Mouse Point");
    Append(kCmdActionIterateForwardUsePrevious, "Iterate Forward: Use Previous aa");
    AppendLine();
    Append(kCmdActionIterationInvariantDensityUseMouse, "Iteration Invariant Density: Use Mouse aa");
    Append(kCmdActionIterationInvariantDensityPrevious, "Iteration Invariant Density: Previous aa");
    Append(kCmdActionDensityFunctionUseMouse, "Density Function: Use Mouse aa");
    Append(kCmdActionDensityFunctionUsePrevious, "Density Function: Use Previous aa");
  }
  if (f == kCmdFractalsDragonCurve) {
    AppendLine();
    Append(kCmdActionShowWithPreviousIteration, "Show With Previous Iteration");
    Append(kCmdActionTilePlaneWithDragonPairs, "Tile Plane With Dragon Pairs");
    Append(kCmdActionTilePlaneWithDragonQuartetts, "Tile Plane With Dragon Quartetts");
  }
  if (f == kCmdFractalsUserDefinedXYIteration) {
    AppendLine();
    Append(kCmdActionErase, "Erase");
    Append(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
    Append(kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward");
    Append(kCmdActionContinueMousePointForward, "Continue Mouse Point Forward");
    Append(kCmdActionChooseIterationSegmentByMouse, "Choose Iteration Segment By Mouse");
    Append(kCmdActionContinueSegmentIteration, "Continue Segment Iteration");
    Append(kCmdActionScaleHalfScale, "Scale = Half Scale");
  }
  if (f == kCmdFractalsWellingIteration) {
    AppendLine();
    Append(kCmdActionErase, "Erase");
    Append(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
    Append(kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward");
    Append(kCmdActionChooseIterationSegmentByMouse, "Choose Iteration Segment By Mouse");
    Append(kCmdActionContinueSegmentIteration, "Continue Segment Iteration");
    Append(kCmdActionScaleHalfScale, "Scale = Half Scale");
    AppendLine();
    Append(kCmdActionNextFractal, "Next Fractal");
    Append(kCmdActionRandomFractal, "Random Fractal");
  }
  // This is a list of exclusions: a fractal without a block of its own gets these three items too.
  // The Koch snowflake, for example, ends up with a line, its two versions, another line and the
  // three items below. A new fractal to which z*z and exp should not be applied must be added to
  // this condition.
  if (f != kCmdFractalsHilbertCubeFillCurve && f != kCmdFractalsMandelbrotSet && f != kCmdFractalsHenonMap &&
      f != kCmdFractalsFeigenbaumTree && f != kCmdFractalsUserDefinedFeigenbaumIteration &&
      f != kCmdFractalsUserDefinedXYIteration && f != kCmdFractalsWellingIteration) {
    AppendLine();
    Append(kCmdActionApplyConformalMapZ2, "Apply Conformal Map z*z");
    Append(kCmdActionApplyConformalMapExp, "Apply Conformal Map exp");
    Append(kCmdActionForFractal, "For Fractal t --> z[t]: graph t,Re[z[t]]");
  }
}

// This pass sets check marks and leaves the enabled states as Append made them. The marks are
// computed afresh from the globals, so it can run again without a rebuild.
void EnableDisableAndCheckFractalItems() {
  // Only the current fractal's items are in the menu: the others are not
  // looked up.
  if (TheFractal == kCmdFractalsKochSnowflake) {
    // CC holds the version: 1 marks the snowflake and 2 the Escher version. With another value,
    // such as 3, neither item is marked.
    XCheckMenuItem(kCmdActionReturnToSnowflake, CC == 1);
    XCheckMenuItem(kCmdActionChooseEscherVersion, CC == 2);
  }
  if (TheFractal == kCmdFractalsHilbertSquareFillCurve) {
    // The values are those promised in the item texts, cc=0 and cc=5. The comparison is exact, so
    // CC = 4.9 leaves both items unmarked.
    XCheckMenuItem(kCmdActionReturnToHilbertSquareFill, CC == 0);
    XCheckMenuItem(kCmdActionEmphasizeLimitPoints, CC == 5);
  }
  if (TheFractal == kCmdFractalsHilbertCubeFillCurve) {
    XCheckMenuItem(kCmdActionReturnToHilbertCubeFill, CC == 0);
    XCheckMenuItem(kCmdActionSwitchInitialCurve, CC == 5);
  }
  if (TheFractal == kCmdFractalsJuliaSetOfZ2_C) {
    // One flag and its negation drive this pair, so exactly one of the two ways of creating the
    // Julia set is marked.
    XCheckMenuItem(kCmdActionCreateViaOrderedBackwardsIteration, JuliaApproximationType);
    XCheckMenuItem(kCmdActionCreateViaApproximationByCurve, !JuliaApproximationType);
    XCheckMenuItem(kCmdActionShowFixedAndPeriodPoints, WantsToSeeFixedPointsAndPeriod2And3Points);
    XCheckMenuItem(kCmdActionShowMorePeriodicPoints, WantsToSeeMorePeriodicPoints);
  }
  if (TheFractal == kCmdFractalsHenonMap || TheFractal == kCmdFractalsUserDefinedXYIteration ||
      TheFractal == kCmdFractalsWellingIteration)
    XCheckMenuItem(kCmdActionUseHitCountColoration, UseHitCountColor);
}

// ---- Conformal Maps ---------------------------------------------------------------

namespace {
// Both the append pass and the enable pass ask this question. They have to agree, because the
// items marked in each branch of the enable pass are the ones appended in the matching branch of
// AppendConformalMapGridChoices.
bool AnEllipticMap() {
  return TheConformalMap == JacobiSnMap || TheConformalMap == EllipticFcnMap;
}
}  // namespace

// These items are common to elliptic and other maps. They stand above the grid choices, which
// follow in the next pass, and the closing line separates the two groups.
void AppendConformalMapSpecialActions() {
  using namespace ActionMenuUpdate;
  Append(kCmdActionShowImageOnComplexPlane, "Show Image On Complex Plane");
  Append(kCmdActionShowImageOnRiemannSphere, "Show Image On Riemann Sphere");
  AppendLine();
  Append(kCmdActionChooseLineByMouse, "Choose Line By Mouse");
  Append(kCmdActionChooseIntervalByMouse, "Choose Interval By Mouse");
  Append(kCmdActionChooseCircleByMouse, "Choose Circle By Mouse");
  Append(kCmdActionEraseAboveExtras, "Erase Above Extras");
  // The derivative item is offered while the image lies in the complex plane. The choice is made
  // at rebuild time, so switching to the sphere takes effect in the menu with the next rebuild.
  if (!WantsImageOnRiemannSphere)
    Append(kCmdActionShowDerivativeAtMousePoint, "Show Derivative At Mouse Point");
  else
    AppendLine();
  AppendLine();
}

void AppendConformalMapGridChoices() {
  using namespace ActionMenuUpdate;
  // The grids and morphings apply to maps other than the two elliptic ones; those two offer their
  // values or their inverse function instead. The items after this choice are common to both
  // kinds.
  if (!AnEllipticMap()) {
    Append(kCmdActionCartesianGrid, "Cartesian Grid");
    Append(kCmdActionPolarGrid, "Polar Grid");
    Append(kCmdActionPolarConformalGrid, "Polar Conformal Grid");
    AppendLine();
    Append(kCmdActionCartesianMorphing, "Cartesian Morphing");
    Append(kCmdActionPolarMorphing, "Polar Morphing");
    AppendLine();
  } else {
    Append(kCmdActionShowEllipticFunctionValues, "Show Elliptic Function Values");
    Append(kCmdActionShowInverseFunction, "Show Inverse Function");
    AppendLine();
  }
  Append(kCmdActionColorCodeGridlines, "Color Code Gridlines");
  // Building the menu also ends the preimage-only display. The command sets this flag and draws,
  // and the rebuild that follows the command clears it again, so the mode lasts for that one
  // drawing. This is why the item below has no check mark in the enable pass. Moving the
  // assignment away would leave later drawings without their image.
  WantsPreImageOnly = false;
  Append(kCmdActionOnlyShowPreimage, "Only Show Preimage");
  AppendLine();
  Append(kCmdActionExplainStereographicProjection, "Explain Stereographic Projection");
}

// This pass marks items and disables some, but it does not enable an item again. A disabled item
// becomes usable through a rebuild, where Append makes it anew in the enabled state.
void EnableDisableAndCheckConformalMapItems() {
  XCheckMenuItem(kCmdActionShowImageOnComplexPlane, !WantsImageOnRiemannSphere);
  XCheckMenuItem(kCmdActionShowImageOnRiemannSphere, WantsImageOnRiemannSphere);
  if (AnEllipticMap()) {
    XCheckMenuItem(kCmdActionShowEllipticFunctionValues, !WantsInverseEllipticFunctions);
    XCheckMenuItem(kCmdActionShowInverseFunction, WantsInverseEllipticFunctions);
    // The inverse function is shown in the plane and without mouse curves, so the sphere and the
    // mouse tools are disabled with it. The test below is the counterpart: while the sphere is
    // shown the inverse function cannot be chosen. Together they keep the two displays from being
    // combined through the menu.
    if (WantsInverseEllipticFunctions)
      for (int32_t id : {kCmdActionShowImageOnRiemannSphere, kCmdActionChooseLineByMouse,
                         kCmdActionChooseIntervalByMouse, kCmdActionChooseCircleByMouse, kCmdActionEraseAboveExtras,
                         kCmdActionShowDerivativeAtMousePoint})
        XDisableMenuItem(id);
    if (WantsImageOnRiemannSphere) XDisableMenuItem(kCmdActionShowInverseFunction);
  } else {
    // The numbers 10, 20 and 30 are those the grid commands pass to ChooseGrid, and 1 and 2 those
    // the morphing commands store. Changing one there without changing it here would lose the
    // check mark.
    XCheckMenuItem(kCmdActionCartesianGrid, PreImageGridType == 10);
    XCheckMenuItem(kCmdActionPolarGrid, PreImageGridType == 20);
    XCheckMenuItem(kCmdActionPolarConformalGrid, PreImageGridType == 30);
    XCheckMenuItem(kCmdActionCartesianMorphing, InterpolationType == 1);
    XCheckMenuItem(kCmdActionPolarMorphing, InterpolationType == 2);
  }
  XCheckMenuItem(kCmdActionColorCodeGridlines, ColorCodeGridLines);
  XCheckMenuItem(kCmdActionExplainStereographicProjection, WantsStereographicProjection);
}

// ---- Polyhedra --------------------------------------------------------------------

std::string StandardTruncationItemText(int16_t polyhedronName) {
  // The cube and the dodecahedron have values of their own and the remaining solids share 0.6667.
  // A cube thus gives "Create Standard Truncation [aa = 0.7071]". The value is text here; AA is
  // not set.
  const char* value = polyhedronName == AHexahedron ? "0.7071" : polyhedronName == ADodecahedron ? "0.7236" : "0.6667";
  return std::string("Create Standard Truncation [aa = ") + value + "]";
}

std::string PolyhedraColorationItemText(bool facePaint) {
  return facePaint ? "User Coloration: OK-button, Default: Cancel-button" : "User Coloration...";
}

// What is appended depends on the solid, on the drawing style and on what was already done to the
// solid, all read once per rebuild. Items that need a plain solid or a certain solid are left out;
// items that need a certain state may be appended and then disabled by the enable pass.
void AppendPolyhedraSpecialActions() {
  using namespace ActionMenuUpdate;
  const int16_t p = ThePolyhedronName;
  OSErr err = 0;
  // Both texts are built from short literals, far below 255 characters, so the result code is not
  // looked at.
  const Str255 truncation = MakeStr255(StandardTruncationItemText(p), err);
  const Str255 coloration = MakeStr255(PolyhedraColorationItemText(WantsPolyhedraFacePaint), err);
  Append(kCmdActionSlowMotionDrawing, "Slow Motion Drawing, see Set Timings...");
  Append(kCmdActionDrawHiddenEdgesDotted, "Draw Hidden Edges Dotted");
  Append(kCmdActionUserColoration, coloration);
  if (WantsThinDrawing)
    Append(kCmdActionDrawThickWireframe, "Draw Thick Wireframe");
  else
    Append(kCmdActionDrawThinWireframe, "Draw Thin Wireframe");
  if (p != AnIcosidodecahedron && p != ARhombicDodecahedron && p != ATriacontaeder)
    Append(kCmdActionShowAsStoneBalls, "Show As Stone Balls [2500 BC]");
  AppendLine();
  Append(kCmdActionCreateRegular, "Create Regular [aa = 1]");
  // The bucky ball gets neither truncation item; for it the menu goes from the regular form
  // directly to the later items.
  if (p != ABuckyball) {
    Append(kCmdActionCreateStandardTruncation, truncation);
    Append(kCmdActionCreateMidpointTruncation, "Create Midpoint-Truncation [aa = 0.5]");
  }
  // The range test relies on the numbering of the names. A new solid numbered between ATetrahedron
  // and AnIcosahedron would also receive the edge truncation, the snub and the
  // polyhedron-in-polyhedron items.
  const bool platonic = p >= ATetrahedron && p <= AnIcosahedron;
  if (platonic) {
    Append(kCmdActionCreateArchimedeanEdgeTruncation, "Create Archimedean Edge-Truncation");
    Append(kCmdActionSnubRegularPolyhedron, "Snub Regular Polyhedron");
  }
  if (p == ACubeOctahedron || p == AnIcosidodecahedron) Append(kCmdActionUseModifiedTruncation, "Use Modified Truncation");
  if (SnubPolyhedraWanted) Append(kCmdActionSnubViaIsocelesTriangles, "Snub [& Morph] Via Isoceles Triangles");
  Append(kCmdActionCreateSubdivided, "Create Subdivided");
  Append(kCmdActionTriangulateFurther, "Triangulate Further");
  Append(kCmdActionCreateStellated, "Create Stellated");
  // There are three outcomes. A wireframe without the anaglyph demo and without the projection
  // offers to show it; a projection already shown offers the way back in whatever style; otherwise
  // neither item appears, as for a solid drawn in another style without projection.
  const bool projectionItem = !WantsToSeeAnaglyphDemo && DisplayStyle == WireframeStyle && !WantsProjection2Sphere;
  if (projectionItem)
    Append(kCmdActionShowCentralProjectionToSphere, "Show Central Projection To Sphere");
  else if (WantsProjection2Sphere)
    Append(kCmdActionReturnToImageOfPolyhedron, "Return To Image of Polyhedron");
  AppendLine();
  // The relations to cube and octahedron are offered for the solid itself, not for a truncated or
  // snub form. An untruncated icosahedron gets both items, the cube the octahedron one and the
  // octahedron the cube one; after a truncation all of them lose both.
  const bool derived = SnubPolyhedraWanted || TruncationWanted || EdgeTruncationWanted;
  if (!derived && (p == ATetrahedron || p == AnOctahedron || p == ADodecahedron || p == AnIcosahedron ||
                   p == ARhombicDodecahedron))
    Append(kCmdActionShowRelationToCube, "Show Relation To Cube");
  if (!derived && (p == ATetrahedron || p == AHexahedron || p == AnIcosahedron))
    Append(kCmdActionShowRelationToOctahedron, "Show Relation To Octahedron");
  if (platonic) Append(kCmdActionSnubOrTruncatePolyhedronInPolyhedron, "Snub or Truncate Polyhedron in Polyhedron");
  Append(kCmdActionShowAllPolyhedraInsideTheirDuals, "Show All Polyhedra Inside Their Duals");
  Append(kCmdActionShowAllDualsInsideTheirPolyhedra, "Show All Duals Inside Their Polyhedra");
  Append(kCmdActionShowAnaglyphDemo, "Show Anaglyph Demo");
  // The plane through the cube and the Borromean link in the icosahedron share this condition: a
  // wireframe of a solid chosen from the menu. In both, the flag selects between the item that
  // adds the figure and the one that removes it.
  const bool wireframeOfTheChosen = DisplayStyle == WireframeStyle && KPolyhedronIsMenuChosen;
  if (p == AHexahedron && wireframeOfTheChosen) {
    if (WantsToIntersectCubeAndPlane)
      Append(kCmdActionRemoveIntersectingPlane, "Remove Intersecting Plane");
    else
      Append(kCmdActionShowIntersectionWithPlane, "Show Intersection With Plane");
  }
  if (p == AnIcosahedron && wireframeOfTheChosen) {
    if (WantsBorromeanLink)
      Append(kCmdActionRemoveBorromeanLink, "Remove Borromean Link");
    else
      Append(kCmdActionAddBorromeanLink, "Add Borromean Link");
  }
}

void EnableDisableAndCheckPolyhedralItems() {
  XCheckMenuItem(kCmdActionUserColoration, WantsPolyhedraFacePaint);
  XCheckMenuItem(kCmdActionDrawHiddenEdgesDotted, WantsHiddenEdges);
  XCheckMenuItem(kCmdActionSlowMotionDrawing, WantsSlowMotionRendering);
  XCheckMenuItem(kCmdActionUseModifiedTruncation, ModifiedTruncationWanted);
  XCheckMenuItem(kCmdActionSnubViaIsocelesTriangles, ModifiedTruncationWanted);
  XCheckMenuItem(kCmdActionTriangulateFurther, FurtherTriangulationWanted);
  XCheckMenuItem(kCmdActionSnubRegularPolyhedron, SnubPolyhedraWanted);
  XCheckMenuItem(kCmdActionCreateArchimedeanEdgeTruncation, EdgeTruncationWanted);
  // The two truncation marks exclude each other through AA: with a truncation wanted, 0.5 marks
  // the midpoint form, and another value, 0.6667 or 0.6 alike, marks the standard one. The exact
  // comparison works because 0.5 has an exact binary form.
  XCheckMenuItem(kCmdActionCreateMidpointTruncation, TruncationWanted && AA == 0.5);
  XCheckMenuItem(kCmdActionCreateStandardTruncation, TruncationWanted && AA != 0.5);
  // The regular form is marked when nothing was cut or stellated and both AA and GG are 1. A
  // truncation with AA = 1 therefore still counts as a truncation.
  XCheckMenuItem(kCmdActionCreateRegular, !TruncationWanted && !StellationWanted && AA == 1 && GG == 1);
  XCheckMenuItem(kCmdActionCreateStellated, StellationWanted);
  // Further triangulation builds on the subdivision, so SubdivisionWanted alone would mark two
  // items. The second condition hands the mark over to "Triangulate Further".
  XCheckMenuItem(kCmdActionCreateSubdivided, SubdivisionWanted && !FurtherTriangulationWanted);
  XCheckMenuItem(kCmdActionShowRelationToCube, WantsToSeeRelationToCube);
  XCheckMenuItem(kCmdActionShowRelationToOctahedron, WantsToSeeRelationToOctahedron);
  XSetMenuEnable(kCmdActionUserColoration, !WantsAnaglyphStereo);
  // Triangulating further needs a subdivided solid and a style other than wireframe; otherwise the
  // item stays visible but disabled.
  XSetMenuEnable(kCmdActionTriangulateFurther, SubdivisionWanted && DisplayStyle != WireframeStyle);
  XCheckMenuItem(kCmdActionTriangulateFurther, FurtherTriangulationWanted);
  // The item is appended for the regular solids even before there is anything to put inside. It
  // becomes usable once one of the snub or truncation flags is set.
  XSetMenuEnable(kCmdActionSnubOrTruncatePolyhedronInPolyhedron,
                 SnubPolyhedraWanted || TruncationWanted || EdgeTruncationWanted);
  XCheckMenuItem(kCmdActionSnubOrTruncatePolyhedronInPolyhedron, WantsToSeeTruncatedInsidePolyhedron);
  XSetMenuEnable(kCmdActionShowAllPolyhedraInsideTheirDuals,
                 ThePolyhedronName != ABuckyball && ThePolyhedronName != ARhombohedron);
  XCheckMenuItem(kCmdActionShowAllPolyhedraInsideTheirDuals, DualPolyhedronWanted);
  XSetMenuEnable(kCmdActionShowAllDualsInsideTheirPolyhedra, DualPolyhedronWanted);
}
