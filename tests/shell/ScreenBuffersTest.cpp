// The screen buffers on the running program: drawing into the update buffer
// reaches the window through an expose; overlays are removed by copying the
// update buffer back; clearing the graphics pane leaves the ODE pane; missing
// work buffers make their copies do nothing; the flush is throttled.
#include <gtest/gtest.h>

#include "math/MyGlobals.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr RGBColor kRed{65535, 0, 0};
constexpr gui::Colour kRedPixel = 0xFF0000;

// The GDK window the program draws into (below the menu bar).
GdkWindow* GraphicsGdkWindow() { return GDK_WINDOW(gui::GraphicsWindowDrawable()); }
GdkDrawable* PixmapOf(xOffscreenPort* port) { return GDK_DRAWABLE(port->foPixmap); }

class ScreenBuffers : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    TheBackground = 0;
    SetGWorldOnScreenWorld();
  }
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;  // skipped without a display
    SetGWorldOnScreenWorld();
    XGraphicsWindow->XSetPenMode(patCopy);
    SetAppropriateForeAndBackColors(XGraphicsWindow);
  }
};

TEST_F(ScreenBuffers, ExposeRepaintsWhatWasDrawnIntoTheUpdateBuffer) {
  Rect box;
  XSetRect(box, 100, 120, 300, 220);
  SetGWorldUpdateWorld();
  ASSERT_EQ(XGPort, static_cast<xGraphPort*>(UpdateGW));
  XGPort->XSetForeColor(kRed);
  XGPort->XPaintRect(box);
  SetAppropriateForeAndBackColors(XGPort);
  SetGWorldOnScreenWorld();
  CurrentDisplayedFrame = -2;
  gui::PumpEvents();
  EXPECT_NE(gui::ColourAt(gui::GraphicsWindowDrawable(), 200, 170), kRedPixel) << "drawn into the buffer only";
  EXPECT_EQ(gui::ColourAt(gui::UpdateBufferDrawable(), 200, 170), kRedPixel);

  gui::CoverAndUncover(GraphicsGdkWindow(), 50, 80, 400, 300);
  gui::Snapshot shot = gui::Grab(gui::GraphicsWindowDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  EXPECT_EQ(shot.At(200, 170), kRedPixel);
  EXPECT_EQ(shot.At(100, 120), kRedPixel);
  EXPECT_EQ(shot.At(299, 219), kRedPixel);
  EXPECT_NE(shot.At(300, 170), kRedPixel);
  EXPECT_NE(shot.At(99, 170), kRedPixel);
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  long differing = 0;
  for (int y = 40; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) differing += shot.At(x, y) != saved.At(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(ScreenBuffers, CopyingTheUpdateBufferBackRemovesAnXorOverlay) {
  CopyScreenToUpdateBits();
  const gui::Snapshot before = gui::Grab(gui::GraphicsWindowDrawable(), 0, 40, ScreenWidth, ScreenHeight - 40);
  xGraphPort& w = *XGraphicsWindow;
  w.XSetPenMode(patXor);
  w.XSetForeColor(kRed);  // black's pixel 0 would XOR to nothing
  w.XSetPenSize(3, 3);
  w.XMoveTo(10, 60);
  w.XLineTo(static_cast<int16_t>(ScreenWidth - 10), static_cast<int16_t>(ScreenHeight - 10));
  const gui::Snapshot drawn = gui::Grab(gui::GraphicsWindowDrawable(), 0, 40, ScreenWidth, ScreenHeight - 40);
  long changed = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) changed += drawn.At(x, y) != before.At(x, y);
  ASSERT_GT(changed, 500) << "the overlay is on the screen";
  // The pen still draws in XOR mode; the copy must replace the pixels anyway.
  CopyUpdateBitsToScreen();
  const gui::Snapshot after = gui::Grab(gui::GraphicsWindowDrawable(), 0, 40, ScreenWidth, ScreenHeight - 40);
  long differing = 0;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x) differing += after.At(x, y) != before.At(x, y);
  EXPECT_EQ(differing, 0);
  w.XSetPenSize(1, 1);
}

TEST_F(ScreenBuffers, MissingWorkBuffersMakeTheirRoutinesDoNothing) {
  // A rebuild that cannot make the work buffers (an empty graphics pane gives
  // no pixmap) reports nothing and only clears their flags.
  std::vector<std::string> messages;
  static std::vector<std::string>* sink = nullptr;
  sink = &messages;
  SetTellUserSink([](const Str255& m) { sink->emplace_back(m.View()); });
  const Rect graphics = GraphicsScreen;
  GraphicsScreen = Rect{};
  ReInitOffscreenGWorldObjects();
  GraphicsScreen = graphics;
  SetTellUserSink(nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(UpdateGWorldExists);
  EXPECT_FALSE(OffscreenGW1_Exists || OffscreenGW2_Exists || OffscreenGW3_Exists);
  EXPECT_EQ(OffscreenGW2, nullptr);

  const gui::Snapshot window = gui::Grab(gui::GraphicsWindowDrawable(), 0, 40, ScreenWidth, ScreenHeight - 40);
  const gui::Snapshot update = gui::Grab(gui::UpdateBufferDrawable(), 0, 40, ScreenWidth, ScreenHeight - 40);
  CopyScreenToSecondOffscreenWorld();
  CopySecondOffscreenWorldToScreen();
  CopySecondOffscreenWorldToUpdateBits();
  CopyFirstOffscreenWorldToScreen();
  CopyOffscreenToScreen();
  CopyUpdateBitsToFirstOffscreen();
  // Drawing into a missing buffer goes nowhere.
  SetGWorldSecondOffscreenWorld();
  ASSERT_NE(XGPort, nullptr);
  XGPort->XSetForeColor(kRed);
  Rect all;
  XSetRect(all, 0, 0, static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight));
  XGPort->XPaintRect(all);
  ClearGraphicsScreen();
  SetGWorldFirstOffscreenWorld();
  XGPort->XPaintRect(all);
  SetGWorldOnScreenWorld();
  const gui::Snapshot window2 = gui::Grab(gui::GraphicsWindowDrawable(), 0, 40, ScreenWidth, ScreenHeight - 40);
  const gui::Snapshot update2 = gui::Grab(gui::UpdateBufferDrawable(), 0, 40, ScreenWidth, ScreenHeight - 40);
  long differing = 0;
  for (int y = 0; y < window.Height(); ++y)
    for (int x = 0; x < window.Width(); ++x)
      differing += (window.At(x, y) != window2.At(x, y)) + (update.At(x, y) != update2.At(x, y));
  EXPECT_EQ(differing, 0);

  ReInitOffscreenGWorldObjects();
  EXPECT_TRUE(OffscreenGW1_Exists && OffscreenGW2_Exists && OffscreenGW3_Exists);
}

TEST_F(ScreenBuffers, WorkBufferRoundTripThroughWindowAndUpdateBuffer) {
  ASSERT_TRUE(OffscreenGW2_Exists);
  // Red in work buffer 2, shown: window and update buffer take it.
  SetGWorldSecondOffscreenWorld();
  XGPort->XSetForeColor(kRed);
  XGPort->XPaintRect(GraphicsScreen);
  SetGWorldOnScreenWorld();
  CopySecondOffscreenWorldToScreen();
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 400, 300), kRedPixel);
  EXPECT_EQ(gui::ColourAt(gui::UpdateBufferDrawable(), 400, 300), kRedPixel);
  // The window erased, then saved into buffer 3 and back.
  XGraphicsWindow->XEraseRect(GraphicsScreen);
  CopyScreenToThirdOffscreenWorld();
  EXPECT_EQ(gui::ColourAt(PixmapOf(OffscreenGW3), 400, 300), gui::kWhite);
  CopySecondOffscreenWorldToScreen();
  CopyThirdOffscreenWorldToScreen();
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 400, 300), gui::kWhite);
  CopyScreenToUpdateBits();
}

