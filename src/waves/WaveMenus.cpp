// Menu handlers and object defaults of the Waves category and the soliton surfaces.
#include "waves/WaveMenus.h"

#include <string_view>

#include "dialogs/SmallMonadDialog.h"
#include "dialogs/UserFormulaDialogs.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/ObjectDefaults.h"
#include "shell/StandardDefaults.h"
#include "surfaces/SineGordonSolutions.h"
#include "toolbox/Polling.h"
#include "waves/AnandMonads.h"
#include "waves/Pseudospectral.h"
#include "waves/WardSoliton.h"
#include "waves/WaveDisplays.h"
#include "waves/WaveProfile.h"
#include "waves/WaveSolutions.h"

// Turns menu choices for waves and two families of soliton surfaces into the global state that
// drawing reads. For a closed-form wave, the equation, form and solution are fixed first because
// ProfileSettings dispatches on them: it lays down shared profile values, then overwrites some of
// them per solution, and the animation starts last. The initial-value handlers set their own
// parameters instead, and a user formula goes through SetUserWaveForm. The surface routines load
// defaults, for the Anand-Ward surfaces from a table that also supplies a monad. The restore
// routines work out, from globals already loaded, state that a menu choice would have set.
void DoWardMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  DrawSelectedObject();
}

void DoAnandWardMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  // The call comes before the test, so the monad item passes through it too before its dialog
  // opens.
  SetDefaults2(theItemCmdID, theItemName);
  if (theItemCmdID == kCmdAnandWardSetMonad)
    SetSmallMonad();
  else
    DrawSelectedObject();
}

