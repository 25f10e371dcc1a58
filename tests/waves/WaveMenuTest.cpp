// The Waves category as a user meets it: Category > Waves, then an item of
// the Waves menu or of its "KDV IVP" and "NLS IVP" submenus, chosen through
// the program's real GTK+ menu items under the virtual X server. The
// animations run inside the command until a queued Escape stops them (or,
// for the Burgers wave, by themselves); a frame observer counts the frames,
// grabs the window between them and queues the Escape.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dialogs/UserODEButtons.h"
#include "math/Complex.h"
#include "math/FFT.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "shell/SharedArrays.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/SineGordonSolutions.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveDisplays.h"
#include "waves/WaveMenus.h"
#include "waves/WaveProfile.h"
#include "waves/WaveSolutions.h"

namespace {

// ---- What the frame observer sees and does ----
struct FrameLog {
  std::vector<double> Times;
  std::map<int, gui::Snapshot> Captures;  // frame number (from 1) -> window pane
  std::vector<int> CaptureAt;
  int StopAfter = 0;  // queue an Escape after this frame (0: never)
  int DropHeadAt = 0;  // take the queue's head off after this frame
  int LetGoOfTheKeysAfter = 0;  // the held keys let go after this frame
  std::map<int, std::vector<double>> Heights;  // frame -> the profile's samples, for CaptureAt
};
FrameLog gLog;

// The modifier keys a test holds.
std::uint32_t gHeldKeys = 0;
std::uint32_t HeldKeys() { return gHeldKeys; }

gui::Snapshot Pane() {
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}

void ClearQueue() {
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
}

void QueueKey(unsigned keyval) {
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), keyval, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
}

void ObserveFrame(double t) {
  gLog.Times.push_back(t);
  const int n = static_cast<int>(gLog.Times.size());
  if (std::find(gLog.CaptureAt.begin(), gLog.CaptureAt.end(), n) != gLog.CaptureAt.end()) {
    gLog.Captures[n] = Pane();
    std::vector<double>& heights = gLog.Heights[n];
    for (int i = 1; i <= WaveSampleCount(); ++i) heights.push_back((*MyWaveShape)[i].Y);
  }
  if (n == gLog.LetGoOfTheKeysAfter) {
    gHeldKeys = 0;
    RereadPolledInput();
  }
  if (n == gLog.DropHeadAt) ClearQueue();
  if (n == gLog.StopAfter) QueueKey(GDK_Escape);
}

// A clock that moves 50 ms at every reading, so that pauses end at once.
std::uint64_t gFakeNow = 0;
std::uint64_t SteppingClock() { return gFakeNow += 50000; }

std::uint32_t OptionOnly() { return kMBOptionModifier; }

// The topmost inked row of each column (-1 without ink).
std::vector<int> TopInk(const gui::Snapshot& s, gui::Colour background) {
  std::vector<int> top(s.Width(), -1);
  for (int x = 0; x < s.Width(); ++x)
    for (int y = 0; y < s.Height(); ++y)
      if (s.At(x, y) != background) {
        top[x] = y;
        break;
      }
  return top;
}

// The column whose ink reaches highest.
int PeakColumn(const gui::Snapshot& s, gui::Colour background) {
  const std::vector<int> top = TopInk(s, background);
  int best = -1;
  for (int x = 0; x < s.Width(); ++x)
    if (top[x] >= 0 && (best < 0 || top[x] < top[best])) best = x;
  return best;
}

std::string WindowTitle() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }

class WavesMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    ClearQueue();
    Choose(kCmdCategoryWaves, "Waves");
    ASSERT_EQ(TheCategory, WaveCategory);
    gLog = FrameLog{};
    SetWaveFrameObserverForTesting(&ObserveFrame);
  }
  void TearDown() override {
    SetWaveFrameObserverForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    gHeldKeys = 0;
    ClearQueue();
    TheBackground = WhiteBackground;
    WantsAnaglyphStereo = false;
    ShowModulusOnly = false;
    MenuChoiceTest::TearDown();
  }

  // The item chosen with an Escape waiting: one frame (or one solver step).
  void ChooseForOneFrame(std::int32_t id, const std::string& label) {
    QueueKey(GDK_Escape);
    Choose(id, label);
    ClearQueue();
  }
  // The wave chosen with Option and Command held for its first two steps
  // and let go for the next two, its second and fourth frames captured.
  static void ChooseWithOptionAndCommandHeldForTwoOfFourSteps(std::int32_t id, const std::string& label) {
    gLog.CaptureAt = {2, 4};
    gLog.LetGoOfTheKeysAfter = 2;
    gLog.StopAfter = 4;
    gHeldKeys = kMBOptionModifier | kMBCommandModifier;
    SetModifierSourceForTesting(&HeldKeys);
    RereadPolledInput();
    Choose(id, label);
    SetModifierSourceForTesting(nullptr);
  }
};

