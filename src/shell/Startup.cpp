// Entry sequence and start-up of the program.
#include "shell/Startup.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "formula/ExpBindings.h"
#include "math/Complex2D.h"
#include "math/FFT.h"
#include "math/FourierSeries.h"
#include "math/ArcLength.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/SmallNumerics.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "ode/LatticeModels.h"
#include "polyhedra/PolyhedraData.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "shell/StandardDefaults.h"
#include "shell/StartValues.h"
#include "surfaces/ClebschLines.h"
#include "surfaces/FundamentalForms.h"
#include "toolbox/Controls.h"
#include "toolbox/Files.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/RuntimeErrors.h"
#include "toolbox/ToolkitStart.h"
#include "toolbox/Windows.h"
#include "waves/WardSoliton.h"

namespace {

constexpr const char* kOutOfMemoryMessage = "Out of Memory!";

// The golden ratio of the window's proportions (an extended constant).
constexpr long double kGoldenRatio = 1.618L;

// Allocates one shared array; false when the block cannot be had.
template <typename T>
bool Allocate(T*& p) {
  p = static_cast<T*>(MBNewPtr(static_cast<std::uint32_t>(sizeof(T))));
  return p != nullptr;
}

// A start-up allocation failed: nothing may use the arrays, so the program
// says so and stops. The message is the user's; the exit status tells the
// caller that start-up failed.
[[noreturn]] void StopForLackOfMemory() {
  OSErr err = noErr;
  TellUser(MakeStr255(kOutOfMemoryMessage, err));
  std::fprintf(stderr, "%s\n", kOutOfMemoryMessage);
  std::exit(kStartupFailureExitStatus);
}

void SetupColorEnvironment() {
  CreateMyColors();
  CreateGrayRedGreenBlueColors();
  CreateFilters();
}

void CreateMyGraphicsWindow() {
  ChooseGraphicsScreenSize();
  InitializeGraphicsWindow();
}

void CreateMyOnAndOffscreenWorlds() {
  InitializeOnscreenWorld();
  ReInitOffscreenGWorldObjects();
  FewFramesAlert();
  FilmStripAnimationDisabledAlert();
}

void InitializeObjects() {
  InitializePolyhedraDataStructures();
  InitializeLightSources();
  if (!InitializeLatticeDynamicalCoordinates() || !InitializeNormalModeArrays()) StopForLackOfMemory();
  InitializeFourierSeriesFFTArrays();
  SetupMyFilmStrip();
  MyWeierstrassDatum = new WeierstrassDatum();
  MyWardSoliton = new WardSoliton();
  MyWardSoliton->A0 = new ComplexPoly();
  MyWardSoliton->A1 = new ComplexPoly();
  MyWardSoliton->A2 = new ComplexPoly();
  MyWardSoliton->A3 = new ComplexPoly();
  MyWardSoliton->F = new ComplexPoly();
  WhichPolynomialRadioButtons = new xRadioGroup();
  WhichPolynomialRadioButtons->frgButtonCount = 4;
  WhichWeierUserDefinedIsSetUp = false;
  MyFundamentalForms = new FundamentalForms();
}

// One line of the start text at (h, v).
void DrawLineAt(std::int16_t h, std::int16_t v, std::string_view text) {
  XGPort->XMoveTo(h, v);
  XGPort->XDrawString(text);
}

}  // namespace

void InitializeMemoryAndToolbox() {}

void CheckTheEnvironment() { GetColorCharacteristics(); }

