// The hint written over a finished picture: the braid block of the braid
// list, the prime-knot label of the morphing knot, and one-line key hints of
// a few objects of every category. It keeps no state and reads the current
// category, object and display switches.
#include <algorithm>
#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr std::int16_t kOmegaComponentDeco = 12;
constexpr std::int16_t kEvoluteDeco = 5;
constexpr std::int16_t kMovingFrameDeco = 1;

void TextAt(double x, double y, std::string_view text) {
  MoveToXY(x, y);
  XGPort->XDrawString(text);
}

// The text is drawn downwards from x = -2. GG is limited as a double first, so that the rounding
// to a 32-bit integer cannot overflow, and then n is limited to the table range: GG = 300 gives n
// = 260, GG = -5 gives n = 1.
void BraidBlock() {
  // gg is every object's parameter and may come from a file or a dialog:
  // the tables are read within their 260 entries.
  const std::int32_t n = std::clamp<std::int32_t>(MyRound(std::clamp(GG, -1e9, 1e9)), 1, 260);
  TextAt(-2.0, 1.0, std::to_string(n) + ". Braidword =");
  TextAt(-2.0, 0.85, BraidList[n].View());
  // This test reads the unrounded, unlimited GG rather than n: GG = 300 shows the braid word of
  // entry 260 but no crossing number.
  if (GG < 251) {
    TextAt(-2.0, 0.7, "Minimal Crossings =");
    TextAt(-2.0, 0.55, std::to_string(MinKnotCrossings));
  }
  if (!BraidName[n].View().empty()) TextAt(-2.0, 0.4, BraidName[n].View());
  XGPort->XSetTextSize(12);
  XGPort->XSetTextFace(normal);
  TextAt(-2.0, 0.25, "Next:");
  TextAt(-2.0, 0.15, "L-R-Arrows + Mouse Click");
}

}  // namespace

// Matches DD exactly but FF within 0.4, so that the label holds on while FF morphs past a knot.
// With DD = 3, FF = 1.5 is 0.2 from 1.3 and gives "4.1"; FF = 0.6 is 0.6 and 0.7 from its
// neighbours and gives the empty string. The windows of one DD do not overlap, so the order of the
// table does not matter. The result points to a string literal and must not be freed.
const char* PrimeKnotLabel() {
  if (EE != 2) return "";
  struct Entry {
    double d, f;
    const char* label;
  };
  static constexpr Entry kTable[] = {{3, 0, "3.1"},   {3, 1.3, "4.1"}, {3, 2.3, "5.2"}, {3, 3.3, "6.1"},
                                     {3, 4.3, "7.2"}, {5, 0, "5.1"},   {5, 1.3, "6.2"}, {5, 2.3, "7.5"}};
  for (const Entry& e : kTable)
    if (DD == e.d && std::fabs(FF - e.f) < 0.4) return e.label;
  return "";
}

namespace {

// The text position scales with AA, so it moves along with the size of the knot. The port's
// colours are saved before the switch to the text colours and given back even when no label
// matches.
void PrimeKnotText() {
  RGBColor fore{}, back{};
  XGPort->XGetForeAndBackColor(fore, back);
  SetAppropriateForeAndBackColors(XGPort);
  MoveToXY(-2 * AA, -AA);
  const std::string label = PrimeKnotLabel();
  if (!label.empty()) XGPort->XDrawString("Prime Knot " + label);
  XGPort->XSetForeAndBackColor(fore, back);
}

// Erases the hint strip with one stroke: a pen 1 wide and 25 high is drawn across the last 290
// pixels, the width that the direction-field hint asks for. The update world stays current
// afterwards, while pen size and colours are set back here.
void EraseMessageBand() {
  SetGWorldUpdateWorld();
  XGPort->XMoveTo(static_cast<std::int16_t>(ScreenWidth - 290), static_cast<std::int16_t>(ScreenHeight - 25));
  XGPort->XSetForeColor(TheChosenBackgroundRGB());
  XGPort->XSetPenSize(1, 25);
  XGPort->XLineTo(static_cast<std::int16_t>(ScreenWidth), static_cast<std::int16_t>(ScreenHeight - 25));
  SetAppropriateForeAndBackColors(XGPort);
  XGPort->XSetPenSize(1, 1);
}

}  // namespace