// "KDV Traveling Wave": 500 samples over [-20, 20] from t = -1 in steps of
// 0.005; one hump of height 2 CC^2 = 8 on a white pane, whose crest moves
// right from frame to frame until Escape stops the animation.
TEST_F(WavesMenu, KdVTravelingWaveMovesRightUntilEscape) {
  // The crest starts at x = -16, left of the pane; frames n1 and n1 + 6 show
  // it well inside (n1 from the pane's size and the profile's scale 0.2).
  const int g = MyRound(NormalScale() * 0.2);
  const double tVisible = -(OX - 3.0 * g) / g / 16;
  const int n1 = static_cast<int>(std::ceil((tVisible + 1) / 0.005)) + 1, n2 = n1 + 6;
  gLog.CaptureAt = {n1, n2};
  gLog.StopAfter = n2;
  SetMicrosecondClockForTesting(&SteppingClock);
  Choose(KdV1Soliton, "KDV Traveling Wave");
  SetMicrosecondClockForTesting(nullptr);
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(static_cast<int>(gLog.Times.size()), n2);
  EXPECT_EQ(Graphic_Scale, g);
  EXPECT_EQ(XResolution, 500);
  EXPECT_EQ(XMin, -20);
  EXPECT_EQ(XMax, 20);
  EXPECT_DOUBLE_EQ(XStep, 40.0 / 499);
  EXPECT_EQ(InitialTime, -1);
  EXPECT_EQ(StepSize, 0.005);
  EXPECT_EQ(gLog.Times[0], -1);
  const double tLast = gLog.Times.back();
  EXPECT_NEAR(tLast, -1 + (n2 - 1) * 0.005, 1e-12);
  EXPECT_NEAR(Current_Time, tLast + 0.005, 1e-12);
  EXPECT_EQ(WindowTitle(), "KDV Traveling Wave");
  EXPECT_EQ(gWaveSelectedItemCmdID, KdV1Soliton);

  // The samples of the last frame: the crest at x = 16 t, height 2 CC^2 = 8.
  EXPECT_EQ(CC, 2);
  double top = 0;
  int crest = 1;
  for (int i = 1; i <= 500; ++i)
    if ((*MyWaveShape)[i].Y > top) top = (*MyWaveShape)[i].Y, crest = i;
  EXPECT_NEAR(top, 8, 0.01);
  EXPECT_NEAR((*MyWaveShape)[crest].X, 16 * tLast, 0.05);
  EXPECT_EQ((*MyWaveShape)[1].X, -20);
  EXPECT_NEAR((*MyWaveShape)[500].X, 20, 1e-12);

  // Profile colours: white, no stereo, colour view, white paint.
  EXPECT_EQ(TheBackground, WhiteBackground);
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_TRUE(WantsColorView);
  EXPECT_EQ(SurfaceColorationOption, WhitePaintOption);

  const gui::Snapshot& early = gLog.Captures.at(n1);
  const gui::Snapshot& late = gLog.Captures.at(n2);
  EXPECT_EQ(Pane().At(2, 2), gui::kWhite);
  const int p1 = PeakColumn(early, gui::kWhite), p2 = PeakColumn(late, gui::kWhite);
  ASSERT_GE(p1, 0);
  EXPECT_NEAR(p1, OX + 16 * gLog.Times[n1 - 1] * g, 2);
  // 6 steps of 0.005 at speed 16: 0.48 units to the right.
  EXPECT_NEAR(p2 - p1, 0.48 * g, 2);
  // Height 8 above the axis row OY; flat away from the crest.
  const std::vector<int> topInk = TopInk(late, gui::kWhite);
  EXPECT_NEAR(topInk[p2], OY - 8 * g, 2);
  EXPECT_NEAR(topInk[OX + 2 * g], OY, 1);
  // One hump: the ink rises only near the crest.
  for (int x = 0; x < late.Width(); ++x)
    if (topInk[x] >= 0 && topInk[x] < OY - 2) {
      EXPECT_LT(std::abs(x - p2), 2 * g) << x;
    }
}

// Delete waiting: two steps a frame and no pause; Escape after the third.
TEST_F(WavesMenu, DeleteDoublesTheStep) {
  QueueKey(GDK_Delete);
  gLog.DropHeadAt = 3;
  gLog.StopAfter = 3;
  Choose(KdV2Soliton, "KDV Two-Soliton");
  ASSERT_EQ(gLog.Times.size(), 3u);
  EXPECT_EQ(InitialTime, -1.5);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(gLog.Times[k], -1.5 + 2 * k * 0.005, 1e-12);
  EXPECT_NEAR(Current_Time, -1.5 + 6 * 0.005, 1e-12);
  EXPECT_EQ(GG, 1);
}

// Option held without Command: nothing is drawn, the start time is set.
TEST_F(WavesMenu, OptionWithoutCommandDrawsNothing) {
  Current_Time = 42;
  SetModifierSourceForTesting(&OptionOnly);
  Choose(KdV1Soliton, "KDV Traveling Wave");
  SetModifierSourceForTesting(nullptr);
  EXPECT_TRUE(gLog.Times.empty());
  EXPECT_EQ(Current_Time, -1);
}

// The Burgers wave ends by itself after 335 frames, at the first time past
// 0.67; each sample has moved along its characteristic.
TEST_F(WavesMenu, BurgersEndsItselfAfterItsTimeSpan) {
  SetMicrosecondClockForTesting(&SteppingClock);
  Choose(kCmdWavesInviscidBurgersEquation, "Inviscid Burgers Equation");
  SetMicrosecondClockForTesting(nullptr);
  EXPECT_EQ(TheWaveEquation, InviscidBurgersEquation);
  EXPECT_EQ(TheWaveForm, GaussianWaveForm);
  EXPECT_EQ(StepSize, 0.002);
  EXPECT_EQ(TimeSpan, 0.67);
  ASSERT_EQ(gLog.Times.size(), 335u);
  EXPECT_NEAR(gLog.Times.back(), 0.668, 1e-9);
  EXPECT_GT(Current_Time, 0.67);
  // Every sample has moved by t u0 from its place x0 on the grid.
  const double t = gLog.Times.back();
  EXPECT_EQ(XResolution, 800);
  for (int i : {1, 300, 400, 420, 800}) {
    const double x0 = -50 + (i - 1) * 100.0 / 799, u0 = 25 * std::exp(-(x0 / 15) * (x0 / 15));
    EXPECT_NEAR((*MyWaveShape)[i].Y, u0, 1e-12);
    EXPECT_NEAR((*MyWaveShape)[i].X, x0 + t * u0, 1e-9);
  }
  EXPECT_GT(Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), 100);
  EXPECT_EQ(gWaveSelectedItemCmdID, kCmdWavesInviscidBurgersEquation);
}

