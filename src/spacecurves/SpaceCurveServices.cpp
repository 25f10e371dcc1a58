// Space-curve services: the still and film-strip drawings of the current
// curve; braids, tubes, decorations and closing routines are seams.
#include "spacecurves/SpaceCurveServices.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/Polling.h"

namespace {

void StoreHelperSet() {
  const std::int32_t g = MyRound(GG);
  switch (TheSpaceCurve) {
    case TorusKnot:
    case ConstCurvatureOnCylinder:
    case ConstCurvatureOnTorus: CreateAndStoreDottedTorus(g); break;
    case Genus2Knot: CreateAndStoreDottedImplicitJoinTwoTori(g); break;
    case TrefoilKnot: CreateAndStoreDottedTrefoilKnotSpanningSurface(g); break;
    case ConstantCurvature:
    case ConstantTorsion:
    case ConstCurvatureBrannic:
      if (WantsSymmetryElements) CreateAndStoreSymmetryElements();
      break;
    case Spherical_Ellipse: CreateEllipsesOnSphere(g); break;
    case Spherical_Cycloid:
    case Loxodrome:
    case Spherical_Lemniscate: CreateAndStoreDottedSphere(g); break;
    case SolidBody:
      ValidateSolidBodyParameters();
      CreateAndStoreDottedSphere(g);
      CreatePolhodesOnSphere(g);
      break;
    default: break;
  }
}

// The two alternating views of the polhodes until a click or Escape; the
// picture left behind is always the first view.
void BlinkPolhodes(std::int32_t microsecondDelay) {
  StartTime = static_cast<std::int32_t>(MBTickCount());
  CurrentTime = static_cast<std::int32_t>(MBTickCount());
  DrawProjectedSpaceCurve(microsecondDelay);
  if (!AnimationInProgress) {
    bool f = true;
    for (;;) {
      CurrentTime = static_cast<std::int32_t>(MBTickCount());
      const std::int32_t p = (CurrentTime - StartTime) % 500;
      if ((p > 250) == f) {
        f = !f;
        ClearGraphicsScreen();
        DrawProjectedSpaceCurve(20);
        FlushGraphicsWindowBuffer();
      }
      IfSpaceBarIsPressedThenFreezeAction();
      if (UserWantsMouseAbort() || EscapeIsPressed() || UserWantsAbort()) break;
    }
  }
  if ((CurrentTime - StartTime) % 500 > 250) {
    ClearGraphicsScreen();
    CurrentTime = StartTime + 200;
    DrawProjectedSpaceCurve(20);
    FlushGraphicsWindowBuffer();
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}

}  // namespace

void DrawTheSpaceCurve(std::int32_t microsecondDelay) {
  if (OptionButNotCommandIsPressed() || !AnObjectExists) return;
  StoreHelperSet();
  if (TheSpaceCurveType == ImplicitSpaceCurveType) {
    DrawImplicitSpaceCurve();
  } else if (TheSpaceCurveType == BraidType) {
    MakeBraidList();
    DecodeWord(MyRound(GG));
    DrawMySpaceCurve(3000);
  } else {
    PrepareToDrawSpaceCurve();
    if (VisibleAxes) DrawSpaceAxes();
    // A curve whose route is not built yet shows no (stale) curve.
    if (MyCurveIsValid) {
      if (TheSpaceCurve == SolidBody && TheSpaceCurveDeco == 0 && !RightArrowIsPressed())
        BlinkPolhodes(microsecondDelay);
      else
        DrawProjectedSpaceCurve(microsecondDelay);
      if (TheSpaceCurveDeco > 0 && !AnimationInProgress) FastShowMovingSpaceCurveDecoration(TheSpaceCurveDeco, 0);
    }
  }
  if (VisibleAxes) DrawAxes();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
}

void DrawTheSpaceCurveOffscreen(std::int32_t chooseSingle) {
  if (OptionButNotCommandIsPressed()) return;
  xGraphPort* const saved = XGPort;
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (TheSpaceCurveType == ParametricSpaceCurveType || TheSpaceCurveType == BraidType) {
    const bool family = TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion ||
                        TheSpaceCurve == ConstCurvatureBrannic;
    if (family && WantsSymmetryElements) {
      CreateAndStoreSymmetryElements();
      DrawMySpaceCurve(1000);
    } else if (TheSpaceCurveDeco != 13) {
      DrawMySpaceCurve(1000);
    }
  } else if (TheSpaceCurveType == ImplicitSpaceCurveType) {
    CreateAndDrawImplicitCurve3D(ImplicitSpaceCurveFunction1, ImplicitSpaceCurveFunction2, FF, GG);
  }
  if (VisibleAxes) DrawSpaceAxes();
  XGPort = saved;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DoRedraw(UpdateRect);
  if (TheSpaceCurveDeco > 0 && AnimationInProgress)
    ShowMovingSpaceCurveDecoration(TheSpaceCurveDeco, static_cast<std::int16_t>(chooseSingle));
  FlushGraphicsWindowBuffer();
}

// Seams: filled by the space-curve work.
void PrepareToDrawTube() {}
void MakeBraidList() {}
void DecodeWord(std::int32_t) {}
// Until braid words are laid out, no segments are left to sort.
void CreateMyArrayOfSegments3DFromBraidWord() { NumberOfSegmentsToSort = 0; }
void ShowMovingSpaceCurveDecoration(std::int16_t, std::int16_t) {}