namespace {

void DrawRelevantText() {
  // The key is read once, so that the text settings and the solid-body hint below agree within one
  // call. While DELETE is down the port keeps the font it had.
  const bool deletePending = DeleteIsPressed();
  if (!deletePending) {
    XGPort->XSetTextFontStr("Times");
    XGPort->XSetTextSize(20);
    XGPort->XSetTextFace(bold);
    XGPort->XSetTextMode(0);
  }
  switch (TheCategory) {
    case SpaceCurveCategory:
      if (TheSpaceCurve == Braids)
        BraidBlock();
      else if (TheSpaceCurve == Morph3PrimeKnots)
        PrimeKnotText();
      else if (TheSpaceCurve == SolidBody && !deletePending && !AnimationInProgress)
        RightBottomMessage(270, "Press DELETE to omit dotted surfaces");
      // These tests follow the chain above independently, so a decoration hint can appear in
      // addition to the text of a curve. SolidBody is left out because its own hint uses the same
      // corner.
      if (TheSpaceCurveDeco == kOmegaComponentDeco && TheSpaceCurve != SolidBody)
        RightBottomMessage(270, "Arrow Keys Skip Herpolhode Or Sphere");
      if (TheSpaceCurveDeco == kEvoluteDeco && TheSpaceCurve != SolidBody && GCount4ActionMorph == 0)
        RightBottomMessage(265, "Press TAB to draw without Evolute");
      if (TheSpaceCurveDeco == kMovingFrameDeco && FrameType == ParallelFrame)
        MiddleBottomMessage(16, "History of Curvature Vector in Parallel Frame");
      break;
    case PlaneCurveCategory:
      if (ThePlaneCurve == LogarithmicSpiral)
        MiddleBottomMessage(20, "___Monotone curvature implies nested osculating circles___");
      break;
    case SurfaceCategory:
      if (!WantsRelevantText) break;
      if (WantsPrincipalCurvatureFields &&
          ((TheOriginalSurfaceType == ImplicitType && ImplicitSurfaceRenderStyle == 2) ||
           (TheOriginalSurfaceType == ParametricType && DisplayStyle != 3)))
        RightBottomMessage(260, "Arrow Keys Switch Fields While Rotating");
      // For a parametric surface that is not drawn as a point cloud this excludes the hint above:
      // with the curvature fields on, DisplayStyle 3 leads here and the other styles lead there.
      if (WantsContourSegments &&
          (!WantsPrincipalCurvatureFields || DisplayStyle == 3 || WantsGridPointCloudRendering) &&
          !AnimationInProgress)
        RightBottomMessage(200, "Arrow Keys Thicken Contours");
      break;
    case PolyhedraCategory: {
      // Both arrow keys are polled once for the whole case, so that the hints that depend on them
      // see the same state.
      const bool arrows = LeftArrowIsPressed() || RightArrowIsPressed();
      if (WantsToSeeAnaglyphDemo && !arrows) RightBottomMessage(260, "Arrow Keys Override Color Changes");
      if (WantStoneBalls) RightBottomMessage(260, "Arrow Keys Delete Midpoint Polyhedron");
      if (ThePolyhedronName == AHexahedron && WantsToIntersectCubeAndPlane)
        RightBottomMessage(500, "Arrow Keys Show Cube-Sized Hole Through Cube, Use Orthographic Projection");
      if (ThePolyhedronName == AnIcosahedron && (WantsToSeeRelationToCube || WantsToSeeRelationToOctahedron) &&
          AnimationInProgress)
        MiddleBottomMessage(16, "The Icosahedron is between the Octahedron and the CubeOctahedron");
      if (ThePolyhedronName == ARhombicDodecahedron && !arrows)
        RightBottomMessage(330, "Arrow Keys Flip Vertices Inwards, While Rotating");
      break;
    }
    case ODE2D1stOrderCategory:
      if (TheODE == User2D1stOrderODE) {
        if (!LeftArrowIsPressed())
          RightBottomMessage(290, "Left Arrow Leaves Last Direction Field Visible");
        else
          EraseMessageBand();
      }
      break;
    default: break;
  }
}

}  // namespace

// The hint changes the port's text font, size, face and mode; they are given
// back afterwards, so that the texts of the next drawing (labels, titles) look
// the same whether or not a hint was drawn before.
void PrintRelevantText() {
  if (XGPort == nullptr) return;
  // The pointer is kept because EraseMessageBand may make another port current; the settings must
  // go back to the port they were read from.
  xGraphPort* port = XGPort;
  const Str255 font = port->XGetTextFontStr();
  const std::int16_t size = port->XGetTextSize();
  const StyleByte face = port->XGetTextFace();
  const std::int16_t mode = port->XGetTextMode();
  DrawRelevantText();
  if (!(port->XGetTextFontStr() == font)) port->XSetTextFontStr(font);
  if (port->XGetTextSize() != size) port->XSetTextSize(size);
  if (port->XGetTextFace() != face) port->XSetTextFace(face);
  if (port->XGetTextMode() != mode) port->XSetTextMode(mode);
}
