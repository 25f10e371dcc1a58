// Menu handlers of the ODE categories and their presets.
#include "ode/ODEMenus.h"

#include <cmath>
#include <cstdint>

#include "dialogs/UserFormulaDialogs.h"
#include "files/Animation.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/LatticeModels.h"
#include "ode/ODEOrbitServices.h"
#include "ode/ODEReadouts.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/AnimateMenu.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MenuLayer.h"
#include "shell/MouseTools.h"
#include "shell/ODEControls.h"
#include "shell/ODEControlsHandling.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;
constexpr double kPi = 3.1415926535898;

// A parameter with its morph ends.
void Param(double& value, double& start, double& end, double v, double v0, double v1) {
  value = v;
  start = v0;
  end = v1;
}

// Sets the two ends and leaves the parameter itself alone, so the value drawn now need not lie
// between them: MassAction draws with BB = 0.5 while its morph runs from 0.1 to 0.3.
void Morph(double& start, double& end, double v0, double v1) {
  start = v0;
  end = v1;
}

// span T: the run's times from 0.
void Span(double T) {
  // The end time follows from the span, so code that assigns TimeSpan directly must bring
  // FinalTime up to date itself. Current_Time is not touched; a preset that has already run Times
  // can call Span to change the length and keep the clock at the same start of 0.
  InitialTime = 0;
  TimeSpan = T;
  FinalTime = InitialTime + TimeSpan;
}

// The category preambles' times: also the current time back to the start.
void Times(double T) {
  Span(T);
  Current_Time = InitialTime;
}

void EraseGraphicsAndODEPanes() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->EraseGraphicsPanePlusODEPane();
}

// The screen world is selected even when there is no graphics window; just the erase is skipped
// then.
void EraseGraphicsPaneOnScreen() {
  SetGWorldOnScreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->EraseGraphicsPane();
}

void EraseBothPanesOnScreen() {
  SetGWorldOnScreenWorld();
  EraseGraphicsAndODEPanes();
}

// The eye stands 10 units up the z axis, so the x-y plane is seen face on, and the focal length
// equals that distance.
void PlaneView() {
  LookTowardsOriginFrom(0, 0, 10);
  NewFocalLength(10);
  SetStripLength(24);
}

// The arguments go coordinate by coordinate, each position followed by its velocity. The helper of
// the magnetic items takes the three positions first and then the three velocities, so a row of
// numbers cannot be moved from one to the other unchanged.
void Initial2(double x, double xDot, double y, double yDot) {
  XInitial = x;
  XDotInitial = xDot;
  YInitial = y;
  YDotInitial = yDot;
}

// The equations whose right-hand side does not depend on t.
bool IsAutonomousEquation(std::int16_t ode) {
  // An id that is not listed answers false. The user equations are among those, since their typed
  // text may use t, as the preset aa*cos(bb*t)*sin(cc*x) does.
  switch (ode) {
    case Logistic:
    case MassAction:
    case HarmonicOscillator1D:
    case Pendulum1D2ndOrder:
    case HarmonicOscill2D1stOrder:
    case Pendulum2D1stOrder:
    case Linear2D:
    case VolterraLotka: return true;
    default: return false;
  }
}

// The equation and its own state.
void SetEquation(std::int32_t id) {
  // TheODE has to be stored first because SetTheEquationsOwnState switches on it. The parameters
  // must be in place before this call too: for the forced oscillators that function derives
  // ForcingPeriod from DD or CC.
  TheODE = static_cast<std::int16_t>(id);
  SetTheEquationsOwnState();
}

// The built-in items' ending: the equation and the orbit.
void DrawEquation(std::int32_t id) {
  // Draws at once, so a preset calls this last, after its parameters, initial values, step and
  // times are all set.
  SetEquation(id);
  DrawTheOrbit();
}

// The user items' ending, first time only: the equation without an object.
void TakeUserEquation(std::int32_t id) {
  // Takes back the AnObjectExists = true that the category's Boilerplate has just set. Until the
  // flag is set again, DrawTheOrbitAnewFromItsSettings returns without drawing.
  SetEquation(id);
  AnObjectExists = false;
}


// The presets' pi in ff or gg gets its own digits as its text, so that Set
// Parameters shows it whole and its OK with the text shown gives the same
// pi back (8 decimals shown would move the chain's start 1e-9 off the
// picture drawn, and off the one its settings file opens to).
void GivePresetPiItsText(Str255& text) { text = "3.1415926535898"; }

}  // namespace

// Clears what belongs to the previous object, readies the screen, and hands the item to the
// handler of the current category. TheCurrentObjectHasAGoodATO must be cleared before the handler
// runs, because the Logistic and Tacoma Narrows presets turn it on and the others rely on finding
// it off.
void DoMasterODEMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  FilmStripCreated = false;
  Morphing = false;
  TheCurrentObjectHasAGoodATO = false;
  // The values window is hidden, the graphics window brought forward and activated, and the
  // position and velocity data erased before the values window returns, so it does not come back
  // with the numbers of the orbit being replaced.
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) {
    XODEControlsAndValuesWindow->Hide();
    if (XGraphicsWindow != nullptr) {
      XGraphicsWindow->Select();
      XGraphicsWindow->DoActivate(true);
    }
    ErasePositionAndVelocityData();
    XODEControlsAndValuesWindow->Show();
  }
  // The screen is prepared by the equation current before the choice: while
  // it is the category's user equation only the ODE pane is cleared.
  auto prepare = [](int userODE) {
    // TheODE still holds the old equation here, as the category handler changes it later. Calling
    // this after the handler would test the new choice instead.
    if (TheODE == userODE) {
      DoEraseODEPane();
    } else {
      DisplayCleanGraphicsPanePlusODEPane();
    }
  };
  switch (TheCategory) {
    case ODE3D1stOrderCategory:
      prepare(User3D1stOrderODE);
      DoODE3D1stOrderMenu2(theItemCmdID, theItemName);
      break;
    case ODE2D1stOrderCategory:
      prepare(User2D1stOrderODE);
      DoODE2D1stOrderMenu2(theItemCmdID, theItemName);
      break;
    case CentralForceCategory:
      // The force laws are told apart by TheCentralForce, not by TheODE, so there is no user
      // equation to test for and the screen is erased for every item of this category.
      DoEraseScreen();
      DoCentralForceMenu2(theItemCmdID, theItemName);
      break;
    case ODE1D2ndOrderCategory:
      prepare(User1D2ndOrderODE);
      DoODE1D2ndOrderMenu2(theItemCmdID, theItemName);
      break;
    case ODE2D2ndOrderCategory:
      prepare(User2D2ndOrderODE);
      DoODE2D2ndOrderMenu2(theItemCmdID, theItemName);
      break;
    case ODE3D2ndOrderCategory:
      prepare(User3D2ndOrderODE);
      DoODE3D2ndOrderMenu2(theItemCmdID, theItemName);
      break;
    case ODE1D1stOrderCategory:
      // While the user equation is current nothing is erased here. Going from it to Logistic or
      // MassAction still clears the panes, through the erases in those cases; choosing the user
      // equation again keeps the picture.
      if (TheODE != User1D1stOrderODE) DoEraseScreen();
      DoODE1D1stOrderMenu2(theItemCmdID, theItemName);
      break;
    case LatticeModelCategory:
      DoEraseScreen();
      DoLatticeModelMenu2(theItemCmdID, theItemName);
      break;
    default: break;
  }
}