namespace {

void SetGraphicsTitle(const Str255& title) {
  GraphicsWindowTitle = title;
  // The title is stored even without a window; only the call on the window needs one.
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
}

bool OptionAndCommandHeld() { return OptionIsPressed() && CommandIsPressed(); }

// Runs after DisplayAsProfileBoilerplate and changes only what differs from it. Both solutions
// therefore keep its x range of -20 to 20, but sample 500 points instead of 800.
void KdVProfileSettings() {
  if (TheKDVSolutionName == KdV1SolitonSolution) {
    AA = 2;
    CC = 2;
    InitialTime = -1;
    StepSize = 0.005;
    XResolution = 500;
    SetScaling(0.2);
    TheCurrentObjectHasAGoodATO = true;
  } else if (TheKDVSolutionName == KdV2SolitonSolution) {
    XResolution = 500;
    StepSize = 0.005;
    InitialTime = -1.5;
    AA = 1;
    GG = 1;
    SetScaling(0.2);
    TheCurrentObjectHasAGoodATO = true;
  }
}

void SineGordonProfileSettings() {
  // Assigned on every sine-Gordon choice, not just when the keys are down, so choosing a wave
  // without them clears a flag left by an earlier one.
  WaveMenuOptionCommandFlag = OptionAndCommandHeld();
  switch (TheSineGordonSolutionName) {
    case SG1SolitonSolution:
      AA = 0.75;
      // From -25 in steps of 0.2 the wave needs 125 steps to reach time 0; the shared start of -10
      // would need 50.
      InitialTime = -25;
      StepSize = 0.2;
      SetScaling(0.25);
      break;
    case SG2SolitonSolution:
    // The 2- and 3-soliton solutions share one set of values and set no InitialTime, so they start
    // at the shared -10. Only the 1- and 4-soliton cases move the start to -25.
    case SG3SolitonSolution:
      AA = 0.5;
      BB = 0.33;
      CC = 0.25;
      StepSize = 0.2;
      XMin = -30;
      XMax = 30;
      SetScaling(0.25);
      break;
    case SG4SolitonSolution:
      AA = 0.5;
      BB = 0.33;
      CC = 0.25;
      DD = 0.125;
      StepSize = 0.2;
      InitialTime = -25;
      XMin = -30;
      XMax = 30;
      SetScaling(0.25);
      break;
    // This case and the breather leave the range, step and start as the boilerplate set them: -20
    // to 20, 0.2 and -10.
    case SGPeriodicSolution:
      AA = 1;
      CC = -1;
      BB = 0;
      HH = 1;
      DD = 0.8;
      SetScaling(0.25);
      break;
    case SGBreatherSolution:
      AA = 0.8;
      SetScaling(0.4);
      break;
    case SGDoubleBreatherSolution:
      AA = 0.6;
      BB = 0.8;
      CC = 0.8;
      DD = 0.6;
      XMin = -30;
      XMax = 30;
      SetScaling(0.4);
      break;
    default: break;
  }
}

// One NLS profile: resolution, x range, scaling, parameters, step and start.
struct NLSProfile {
  // The initializers in NLSProfileSettings are positional, so the order of these fields must not
  // change. {400, -13, 7, 0.5, -4, 0.3, 0.25, 0.25, 0.01, -2} means 400 samples, x from -13 to 7,
  // scaling 0.5, AA to DD, step 0.01 and start -2.
  std::int32_t Resolution;
  double XMin, XMax, Scaling, AA, BB, CC, DD, Step, Start;
};

void ApplyNLSProfile(const NLSProfile& p) {
  XResolution = p.Resolution;
  XMin = p.XMin;
  XMax = p.XMax;
  SetScaling(p.Scaling);
  AA = p.AA;
  BB = p.BB;
  CC = p.CC;
  DD = p.DD;
  StepSize = p.Step;
  InitialTime = p.Start;
  TheCurrentObjectHasAGoodATO = true;
}

void NLSProfileSettings() {
  // Switches on the wave form and not on the solution name, because a soliton and its breather
  // share one solution name (see ChooseClosedForm) and differ only in the numbers given here.
  switch (TheWaveForm) {
    case CubicSchrodinger1Soliton: ApplyNLSProfile({400, -13, 7, 0.5, -4, 0.3, 0.25, 0.25, 0.01, -2}); break;
    case CubicSchrodinger1Breather: ApplyNLSProfile({400, -13, 7, 0.5, 0, 1, 0.25, 0.25, 0.1, -3}); break;
    case CubicSchrodinger2Breather: ApplyNLSProfile({500, -25, 9, 0.34, 0, 1.15, 0, -1, 0.02, -2}); break;
    case CubicSchrodinger2Soliton: ApplyNLSProfile({500, -25, 9, 0.34, -3.5, 0.5, 3.5, 0.5, 0.01, -4}); break;
    default: break;
  }
}

// The step is a parameter because two paths share these settings: the menu item passes 0.05,
// ProfileSettings passes 0.2. With EE = 4 the envelope drawn over the wave, 2 EE cos(...), reaches
// 8.
void WaveGroupSettings(double step) {
  XMin = -50;
  XMax = 50;
  UMin = 0;
  UMax = 1;
  VMin = 0;
  VMax = 1;
  AA = 1;
  BB = 0.15;
  CC = 2;
  DD = 0.2;
  EE = 4;
  StepSize = step;
  SetScaling(0.065);
}

// The closed-form items: the object, the equation, the form and the solution.
void ChooseClosedForm(std::int32_t id) {
  AnObjectExists = true;
  // The command id itself is kept as the wave form, which lets ItemOfTheCurrentWave hand it back
  // later as the menu item to select.
  TheWaveForm = static_cast<std::int16_t>(id);
  if (id == KdV1Soliton || id == KdV2Soliton) {
    TheWaveEquation = KdVEquation;
    TheKDVSolutionName = id == KdV1Soliton ? KdV1SolitonSolution : KdV2SolitonSolution;
  } else if (id >= SineGordon1Soliton && id <= SineGordonDoubleBreather) {
    // Indexed by the distance from the first sine-Gordon id, so the seven ids must be consecutive
    // and in this order. The id three above SineGordon1Soliton, for example, picks
    // SG4SolitonSolution.
    static constexpr std::int16_t kSolutions[] = {SG1SolitonSolution, SG2SolitonSolution, SG3SolitonSolution,
                                                  SG4SolitonSolution, SGPeriodicSolution, SGBreatherSolution,
                                                  SGDoubleBreatherSolution};
    TheWaveEquation = SineGordonEquation;
    TheSineGordonSolutionName = kSolutions[id - SineGordon1Soliton];
    TheCoordinatesType = CurvatureCoordinates;
  } else {
    // Reached by elimination: any id outside the KdV pair and the sine-Gordon range is taken as
    // cubic Schrodinger. The caller passes only the ids listed in its switch, and a new closed
    // form would need its own branch before this one.
    TheWaveEquation = CubicSchrodingerEquation;
    TheCubicSchrodingerSolutionName = (id == CubicSchrodinger1Soliton || id == CubicSchrodinger1Breather)
                                          ? CubicSchrodinger1SolitonSolution
                                          : CubicSchrodinger2SolitonSolution;
  }
  // Must follow the assignments above, since it chooses its values by equation and solution, and
  // must precede the animation, which would otherwise start with the previous wave's values.
  ProfileSettings();
  ShowWaveEvolution();
}

}  // namespace