TEST_F(ScreenBuffers, FlushAtMostOncePerElevenTicks) {
  static std::uint64_t now = 0;
  SetMicrosecondClockForTesting([] { return now; });
  auto atTick = [](std::uint32_t tick) { now = (static_cast<std::uint64_t>(tick) * 50000 + 2) / 3; };
  GLastFlushTick = 0;
  atTick(100);
  FlushGraphicsWindowBuffer();
  EXPECT_EQ(GLastFlushTick, 100u);
  FlushGraphicsWindowBuffer();  // same tick
  atTick(110);
  FlushGraphicsWindowBuffer();
  EXPECT_EQ(GLastFlushTick, 100u) << "10 ticks later: no flush";
  atTick(111);
  FlushGraphicsWindowBuffer();
  EXPECT_EQ(GLastFlushTick, 111u);
  SetMicrosecondClockForTesting(nullptr);
  GLastFlushTick = 0;
}

TEST_F(ScreenBuffers, WindowManagersCloseRequestIsIgnored) {
  // The window manager asks the top-level window to close, as its close
  // button does; the pane below the menu bar must live on with it.
  ASSERT_NE(XGraphicsWindow->fxWindowRef, nullptr);
  ASSERT_NE(XGraphicsWindow->fxContentArea, nullptr);
  gpointer pane = XGraphicsWindow->fxContentArea;
  g_object_add_weak_pointer(G_OBJECT(pane), &pane);
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  event->any.window = GDK_WINDOW(g_object_ref(XGraphicsWindow->fxWindowRef->window));
  gtk_main_do_event(event);
  gdk_event_free(event);
  gui::PumpEvents();
  EXPECT_TRUE(XGraphicsWindowIsCreated);
  ASSERT_NE(XGraphicsWindow->fxWindowRef, nullptr);
  EXPECT_TRUE(XGraphicsWindow->IsVisible());
  EXPECT_NE(pane, nullptr) << "the graphics pane was destroyed";
  if (pane != nullptr) g_object_remove_weak_pointer(G_OBJECT(pane), &pane);
  EXPECT_TRUE(UpdateGWorldExists);
}