bool AllocateSharedArrays() {
  MemoryForMySurfaceExists = false;
  bool ok = Allocate(CPAPtr) && Allocate(ReparamVals) && Allocate(MyODEfunctionValue) && Allocate(MyPlaneCurve) &&
            Allocate(ImageCurve) && Allocate(PreimageCurve) && Allocate(MySpaceCurve) &&
            Allocate(MovingSpaceCurve) && Allocate(OmegaSpaceCurve) && Allocate(MomentumCurve) &&
            Allocate(CurvatureOfCurrentSpaceCurve) && Allocate(LengthArray) && Allocate(ArrayOfAngles) &&
            Allocate(MyArrayOfSegments3D4S) && Allocate(MyArrayOfSegments3D) && Allocate(MyArrayOfThickSegments3D) &&
            Allocate(SegmentKey) && Allocate(SegmentHeight) && Allocate(Twid);
  if (!ok) return false;
  CurrentFFTArraySize = 1;
  SetupTwid(1024);
  ok = Allocate(MyPseudospectralArray) && Allocate(MyWaveArray) && Allocate(MyVelocityArray) &&
       Allocate(MyWaveShape) && Allocate(MyComplexWaveShape) && Allocate(CurvatureField) &&
       Allocate(IntegratedCurvatureField) && Allocate(IntegratedTorsionField) && Allocate(SegmentLengths) &&
       Allocate(TangentField) && Allocate(FirstNormalField) && Allocate(SecondNormalField) &&
       Allocate(AntiderivativeCurve) && Allocate(FirstFrameField) && Allocate(SecondFrameField) &&
       Allocate(ThirdFrameField) && Allocate(PlanarTangentField) && Allocate(PlanarNormalField) &&
       Allocate(SurfaceNormalField) && Allocate(SurfaceNormalFieldP0) && Allocate(SurfaceNormalFieldM) &&
       Allocate(FirstBasisFieldE1) && Allocate(A11_A12_A22Field) && Allocate(AlreadyUsed2D) &&
       Allocate(AlreadyUsed3D) && Allocate(InitialValuesOfPointsAndFrames) &&
       Allocate(ArrayOfInitialPointsAndFrames) && Allocate(StoredPlane1) && Allocate(StoredPlane2) &&
       Allocate(StoredSurface1) && Allocate(StoredSurface2) && Allocate(StoredSurface3) &&
       Allocate(GaussCurvatureArray) && Allocate(MeanCurvatureArray) && Allocate(WillmoreDensityArray) &&
       Allocate(MySurface);
  MemoryForMySurfaceExists = MySurface != nullptr;
  return ok;
}

void AllocateSharedArraysOrStop() {
  if (!AllocateSharedArrays()) StopForLackOfMemory();
}

void GetGraphicsScreenSizeDefaults() {
  if (Max_ScreenWidth > Max_ScreenHeight * kGoldenRatio) {
    // A wide screen: the height decides.
    ScreenHeight = Max_ScreenHeight - 32;
    if (ScreenHeight > 600) ScreenHeight = 600;
    ScreenWidth = MyRound(static_cast<double>(ScreenHeight * kGoldenRatio));
  } else {
    ScreenWidth = Max_ScreenWidth - 8;
    if (ScreenWidth > 800) ScreenWidth = 800;
    ScreenHeight = MyRound(static_cast<double>(ScreenWidth / kGoldenRatio));
  }
  if (Max_ScreenWidth > 1300 && ShiftIsPressed()) {
    ScreenWidth = 1280;
    ScreenHeight = 720;
  }
}

void ChooseGraphicsScreenSize() {
  GetGraphicsScreenSizeDefaults();
  ScreenWidth = ScreenWidth / 16 * 16;
  ComputeMaxPossibleFrames();
  if (ShiftIsPressed() && OptionIsPressed()) UserIsPrivileged = true;
}

std::int16_t TicksBetweenFramesForSpeed(double processorSpeed) {
  if (processorSpeed < 2.0) return 0;
  return static_cast<std::int16_t>(Int32Min(MyRound(processorSpeed * 0.5), 5));
}

void TestProcessorSpeed() {
  ProcessorSpeed = 1.0;
  const std::uint32_t t0 = MBTickCount();
  // A fixed amount of work: the loops only assign a constant.
  for (int i = 0; i < 350000; ++i) {
    volatile double x = 1.0;
    (void)x;
  }
  for (int i = 0; i < 350000; ++i) {
    volatile double x = 1.0;
    (void)x;
  }
  for (int i = 0; i < 5; ++i) CopyScreenToUpdateBits();
  const std::uint32_t t1 = MBTickCount();
  ProcessorSpeed = (t1 == t0) ? 0.0 : 60.0 / static_cast<double>(t1 - t0);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->ItsTicksBetweenFrames = TicksBetweenFramesForSpeed(ProcessorSpeed);
}

void SetStepSizeFromProcessorSpeed() { StepSize = StepSizeForProcessorSpeed(ProcessorSpeed); }