void DisplayAsProfileBoilerplate() {
  // These values are a base: the routine for each equation runs afterwards and overwrites what it
  // needs, so a value changed here reaches every wave that does not set its own.
  TheOrientation = 1;
  AnObjectExists = true;
  WaveDisplayStyle = WaveProfile;
  DisplayStyle = 2;
  WantsRefinedPhongShading = false;
  ResolutionFactor = 3;
  Nominal_UResolution = 240 / 3;
  Nominal_VResolution = 80;
  // Takes no arguments and comes after the factor and both nominal resolutions are stored, here as
  // in SetAnandWardSurfaceDefaults. Both nominal values are 80 here.
  SetUAndVResolutions();
  TheObjectIsUndeformable = true;
  XMin = -20;
  XMax = 20;
  SetScaling(0.2);
  XResolution = 800;
  InitialTime = -10;
  StepSize = 0.2;
  DrawingMicrosecondDelay = 20000;
}

void ProfileSettings() {
  // An initial-value problem leaves before the boilerplate, which would overwrite the InitialTime,
  // StepSize and scaling its own handler has set.
  if (Pseudospectral::DrawsTheCurrentWave()) {
    gWaveSelectedItemCmdID = 0;
    return;
  }
  DisplayAsProfileBoilerplate();
  // Set for real waves as well, where it does not last: TakeWaveProfileDisplay turns stereo off
  // again unless the complex NLS curve is shown.
  WantsAnaglyphStereo = !ShowModulusOnly;
  switch (TheWaveEquation) {
    case KdVEquation: KdVProfileSettings(); break;
    case SineGordonEquation: SineGordonProfileSettings(); break;
    case CubicSchrodingerEquation: NLSProfileSettings(); break;
    case ModulatedSineWave: WaveGroupSettings(0.2); break;
    // Only the parameters and scaling are set, so the step stays at the shared 0.2, whereas the
    // menu item for the user wave raises it to 0.3. UserXString is not touched.
    case UserDefinedWave:
      AA = 1;
      CC = 1;
      UpdateParameterReferences();
      SetScaling(0.2);
      break;
    default: break;
  }
}

// An initial-value problem is not reset to the standard defaults, because ProfileSettings returns
// early for it and would not put its parameters back.
void DoEvolveWaveProfile() {
  // The Action item starts the profile from the standard defaults, as the
  // wave's choice from its menu does.
  if (!Pseudospectral::DrawsTheCurrentWave()) ResetStandardDefaults();
  ProfileSettings();
  ShowWaveEvolution();
}

void DoWaveMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  DisposeMyFilmStrip();
  WantsToContinueEvolution = false;
  // Circularize is a toggle on the wave already shown, so it keeps the title, the object name and
  // the selected item; every other item chooses a new wave and replaces them.
  if (theItemCmdID != kCmdWavesCircularize) {
    SetGraphicsTitle(theItemName);
    TheCurrentObjectName = theItemName;
    // Only an NLS initial value starts circularized: no wave keeps the
    // circular display the one before it had.
    WantsCircularization = false;
  }
  switch (theItemCmdID) {
    case KdV1Soliton:
    case KdV2Soliton:
    case SineGordon1Soliton:
    case SineGordon2Soliton:
    case SineGordon3Soliton:
    case SineGordon4Soliton:
    case SineGordonPeriodic:
    case SineGordonBreather:
    case SineGordonDoubleBreather:
    case CubicSchrodinger1Soliton:
    case CubicSchrodinger1Breather:
    case CubicSchrodinger2Breather:
    case CubicSchrodinger2Soliton:
      ChooseClosedForm(theItemCmdID);
      break;
    case kCmdWavesCircularize:
      WantsCircularization = !WantsCircularization;
      // With no object yet, the toggle is only recorded and nothing is drawn.
      if (AnObjectExists) ShowWaveEvolution();
      break;
    case kCmdWavesInviscidBurgersEquation:
      // Called before the assignments below because it can write InitialTime, StepSize, the x
      // range and the scaling itself; in the other order it would overwrite the values meant for
      // this wave.
      ProfileSettings();
      AnObjectExists = true;
      TheWaveForm = GaussianWaveForm;
      TheWaveEquation = InviscidBurgersEquation;
      InitialTime = 0;
      // The time from 0 to 0.67 makes about 335 steps of 0.002. ContinueWaveEvolution ends the run
      // by itself once the time passes TimeSpan, which it does for this equation only.
      TimeSpan = 0.67;
      XMin = -50;
      XMax = 50;
      UMin = 0;
      UMax = 1;
      VMin = 0;
      VMax = 1;
      AA = 25;
      BB = 15;
      StepSize = 0.002;
      SetScaling(0.065);
      ShowWaveEvolution();
      break;
    case kCmdWavesWaveGroupAndEnvelope:
      ProfileSettings();
      AnObjectExists = true;
      TheWaveForm = WaveGroupAndEnvelope;
      TheWaveEquation = ModulatedSineWave;
      // Repeats the settings with a step of 0.05, a quarter of the 0.2 that ProfileSettings uses
      // for the same wave, so the motion is finer when chosen from the menu.
      WaveGroupSettings(0.05);
      ShowWaveGroupAndEnvelope();
      break;
    case kCmdWavesUserWaveForm:
      // The defaults are loaded only when coming from another equation. Choosing the item again
      // keeps the user's formula, parameters and step.
      if (TheWaveEquation != UserDefinedWave) {
        ProfileSettings();
        AnObjectExists = true;
        TheWaveEquation = UserDefinedWave;
        AA = 1;
        CC = 1;
        StepSize = 0.3;
        UpdateParameterReferences();
        UserXString = "cos(aa*x-cc*t)";
      }
      PrepareWaveDrawing();
      SetUserWaveForm();
      break;
    default: break;
  }
  // Written last because ProfileSettings clears the selection when the wave before was an
  // initial-value problem; set any earlier, the new item could be lost.
  if (theItemCmdID != kCmdWavesCircularize) gWaveSelectedItemCmdID = theItemCmdID;
}

namespace {

void InitialValueTitle(const Str255& prefix, std::string_view word) {
  Str255 title = prefix;
  title.Append(word);
  SetGraphicsTitle(title);
  // An initial value is chosen from a submenu, so no item of the Waves menu itself stays selected.
  // RestoreWaves arrives at the same 0 for these problems.
  gWaveSelectedItemCmdID = 0;
}

}  // namespace

void DoKDV_IVPMenu2(int32_t theItemCmdID) {
  DisposeMyFilmStrip();
  // A KdV wave is not circularized.
  WantsCircularization = false;
  WantsToContinueEvolution = false;
  AnObjectExists = true;
  TheWaveEquation = KdVEquation;
  TheWaveForm = KdVIVP;
  TheKDVSolutionName = KdVIVPSolution;
  WaveDisplayStyle = WaveProfile;
  // Holds for the Zabusky-Kruskal and user conditions only; the other three cases replace it with
  // 0.2. The values below work likewise as a base that the cases override.
  SetScaling(0.98);
  EE = 10;
  FF = 31;
  GG = 1;
  HH = 1;
  II = 1;
  MM = 1;
  InitialTime = 0;
  StepSize = 0.01;
  std::string_view word;
  switch (theItemCmdID) {
    case KdVGaussianInitialCondition:
      AA = 12;
      CC = 3;
      GG = 0.1;
      HH = 1;
      SetScaling(0.2);
      word = "Gaussian";
      break;
    case KdVAASolitonInitialCondition:
      AA = 1;
      CC = 1.4;
      GG = 0.075;
      HH = 1;
      SetScaling(0.2);
      word = "aa-Soliton";
      break;
    case KdVTwo1SolitonsInitialCondition:
      BB = 0.6;
      CC = 1.4;
      EE = 10;
      GG = 0.075;
      HH = 1;
      // Ten steps of 0.01 before time 0; the other KdV conditions start at 0.
      InitialTime = -0.1;
      SetScaling(0.2);
      word = "Two 1-Solitons";
      break;
    case KdVZabuskyKruskalInitialCondition:
      EE = 9;
      FF = 6.2831853071796;
      GG = 7;
      HH = 0.000484;
      MM = 2;
      word = "Zabusky-Kruskal";
      break;
    case KdVUserInitialCondition:
      EE = 9;
      FF = 6.2831853071796;
      GG = 2;
      HH = 0.000484;
      MM = 2;
      // The example formula is installed only on a change to the user condition, so a repeated
      // choice keeps what the user typed. The condition is recorded here because this case returns
      // before the shared assignment after the switch.
      if (KdVInitialCondition != KdVUserInitialCondition) {
        KdVInitialCondition = KdVUserInitialCondition;
        UserXString = "(1/2)*cos(x)^2 - (1/4)";
      }
      PrepareWaveDrawing();
      SetUserWaveForm();
      return;
    default: return;
  }
  KdVInitialCondition = static_cast<std::int16_t>(theItemCmdID);
  InitialValueTitle("Solution of KDV IVP for Initial Value = ", word);
  // Both problems keep their formula in UserXString. Forgetting the NLS condition here means that
  // a later choice of the NLS user item counts as a change and installs its example formula again,
  // instead of taking over whatever text is there.
  CubicSchrodingerInitialCondition = 0;
  ShowWaveEvolution();
}