// The wave group: black wave between two blue envelopes.
TEST_F(WavesMenu, WaveGroupShowsBlueEnvelopes) {
  ChooseForOneFrame(kCmdWavesWaveGroupAndEnvelope, "Wave Group and Envelope");
  EXPECT_EQ(TheWaveEquation, ModulatedSineWave);
  EXPECT_EQ(TheWaveForm, WaveGroupAndEnvelope);
  EXPECT_EQ(StepSize, 0.05);
  ASSERT_EQ(gLog.Times.size(), 1u);
  const gui::Snapshot s = Pane();
  long blue = 0, black = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const gui::Colour c = s.At(x, y);
      blue += (c & 0xFF) > 0x80 && (c >> 16) < 0x40;
      black += c == gui::kBlack;
    }
  EXPECT_GT(blue, 200);
  EXPECT_GT(black, 200);
  // Above x = 0 the upper envelope 2 EE cos(DD t / 2) is the highest ink
  // (the profile's start time is the boilerplate's -10).
  EXPECT_EQ(InitialTime, -10);
  const std::vector<int> top = TopInk(s, gui::kWhite);
  EXPECT_NEAR(top[OX], OY - 8 * std::cos(0.1 * 10) * Graphic_Scale, 2);
}

// A cubic Schroedinger wave is a space curve in red and green on black;
// with ShowModulusOnly it is the real profile |psi| on white.
TEST_F(WavesMenu, NLSWaveIsAnAnaglyphCurveUnlessModulusOnly) {
  ChooseForOneFrame(CubicSchrodinger1Soliton, "Cubic Schr\xC3\xB6" "dinger Traveling Wave");
  EXPECT_EQ(TheWaveEquation, CubicSchrodingerEquation);
  EXPECT_EQ(TheCubicSchrodingerSolutionName, CubicSchrodinger1SolitonSolution);
  EXPECT_EQ(XResolution, 400);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(TheBackground, BlackBackground);
  gui::Snapshot s = Pane();
  EXPECT_EQ(s.At(2, 2), gui::kBlack);
  EXPECT_GE(s.DistinctColours(), 3);
  EXPECT_GT(s.CountDifferent(gui::kBlack, {0, 0, ScreenWidth, ScreenHeight}), 50);

  ShowModulusOnly = true;
  QueueKey(GDK_Escape);
  Current_Time = InitialTime;
  ContinueWaveEvolution();
  ClearQueue();
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_EQ(TheBackground, WhiteBackground);
  s = Pane();
  EXPECT_EQ(s.At(2, 2), gui::kWhite);
  // The profile is the modulus of the complex wave at the frame's time.
  ASSERT_EQ(gLog.Times.size(), 2u);
  for (int i : {1, 150, 400}) {
    const double x = -13 + (i - 1) * 20.0 / 399;
    EXPECT_NEAR((*MyWaveShape)[i].X, x, 1e-12);
    EXPECT_NEAR((*MyWaveShape)[i].Y, AbsComplex(ComplexWaveEquationSolution(x, gLog.Times[1])), 1e-12);
  }
  EXPECT_GT(s.CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), 50);
}

// The items of the Waves menu and its two submenus that carry a check mark.
std::vector<std::int32_t> CheckedWaveItems() {
  std::vector<std::int32_t> checked;
  for (auto [first, last] : {std::pair{4501, 4523}, std::pair{4301, 4305}, std::pair{4401, 4406}})
    for (std::int32_t id = first; id <= last; ++id) {
      GtkWidget* item = gui::MenuItemWidget(id);
      if (item != nullptr && GTK_IS_CHECK_MENU_ITEM(item) &&
          gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)))
        checked.push_back(id);
    }
  return checked;
}

// The check marks after an item are the item's own: those it has when
// chosen right after the category, whatever wave was chosen before it (the
// circular display of an NLS initial value).
TEST_F(WavesMenu, CheckMarksAfterAnItemAreTheItemsOwn) {
  struct Case {
    std::int32_t before, item;
  } cases[] = {
      {CubicSchrodingerGaussianInitialCondition, KdV1Soliton},
      {CubicSchrodingerSCLInitialCondition, KdVGaussianInitialCondition},
      {CubicSchrodingerGaussianInitialCondition, kCmdWavesWaveGroupAndEnvelope},
  };
  const auto choose = [this](std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    ChooseForOneFrame(id, gui::MenuItemLabel(item));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " after " + std::to_string(c.before));
    Choose(kCmdCategoryWaves, "Waves");
    choose(c.item);
    const std::vector<std::int32_t> own = CheckedWaveItems();
    Choose(kCmdCategoryWaves, "Waves");
    choose(c.before);
    choose(c.item);
    EXPECT_EQ(CheckedWaveItems(), own);
  }
}

// Circularize toggles, keeps title and selection, and redraws the object.
TEST_F(WavesMenu, CircularizeTogglesAndRedraws) {
  ChooseForOneFrame(KdV1Soliton, "KDV Traveling Wave");
  const bool before = WantsCircularization;
  gLog.Times.clear();
  ChooseForOneFrame(kCmdWavesCircularize, "Circularize");
  EXPECT_EQ(WantsCircularization, !before);
  EXPECT_EQ(WindowTitle(), "KDV Traveling Wave");
  EXPECT_EQ(gWaveSelectedItemCmdID, KdV1Soliton);
  EXPECT_EQ(gLog.Times.size(), 1u);

  AnObjectExists = false;
  gLog.Times.clear();
  ChooseForOneFrame(kCmdWavesCircularize, "Circularize");
  EXPECT_EQ(WantsCircularization, before);
  EXPECT_TRUE(gLog.Times.empty());
}