void DoODE1D1stOrderMenu2(int32_t id, const Str255& name) {
  TheCurrentObjectName = name;
  // Holds the values shared by the category's items. It runs first in a case, and the case then
  // overwrites what differs, so moving the call lower would undo the case's own settings. The user
  // item is kept out of the title change.
  auto Boilerplate = [&] {
    Dot_Spacing = 0.175;
    EraseGraphicsAndODEPanes();
    VisibleAxes = true;
    AnObjectExists = true;
    PlaneView();
    if (id != User1D1stOrderODE) SetWindowTitleToItemName(name);
    StepSize = 0.02;
    Times(25);
    WantsDirectionFields = true;
  };
  switch (id) {
    case Logistic:
      Boilerplate();
      EraseGraphicsPaneOnScreen();
      SetScaling(0.2);
      AA = 1;
      BB = 5;
      UpdateParameterReferences();
      Morph(AA0, AA1, 0.5, 1);
      Morph(BB0, BB1, 1, 5);
      XInitial = 0.1;
      TheCurrentObjectHasAGoodATO = true;
      DrawEquation(id);
      break;
    case MassAction:
      Boilerplate();
      EraseGraphicsPaneOnScreen();
      SetScaling(0.25);
      AA = 1.5;
      BB = 0.5;
      UpdateParameterReferences();
      Morph(AA0, AA1, 1, 2);
      Morph(BB0, BB1, 0.1, 0.3);
      XInitial = 0.5;
      DrawEquation(id);
      break;
    case User1D1stOrderODE:
      // The presets are written just when the user equation was not current already. Choosing the
      // item again therefore keeps the formula, parameters and initial value in use and goes
      // straight to SetUserODE.
      if (TheODE != User1D1stOrderODE) {
        Boilerplate();
        EraseBothPanesOnScreen();
        SetScaling(0.3);
        AA = 1;
        BB = 1;
        CC = 1;
        UpdateParameterReferences();
        Morph(AA0, AA1, 1, 2);
        Morph(BB0, BB1, 1, 2);
        Morph(CC0, CC1, 1, 0);
        XInitial = 1;
        UserXString = "aa*cos(bb*t)*sin(cc*x)";
        TakeUserEquation(id);
      } else {
        // Chosen again the equation clears nothing, and the category's item
        // may have left the port black on white: its next drawing takes the
        // colours of the background it records, as the built-in equations'
        // erase gives them and its settings file opens to.
        SetGWorldOnScreenWorld();
        SetAppropriateForeAndBackColors(XGPort);
      }
      SetUserODE();
      break;
    default: break;
  }
}

void DoODE1D2ndOrderMenu2(int32_t id, const Str255& name) {
  // Any item of this category ends the state a Models item may have left: the Poincare map is
  // switched off and no model counts as chosen.
  WantsPoincareMap = false;
  TheModelsMenuChoice = 0;
  TheCurrentObjectName = name;
  auto Boilerplate = [&] {
    Dot_Spacing = 0.05;
    VisibleAxes = true;
    AnObjectExists = true;
    PlaneView();
    if (id != User1D2ndOrderODE) SetWindowTitleToItemName(name);
    StepSize = 0.05;
    Times(20);
    WantsDirectionFields = true;
    DrawingMicrosecondDelay = 2000;
  };
  // The built-in items' ending: the panes erased, then the orbit.
  auto drawBuiltIn = [&] {
    SetEquation(id);
    EraseGraphicsAndODEPanes();
    DrawTheOrbit();
  };
  switch (id) {
    case HarmonicOscillator1D:
    case Pendulum1D2ndOrder:
      Boilerplate();
      SetScaling(0.8);
      AA = 1;
      BB = 0;
      UpdateParameterReferences();
      Morph(AA0, AA1, 1, 1);
      Morph(BB0, BB1, 0, 0.1);
      XInitial = 1;
      XDotInitial = 0;
      StepSize = 0.01;
      drawBuiltIn();
      break;
    case ForcedOscillator1D:
      Boilerplate();
      SetScaling(1.5);
      AA = 1;
      BB = 0.01;
      CC = 1;
      DD = 3.333;
      EE = 1.5707963267949;
      FF = 0;
      UpdateParameterReferences();
      Morph(AA0, AA1, 1, 1);
      Morph(BB0, BB1, 0.1, 0);
      Morph(CC0, CC1, 0.5, 1.5);
      Morph(DD0, DD1, 1.9, 2.1);
      Morph(EE0, EE1, -0.2, 0.2);
      XInitial = -0.2;
      XDotInitial = 1;
      StepSize = 0.005;
      // FinalTime still ends at the 20 set by Boilerplate after this line.
      // ReadjustStepSizeAndTimeSpan below rounds the span to whole forcing periods and derives
      // FinalTime from it.
      TimeSpan = 40;
      Dot_Spacing = 0.03;
      // The forcing fits the steps of this equation.
      SetEquation(id);
      // Needs the SetEquation above it, since it reads both TheODE and the ForcingPeriod derived
      // from DD. The ending below calls SetEquation a second time, which yields the same values
      // because no parameter changes in between.
      ReadjustStepSizeAndTimeSpan();
      drawBuiltIn();
      break;
    case ForcedDuffingOscillator1D:
      Boilerplate();
      SetScaling(1.5);
      AA = 0.25;
      BB = 0.3;
      CC = 1;
      DD = 0;
      EE = 5000;
      FF = 10;
      HH = -1;
      II = 1;
      UpdateParameterReferences();
      Morph(AA0, AA1, 0.264, 0.2655);
      Morph(BB0, BB1, 0.3, 0.3);
      Morph(CC0, CC1, 1, 1);
      Morph(DD0, DD1, 0, 1);
      Morph(EE0, EE1, 5000, 5000);
      Morph(HH0, HH1, -1, -1);
      Morph(II0, II1, 1, 1);
      XInitial = -0.2;
      XDotInitial = 1;
      StepSize = 0.021111;
      TimeSpan = 100;
      Dot_Spacing = 0.03;
      MorphingStripLength = 32;
      // Gives ForcingPeriod = 2 pi for CC = 1, and must stand before the fit below: with the
      // previous equation still in TheODE the fit could return at once, and the TimeSpan of 100
      // would not reach FinalTime.
      SetEquation(id);
      ReadjustStepSizeAndTimeSpan();
      drawBuiltIn();
      break;
    case ForcedVanDerPolOscillor1D:
      Boilerplate();
      StepSize = 0.01;
      Dot_Spacing = 0;
      SetScaling(0.4);
      AA = 1;
      BB = 0.5;
      CC = 1;
      DD = 0;
      EE = 5000;
      HH = -1;
      UpdateParameterReferences();
      Morph(AA0, AA1, 1, 1);
      Morph(BB0, BB1, 0.5, 0.5);
      Morph(CC0, CC1, 1, 1);
      Morph(DD0, DD1, 0, 1);
      Morph(EE0, EE1, 5000, 5000);
      Morph(HH0, HH1, -1, -1);
      XInitial = -0.2;
      XDotInitial = 1;
      // ReadjustStepSizeAndTimeSpan leaves this equation's times alone, so the span is set with
      // its end time here and the step stays at exactly 0.01.
      Span(50);
      MorphingStripLength = 32;
      drawBuiltIn();
      break;
    case User1D2ndOrderODE:
      if (TheODE != User1D2ndOrderODE) {
        Boilerplate();
        StepSize = 0.02;
        Dot_Spacing = 0.03;
        EraseGraphicsAndODEPanes();
        SetScaling(1);
        AA = -1;
        BB = -0.1;
        UpdateParameterReferences();
        AA0 = -1;
        BB0 = 1;
        CC0 = 0.25;
        AA1 = -1;
        BB1 = 1;
        XInitial = 0;
        XDotInitial = 2;
        UserXString = "aa*sin(t)*x+bb*u";
        TakeUserEquation(id);
      }
      SetUserODE();
      break;
    default: break;
  }
}