void DoNLS_IVPMenu2(int32_t theItemCmdID) {
  DisposeMyFilmStrip();
  WantsToContinueEvolution = false;
  AnObjectExists = true;
  TheWaveEquation = CubicSchrodingerEquation;
  TheWaveForm = CubicSchrodingerIVP;
  TheCubicSchrodingerSolutionName = CubicSchrodingerIVPSolution;
  WaveDisplayStyle = WaveProfile;
  EE = 10;
  FF = 25;
  GG = 1;
  HH = 1;
  II = 1;
  MM = 0.5;
  InitialTime = 0;
  StepSize = 0.02;
  SetScaling(0.5);
  // The starting point for all cases; the soliton and breather cases switch it off.
  // CircularizedWhenChosen repeats this division for restored files, so a case added or changed
  // here has to be matched there.
  WantsCircularization = true;
  std::string_view word;
  switch (theItemCmdID) {
    case CubicSchrodingerGaussianInitialCondition:
      AA = 2;
      CC = 2;
      FF = 15;
      GG = 0.25;
      HH = 2;
      SetScaling(0.44);
      word = "Gaussian";
      break;
    case CubicSchrodinger1SolitonInitialCondition:
      // AA to DD equal those of the closed-form 1-soliton in NLSProfileSettings. The 2-soliton and
      // breather cases below likewise repeat the numbers of their closed forms.
      AA = -4;
      BB = 0.3;
      CC = 0.25;
      DD = 0.25;
      GG = 0.3;
      HH = 1.5;
      EE = 10;
      InitialTime = -1;
      WantsCircularization = false;
      word = "1-Soliton";
      break;
    case CubicSchrodinger2SolitonInitialCondition:
      AA = -3.5;
      BB = 0.5;
      CC = 3.5;
      DD = 0.5;
      EE = 10;
      GG = 0.2;
      HH = 0.8;
      II = 0.4;
      InitialTime = -1.45;
      WantsCircularization = false;
      word = "2-Solitons";
      break;
    case CubicSchrodinger2BreatherInitialCondition:
      AA = 0;
      BB = 1.15;
      CC = 0;
      DD = -1;
      GG = 0.2;
      HH = 0.8;
      II = 0.4;
      InitialTime = -2;
      WantsCircularization = false;
      word = "2-Soliton Breather";
      break;
    case CubicSchrodingerSCLInitialCondition:
      // AA, CC and DD are not set for this case; the other values it does not name, such as HH = 1
      // and MM = 0.5, come from the shared block above.
      BB = 0.4;
      FF = 7;
      GG = 0.5;
      word = "Semi-classical Limit";
      break;
    case CubicSchrodingerUserInitialCondition:
      if (CubicSchrodingerInitialCondition != CubicSchrodingerUserInitialCondition) {
        MM = 1;
        CubicSchrodingerInitialCondition = CubicSchrodingerUserInitialCondition;
        UserXString = "(1/2)*cos(x)^2 - (1/4)";
      }
      PrepareWaveDrawing();
      SetUserWaveForm();
      return;
    default: return;
  }
  CubicSchrodingerInitialCondition = static_cast<std::int16_t>(theItemCmdID);
  InitialValueTitle("Solution of NLS IVP for Initial Value = ", word);
  // The counterpart of the reset in DoKDV_IVPMenu2: the KdV user item will install its example
  // formula when it is next chosen.
  KdVInitialCondition = 0;
  ShowWaveEvolution();
}

