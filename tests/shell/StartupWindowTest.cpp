// The program's start-up run in-process under the X server: the graphics
// window at the chosen size, the start text really drawn in its rows, saved
// in the update buffer and restored after the window is covered.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "shell/Startup.h"
#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace {

// The rows above the start text's first line (which lies below row 32).
constexpr int kBelowMenuBar = 32;

class StartupWindow : public ProgramTest {};

TEST_F(StartupWindow, WindowSizeAndStateAfterStartUp) {
  EXPECT_TRUE(gui::StartupMessages().empty()) << "start-up showed: " << gui::StartupMessages().front();
  ASSERT_NE(XGraphicsWindow, nullptr);
  EXPECT_TRUE(XGraphicsWindowIsCreated);
  EXPECT_TRUE(XGraphicsWindow->IsVisible());
  EXPECT_TRUE(MemoryForMySurfaceExists);
  EXPECT_EQ(XGPort, static_cast<xGraphPort*>(XGraphicsWindow));
  // The fixture's X server has a 1920 x 1080 screen.
  int screenW = gdk_screen_width(), screenH = gdk_screen_height();
  if (screenW == 1920 && screenH == 1080) {
    EXPECT_EQ(ScreenWidth, 960);
    EXPECT_EQ(ScreenHeight, 600);
  }
  EXPECT_EQ(ScreenWidth % 16, 0);
  EXPECT_EQ(UpdateRect.Right - UpdateRect.Left, ScreenWidth);
  EXPECT_EQ(UpdateRect.Bottom - UpdateRect.Top, ScreenHeight);
  EXPECT_EQ(CurrentDisplayedFrame, -2) << "the start text is the picture to restore";
  EXPECT_EQ(DisplayStyle, 1);
  EXPECT_GE(StepSize, 0.006);
  EXPECT_LE(StepSize, 0.02);
  EXPECT_TRUE(UpdateGWorldExists);
  EXPECT_TRUE(OffscreenGW1_Exists && OffscreenGW2_Exists && OffscreenGW3_Exists);
  // The start text's font loaded (a font that does not load leaves the
  // previous one): bold Times, 16 pixels for the body.
  EXPECT_EQ(XGraphicsWindow->XGetTextFontStr(), Str255("Times"));
  EXPECT_EQ(XGraphicsWindow->XGetTextSize(), 16);
  EXPECT_EQ(XGraphicsWindow->XGetTextFace(), 1);
  int w = 0, h = 0;
  gui::DrawableSize(gui::UpdateBufferDrawable(), w, h);
  EXPECT_EQ(w, ScreenWidth);
  EXPECT_EQ(h, ScreenHeight);
}

// Start-up sets up the formula language: its expression window exists and
// the real and complex names are bound, so a typed formula compiles and reads
// the program's variables.
TEST_F(StartupWindow, FormulaLanguageIsReadyAfterStartUp) {
  EXPECT_NE(XExpressionWindow, nullptr);
  EXPECT_EQ(gExpRealVars.size(), 21u);
  EXPECT_EQ(gExpComplexVars.size(), 33u);
  ExpTree tree;
  ExpTreeInit(tree, eExpTypeReal);
  std::int16_t errorPosition = -1;
  Str255 errorMessage;
  CreateRealExpTreeFromString(tree, "u*v + orb", errorPosition, errorMessage);
  ASSERT_LT(errorPosition, 0) << errorMessage.ToStdString();
  EXPR_U = 2;
  EXPR_V = 3;
  EXPR_ORB = 1;
  EXPECT_EQ(GetExpRealValue(tree), 7.0);
}

// Baselines of the start text: version and credit lines, the heading, the
// thirteen lines of the body and the screen-size line.
const int kBaselines[] = {50, 70, 130, 160, 180, 200, 220, 250, 270, 290, 310, 330, 350, 380, 400, 420, 440};