void DoODE2D1stOrderMenu2(int32_t id, const Str255& name) {
  TheCurrentObjectName = name;
  auto Boilerplate = [&] {
    DrawingMicrosecondDelay = 2000;
    VisibleAxes = true;
    AnObjectExists = true;
    PlaneView();
    if (id != User2D1stOrderODE) SetWindowTitleToItemName(name);
    WantsDirectionFields = true;
    Dot_Spacing = 0.03;
    StepSize = 0.03;
    Times(20);
    EraseGraphicsAndODEPanes();
  };
  switch (id) {
    case HarmonicOscill2D1stOrder:
    case Pendulum2D1stOrder:
      Boilerplate();
      VisibleAxes = true;
      SetScaling(0.8);
      AA = 1;
      BB = 0;
      UpdateParameterReferences();
      Morph(AA0, AA1, 1, 1);
      Morph(BB0, BB1, 0, 1);
      XInitial = 1;
      YInitial = 0;
      StepSize = 0.01;
      // Shortens the 20 units set by Boilerplate. With StepSize = 0.01 the orbit covers 8 / 0.01 =
      // 800 steps.
      Span(8);
      DrawEquation(id);
      break;
    case Linear2D:
      Boilerplate();
      SetScaling(1);
      AA = -0.15;
      BB = -1;
      CC = 1;
      DD = -0.15;
      UpdateParameterReferences();
      Morph(AA0, AA1, 0, -0.65);
      Morph(BB0, BB1, -1, -1);
      Morph(CC0, CC1, 1, 1);
      XInitial = 1;
      YInitial = 1;
      DrawEquation(id);
      break;
    case VolterraLotka:
      Boilerplate();
      SetScaling(0.9);
      AA = 3;
      BB = 5;
      CC = 3;
      DD = 4;
      UpdateParameterReferences();
      Morph(AA0, AA1, 2, 4);
      Morph(BB0, BB1, 5, 5);
      Morph(CC0, CC1, 2, 4);
      Morph(DD0, DD1, 4, 4);
      XInitial = 0.5;
      YInitial = 0.6;
      StepSize = 0.005;
      Dot_Spacing = 0.005;
      Span(3);
      DrawEquation(id);
      break;
    case User2D1stOrderODE:
      if (TheODE != User2D1stOrderODE) {
        Boilerplate();
        SetScaling(1);
        LookTowardsOriginFrom(0, 0, 10);
        NewFocalLength(10);
        // Here the parameters are given as expression texts instead of numbers. The current
        // values' texts come first with their Adjust call, then the texts of both morph ends with
        // theirs; the strings must be written before the call that follows them.
        AA_String = "-1";
        BB_String = "1";
        CC_String = "0.25";
        AdjustParametersToExpressions();
        AA0_String = "-1";
        BB0_String = "1";
        CC0_String = "0.25";
        AA1_String = "-1";
        BB1_String = "1";
        CC1_String = "0.5";
        AdjustMorphingParametersToTheirExpressions();
        XInitial = -0.6;
        YInitial = 0.25;
        StepSize = 0.05;
        Span(30);
        UserXString = "aa*sin(t)*y-cc*x";
        UserYString = "bb*cos(t)*x-cc*y";
        std::int16_t position = 0;
        Str255 message;
        CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), position, message);
        CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), position, message);
        TakeUserEquation(id);
      }
      SetUserODE();
      break;
    default: break;
  }
}

void DoODE2D2ndOrderMenu2(int32_t id, const Str255& name) {
  TheCurrentObjectName = name;
  auto Boilerplate = [&] {
    DrawingMicrosecondDelay = 10000;
    VisibleAxes = true;
    AnObjectExists = true;
    PlaneView();
    if (id != User2D2ndOrderODE) SetWindowTitleToItemName(name);
    Dot_Spacing = 0.03;
    StepSize = 0.03;
    Times(60);
    EraseGraphicsAndODEPanes();
  };
  switch (id) {
    // Leaves CC, EE and FF as they were and gives values and morph ends to AA, BB, DD, GG and HH.
    // The orbit starts at the origin with an x velocity of 1, so the y motion begins from rest at
    // 0.
    case CoupledOscillators2D:
      Boilerplate();
      SetScaling(1);
      AA = 1;
      BB = 1;
      DD = 0.1;
      GG = 0;
      HH = 0;
      UpdateParameterReferences();
      Morph(AA0, AA1, 1, 1);
      Morph(BB0, BB1, 1, 1);
      Morph(DD0, DD1, 0, 0.1);
      Morph(GG0, GG1, 0, 1);
      Morph(HH0, HH1, 0, 1);
      Initial2(0, 1, 0, 0);
      StepSize = 0.05;
      DrawEquation(id);
      break;
    case ForcedOscillators2D:
      Boilerplate();
      SetScaling(1);
      AA = 1;
      BB = 0.1;
      CC = 1;
      DD = 1;
      EE = 0.1;
      FF = 1;
      UpdateParameterReferences();
      Morph(AA0, AA1, 1, 1);
      Morph(BB0, BB1, 0, 0.5);
      Morph(CC0, CC1, 0, 0.1);
      Morph(DD0, DD1, 0, 0.1);
      Morph(EE0, EE1, 0, 0.5);
      Morph(FF0, FF1, 0.5, 1.5);
      Initial2(0, 1, 0, 0);
      StepSize = 0.05;
      DrawEquation(id);
      break;
    case Foucault_Pendulum:
      Boilerplate();
      SetScaling(1.5);
      AA = 1;
      BB = 0.1;
      CC = 45;
      UpdateParameterReferences();
      Morph(AA0, AA1, 1, 1);
      Morph(BB0, BB1, 0.1, 0.1);
      Morph(CC0, CC1, 0, 45);
      // Starts at rest on the diagonal, at distance sqrt(0.7071^2 + 0.7071^2), which is 1 to four
      // decimals.
      Initial2(0.7071, 0, 0.7071, 0);
      StepSize = 0.05;
      DrawEquation(id);
      break;
    case User2D2ndOrderODE:
      if (TheODE != User2D2ndOrderODE) {
        Boilerplate();
        SetScaling(1);
        // With BB and DD at 0 the u and v terms of the formulas below drop out, leaving -x and
        // -2*y. At the start (1, 1) they give -1 and -2. The morph brings in both terms, down to
        // -0.05.
        AA = -1;
        BB = 0;
        CC = -2;
        DD = 0;
        UpdateParameterReferences();
        Morph(AA0, AA1, -1, -1);
        Morph(BB0, BB1, 0, -0.05);
        Morph(CC0, CC1, -1, -1);
        Morph(DD0, DD1, 0, -0.05);
        Initial2(1, -1, 1, 1);
        Dot_Spacing = 0.01;
        UserXString = "aa*x+bb*u";
        UserYString = "cc*y+dd*v";
        TakeUserEquation(id);
      }
      SetUserODE();
      break;
    default: break;
  }
}