// The user wave keeps the user's formula when chosen again; its first choice
// has a new session's values, not what the previous wave's profile settings
// left (the traveling wave's 500 samples).
TEST_F(WavesMenu, UserWaveFormKeepsTheFormulaWhenChosenAgain) {
  ChooseForOneFrame(KdV1Soliton, "KDV Traveling Wave");
  Choose(kCmdWavesUserWaveForm, "User Wave Form...");
  EXPECT_EQ(TheWaveEquation, UserDefinedWave);
  EXPECT_EQ(UserXString, Str255("cos(aa*x-cc*t)"));
  EXPECT_EQ(StepSize, 0.3);
  EXPECT_EQ(XResolution, 800);
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(gWaveSelectedItemCmdID, kCmdWavesUserWaveForm);
  UserXString = "sin(x)";
  StepSize = 0.7;
  Choose(kCmdWavesUserWaveForm, "User Wave Form...");
  EXPECT_EQ(UserXString, Str255("sin(x)"));
  EXPECT_EQ(StepSize, 0.7);
}

TEST_F(WavesMenu, UserInitialValueItemsKeepTheirFormula) {
  Choose(KdVUserInitialCondition, "User KDV Wave-Form...");
  EXPECT_EQ(UserXString, Str255("(1/2)*cos(x)^2 - (1/4)"));
  EXPECT_EQ(KdVInitialCondition, KdVUserInitialCondition);
  EXPECT_EQ(EE, 9);
  EXPECT_EQ(HH, 0.000484);
  UserXString = "cos(x)";
  Choose(KdVUserInitialCondition, "User KDV Wave-Form...");
  EXPECT_EQ(UserXString, Str255("cos(x)"));

  Choose(CubicSchrodingerUserInitialCondition, "User NLS Wave-Form...");
  EXPECT_EQ(MM, 1);
  EXPECT_EQ(UserXString, Str255("(1/2)*cos(x)^2 - (1/4)"));
  UserXString = "x";
  Choose(CubicSchrodingerUserInitialCondition, "User NLS Wave-Form...");
  EXPECT_EQ(MM, 0.5);
  EXPECT_EQ(UserXString, Str255("x"));
  EXPECT_TRUE(gLog.Times.empty());
}

// "User NLS Wave-Form..." sets the time-step factor MM to 1 when the
// initial value before it is not the user's own: after any other wave, also
// one chosen after the user's NLS form (whose choice leaves that initial
// value behind), MM is 1; chosen again straight after itself it keeps the
// 0.5 of the NLS initial values. Each wave before is drawn (one frame), the
// user's NLS form confirmed by its OK.
TEST_F(WavesMenu, UserNLSFormTakesItsStepFactorWhateverWaveCameBefore) {
  struct Wave {
    std::int32_t id;
    const char* label;
  };
  const Wave user{CubicSchrodingerUserInitialCondition, "User NLS Wave-Form..."};
  const Wave kdv{KdV1Soliton, "KDV Traveling Wave"};
  const Wave gaussian{CubicSchrodingerGaussianInitialCondition, "Gaussian"};
  const Wave burgers{kCmdWavesInviscidBurgersEquation, "Inviscid Burgers Equation"};
  struct Row {
    std::vector<Wave> before;
    double mm;
  };
  const Row rows[] = {{{kdv}, 1},           {{gaussian}, 1},        {{user, kdv}, 1},
                      {{user, gaussian}, 1}, {{user, burgers}, 1}, {{user}, 0.5}};
  const auto draw = [&](const Wave& w) {
    if (w.id != user.id) return ChooseForOneFrame(w.id, w.label);
    Choose(w.id, w.label);
    ASSERT_TRUE(XExpressionWindow != nullptr && XExpressionWindow->IsVisible());
    UserODEOKButton* ok = nullptr;
    for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr && ok == nullptr;
         d = d->fdNextDecoration)
      ok = dynamic_cast<UserODEOKButton*>(d);
    ASSERT_NE(ok, nullptr);
    QueueKey(GDK_Escape);
    gui::Click(ok);
    ClearQueue();
    ASSERT_FALSE(XExpressionWindow->IsVisible());
  };
  for (const Row& r : rows) {
    std::string route;
    for (const Wave& w : r.before) route += std::string(w.label) + ", ";
    SCOPED_TRACE(route + user.label);
    Choose(kCmdCategoryWaves, "Waves");
    for (const Wave& w : r.before) draw(w);
    draw(user);
    EXPECT_EQ(MM, r.mm);
    EXPECT_EQ(CubicSchrodingerInitialCondition, CubicSchrodingerUserInitialCondition);
  }
}