TEST_F(StartupWindow, StartTextIsDrawnInItsRows) {
  GdkDrawable* window = gui::GraphicsWindowDrawable();
  ASSERT_NE(window, nullptr);
  const int offsetY = XGraphicsWindow->poGOffsY;
  gui::Snapshot shot = gui::Grab(window, 0, offsetY, ScreenWidth, ScreenHeight);
  ASSERT_EQ(shot.Width(), ScreenWidth);
  // The background is the colour of the empty bottom-right corner (above the
  // toolbar's top border).
  const gui::Colour background = shot.At(ScreenWidth - 5, ScreenHeight - 40);
  EXPECT_GE(shot.DistinctColours({140, 140, 800, 450}), 2) << "text and background";

  // Every line has ink just above its baseline.
  for (int baseline : kBaselines) {
    const long ink = shot.CountDifferent(background, {140, baseline - 12, ScreenWidth, baseline + 1});
    EXPECT_GT(ink, 20) << "no text at baseline " << baseline;
  }
  // Nothing between the menu bar and the version line, nothing below the
  // screen-size line, nothing left of the left margin at column 150.
  EXPECT_EQ(shot.CountDifferent(background, {0, kBelowMenuBar, ScreenWidth, 36}), 0);
  EXPECT_EQ(shot.CountDifferent(background, {0, 450, ScreenWidth, ScreenHeight - 12}), 0);
  EXPECT_EQ(shot.CountDifferent(background, {0, kBelowMenuBar, 148, ScreenHeight - 12}), 0);
  // The lines lie between the rows of the version line and the size line.
  std::vector<int> rows = shot.RowsWithInk(background);
  rows.erase(rows.begin(), std::find_if(rows.begin(), rows.end(), [](int y) { return y >= kBelowMenuBar; }));
  // The toolbar's top border and separators reach a few rows into the pane.
  rows.erase(std::find_if(rows.begin(), rows.end(), [](int y) { return y >= ScreenHeight - 12; }), rows.end());
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.front(), 36);
  EXPECT_LE(rows.front(), 50);
  EXPECT_GE(rows.back(), 436);
  EXPECT_LE(rows.back(), 446);
  // Empty rows separate the lines: more ink rows than lines, fewer than the span.
  EXPECT_GT(static_cast<int>(rows.size()), 17 * 6);
  EXPECT_LT(static_cast<int>(rows.size()), rows.back() - rows.front());
}

TEST_F(StartupWindow, StartTextStandsOnTheChosenBackgroundDownToTheToolbar) {
  // The start-up background is white (TheBackground 0): every pixel of the
  // pane that is not ink is white, on the screen and in the update buffer,
  // also in the rows just above the toolbar.
  ASSERT_EQ(TheBackground, WhiteBackground);
  const int offsetY = XGraphicsWindow->poGOffsY;
  const gui::Snapshot shot = gui::Grab(gui::GraphicsWindowDrawable(), 0, offsetY, ScreenWidth, ScreenHeight);
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  for (const gui::Snapshot* s : {&shot, &saved}) {
    const char* which = s == &shot ? "screen" : "update buffer";
    EXPECT_EQ(s->At(ScreenWidth - 5, ScreenHeight - 40), gui::kWhite) << which;
    EXPECT_EQ(s->At(5, kBelowMenuBar), gui::kWhite) << which;
    // Margins left of and below the text, down to the pane's last rows.
    EXPECT_EQ(s->CountDifferent(gui::kWhite, {0, kBelowMenuBar, 148, ScreenHeight - 12}), 0) << which;
    EXPECT_EQ(s->CountDifferent(gui::kWhite, {0, 450, ScreenWidth, ScreenHeight - 12}), 0) << which;
    // The last rows above the toolbar, beside the toolbar's border marks.
    EXPECT_EQ(s->CountDifferent(gui::kWhite, {0, ScreenHeight - 12, 8, ScreenHeight}), 0) << which;
  }
}