void DoODE3D1stOrderMenu2(int32_t id, const Str255& name) {
  TheCurrentObjectName = name;
  // Unlike the plane categories, this one looks from a slanted point and starts with the axes
  // hidden; Lorenz, Rikitake and the user equation turn them on again after the call. The cases
  // also override the viewpoint, so LookTowardsOriginFrom runs twice for them and the second call
  // counts.
  auto Boilerplate = [&] {
    Dot_Spacing = 0;
    LookTowardsOriginFrom(10, -10, 10);
    VisibleAxes = false;
    AnObjectExists = true;
    SetStripLength(24);
    if (id != User3D1stOrderODE) SetWindowTitleToItemName(name);
    StepSize = 0.05;
    Times(20);
    EraseGraphicsAndODEPanes();
    DrawingMicrosecondDelay = 3000;
  };
  auto initial = [](double x, double y, double z) {
    XInitial = x;
    YInitial = y;
    ZInitial = z;
  };
  switch (id) {
    case Linear3D:
      Boilerplate();
      LookTowardsOriginFrom(12, -12, 12);
      SetScaling(0.55);
      EyeSeparation = 0.8;
      AA = -0.05;
      BB = -1;
      CC = 0;
      DD = 1;
      UpdateParameterReferences();
      EE = -0.05;
      FF = 0;
      GG = 0;
      HH = -0.02;
      II = -0.05;
      UpdateParameterReferences();
      initial(2, 2, 2.55);
      Span(50);
      DrawEquation(id);
      break;
    case Lorenz:
      Boilerplate();
      // The viewpoint set two lines below lies about 90.6 units from the origin, nine times as far
      // as the plane categories' eye, so this case brings its own focal length, clip distance and
      // eye separation.
      NewFocalLength(45);
      ClipDistance = 20;
      LookTowardsOriginFrom(4.5, 9, 90);
      SetScaling(0.032);
      EyeSeparation = 2;
      Colatitude = 40;
      SetStripLength(24);
      VisibleAxes = true;
      AA = 28;
      UpdateParameterReferences();
      Morph(AA0, AA1, 12, 32);
      initial(0.1, 0.2, 0);
      // The run takes about 30 / 0.014 = 2143 steps. Dot_Spacing sits just under the step here,
      // 0.013 against 0.014, as it does in Rikitake, Rossler and the user preset of this category.
      StepSize = 0.014;
      Dot_Spacing = 0.013;
      Span(30);
      DrawEquation(id);
      break;
    case Rikitake:
      Boilerplate();
      VisibleAxes = true;
      ClipDistance = 12;
      SetScaling(0.32);
      LookTowardsOriginFrom(7, -7, 30);
      NewFocalLength(30);
      EyeSeparation = 0.85;
      Colatitude = 45;
      Longitude = 45;
      AA = 3.75;
      BB = 1;
      UpdateParameterReferences();
      initial(0.1, 0.5, 4);
      StepSize = 0.03;
      Dot_Spacing = 0.029;
      Span(100);
      DrawEquation(id);
      break;
    case Rossler:
      Boilerplate();
      NewFocalLength(30);
      SetScaling(0.1);
      EyeSeparation = 1;
      LookTowardsOriginFrom(22, -22, 28);
      Colatitude = 45;
      Longitude = 45;
      AA = 0.2;
      BB = 0.2;
      CC = 5.7;
      UpdateParameterReferences();
      Morph(AA0, AA1, 0.1, 0.2);
      Morph(BB0, BB1, 0.1, 0.2);
      Morph(CC0, CC1, 5, 6);
      initial(-1, 0, 0);
      StepSize = 0.02;
      Dot_Spacing = 0.019;
      Span(100);
      DrawEquation(id);
      break;
    case User3D1stOrderODE:
      if (TheODE != User3D1stOrderODE) {
        Boilerplate();
        VisibleAxes = true;
        LookTowardsOriginFrom(11, -11, 11);
        SetScaling(0.9);
        EyeSeparation = 0.75;
        // With these values the formulas below read x' = -y, y' = x, z' = -z. The orbit circles
        // the z axis at radius sqrt(2) while its height falls from 1 to e^-8, about 0.0003, by the
        // end of the span of 8.
        AA = -1;
        BB = 1;
        UpdateParameterReferences();
        initial(1, 1, 1);
        StepSize = 0.01;
        Dot_Spacing = 0.009;
        Span(8);
        UserXString = "aa*y";
        UserYString = "bb*x";
        UserZString = "-z";
        DrawingMicrosecondDelay = 5000;
        TakeUserEquation(id);
      }
      SetUserODE();
      break;
    default: break;
  }
}

void DoODE3D2ndOrderMenu2(int32_t id, const Str255& name) {
  TheCurrentObjectName = name;
  // Besides the viewpoint this sets TheProjection to Perspective, which the first-order space
  // category leaves as it finds it. The delay of 15000 is five times that category's, and applies
  // to the user item as well.
  auto Boilerplate = [&] {
    Dot_Spacing = 0.01;
    VisibleAxes = true;
    AnObjectExists = true;
    TheProjection = Perspective;
    LookTowardsOriginFrom(10, -10, 10);
    SetStripLength(24);
    if (id != User3D2ndOrderODE) SetWindowTitleToItemName(name);
    StepSize = 0.05;
    Times(20);
    EraseGraphicsAndODEPanes();
    DrawingMicrosecondDelay = 15000;
  };
  auto initial = [](double x, double xDot, double y, double yDot, double z, double zDot) {
    Initial2(x, xDot, y, yDot);
    ZInitial = z;
    ZDotInitial = zDot;
  };
  switch (id) {
    case CoupledOscillators3D:
      Boilerplate();
      SetScaling(1);
      // Sets the value and both morph ends in one call: first the value drawn now, then start and
      // end. DD below draws with 0.2 although its morph covers 0 to 0.1, so the two are
      // independent.
      Param(AA, AA0, AA1, 1, 1, 1);
      Param(BB, BB0, BB1, 1, 1, 1);
      Param(CC, CC0, CC1, 1, 1, 1);
      Param(DD, DD0, DD1, 0.2, 0, 0.1);
      Param(EE, EE0, EE1, 0, 0, 0.15);
      Param(FF, FF0, FF1, 0.2, 0, 0.2);
      Param(GG, GG0, GG1, 0, 0, 0);
      Param(HH, HH0, HH1, 0, 0, 0);
      Param(II, II0, II1, 0, 0, 0);
      UpdateParameterReferences();
      initial(0, 1.5, 0, 0, 0, 0);
      StepSize = 0.05;
      Span(80);
      DrawEquation(id);
      break;
    case ForcedOscillators3D:
      Boilerplate();
      SetScaling(1);
      Param(AA, AA0, AA1, 1, 1, 1);
      Param(BB, BB0, BB1, 0.1, 0.1, 0.5);
      Param(CC, CC0, CC1, 1, 1, 1);
      Param(DD, DD0, DD1, 1, 1, 1);
      Param(EE, EE0, EE1, 0.1, 0.1, 0.5);
      Param(FF, FF0, FF1, 1, 1, 1);
      Param(GG, GG0, GG1, 1, 1, 1);
      Param(HH, HH0, HH1, 0.1, 0.1, 0.5);
      Param(II, II0, II1, 1, 1, 1);
      UpdateParameterReferences();
      initial(0, 1.5, 0, 0, 0, 0);
      StepSize = 0.05;
      Span(80);
      DrawEquation(id);
      break;
    case User3D2ndOrderODE:
      if (TheODE != User3D2ndOrderODE) {
        Boilerplate();
        SetScaling(1);
        // BB, DD and FF are 0, so the formulas reduce to -4*x, -9*y and -16*z, oscillations of
        // angular frequency 2, 3 and 4. They close together after 2 pi, and the span of 31.315 is
        // a little under five such rounds (31.416), at 31.315 / 0.005 = 6263 steps.
        Param(AA, AA0, AA1, -4, -4, -4);
        Param(BB, BB0, BB1, 0, 0, -0.05);
        Param(CC, CC0, CC1, -9, -9, -9);
        Param(DD, DD0, DD1, 0, 0, -0.02);
        Param(EE, EE0, EE1, -16, -16, -16);
        Param(FF, FF0, FF1, 0, 0, -0.05);
        UpdateParameterReferences();
        initial(1, -1, 1, -1.5, 1, 2);
        StepSize = 0.005;
        Span(31.315);
        UserXString = "aa*x+bb*u";
        UserYString = "cc*y+dd*v";
        UserZString = "ee*z+ff*w";
        TakeUserEquation(id);
      }
      SetUserODE();
      break;
    default: break;
  }
}