// A user's wave confirmed after View > Monocular Vision on the wave before
// offers the View menu a fresh choice of it offers: the anaglyph items are
// enabled (a wave is seen in space; the user's wave form is drawn as a
// wireframe, the user's initial values of KdV and NLS are no surface), and
// the rest of the View menu is the same as well. The waves before are a
// closed form, a KdV and an NLS initial value (their pictures drawn by the
// solver, the NLS one in its own anaglyph) and the wave group.
TEST_F(WavesMenu, UserWaveAfterMonocularVisionOffersTheViewMenuOfAFreshChoice) {
  struct Wave {
    std::int32_t id;
    const char* label;
  };
  const Wave users[] = {{kCmdWavesUserWaveForm, "User Wave Form..."},
                        {KdVUserInitialCondition, "User KDV Wave-Form..."},
                        {CubicSchrodingerUserInitialCondition, "User NLS Wave-Form..."}};
  const Wave before[] = {{KdV1Soliton, "KDV Traveling Wave"},
                         {KdVGaussianInitialCondition, "Gaussian"},
                         {CubicSchrodinger1SolitonInitialCondition, "1-Soliton"},
                         {kCmdWavesWaveGroupAndEnvelope, "Wave Group and Envelope"}};
  // The user's wave chosen and its dialog confirmed by its OK, whose click
  // draws the wave (one frame) and brings the menus up to date.
  const auto confirmed = [&](const Wave& w) {
    Choose(w.id, w.label);
    ASSERT_TRUE(XExpressionWindow != nullptr && XExpressionWindow->IsVisible()) << w.label;
    UserODEOKButton* ok = nullptr;
    for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr && ok == nullptr;
         d = d->fdNextDecoration)
      ok = dynamic_cast<UserODEOKButton*>(d);
    ASSERT_NE(ok, nullptr) << w.label;
    QueueKey(GDK_Escape);
    gui::Click(ok);
    ClearQueue();
    ASSERT_FALSE(XExpressionWindow->IsVisible()) << w.label;
    ASSERT_TRUE(AnObjectExists) << w.label;
  };
  const auto viewMenu = [] {
    std::vector<std::string> lines;
    for (const std::string& l : gui::WalkedBarLines())
      if (l.rfind("View", 0) == 0) lines.push_back(l);
    return lines;
  };
  for (const Wave& u : users) {
    SCOPED_TRACE(u.label);
    Choose(kCmdCategoryWaves, "Waves");
    confirmed(u);
    const std::vector<std::string> fresh = viewMenu();
    for (const std::int32_t stereo : {kCmdViewAnaglyphStereoVision, kCmdViewAnaglyphObjectIntoRoom})
      EXPECT_TRUE(gtk_widget_is_sensitive(gui::MenuItemWidget(stereo))) << stereo;
    for (const Wave& b : before) {
      SCOPED_TRACE(b.label);
      Choose(kCmdCategoryWaves, "Waves");
      ChooseForOneFrame(b.id, b.label);
      ChooseForOneFrame(kCmdViewMonocularVision, "Monocular Vision");
      confirmed(u);
      EXPECT_EQ(gui::BarDifferences(fresh, viewMenu(), "fresh choice", "after Monocular Vision"), "");
    }
  }
}

// The initial-value items name the problem in the window's title and run the
// solver: the first picture is one step after the initial condition.
TEST_F(WavesMenu, InitialValueItemsTitleAndRun) {
  struct Case {
    std::int32_t id;
    const char* label;
    const char* title;
    int equation, samples;
  };
  const Case cases[] = {
      {CubicSchrodinger2SolitonInitialCondition, "2-Soliton", "Solution of NLS IVP for Initial Value = 2-Solitons",
       CubicSchrodingerEquation, 1024},
      {CubicSchrodingerSCLInitialCondition, "Semi-classical Limit",
       "Solution of NLS IVP for Initial Value = Semi-classical Limit", CubicSchrodingerEquation, 1024},
      {KdVZabuskyKruskalInitialCondition, "Zabusky-Kruskal",
       "Solution of KDV IVP for Initial Value = Zabusky-Kruskal", KdVEquation, 512},
      {KdVGaussianInitialCondition, "Gaussian", "Solution of KDV IVP for Initial Value = Gaussian", KdVEquation,
       1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    gLog = FrameLog{};
    WantsToContinueEvolution = true;
    ChooseForOneFrame(c.id, c.label);
    EXPECT_FALSE(WantsToContinueEvolution);
    EXPECT_EQ(WindowTitle(), c.title);
    EXPECT_EQ(TheWaveEquation, c.equation);
    EXPECT_EQ(gWaveSelectedItemCmdID, 0);
    EXPECT_EQ(Pseudospectral::SampleSize, c.samples);
    EXPECT_EQ(XResolution, c.samples);
    ASSERT_EQ(gLog.Times.size(), 1u);
    EXPECT_EQ(Current_Time, gLog.Times[0]);
    EXPECT_EQ(Current_Time, InitialTime);
    EXPECT_TRUE(Messages().empty());
  }
  EXPECT_EQ(KdVInitialCondition, KdVGaussianInitialCondition);
  EXPECT_EQ(CubicSchrodingerInitialCondition, 0);
  // A real display: white, with ink.
  const gui::Snapshot s = Pane();
  EXPECT_EQ(s.At(2, 2), gui::kWhite);
  EXPECT_GT(s.CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), 100);
}