namespace {

// The item of the Waves menu that chooses the current wave (0: none, also
// for the initial-value problems of the two submenus).
std::int32_t ItemOfTheCurrentWave() {
  switch (TheWaveEquation) {
    // The first three equations need a fixed item because their TheWaveForm is no command id of
    // theirs: Burgers, for instance, stores GaussianWaveForm there.
    case InviscidBurgersEquation: return kCmdWavesInviscidBurgersEquation;
    case ModulatedSineWave: return kCmdWavesWaveGroupAndEnvelope;
    case UserDefinedWave: return kCmdWavesUserWaveForm;
    case KdVEquation:
    case SineGordonEquation:
    case CubicSchrodingerEquation: return Pseudospectral::DrawsTheCurrentWave() ? 0 : TheWaveForm;
    default: return 0;
  }
}

// The NLS initial values whose items circularize the complex curve.
bool CircularizedWhenChosen() {
  // Equation and form are tested first, since the initial condition means something only while an
  // NLS initial-value problem is the current wave.
  if (!(TheWaveEquation == CubicSchrodingerEquation && TheWaveForm == CubicSchrodingerIVP)) return false;
  switch (CubicSchrodingerInitialCondition) {
    case CubicSchrodingerGaussianInitialCondition:
    case CubicSchrodingerSCLInitialCondition:
    case CubicSchrodingerUserInitialCondition: return true;
    default: return false;
  }
}

}  // namespace

// Everything here is derived from globals, so the equation, the wave form, the initial condition
// and the ranges must already hold the file's values when this is called.
void RestoreWaves() {
  gWaveSelectedItemCmdID = ItemOfTheCurrentWave();
  // The profiles' settings make every wave but an initial-value problem
  // one that does not morph.
  TheObjectIsUndeformable = TheWaveEquation != kNoWaveEquationSelected && !Pseudospectral::DrawsTheCurrentWave();
  WantsCircularization = CircularizedWhenChosen();
  // The ranges the file holds tell whether the wave was chosen with Option
  // and Command held when it shows a graph over the second set; the next
  // graph prepared then takes that set again, as it would have where the
  // file was saved. A flag the wave shown before left is not taken over.
  WaveMenuOptionCommandFlag = GraphTakesTheSecondRanges();
  WantsToContinueEvolution = false;
  WantsWaveformDisplay = true;
  WantsFourierAmplitudes = false;
  WantsFourierAmplitudesAndPhases = false;
}

void SetWardSolitonDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  // The parameter is a reference, so a copy keeps the title right even if it refers to a string
  // that one of the calls below rewrites.
  const Str255 name = theItemName;
  DisposeMyFilmStrip();
  TheSurfaceIsAWardSoliton = true;
  DrawingMicrosecondDelay = 40000;
  TheSurfaceType = ParametricType;
  TheOriginalSurfaceType = ParametricType;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  AnObjectExists = true;
  WantsGridLines = true;
  // Without a soliton object only its own defaults are skipped; the flags, the range morphing and
  // the title are still set.
  if (MyWardSoliton != nullptr) MyWardSoliton->SetItsDefaults(theItemCmdID);
  InitializeRangeMorphing();
  SetGraphicsTitle(name);
}