void DoCentralForceMenu2(int32_t id, const Str255& name) {
  TheCurrentObjectName = name;
  // The common start is the point (0.5, 0.5) with velocity (-1.25, 2). The parameters are left to
  // the cases, as is UpdateParameterReferences, which DrawForce runs once they are set.
  auto Boilerplate = [&] {
    DrawingMicrosecondDelay = 1500;
    AnObjectExists = true;
    LookTowardsOriginFrom(0, 0, 10);
    NewFocalLength(10);
    Dot_Spacing = 0.025;
    Mass = 1;
    XInitial = 0.5;
    YInitial = 0.5;
    XDotInitial = -1.25;
    YDotInitial = 2;
    StepSize = 0.005;
    SetScaling(0.7);
    if (id != UserCentralForce) SetWindowTitleToItemName(name);
    Times(10);
  };
  // Ending of the built-in laws. TheCentralForce takes the menu id itself, which is how Coulomb
  // and Hookes can share one case with equal parameters and still draw different orbits.
  auto DrawForce = [&] {
    UpdateParameterReferences();
    TheCentralForce = static_cast<std::int16_t>(id);
    AnObjectExists = true;
    DrawTheOrbit();
  };
  switch (id) {
    case Coulomb:
    case Hookes:
      Boilerplate();
      Param(AA, AA0, AA1, 2.5, 2, 3);
      DrawForce();
      break;
    case PowerLaw:
      Boilerplate();
      Param(AA, AA0, AA1, 2.5, 2.5, 2.5);
      Param(BB, BB0, BB1, -2.01, -1.95, -2.05);
      HH = 0.005;
      DrawForce();
      break;
    case Yukawa:
      Boilerplate();
      Param(AA, AA0, AA1, 2.5, 2.5, 2.5);
      Param(BB, BB0, BB1, 0.25, 0.2, 0.3);
      DrawForce();
      break;
    case Higgs:
      Boilerplate();
      XInitial = 1;
      YInitial = 1;
      XDotInitial = -0.2;
      YDotInitial = 0.2;
      Param(AA, AA0, AA1, 2, 1.5, 2.5);
      Param(CC, CC0, CC1, 2, 2, 2);
      // Replaces the span of 10 from Boilerplate, since this preset starts farther out and moves
      // more slowly. At the step of 0.005 it makes 12000 steps instead of 2000.
      Times(60);
      DrawForce();
      break;
    case UserCentralForce:
      // Tests TheCentralForce, so a law already typed in survives choosing the item again. The
      // preset -aa*r^2 with AA = 1.5 gives -0.75 at the start point, where r^2 = 0.5.
      if (TheCentralForce != UserCentralForce) {
        Boilerplate();
        AA = 1.5;
        UserXString = "-aa*r^2";
        UpdateParameterReferences();
        AnObjectExists = true;
        TheCentralForce = UserCentralForce;
      }
      SetUserCentralForceLaw();
      break;
    default: break;  // the separator
  }
}

void SetTheLatticeModelsOwnState() { TheObjectIsUndeformable = true; }

void DoLatticeModelMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  TheCurrentObjectName = theItemName;
  // Sets a full chain of 128 nodes with periodic ends; BB, CC, DD and EE are not among its values
  // and are left to the cases. The flag LatticeParametersHaveChanged is cleared because what
  // follows builds the chain from exactly these values.
  auto Boilerplate = [&] {
    DrawingMicrosecondDelay = 18000;
    SetTheLatticeModelsOwnState();
    AnObjectExists = true;
    LatticeParametersHaveChanged = false;
    StepSize = 0.1;
    InitialTime = 0.0;
    Density = 1.0;
    NumberOfNodes = 128;
    PulseWidth = 0.125;
    LatticeBC = PeriodicLatticeBC;
    PulseShape = SinusoidalShape;
    AA = 1.0;
    FF = 1.0;
    GG = 0.5;
    HH = 1.0;
    II = -0.7822;
    YScaleFactor = 1.0;
    FPUGraphScaleFactor = 0.005;
    SetScaling(0.8);
    if (theItemCmdID != UserLatticeType) SetWindowTitleToItemName(theItemName);
  };
  // The sine-Gordon, bridge and Klein-Gordon chains share most of their values.
  auto PendulumChain = [] {
    // Must run after Boilerplate, whose 128 nodes and pulse width of 0.125 it replaces by 32 and
    // 0.5, and before the lines where a chain sets its own boundary, pulse shape, FF and GG.
    PulseWidth = 0.5;
    NumberOfNodes = 32;
    WantsNormalModeEnergyDisplay = false;
    AA = 1.0;
    BB = 0.1;
    CC = 1.0;
    DD = 0.05;
    EE = 1.0;
    HH = 2.6;
  };
  switch (theItemCmdID) {
    case FermiPastaUlamLatticeType:
    case TodaLatticeType:
    case DiscreteSineGordonType:
    case TacomaNarrowsBridgeType:
    case DiscreteKleinGordonType:
      Boilerplate();
      TheLatticeType = static_cast<std::int16_t>(theItemCmdID);
      // The outer case admits five ids. Four are named below, two of them sharing a branch, so the
      // default can be reached by the bridge alone; a new lattice type added to the outer list
      // needs its own case here.
      switch (theItemCmdID) {
        case FermiPastaUlamLatticeType:
          LatticeDisplayType = TransverseDisplay;
          LatticeBC = ZeroLatticeBC;
          PulseWidth = 1.0;
          NumberOfNodes = 32;
          WantsNormalModeEnergyDisplay = true;
          BB = 0.25;
          CC = 0.0;
          DD = 0.0;
          FF = 1.0;
          GG = 1.0;
          HH = 0.0;
          II = -0.6972;
          YScaleFactor = 1.0;
          FPUGraphScaleFactor = 0.005;
          break;
        case TodaLatticeType:
          LatticeDisplayType = TransverseDisplay;
          WantsNormalModeEnergyDisplay = true;
          DrawingMicrosecondDelay = 15000;
          BB = 1.0;
          FF = 1.0;
          GG = 0.5;
          HH = 0.0;
          break;
        case DiscreteSineGordonType:
        case DiscreteKleinGordonType:
          LatticeDisplayType = PendulumStringDisplay;
          PendulumChain();
          DrawingMicrosecondDelay = 50000;
          SetScaling(0.3);
          FF = kLatticePresetPi;
          GG = kLatticePresetPi;
          // The text must follow the assignment of the number it stands for. The bridge does this
          // for GG alone, because its FF is 2.
          GivePresetPiItsText(FF_String);
          GivePresetPiItsText(GG_String);
          break;
        default:  // Tacoma Narrows Bridge
          LatticeDisplayType = BridgeDisplay;
          PendulumChain();
          LatticeBC = ZeroLatticeBC;
          PulseShape = GaussianShape;
          FF = 2.0;
          GG = kLatticePresetPi;
          GivePresetPiItsText(GG_String);
          TheCurrentObjectHasAGoodATO = true;
          break;
      }
      // With Option held the chain is not run; it takes what its run takes
      // first.
      if (OptionButNotCommandIsPressed()) {
        BuildTheLatticeUndrawn();
      } else {
        // Prepares the displacement and velocity that the next line passes on, so it has to come
        // after the node count, pulse width, pulse shape and boundary are settled.
        CreateInitialLatticePulse();
        EvolveTheLattice(InitialLatticeDisplacement, InitialLatticeVelocity, InitialTime, StepSize);
      }
      break;
    case UserLatticeType:
      // On first choice the chain and its pulse are prepared but not run, and AnObjectExists is
      // put back to false at the end. If the user lattice is current already, its node count,
      // pulse and force formulas are kept.
      if (TheLatticeType != UserLatticeType) {
        Boilerplate();
        LatticeDisplayType = TransverseDisplay;
        TheLatticeType = UserLatticeType;
        AA = 1.0;
        BB = 1.0;
        CC = 1.0;
        DD = 1.0;
        HH = 0.0;
        NumberOfNodes = 256;
        PulseWidth = 0.25;
        CreateInitialLatticePulse();
        UserXString = "0";
        // With AA to DD all 1, a stretch d = 0.1 gives -0.1 + 0.01 - 0.001 + 0.0001 = -0.0909.
        UserYString = "-aa*d + bb*d*d - cc* d*d*d + dd * d*d*d*d";
        UpdateParameterReferences();
        AnObjectExists = false;
      }
      SetUserLatticeForceLaws();
      break;
    default: break;  // the separator and ids without an item
  }
}