// ---- Pane layouts ----------------------------------------------------------

class PaneLayouts : public ScreenBuffers {
 protected:
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;  // skipped without a display
    TheCategory = savedCategory_;
    WantsOrbitProjections = false;
    SetGraphicWindowSize();
    gui::PumpEvents();
    ScreenBuffers::TearDown();
  }
  std::int16_t savedCategory_ = TheCategory;
};

void ExpectSize(GdkDrawable* drawable, int width, int height, const char* what) {
  int w = 0, h = 0;
  gui::DrawableSize(drawable, w, h);
  EXPECT_EQ(w, width) << what;
  EXPECT_EQ(h, height) << what;
}

TEST_F(PaneLayouts, BuffersFollowThePanesWithAndWithoutTheODEPane) {
  ASSERT_EQ(ScreenHeight, 600);
  TheCategory = 51;
  WantsOrbitProjections = true;
  ODEPane = GraphicsScreen;  // no ODE pane before: the first one takes a quarter
  SetGraphicWindowSize();
  gui::PumpEvents();
  EXPECT_EQ(ODEPaneHeight, 150);
  EXPECT_EQ(GraphicsScreen.Bottom, 450);
  EXPECT_EQ(UpdateRect.Bottom, 600);
  EXPECT_EQ(XGraphicsWindow->itsODEPane.Top, 450);
  EXPECT_EQ(XGraphicsWindow->itsODEPane.Bottom, 600);
  ExpectSize(gui::UpdateBufferDrawable(), ScreenWidth, 600, "update buffer: graphics and ODE panes");
  ExpectSize(PixmapOf(OffscreenGW1), ScreenWidth, 450, "work buffer: the graphics pane");
  ExpectSize(PixmapOf(OffscreenGW3), ScreenWidth, 450, "work buffer 3");

  // Clearing the graphics pane in the update buffer keeps the ODE pane.
  SetGWorldUpdateWorld();
  XGPort->XSetForeColor(kRed);
  XGPort->XPaintRect(UpdateRect);
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  SetGWorldOnScreenWorld();
  gui::Snapshot update = gui::Grab(gui::UpdateBufferDrawable());
  EXPECT_EQ(update.At(10, 449), gui::kWhite);
  EXPECT_EQ(update.At(10, 450), kRedPixel);
  EXPECT_EQ(update.At(ScreenWidth - 1, 599), kRedPixel);

  // Without orbit projections the graphics pane takes the whole height.
  WantsOrbitProjections = false;
  SetGraphicWindowSize();
  gui::PumpEvents();
  EXPECT_EQ(ODEPaneHeight, 0);
  EXPECT_EQ(GraphicsScreen.Bottom, 600);
  ExpectSize(gui::UpdateBufferDrawable(), ScreenWidth, 600, "update buffer");
  ExpectSize(PixmapOf(OffscreenGW2), ScreenWidth, 600, "work buffer: the whole height");
}