// A run stopped after some steps keeps Current_Time = the last picture's
// solver time; Continue steps on from the stored solution exactly as an
// uninterrupted run would.
TEST_F(WavesMenu, ContinueResumesTheStoredSolution) {
  gLog.StopAfter = 4;
  Choose(KdVZabuskyKruskalInitialCondition, "Zabusky-Kruskal");
  ClearQueue();
  ASSERT_EQ(gLog.Times.size(), 4u);
  const double dt = Pseudospectral::DT;
  EXPECT_NEAR(Current_Time, InitialTime + 3 * dt, 1e-12);
  EXPECT_EQ(Current_Time, gLog.Times.back());
  const FFTArray stored = *MyPseudospectralArray;

  gLog = FrameLog{};
  gLog.StopAfter = 1;
  WantsToContinueEvolution = true;
  ContinueWaveEvolution();
  ClearQueue();
  ASSERT_EQ(gLog.Times.size(), 1u);
  EXPECT_NEAR(gLog.Times[0], InitialTime + 3 * dt, 1e-12);
  const FFTArray continued = *MyPseudospectralArray;

  // The same step by direct calls from the stored samples.
  *MyPseudospectralArray = stored;
  ASSERT_TRUE(Pseudospectral::CreateFFTArrays());
  Pseudospectral::InitializeVariables();
  Pseudospectral::InitializeCayleyAndBHat();
  Pseudospectral::PropogateSolutionOneTimeStep();
  Pseudospectral::DisposeFFTArrays();
  bool changed = false;
  for (int k = 0; k < 512; ++k) {
    EXPECT_EQ((*MyPseudospectralArray)[k], continued[k]) << k;
    changed = changed || !((*MyPseudospectralArray)[k] == stored[k]);
  }
  EXPECT_TRUE(changed);
  WantsToContinueEvolution = false;
}

// A Tab press waiting zeroes the KdV nonlinearity: every Fourier amplitude
// keeps its modulus; without it they change.
TEST_F(WavesMenu, PendingTabMakesKdVPurelyDispersive) {
  for (bool tab : {true, false}) {
    SCOPED_TRACE(tab);
    TheWaveEquation = KdVEquation;
    TheWaveForm = KdVIVP;
    KdVInitialCondition = KdVGaussianInitialCondition;
    WantsToContinueEvolution = false;
    EE = 7, FF = 31, AA = 12, CC = 3, GG = 0.1, HH = 1, II = 1, MM = 1;
    StepSize = 0.01;
    InitialTime = 0;
    if (tab) QueueKey(GDK_Tab);
    ASSERT_TRUE(Pseudospectral::CreateFFTArrays());
    Pseudospectral::InitializeVariables();
    Pseudospectral::InitializeCayleyAndBHat();
    ExpTree none;
    Pseudospectral::InitializeU(none);
    FFTArray start = *MyPseudospectralArray;
    FFT(&start, 128);
    for (int step = 0; step < 20; ++step) Pseudospectral::PropogateSolutionOneTimeStep();
    FFTArray now = *MyPseudospectralArray;
    FFT(&now, 128);
    Pseudospectral::DisposeFFTArrays();
    ClearQueue();
    double largest = 0;
    for (int k = 0; k < 128; ++k) largest = std::max(largest, std::fabs(AbsComplex(now[k]) - AbsComplex(start[k])));
    if (tab)
      EXPECT_LT(largest, 1e-12);
    else
      EXPECT_GT(largest, 1e-3);
  }
}

// Time slices after the profile settings sample 120 times and give
// VResolution back; the graph fills all 241. Both draw on the window.
TEST_F(WavesMenu, TimeSlicesAndGraphOfTheKdVSoliton) {
  ChooseForOneFrame(KdV1Soliton, "KDV Traveling Wave");
  ASSERT_EQ(VResolution, 241);
  ASSERT_EQ(UResolution, 241);
  ASSERT_TRUE(SetMemoryForSurfaceArrays());
  const vector sentinel{1e9, 1e9, 1e9};
  for (int i = 1; i <= 241; ++i)
    for (int j = 1; j <= 241; ++j) (*MySurface)(i, j) = sentinel;

  SetMicrosecondClockForTesting(&SteppingClock);
  PrepareForDisplayAsGraphOrTimeSlices("Display Time Slices");
  EXPECT_EQ(WaveDisplayStyle, WaveTimeSlices);
  EXPECT_EQ(TMin, -2);
  EXPECT_EQ(TMax, 2);
  EXPECT_EQ(CC, 0.75);
  DoShowAsTimeSlices();
  SetMicrosecondClockForTesting(nullptr);
  EXPECT_EQ(VResolution, 241);
  // Nodes (i, 1..120) hold t from -2 to 2 stretched to VMin .. VMax.
  EXPECT_DOUBLE_EQ(VMax, 2 * ScreenWidth / (Graphic_Scale * 4.0));
  EXPECT_DOUBLE_EQ((*MySurface)(1, 1).Y, VMin);
  EXPECT_NEAR((*MySurface)(1, 120).Y, VMax, 1e-9);
  EXPECT_EQ((*MySurface)(1, 121), sentinel);
  EXPECT_NEAR((*MySurface)(241, 60).X, 5, 1e-12);
  {
    // u at (x, t) of node (i, j).
    const double x = -5 + 120 * 10.0 / 240, t = -2 + 59 * 4.0 / 119;
    EXPECT_NEAR((*MySurface)(121, 60).Z, 2 * 0.5625 / std::pow(std::cosh(0.75 * (x - 4 * 0.5625 * t)), 2), 1e-12);
  }
  EXPECT_GT(Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), 500);
  EXPECT_EQ(CurrentDisplayedFrame, -2);

  SetMicrosecondClockForTesting(&SteppingClock);
  PrepareForDisplayAsGraphOrTimeSlices("Display as Graph");
  EXPECT_EQ(WaveDisplayStyle, WaveGraph);
  DoShowAsGraph();
  SetMicrosecondClockForTesting(nullptr);
  EXPECT_NEAR((*MySurface)(1, 241).Y, VMax, 1e-9);
  EXPECT_GT(Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), 5000);
}