namespace {

// One item's texts and values: monad entries that are not "0".
struct MonadEntry {
  char matrix;  // 'a' Alpha1, 'g' Gam, 'A' A, 'B' B
  // Counted from 1. For A the row runs to 3 and the column to 4, for B the other way round, as in
  // the loops of ZeroMonad.
  int row, column;
  const char* text;
};

struct AnandRow {
  int id;
  std::int32_t factor, nominal;
  // Half the side of a square centred on 0: a range of 10 gives U and V from -10 to 10.
  double range;
  const char* texts[5][3];  // aa .. ee: value, morph start, morph end (nullptr: not set)
  std::int16_t size;
  // The monad is accepted only while SmallMonadEquation stays strictly below this value.
  double threshold;
  // Slots not filled in have a null text and are skipped, so a row may list fewer than eight
  // entries.
  MonadEntry data[8];
};

// The first row has no monad, hence size 0 and no entries, and it must not reach TakeMonadOf. In
// every row only aa has different morph ends, -3 and 3, so the morph moves aa alone. Texts may be
// expressions: "1/40" stands for 0.025.
const AnandRow kAnandRows[] = {
    {AnandSurface, 6, 30, 5,
     {{"0.0", "-3.0", "3.0"}, {"0.05", "0.05", "0.05"}, {"1.0", "1.0", "1.0"}, {"1.0", "1.0", "1.0"},
      {nullptr, nullptr, nullptr}},
     0, 0, {}},
    {AnandSurface2, 12, 10, 10,
     {{"0.0", "-3.0", "3.0"}, {"0.5", "1/2", "1/2"}, {"1", "1.0", "1.0"}, {"3", "3.0", "3.0"}, {"3", "3.0", "3"}},
     2, 0.0001,
     {{'a', 1, 1, "8"}, {'a', 2, 2, "8"}, {'a', 2, 1, "2"}, {'g', 1, 2, "1"}, {'A', 1, 1, "2"}, {'A', 2, 2, "2"},
      {'B', 1, 1, "2"}, {'B', 2, 2, "-2"}}},
    {AnandSurface3, 12, 18, 3,
     {{"-3", "-3.0", "3.0"}, {"1.5", "1.5", "1.5"}, {"1/40", "1/40", "1/40"}, {"5", "5", "5.0"}, {"5", "5", "5"}},
     3, 0.0001,
     {{'a', 2, 1, "1"}, {'a', 3, 2, "1"}, {'g', 1, 3, "1"}, {'A', 1, 2, "1"}, {'A', 3, 3, "-2"}, {'B', 1, 1, "2"},
      {'B', 2, 3, "1"}, {0, 0, 0, nullptr}}},
    {AnandSurface4, 6, 24, 3,
     {{"0.0", "-3.0", "3.0"}, {"1.5", "1.5", "1.5"}, {"0.05", "0.05", "0.05"}, {"4", "4.0", "4.0"}, {"4", "4.0", "4.0"}},
     4, 0.001,
     {{'a', 1, 2, "-1"}, {'a', 3, 4, "1"}, {'g', 1, 3, "1"}, {'g', 2, 4, "1"}, {'A', 1, 1, "1"}, {'A', 2, 4, "2"},
      {'B', 1, 2, "2"}, {'B', 4, 3, "1"}}},
};

complex ValueOf(const Str255& text) { return ComplexValueOf(text.ToStdString()); }
// Does not accept a null pointer as "not set"; the callers test the table's text before they call
// it.
Str255 Text(const char* s) {
  Str255 t;
  t.SetBytes(s);
  return t;
}

// Every text "0" over the whole capacity, and every value 0.
void ZeroMonad() {
  using namespace anand;
  // Clears the full 4 by 4 capacity whatever the current size, so that going from a 4x4 monad to a
  // 2x2 one leaves nothing behind in rows and columns 3 and 4.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      Alpha1_String(i, j) = "0";
      Gam_String(i, j) = "0";
      Alpha1(i, j) = ValueOf(Alpha1_String(i, j));
      Gam(i, j) = ValueOf(Gam_String(i, j));
    }
  for (int i = 1; i <= 4; ++i)
    for (int k = 1; k <= 3; ++k) {
      A_String(k, i) = "0";
      B_String(i, k) = "0";
      A(k, i) = ValueOf(A_String(k, i));
      B(i, k) = ValueOf(B_String(i, k));
    }
}

void SetMonadEntry(const MonadEntry& e) {
  using namespace anand;
  // Each case stores the text first and computes the value from the stored text, which keeps the
  // two in step. An unknown letter changes nothing.
  switch (e.matrix) {
    case 'a':
      Alpha1_String(e.row, e.column) = Text(e.text);
      Alpha1(e.row, e.column) = ValueOf(Alpha1_String(e.row, e.column));
      break;
    case 'g':
      Gam_String(e.row, e.column) = Text(e.text);
      Gam(e.row, e.column) = ValueOf(Gam_String(e.row, e.column));
      break;
    case 'A':
      A_String(e.row, e.column) = Text(e.text);
      A(e.row, e.column) = ValueOf(A_String(e.row, e.column));
      break;
    case 'B':
      B_String(e.row, e.column) = Text(e.text);
      B(e.row, e.column) = ValueOf(B_String(e.row, e.column));
      break;
    default: break;
  }
}