TEST_F(StartupWindow, UpdateBufferHoldsTheWindowsPicture) {
  const int offsetY = XGraphicsWindow->poGOffsY;
  gui::Snapshot onScreen = gui::Grab(gui::GraphicsWindowDrawable(), 0, offsetY, ScreenWidth, ScreenHeight);
  gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  ASSERT_EQ(saved.Width(), onScreen.Width());
  long differing = 0;
  for (int y = kBelowMenuBar; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (saved.At(x, y) != onScreen.At(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_FALSE(saved.RowsWithInk(saved.At(ScreenWidth - 5, ScreenHeight - 5)).empty());
}

TEST_F(StartupWindow, StartTextSurvivesCoverAndUncover) {
  const int offsetY = XGraphicsWindow->poGOffsY;
  gui::Snapshot before = gui::Grab(gui::GraphicsWindowDrawable(), 0, offsetY, ScreenWidth, ScreenHeight);
  gui::CoverAndUncover(GDK_WINDOW(gui::GraphicsWindowDrawable()), 100, offsetY + 100, 600, 300);
  gui::Snapshot after = gui::Grab(gui::GraphicsWindowDrawable(), 0, offsetY, ScreenWidth, ScreenHeight);
  long differing = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (before.At(x, y) != after.At(x, y)) ++differing;
  EXPECT_EQ(differing, 0) << "the exposed part is restored from the update buffer";
}

TEST_F(StartupWindow, ExposeBeforeAnyPictureRestoresNothing) {
  // With CurrentDisplayedFrame -1 the update buffer is not copied back: paint
  // the window's area black, let an expose come, and the black stays.
  const int offsetY = XGraphicsWindow->poGOffsY;
  const std::int32_t saved = CurrentDisplayedFrame;
  CurrentDisplayedFrame = -1;
  GdkWindow* window = GDK_WINDOW(gui::GraphicsWindowDrawable());
  GdkGC* gc = gdk_gc_new(window);
  GdkColor black{0, 0, 0, 0};
  gdk_gc_set_rgb_fg_color(gc, &black);
  gdk_draw_rectangle(window, gc, TRUE, 0, offsetY, ScreenWidth, ScreenHeight);
  g_object_unref(gc);
  XGraphicsWindow->DoRedraw(UpdateRect);
  gui::PumpEvents();
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 300, offsetY + 160), gui::kBlack);
  // With a picture to restore the same redraw brings the start text back.
  CurrentDisplayedFrame = saved;
  XGraphicsWindow->DoRedraw(UpdateRect);
  gui::PumpEvents();
  gui::Snapshot shot = gui::Grab(gui::GraphicsWindowDrawable(), 0, offsetY, ScreenWidth, ScreenHeight);
  EXPECT_GT(shot.DistinctColours({140, 140, 800, 450}), 1);
}

}  // namespace

namespace {

void CollectToStderr(const Str255& message) {
  std::fprintf(stderr, "TellUser: %.*s\n", static_cast<int>(message.Length()), message.View().data());
}

// The update buffer cannot be made (an empty rectangle gives no pixmap): the
// message, then a failure status.
void RebuildWithoutUpdateBuffer() {
  SetTellUserSink(&CollectToStderr);
  UserGivenLowMemoryWarning = false;
  XSetRect(UpdateRect, 0, 0, 0, 0);
  ReInitOffscreenGWorldObjects();
  std::_Exit(0);
}

class ScreenBuffersDeathTest : public GuiTest {};

TEST_F(ScreenBuffersDeathTest, MissingUpdateBufferStopsWithFailureStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RebuildWithoutUpdateBuffer(), testing::ExitedWithCode(kUpdateBufferFailureExitStatus),
              "TellUser: Insufficient Memory Available to initialize Orlanvis.\n");
}

TEST_F(StartupWindow, CopiesLeaveTheEventQueueEmpty) {
  // Copies between window and buffers must not queue events of their own: a
  // key that stops a drawing has to be at the head of the queue.
  gui::PumpEvents();
  CopyScreenToUpdateBits();
  CopyUpdateBitsToScreen();
  gdk_display_sync(gdk_display_get_default());
  EXPECT_EQ(EventQueueHeadType(), kNoQueuedEvent);
}

}  // namespace