// Waves whose graph is not offered leave the grid alone.
TEST_F(WavesMenu, GraphLeavesTheGridForNLSAndBurgers) {
  ASSERT_TRUE(SetMemoryForSurfaceArrays());
  const vector sentinel{7, 7, 7};
  (*MySurface)(1, 1) = sentinel;
  for (int equation : {CubicSchrodingerEquation, InviscidBurgersEquation}) {
    TheWaveEquation = static_cast<std::int16_t>(equation);
    WaveDisplayStyle = WaveGraph;
    UResolution = VResolution = 11;
    TMin = -1, TMax = 1, UMin = -1, UMax = 1;
    DoShowAsGraph();
    EXPECT_EQ((*MySurface)(1, 1), sentinel);
  }
}

// A sample count from outside 2 .. 1024 (a settings file may bring one) is
// used clamped; the global keeps its value.
TEST_F(WavesMenu, SampleCountOutsideItsRangeIsClamped) {
  ChooseForOneFrame(KdV1Soliton, "KDV Traveling Wave");
  for (std::int32_t count : {5000, 1, -3}) {
    SCOPED_TRACE(count);
    XResolution = count;
    const int used = count > 1024 ? 1024 : 2;
    gLog.Times.clear();
    QueueKey(GDK_Escape);
    ShowWaveEvolution();
    ClearQueue();
    EXPECT_EQ(XResolution, count);
    ASSERT_EQ(gLog.Times.size(), 1u);
    EXPECT_DOUBLE_EQ(XStep, 40.0 / (used - 1));
    EXPECT_NEAR((*MyWaveShape)[used].X, 20, 1e-12);
  }
  XResolution = 500;
}

// An NLS initial-value problem draws its complex solution in red and green
// on black, wrapped around a circle for the Gaussian; with the Fourier
// coefficients wanted (Action > Display Both) it draws the equalizer instead.
TEST_F(WavesMenu, NLSInitialValueDisplaysAreAnaglyphs) {
  ChooseForOneFrame(CubicSchrodingerGaussianInitialCondition, "Gaussian");
  EXPECT_TRUE(WantsCircularization);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(TheBackground, BlackBackground);
  EXPECT_EQ(TheProjection, Perspective);
  gui::Snapshot circle = Pane();
  EXPECT_EQ(circle.At(2, 2), gui::kBlack);
  EXPECT_GE(circle.DistinctColours(), 3);
  const gui::PixelBox ring = circle.BoundsOfDifferent(gui::kBlack);
  ASSERT_FALSE(ring.Empty());

  gLog = FrameLog{};
  ChooseForOneFrame(kCmdActionDisplayBoth, "Display Both");
  ASSERT_TRUE(WantsFourierAmplitudesAndPhases);
  WantsFourierAmplitudesAndPhases = false;
  ASSERT_EQ(gLog.Times.size(), 1u);
  const gui::Snapshot spikes = Pane();
  EXPECT_EQ(spikes.At(2, 2), gui::kBlack);
  EXPECT_GT(spikes.CountDifferent(gui::kBlack, {0, 0, ScreenWidth, ScreenHeight}), 20);
  long differing = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) differing += spikes.At(x, y) != circle.At(x, y);
  EXPECT_GT(differing, 100);
}

// Cross-eyed or parallel-view stereo chosen on an NLS initial value, whose
// complex curve draws itself in anaglyph stereo: Monocular Vision then shows
// the wave in the window of the size it had before the stereo item.
TEST_F(WavesMenu, MonocularAfterSideBySideOnAnNLSAnaglyphHasTheWindowsSize) {
  struct Case {
    std::int32_t wave;
    const char* waveLabel;
    std::int32_t mode;
    const char* modeLabel;
  } const cases[] = {
      {CubicSchrodinger1SolitonInitialCondition, "1-Soliton", kCmdViewCrossEyedStereoVision,
       "Cross-Eyed Stereo Vision"},
      {CubicSchrodingerSCLInitialCondition, "Semi-classical Limit", kCmdViewParallelViewStereoVision,
       "Parallel View Stereo Vision"},
  };
  const int widthBefore = ScreenWidth, heightBefore = ScreenHeight;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modeLabel);
    XGraphicsWindow->SetWindowSize(960, 620);
    gui::PumpEvents();
    ASSERT_EQ(ScreenWidth, 960);
    ASSERT_EQ(ScreenHeight, 600);
    ChooseForOneFrame(c.wave, c.waveLabel);
    const gui::Snapshot before = Pane();
    ChooseForOneFrame(c.mode, c.modeLabel);
    ChooseForOneFrame(kCmdViewMonocularVision, "Monocular Vision");
    EXPECT_FALSE(WantsCrossEyedStereo || WantsParallelViewStereo);
    EXPECT_EQ(ScreenWidth, 960);
    EXPECT_EQ(ScreenHeight, 600);
    // The wave's first picture as before the stereo item, at its scale and
    // about the pane's middle.
    const gui::Snapshot after = Pane();
    long differing = 0;
    for (int y = 0; y < std::min(after.Height(), 600); ++y)
      for (int x = 0; x < std::min(after.Width(), 960); ++x) differing += before.At(x, y) != after.At(x, y);
    EXPECT_EQ(differing, 0);
    int width = 0, height = 0;
    gui::DrawableSize(gui::GraphicsWindowDrawable(), width, height);
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 620);
  }
  XGraphicsWindow->SetWindowSize(static_cast<std::int16_t>(widthBefore), static_cast<std::int16_t>(heightBefore + 20));
  gui::PumpEvents();
}