// The row's monad: its entries (texts and values), its size and the blocks
// derived from it; false, with the monad zeroed, when the entries miss the
// monad equation.
bool TakeMonadOf(const AnandRow& row) {
  // The table lists only nonzero entries, so everything is zeroed first; otherwise entries of the
  // previous monad would mix with the new ones.
  ZeroMonad();
  for (const MonadEntry& e : row.data)
    if (e.text != nullptr) SetMonadEntry(e);
  // Set ahead of the equation test and SetupAnand, neither of which is passed a size.
  anand::Nondegen_Size = row.size;
  // A result equal to the threshold already fails. SetupAnand is then not reached, so no blocks
  // are built from a monad that misses the equation.
  if (anand::SmallMonadEquation() >= row.threshold) {
    ZeroMonad();
    return false;
  }
  anand::SetupAnand();
  return true;
}

void SetAnandTexts(const AnandRow& row) {
  Str255* values[5] = {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String};
  Str255* starts[5] = {&AA0_String, &BB0_String, &CC0_String, &DD0_String, &EE0_String};
  Str255* ends[5] = {&AA1_String, &BB1_String, &CC1_String, &DD1_String, &EE1_String};
  // A null text leaves the string as it was: for AnandSurface nothing of ee is touched. The
  // current values are stored and adjusted first, then the morph starts and ends with their own
  // adjustment.
  for (int k = 0; k < 5; ++k)
    if (row.texts[k][0] != nullptr) *values[k] = Text(row.texts[k][0]);
  AdjustParametersToExpressions();
  for (int k = 0; k < 5; ++k) {
    if (row.texts[k][1] != nullptr) *starts[k] = Text(row.texts[k][1]);
    if (row.texts[k][2] != nullptr) *ends[k] = Text(row.texts[k][2]);
  }
  AdjustMorphingParametersToTheirExpressions();
}

}  // namespace

void SetAnandWardSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  const Str255 name = theItemName;
  DisposeMyFilmStrip();
  DrawingMicrosecondDelay = 130000;
  TheSurfaceType = ParametricType;
  TheOriginalSurfaceType = ParametricType;
  MySurfaceIsValid = false;
  AnObjectExists = true;
  for (const AnandRow& row : kAnandRows) {
    // An id not in the table changes only the common settings above, the range morphing and the
    // title.
    if (row.id != theItemCmdID) continue;
    TheSurfaceType = ParametricType;
    TheOriginalSurfaceType = ParametricType;
    SetScaling(0.5);
    ResolutionFactor = row.factor;
    Nominal_UResolution = Nominal_VResolution = row.nominal;
    SetUAndVResolutions();
    TheOrientation = 1;
    LookTowardsOriginFrom(10, -10, 10);
    SetAnandTexts(row);
    MorphingStripLength = 8;
    UMin = VMin = -row.range;
    UMax = VMax = row.range;
    if (row.id == AnandSurface) {
      TheSurface = AnandSurface;
    } else if (TakeMonadOf(row)) {
      // The surface is switched only once its monad has been accepted. After a miss TheSurface
      // keeps its earlier value and the beep reports it.
      TheSurface = static_cast<std::int16_t>(row.id);
    } else {
      MBBeep();
    }
    TheCurrentObjectHasAGoodATO = true;
    break;
  }
  // Comes after the row has set UMin to VMax, so the new ranges are in place when it runs.
  InitializeRangeMorphing();
  SetGraphicsTitle(name);
}

void RestoreWardSoliton() {
  // Both ends of the id range count as Ward solitons. For any other surface, or without a soliton
  // object, nothing is changed.
  if (TheSurface < kCmdWardFirst || TheSurface > kCmdWardLast || MyWardSoliton == nullptr) return;
  TheSurfaceIsAWardSoliton = true;
  MyWardSoliton->SetItsObject(TheSurface);
}

void RestoreAnandWardMonad() {
  // Uses the same table as the menu item, so both build the same monad. The result is not looked
  // at: a miss leaves the monad zeroed, without a beep.
  for (const AnandRow& row : kAnandRows)
    if (row.id == TheSurface && row.id != AnandSurface) TakeMonadOf(row);
}

void SetWaveDefaults(int32_t, const Str255&) {}