// Works like the category handlers but does for itself what DoMasterODEMenu2 does for them: it
// drops the film strip and clears the panes first, and its Postlude looks after the values window.
// The built-in fields run Boilerplate, their own values, SetEquation and Postlude in that order.
void DoMagneticFieldMenu2(int32_t id, const Str255& name) {
  TheCurrentObjectName = name;
  FilmStripCreated = false;
  DisplayCleanGraphicsPanePlusODEPane();
  auto Boilerplate = [&] {
    // A number key held while the item is chosen becomes the dot size; with no such key the
    // present size stays.
    std::int16_t digit = 0;
    if (SomeNumberKeyIsPressed(digit)) DotSize = digit;
    VisibleAxes = true;
    AnObjectExists = true;
    TheProjection = Perspective;
    LookTowardsOriginFrom(10, -10, 10);
    SetStripLength(24);
    if (id != UserMagneticODE) SetWindowTitleToItemName(name);
    StepSize = 0.05;
    Times(20);
    DrawingMicrosecondDelay = 100;
    EraseGraphicsAndODEPanes();
    WantsCurrentValues = true;
  };
  // The values window is out of the way while the panes are prepared and the orbit is drawn, and
  // is shown again at the end. Boilerplate turns WantsCurrentValues on, so a built-in field goes
  // through both halves. Current_Time is set back to InitialTime before the drawing starts.
  auto Postlude = [] {
    xGWindow* g = XGraphicsWindow;
    if (WantsCurrentValues) {
      if (XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Hide();
      if (g != nullptr) {
        g->Select();
        g->DoActivate(true);
      }
      ErasePositionAndVelocityData();
    }
    SetGWorldOnScreenWorld();
    if (g != nullptr) {
      g->EraseODEPane();
      g->DrawODEPaneAxes();
    }
    Current_Time = InitialTime;
    DrawTheOrbit();
    if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Show();
  };
  auto initial = [](double x, double y, double z, double xDot, double yDot, double zDot) {
    Initial2(x, xDot, y, yDot);
    ZInitial = z;
    ZDotInitial = zDot;
  };
  // Declared before the switch because C++ does not allow a jump to a later case label past an
  // initialized variable in the same scope. The toroidal and dipole cases both use it.
  const double root2 = std::sqrt(2.0);
  switch (id) {
    case ConstantMagneticField:
      Boilerplate();
      WantsAnaglyphStereo = true;
      LookTowardsOriginFrom(15, -4, 15);
      EyeSeparation = 1.6;
      NewFocalLength(21);
      DrawingMicrosecondDelay = 2000;
      SetScaling(1);
      Param(AA, AA0, AA1, 1, 1, 0);
      Param(BB, BB0, BB1, 1, 1, 1);
      Param(CC, CC0, CC1, 0, 0, 1);
      UpdateParameterReferences();
      initial(-2, -2, 0, 0.2, 0.2, -0.5);
      StepSize = 0.05;
      Span(25);
      SetEquation(ConstantMagneticField);
      // SetEquation has just fixed the 8 planes and the needle scale of 0.2 for this field, so it
      // must come first. Postlude afterwards erases the ODE pane and not the graphics pane, which
      // leaves the field in place behind the orbit.
      if (WantsAnaglyphStereo) ShowDirectionField3D();
      Postlude();
      break;
    case CurrentInStraightWire:
      Boilerplate();
      WantsAnaglyphStereo = true;
      SetScaling(0.65);
      DrawingMicrosecondDelay = 2000;
      Param(AA, AA0, AA1, 1, 1, 0);
      Param(BB, BB0, BB1, 0, 0, 1);
      Param(CC, CC0, CC1, 0, 0, 0);
      Param(DD, DD0, DD1, 1, 1, 1);
      UpdateParameterReferences();
      initial(1, 1, 0, 0, 0.3, 0);
      StepSize = 0.05;
      Span(45);
      SetEquation(CurrentInStraightWire);
      Postlude();
      break;
    case ToroidalMagneticField:
      Boilerplate();
      EyeSeparation = 1;
      SetScaling(2);
      Param(AA, AA0, AA1, 0, 0, 0);
      // Together with the lines beside it this morphs (AA, BB, CC) from (0, 0, sqrt(2)) to (0,
      // sqrt(2), 0), so both ends have length sqrt(2). The drawing itself uses the first end.
      Param(BB, BB0, BB1, 0, 0, root2);
      Param(CC, CC0, CC1, root2, root2, 0);
      UpdateParameterReferences();
      LookTowardsOriginFrom(11.6, -8.1, 10);
      initial(0.5, 0.5, -0.5, 0, -0.15, 0);
      StepSize = 0.0015;
      Dot_Spacing = 0.02;
      // At a step of 0.0015 this is 200000 steps, against 500 for the constant field. Shortening
      // the step or lengthening the span raises the drawing time in proportion.
      Span(300);
      WantsDirectionFields = true;
      WantsAnaglyphStereo = true;
      SetEquation(ToroidalMagneticField);
      Postlude();
      break;
    case MagneticDipole:
      Boilerplate();
      EyeSeparation = 1;
      SetScaling(2);
      WantsDirectionFields = false;
      WantsAnaglyphStereo = true;
      Param(AA, AA0, AA1, 0, 0, 0);
      Param(BB, BB0, BB1, 0, 0, root2);
      Param(CC, CC0, CC1, root2, root2, 0);
      UpdateParameterReferences();
      LookTowardsOriginFrom(11.6, -8.1, 10);
      initial(-0.7, -0.7, 0, 0, 0, -0.2);
      StepSize = 0.0015;
      Dot_Spacing = 0.02;
      Span(300);
      SetEquation(MagneticDipole);
      Postlude();
      break;
    case UserMagneticODE:
      // The presets make a constant field (1, 1, 0) with the same start values and span as the
      // ConstantMagneticField item. SetEquation is called directly here, so AnObjectExists stays
      // true from Boilerplate. The erase and SetUserMagneticODE below run on first choice and on
      // every later one.
      if (TheODE != UserMagneticODE) {
        Boilerplate();
        LookTowardsOriginFrom(12, -12, 12);
        SetScaling(1);
        Param(AA, AA0, AA1, 1, 1, 0);
        Param(BB, BB0, BB1, 1, 1, 1);
        Param(CC, CC0, CC1, 0, 0, 1);
        UpdateParameterReferences();
        initial(-2, -2, 0, 0.2, 0.2, -0.5);
        DrawingMicrosecondDelay = 3500;
        StepSize = 0.05;
        Span(25);
        UserXString = "aa";
        UserYString = "bb";
        UserZString = "cc";
        SetEquation(UserMagneticODE);
      }
      DoEraseScreen();
      SetUserMagneticODE();
      break;
    default: break;  // the separator
  }
}

// Gives the current magnetic equation one of six ready starts. The position comes from the
// equation, with the dipole also varying it by choice; velocity, span and step come from row chc -
// 1 of the table. For other equations just InitialTime and FinalTime are written.
void SetInitialValuesForMagneticField(std::int16_t chc) {
  struct Row {
    double xDot, yDot, zDot, span, step;
  };
  // Taking the table as a reference to exactly six rows lets the compiler refuse one of another
  // length. The range test comes before the index, so a choice outside 1 to 6 leaves velocity,
  // span and step alone.
  auto apply = [chc](const Row (&rows)[6]) {
    if (chc < 1 || chc > 6) return;
    const Row& r = rows[chc - 1];
    XDotInitial = r.xDot;
    YDotInitial = r.yDot;
    ZDotInitial = r.zDot;
    TimeSpan = r.span;
    StepSize = r.step;
  };
  auto start = [](double x, double y, double z) {
    XInitial = x;
    YInitial = y;
    ZInitial = z;
  };
  switch (TheODE) {
    case ConstantMagneticField: {
      static const Row rows[6] = {{0.1, -0.1, 0, 200, 0.08},      {0.8, -0.8, 0, 50, 0.025},
                                  {0, 0.02, 0.03, 600, 0.2},      {0, 0.2, 0.3, 100, 0.015},
                                  {0.01, 0.01, 0, 700, 0.25},     {0.15, 0.15, 0, 100, 0.015}};
      start(-1, -1, 0);
      apply(rows);
      break;
    }
    case CurrentInStraightWire: {
      static const Row rows[6] = {{0.1, -0.1, 0, 200, 0.08},   {0.33, -0.33, 0, 50, 0.025},
                                  {0, 0.02, 0.03, 600, 0.2},   {0, 0.15, 0.12, 100, 0.04},
                                  {0, 0, 0.06, 700, 0.25},     {0, 0, 0.25, 100, 0.015}};
      start(1, 1, 0);
      apply(rows);
      break;
    }
    case MagneticDipole: {
      static const Row rows[6] = {{-0.1, 0.1, 0, 200, 0.08},     {-0.331, 0.331, 0, 80, 0.02},
                                  {0, 0.02, 0.03, 600, 0.9},     {0, 0.18, 0.12, 100, 0.02},
                                  {0, 0, 0.06, 700, 0.1},        {0, 0, 0.25, 100, 0.015}};
      start(-0.7, -0.7, 0);
      // Choices 1 and 2 keep the start set above; the other four move it to another quadrant or
      // closer to the origin. This must stand after the common start, which would otherwise
      // overwrite it.
      switch (chc) {
        case 3: start(0.7, 0.7, 0); break;
        case 4: start(-0.7, 0.7, 0); break;
        case 5: start(0.7, -0.7, 0); break;
        case 6: start(-0.5, -0.5, 0); break;
        default: break;
      }
      // The division has to be tied to a row having been applied: without the test, each call with
      // an invalid choice would shrink the old step by 50 again. For choice 1 the step becomes
      // 0.08 / 50 = 0.0016, so the span of 200 takes 125000 steps.
      if (chc >= 1 && chc <= 6) {
        apply(rows);
        StepSize /= 50;
      }
      break;
    }
    default: break;
  }
  InitialTime = 0;
  FinalTime = InitialTime + TimeSpan;
}

void DoInitialValuesMenu2(int32_t id) {
  // Runs before the equation is tested and before any initial value is overwritten, so the present
  // values are saved even when the command then returns without drawing.
  SaveInitialValues();
  if (TheODE != CurrentInStraightWire && TheODE != MagneticDipole && TheODE != ConstantMagneticField) return;
  // Turns the menu id into the row choice: 4101 gives 1 and 4106 gives 6.
  const auto chc = static_cast<std::int16_t>(id - 4100);
  WantsDirectionFields = false;
  WantsAnaglyphStereo = true;
  HandleODEControlWindow();
  SetInitialValuesForMagneticField(chc);
  DrawTheOrbit();
  SetInitialValuesToCurrentValues();
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) {
    XODEControlsAndValuesWindow->DoActivate(true);
    XODEControlsAndValuesWindow->Select();
    ReactivateODEButtons();
  }
}