void TellNewUserHowToBegin() {
  xGraphPort& port = *XGPort;
  // The text stands on the chosen background, not on whatever the window
  // showed before.
  SetAppropriateForeAndBackColors(&port);
  port.XEraseRect(GraphicsScreen);
  port.XSetTextFontStr("Times");
  port.XSetTextFace(1);
  port.XSetTextSize(12);
  port.XSetTextMode(srcOr);
  std::int16_t d = 30;

  DrawLineAt(250, kStartTextVersionLineY, "Orlanvis        Version 1.0   December 2026");
  DrawLineAt(270, 70, "built by the Orlanvis developers");

  port.XSetTextSize(20);
  DrawLineAt(190, kStartTextHeadingY, "                         Getting Started                    ");

  port.XSetTextSize(16);
  struct Line {
    const char* Text;
    std::int16_t Gap;
  };
  // Mac Roman bytes: 0xD2 and 0xD3 are the curly double quotes.
  const Line lines[] = {
      {"Orlanvis is a mathematical visualization tool.  To start using it,  either ", 20},
      {"make a choice from the SURFACES MENU above, or else choose some", 20},
      {"other category from the CATEGORY MENU. After your new choice the", 20},
      {"Surface Menu will be replaced by a new Object Menu: Make your selection.", 30},
      {"If you are new to the program and would like HELP getting started with it,", 20},
      {"open the Quick Help submenu of the Documentation menu and either choose", 20},
      {"\xD2Once Over Lightly\xD3 or click \xD2Link To Tutorial Movies\xD3 (for the link you", 20},
      {"need internet connection).", 20},
      {"If you prefer to read detailed documentation using your favoriteWeb browser,", 20},
      {"then select \"Local HTML Documentation\" from the Documentation menu.", 30},
      {"See the first item in the Documentation menu for full details concerning the", 20},
      {"documentation both of this program and of the many mathematical objects ", 20},
      {"and categories with which it deals.", 20},
  };
  for (const Line& line : lines) {
    DrawLineAt(150, static_cast<std::int16_t>(d + 130), line.Text);
    d = static_cast<std::int16_t>(d + line.Gap);
  }

  const std::string sizes =
      "ScreenWidth = " + StrOf(ScreenWidth) + ",      ScreenHeight = " + StrOf(ScreenHeight);
  DrawLineAt(150, kStartTextScreenSizeLineY, sizes);

  FlushGraphicsWindowBuffer();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

void InitializeApplication() {
  CheckTheEnvironment();
  std::string resourcesPath;
  GetApplicationPath(MyAppPath, resourcesPath);
  GetUserDocFolderPath(MyAppPath, UserDocsPath);
  XSetupMenuBar();
  XSetupDefaultMenus(UserDocsPath);
  InitializeExpressionEvaluation();
  InitializeVariablesAndSetDefaults();
  SetupColorEnvironment();
  AllocateSharedArraysOrStop();
  InitializeClebschArray();
  InitializeNumberInputDialog(false);
  InitializeODEControlsAndValuesWindow();
  CreateMyGraphicsWindow();
  CreateMyOnAndOffscreenWorlds();
  CurrentDisplayedFrame = -1;
  InitializeObjects();
  ResetStandardDefaults();
  XGraphicsWindow->XInitCursor();
  TestProcessorSpeed();
  SetStepSizeFromProcessorSpeed();
  SetGWorldOnScreenWorld();
  XGraphicsWindow->Show();
  TellNewUserHowToBegin();
  XGraphicsWindow->CreateToolbarPseudoButtons();
}

void StartOrlanvis() {
  InitializeMemoryAndToolbox();
  InitializeApplication();
  XAddMenuBarToWindow(XGraphicsWindow);
  XGraphicsWindow->XCheckWindowPort();
  XSetAppPaintable(*XGraphicsWindow);
  ReInitOffscreenGWorldObjects();
  TestProcessorSpeed();
  // Once the pane lies below the menu bar at its full height (and the port's
  // clip, taken from the area's first size, covers it again), the start text
  // is drawn there again and saved for exposes.
  XGraphicsWindow->XWaitForContentSize();
  XGraphicsWindow->XClipRect(UpdateRect);
  SetGWorldOnScreenWorld();
  TellNewUserHowToBegin();
  // The menus as every command leaves them, computed from the start-up
  // state: with no object chosen yet, the items that need one (the View,
  // Settings and Animate menus, the File menu's saves) are greyed from the
  // first moment, as they are after any later command that leaves none.
  // Built as they are, every item would be enabled until the first command,
  // and View or Animate items would try to draw an object that is not there.
  // A button's command (a dialog's OK, Create or Cancel, an ODE control) is
  // followed by the same update as a menu command: a Cancel that leaves no
  // object greys them again.
  SetButtonCommandEndProc(&DoUpdateMenus);
  DoUpdateMenus();
}

int RunOrlanvis(int argc, char** argv) {
  MBKeepFreedBlocksForReuse();
  SetBrkOnRuntimeError();
  DisableFloatingPointExceptions();
  if (!XInitToolkit(argc, argv)) {
    std::fprintf(stderr, "orlanvis: cannot open the X display %s; Orlanvis needs an X11 display to run.\n",
                 XDisplayNameForMessage());
    return kStartupFailureExitStatus;
  }
  StartOrlanvis();
  XRunMainLoop();
  // File > Exit ended the main loop: the formula language gives back its
  // name tables; everything else lives until the process ends.
  ReleaseExpressionNameTables();
  return 0;
}