TEST_F(PaneLayouts, SameSizeRebuildGivesFreshBuffersOverTheSamePixmaps) {
  // Applying the size the panes have already (a settings file of this
  // screen) must still give buffers as new ones are: the update buffer and
  // work buffer 1 erased in the background now chosen, ports with the
  // standard pen and no clip. The X server keeps the pixmaps.
  xOffscreenPort* buffers[] = {UpdateGW, OffscreenGW1, OffscreenGW2, OffscreenGW3};
  _GdkDrawable* pixmaps[4];
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(buffers[i], nullptr);
    pixmaps[i] = buffers[i]->foPixmap;
    buffers[i]->XSetForeColor(kRed);
    buffers[i]->XPaintRect(UpdateRect);
    buffers[i]->XSetPenMode(patXor);
    buffers[i]->XSetPenSize(5, 5);
    buffers[i]->XClipRect(Rect{0, 0, 10, 10});
  }
  TheBackground = 1;
  SetGraphicWindowSize();
  gui::PumpEvents();
  const xOffscreenPort* after[] = {UpdateGW, OffscreenGW1, OffscreenGW2, OffscreenGW3};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(after[i], nullptr);
    EXPECT_EQ(after[i]->foPixmap, pixmaps[i]);
    PenState pen;
    buffers[i]->XGetPenState(pen);
    EXPECT_EQ(pen.PnMode, patCopy);
    EXPECT_EQ(pen.PnSize, (Point{1, 1}));
  }
  const int midX = ScreenWidth / 2, midY = GraphicsScreen.Bottom / 2;
  EXPECT_EQ(gui::ColourAt(gui::UpdateBufferDrawable(), midX, midY), gui::Colour{0});
  EXPECT_EQ(gui::ColourAt(PixmapOf(OffscreenGW1), midX, midY), gui::Colour{0});
  // No clip is left: the whole buffer takes a paint.
  OffscreenGW2->XSetForeColor(kRGBWhite);
  OffscreenGW2->XPaintRect(GraphicsScreen);
  EXPECT_EQ(gui::ColourAt(PixmapOf(OffscreenGW2), ScreenWidth - 1, GraphicsScreen.Bottom - 1), gui::kWhite);

  // Another size gives pixmaps of that size.
  ScreenWidth -= 16;
  SetGraphicWindowSize();
  int w = 0, h = 0;
  gui::DrawableSize(PixmapOf(OffscreenGW3), w, h);
  EXPECT_EQ(w, ScreenWidth);
  ScreenWidth += 16;
  TheBackground = 0;
  SetGraphicWindowSize();
}

TEST_F(PaneLayouts, ShowingPanesSizesTheWindowWithItsToolbar) {
  XGraphicsWindow->ShowGraphicsOnly();
  gui::PumpEvents();
  int w = 0, h = 0;
  gui::DrawableSize(gui::GraphicsWindowDrawable(), w, h);
  EXPECT_EQ(w, ScreenWidth);
  EXPECT_EQ(h, ScreenHeight + 20);
  EXPECT_EQ(ScreenWidth, 960);
  EXPECT_EQ(ScreenHeight, 600);
  EXPECT_EQ(ToolbarPane.Top, 600);
  EXPECT_EQ(ToolbarPane.Bottom, 620);
  EXPECT_EQ(ToolbarPane.Right, 950);
}

TEST_F(PaneLayouts, AResizedWindowIsClampedToTheScreen) {
  const std::int32_t savedW = ScreenWidth, savedH = ScreenHeight;
  XGraphicsWindow->itsRequestedWidth = 5000;
  XGraphicsWindow->itsRequestedHeight = 3000;
  DetermineScreenHeightAndWidthForResizedWindow();
  EXPECT_EQ(ScreenWidth, Max_ScreenWidth - 40);
  EXPECT_EQ(ScreenHeight, Max_ScreenHeight - 40);
  XGraphicsWindow->itsRequestedWidth = 800;
  XGraphicsWindow->itsRequestedHeight = 520;
  DetermineScreenHeightAndWidthForResizedWindow();
  EXPECT_EQ(ScreenWidth, 800) << "not rounded to a multiple of 16";
  EXPECT_EQ(ScreenHeight, 500) << "the toolbar is not part of it";
  ScreenWidth = savedW;
  ScreenHeight = savedH;
  XGraphicsWindow->SetWindowSize(static_cast<int16_t>(savedW), static_cast<int16_t>(savedH + 20));
}

}  // namespace