// Escape waiting when the grid is filled: the filling stops before its first
// row, the grid drawn is what it held, and VResolution comes back.
TEST_F(WavesMenu, AbortedFillingStillDrawsAndRestores) {
  ChooseForOneFrame(KdV1Soliton, "KDV Traveling Wave");
  ASSERT_TRUE(SetMemoryForSurfaceArrays());
  for (int i = 1; i <= 241; ++i)
    for (int j = 1; j <= 241; ++j) (*MySurface)(i, j) = vector{0.01 * i, 0.01 * j, 0};
  PrepareForDisplayAsGraphOrTimeSlices("Display Time Slices");
  CurrentDisplayedFrame = 0;
  QueueKey(GDK_Escape);
  DoShowAsTimeSlices();
  ClearQueue();
  EXPECT_EQ(VResolution, 241);
  EXPECT_EQ((*MySurface)(1, 1).X, 0.01);
  EXPECT_EQ((*MySurface)(241, 120).Z, 0);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
}

// The sine-Gordon items set their state and title and draw their wave: a
// profile that rises and falls over many rows of the pane, the same on a
// second choice. The traveling kink starts far left of the pane (t = -25),
// so its first frame shows the level part of the wave only.
TEST_F(WavesMenu, SineGordonItemsDrawTheirWaves) {
  struct Case {
    std::int32_t id;
    const char* label;
    int solution;
    double start;
    bool waveInView;
  };
  const Case cases[] = {{SineGordon1Soliton, "Sine-Gordon Traveling Wave", SG1SolitonSolution, -25, false},
                        {SineGordon3Soliton, "Sine-Gordon Three-Soliton", SG3SolitonSolution, -10, true},
                        {SineGordonBreather, "Sine-Gordon Breather", SGBreatherSolution, -10, true},
                        {SineGordonDoubleBreather, "Sine-Gordon DoubleBreather", SGDoubleBreatherSolution, -10, true}};
  ChooseForOneFrame(KdV1Soliton, "KDV Traveling Wave");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    gLog = FrameLog{};
    ChooseForOneFrame(c.id, c.label);
    EXPECT_EQ(TheWaveEquation, SineGordonEquation);
    EXPECT_EQ(TheSineGordonSolutionName, c.solution);
    EXPECT_EQ(TheCoordinatesType, 10);
    EXPECT_EQ(InitialTime, c.start);
    EXPECT_EQ(WindowTitle(), c.label);
    EXPECT_EQ(gWaveSelectedItemCmdID, c.id);
    ASSERT_EQ(gLog.Times.size(), 1u);
    const gui::Snapshot s = Pane();
    const std::vector<int> rows = s.RowsWithInk(gui::kWhite);
    if (c.waveInView) {
      EXPECT_GT(rows.size(), 20u);
    } else {
      EXPECT_LT(rows.size(), 4u);
    }
    const gui::PixelBox box = s.BoundsOfDifferent(gui::kWhite);
    EXPECT_GT(box.Width(), s.Width() / 2);
    gLog = FrameLog{};
    ChooseForOneFrame(c.id, c.label);
    EXPECT_EQ(Pane().RowsWithInk(gui::kWhite), rows);
  }
}

// Option and Command held while a KdV initial value runs add its Fourier
// amplitudes' bars below the profile: the keys are read at every step, so
// the first step after they are let go draws the profile alone again (the
// bars are a picture of the keys, not a state a later drawing keeps).
TEST_F(WavesMenu, OptionAndCommandAddTheBarsOnlyToTheStepsTheyAreHeldAt) {
  ChooseWithOptionAndCommandHeldForTwoOfFourSteps(KdVAASolitonInitialCondition, "aa-Soliton");
  ASSERT_EQ(gLog.Times.size(), 4u);
  // The bars stand on a line a tenth of the bars' width above the pane's
  // bottom; the soliton's profile keeps to the upper half.
  const gui::PixelBox below{0, ScreenHeight * 3 / 4, ScreenWidth, ScreenHeight};
  EXPECT_GT(gLog.Captures.at(2).CountDifferent(gui::kWhite, below), 100);
  EXPECT_EQ(gLog.Captures.at(4).CountDifferent(gui::kWhite, below), 0);
  EXPECT_GT(gLog.Captures.at(4).CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), 100);
}

// Held over a sine-Gordon profile, Option and Command swap the solution and
// its derivative in the frames drawn while they are held, and only there.
TEST_F(WavesMenu, OptionAndCommandSwapASineGordonProfileOnlyWhileHeld) {
  ChooseWithOptionAndCommandHeldForTwoOfFourSteps(SineGordon3Soliton, "Sine-Gordon Three-Soliton");
  ASSERT_EQ(gLog.Times.size(), 4u);
  // What the menu's Show Solution / Show Solution Derivative shows, and the
  // other of the two.
  const auto shown = [](double x, double t) {
    return ShowSolutionDerivative ? SineGordonSolution_U(x, t) : SineGordonSolution(x, t);
  };
  const auto swapped = [](double x, double t) {
    return ShowSolutionDerivative ? SineGordonSolution(x, t) : SineGordonSolution_U(x, t);
  };
  const std::vector<double>& held = gLog.Heights.at(2);
  const std::vector<double>& letGo = gLog.Heights.at(4);
  ASSERT_EQ(static_cast<int>(held.size()), WaveSampleCount());
  ASSERT_EQ(letGo.size(), held.size());
  double farthest = 0;
  for (int i = 1; i <= WaveSampleCount(); i += 10) {
    const double x = XMin + (i - 1) * XStep;
    EXPECT_NEAR(held[i - 1], swapped(x, gLog.Times[1]), 1e-9) << x;
    EXPECT_NEAR(letGo[i - 1], shown(x, gLog.Times[3]), 1e-9) << x;
    farthest = std::max(farthest, std::abs(swapped(x, gLog.Times[3]) - letGo[i - 1]));
  }
  // The two differ where the wave is: the check tells them apart.
  EXPECT_GT(farthest, 0.1);
}

}  // namespace