namespace {

// The parameters of the forced Duffing oscillator's eight models, in the
// order of their items.
struct ModelSet {
  // DD and EE are no part of a model; choosing one leaves them as they are, and
  // ModelOfTheParameters does not look at them.
  double aa, bb, cc, hh, ii;
};
// A row is found by its item id minus the id of the first model, so the eight ids must be
// consecutive and the rows stay in menu order.
constexpr ModelSet kModelSets[8] = {{0, 0, 1, 1, 0},        {0.1, 0, 1, 1, 0},        {0.1, 0.075, 1.2, 1, 0},
                                    {0.1, 0.075, 1, 1, 0},  {0, 0, 1, -1, 1},         {0.1, 0, 1, -1, 1},
                                    {0.25, 0.075, 1.2, -1, 1}, {0.25, 0.3, 1, -1, 1}};

}  // namespace

// The reverse of the model branch in DoModelsMenu2: finds the item whose row matches the present
// parameters, or 0 for none or for another equation.
std::int32_t ModelOfTheParameters() {
  if (TheODE != ForcedDuffingOscillator1D) return 0;
  // The last model's parameters are those the oscillator's menu item starts
  // with, which check no model.
  for (std::int32_t id = kCmdModelsHarmonicUndampedUnforced; id < kCmdModelsDuffingDampedForcedResonant; ++id) {
    const ModelSet& p = kModelSets[id - kCmdModelsHarmonicUndampedUnforced];
    // Exact comparison of doubles works because DoModelsMenu2 copies these same constants into the
    // parameters. A value edited even slightly matches no row. The rows all differ, so at most one
    // can match.
    if (AA == p.aa && BB == p.bb && CC == p.cc && HH == p.hh && II == p.ii) return id;
  }
  return 0;
}

void DoModelsMenu2(int32_t id, const Str255&) {
  // What an ordinary orbit draws with after a morph.
  auto OrdinaryOrbit = [] {
    StepSize = 0.02;
    Dot_Spacing = 0.03;
    TimeSpan = 100;
    FinalTime = InitialTime + TimeSpan;
  };
  // The sweep of the Poincare section's phase dd over one cycle.
  auto PhaseMorph = [](double aa, double bb, double hh, bool rescale) {
    // AA, BB, CC, HH and II get equal ends, leaving DD as the one parameter that moves. The ends
    // and the cyclic flag are set before the rescaling that depends on them, and the Poincare flag
    // is switched on just for the animation, so an ordinary orbit afterwards is drawn without the
    // map.
    WantsPoincareMap = true;
    Morph(AA0, AA1, aa, aa);
    Morph(BB0, BB1, bb, bb);
    Morph(CC0, CC1, 1, 1);
    Morph(DD0, DD1, 0, 1);
    Morph(HH0, HH1, hh, hh);
    Morph(II0, II1, 1, 1);
    MorphingStripLength = 36;
    if (rescale) SetScaling(0.3);
    WantsCyclicMorphing = true;
    RescaleMorphingParametersForCyclicMorphing();
    AnimateView(1);
    ClearGraphicsScreen();
    WantsPoincareMap = false;
  };
  // A range test covers all eight models because their ids are consecutive; it also guards the
  // table index below.
  if (id >= kCmdModelsHarmonicUndampedUnforced && id <= kCmdModelsDuffingDampedForcedResonant) {
    const ModelSet& p = kModelSets[id - kCmdModelsHarmonicUndampedUnforced];
    AA = p.aa;
    BB = p.bb;
    CC = p.cc;
    HH = p.hh;
    II = p.ii;
    // The forcing period and its marks follow the model's bb and cc, as an
    // open of its file derives them.
    SetTheEquationsOwnState();
    DrawSelectedObject();
  } else if (id == kCmdModelsHarmonicToDuffingMorph) {
    // The ends are two rows of the model table: the start is the first model (0, 0, 1, 1, 0) and
    // the end the last one (0.25, 0.3, 1, -1, 1).
    Morph(AA0, AA1, 0, 0.25);
    Morph(BB0, BB1, 0, 0.3);
    Morph(CC0, CC1, 1, 1);
    Morph(HH0, HH1, 1, -1);
    Morph(II0, II1, 0, 1);
    MorphingStripLength = 24;
    // A frame is integrated in 100 / 0.2 = 500 steps. OrdinaryOrbit afterwards returns to a step
    // of 0.02, ten times as fine, so the coarse step does not stay behind for the next orbit.
    StepSize = 0.2;
    TimeSpan = 100;
    FinalTime = InitialTime + TimeSpan;
    Dot_Spacing = 0;
    WantsColorMorphing = false;
    WantsCyclicMorphing = false;
    AnimateView(1);
    ClearGraphicsScreen();
    OrdinaryOrbit();
  } else if (id == kCmdModelsMorphPhaseOfPoincareSectionI) {
    PhaseMorph(0.25, 0.3, -1, false);
    OrdinaryOrbit();
  } else if (id == kCmdModelsMorphPhaseOfPoincareSectionII) {
    PhaseMorph(0.05, 7.5, -0.05, true);
    OrdinaryOrbit();
    // PhaseMorph set the scaling to 0.3 for this wider section; 1.5 is the value the oscillator's
    // own menu item uses.
    SetScaling(1.5);
  } else {
    return;  // the separator
  }
  // Reached by items that did something, since the separator has returned above. The choice is
  // remembered until DoODE1D2ndOrderMenu2 sets it back to 0.
  TheModelsMenuChoice = id;
  XCheckMenuItem(id, true);
  XDrawMenuBar();
}

namespace {

// The press and drag of the initial conditions by mouse.
Point2D FirstMousePoint, SecondMousePoint;
// Keeps the window's own title while the prompt stands in its place.
Str255 WinTitle;

}  // namespace

// Waits for a press in the graphics window, follows the drag, and turns press and release into a
// start position and velocity. The result is true just for a real drag: a plain click also stores
// its position, with zero velocity, but returns false, as do a stopped wait and one that ran out.
bool GetInitialConditionByMouse_Drag() {
  xGWindow* g = XGraphicsWindow;
  if (g == nullptr) return false;
  g->Select();
  SetGWorldOnScreenWorld();
  WinTitle = g->GetTitle();
  g->SetTitle("Use Mouse to Set Initial Conditions");
  BlinkFrontWindowTitleBar(2);
  g->XSetCursor(rMBCrossCursor);
  g->XShowCursor();

  // A click of any length is taken; Escape, Delete or Control-period ends
  // the wait and the command.
  const PointWaitEnd waitEnd = WaitForAPoint(kPointWaitTicks);

  // Stands before the tests of how the wait ended, so that the title is restored on all of the
  // ways out.
  g->SetTitle(WinTitle);
  if (waitEnd == PointWaitEnd::Stopped) {
    g->XInitCursor();
    return false;
  }
  if (waitEnd == PointWaitEnd::Waiting) {
    g->XInitCursor();
    TellUser("After Choosing \"IC by Mouse\" from the menu use the mouse to choose initial conditions.");
    return false;
  }
  Point where{};
  // The press position is read and converted before the drag is followed, because it is both the
  // fixed end of the line and the position of the new start.
  g->XGetMouse(where);
  FirstMousePoint = Point2Point2D(where);
  TakeHeldPointPress();
  Point end{};
  bool moved = false;
  FollowMouse(where, kGeomLine, end, moved);
  // A release without a move: the press point with no velocity.
  SecondMousePoint = moved ? Point2Point2D(end) : FirstMousePoint;
  g->XInitCursor();
  // Other categories leave here with their initial values unchanged, though the two points have
  // been recorded.
  if (TheCategory == CentralForceCategory || TheCategory == ODE2D2ndOrderCategory) {
    XInitial = FirstMousePoint.X;
    YInitial = FirstMousePoint.Y;
    // The velocity is twice the drag: a press at (0.5, 0.5) released at (1, 0.25) gives (1, -0.5).
    // XInitial and YInitial must be assigned first, as they are subtracted here.
    XDotInitial = (SecondMousePoint.X - XInitial) * 2;
    YDotInitial = (SecondMousePoint.Y - YInitial) * 2;
    if (TheCategory == ODE2D2ndOrderCategory) Current_Time = 0;
  }
  return moved;
}

void SetODEDefaults(int32_t, const Str255&) { DrawingMicrosecondDelay = 100; }

void HideODEControls() {
  if (XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Hide();
  // Without this DoMasterODEMenu2 would show the window again at the next choice of an item.
  WantsCurrentValues = false;
}

void SetWindowTitleToItemName(const Str255& theItemName) {
  // The title is recorded even when there is no window to show it.
  GraphicsWindowTitle = theItemName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
}

// Derives what follows from TheODE and the present parameters. It stores results and does not
// track changes, so it must be called again after TheODE changes or after BB, CC or DD change for
// a forced oscillator, as SetEquation and DoModelsMenu2 do.
void SetTheEquationsOwnState() {
  TheEquationIsAutonomous = IsAutonomousEquation(TheODE);
  // The three-dimensional direction field: planes of needles and their
  // length, by equation (the oscillators of second order have the values
  // the program starts with).
  DirectionField3DNumberOfPlanes = 8;
  switch (TheODE) {
    case Linear3D: DirectionField3DScale = 0.5; break;
    case Lorenz: DirectionField3DScale = 0.1; break;
    case Rikitake:
    case Rossler: DirectionField3DScale = 0.25; break;
    case ConstantMagneticField: DirectionField3DScale = 0.2; break;
    case CurrentInStraightWire: DirectionField3DScale = 0.4; break;
    case CoupledOscillators3D:
    case ForcedOscillators3D:
    case User3D2ndOrderODE:
      DirectionField3DNumberOfPlanes = 10;
      DirectionField3DScale = 0.3;
      break;
    default: DirectionField3DScale = 0.3; break;
  }
  switch (TheODE) {
    case ForcedOscillator1D: ForcingPeriod = kTwoPi / DD; break;
    case ForcedDuffingOscillator1D:
      // Without forcing strength or frequency there are no periods to mark. The period itself
      // falls back to 2 pi when CC is 0, which avoids dividing by zero; a model with CC = 1.2 gets
      // 6.2832 / 1.2 = 5.236.
      PlotDuffingPeriods = BB != 0 && CC != 0;
      ForcingPeriod = CC != 0 ? kTwoPi / CC : kTwoPi;
      break;
    // Other equations keep the ForcingPeriod of the last forced one, so it has meaning just while
    // one of the two above is current.
    default: break;
  }
}

void DrawTheOrbitAnewFromItsSettings() {
  // Does nothing without an object, which includes a user equation whose presets have just been
  // taken, or in a category that is neither a strict ODE type nor central force.
  if (!AnObjectExists || !(TheCategoryIsStrictODEType() || TheCategory == CentralForceCategory)) return;
  if (XGraphicsWindow != nullptr) {
    XGraphicsWindow->Select();
    SetGWorldOnScreenWorld();
    if (CanProjectOrbits()) XGraphicsWindow->EraseGraphicsPanePlusODEPane();
  }
  SetAppropriateForeAndBackColors(XGPort);
  // Stands between the erase and the new drawing, so the copy is taken before any of the new orbit
  // is on the screen.
  CopyScreenToUpdateBits();
  DrawSelectedObjectWhereItStands();
}

// Makes the forcing period a whole number of steps and the span a whole number of periods, so that
// points one period apart fall exactly on steps. It needs ForcingPeriod from
// SetTheEquationsOwnState. Both counts are checked before anything is written, so a refused fit
// leaves step and times as they were.
void ReadjustStepSizeAndTimeSpan() {
  if (TheODE != ForcedOscillator1D && TheODE != ForcedDuffingOscillator1D) return;
  // For the ForcedOscillator1D preset the period is 2 pi / 3.333 = 1.88514; divided by 0.005 this
  // is 377.03, so 377 steps, and the step becomes about 0.0050004. The span of 40 holds 21.2
  // periods and becomes 21 * 1.88514 = 39.588.
  const std::int32_t periodSteps = MyRound(ForcingPeriod / StepSize);
  // Zero would be the divisor of the new step, and the bounds are those of the 16-bit PeriodSteps,
  // whose cast below would otherwise change the count.
  if (periodSteps == 0 || periodSteps < -32768 || periodSteps > 32767) return;
  const std::int32_t timeSteps = MyRound(TimeSpan / ForcingPeriod);
  if (timeSteps < -32768 || timeSteps > 32767) return;
  PeriodSteps = static_cast<std::int16_t>(periodSteps);
  StepSize = ForcingPeriod / PeriodSteps;
  TimeSteps = static_cast<std::int16_t>(timeSteps);
  TimeSpan = TimeSteps * ForcingPeriod;
  FinalTime = InitialTime + TimeSpan;
}
