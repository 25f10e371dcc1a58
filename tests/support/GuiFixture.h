// GUI test fixture: initialises GTK+ once on the (virtual) X display, pumps
// pending GTK+ events without entering gtk_main, and reads pixels back from a
// GDK drawable (a window or a pixmap) so that tests check what a person sees.
//
// Tests that need a display derive from GuiTest; without a display they are
// skipped with a message saying how to run them (under xvfb-run).
//
// Test support may include GTK+ headers; the program's own code outside
// src/toolbox may not.
#pragma once

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gui {

// Colours are packed 0xRRGGBB.
using Colour = std::uint32_t;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// A rectangle of pixels, inclusive of Left/Top, exclusive of Right/Bottom.
struct PixelBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

// A copy of a drawable's pixels taken at one moment.
class Snapshot {
 public:
  Snapshot() = default;
  Snapshot(int width, int height, std::vector<Colour> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Colour at (x, y); x is the column, y the row, both from the top left.
  Colour At(int x, int y) const;

  // Smallest box holding every pixel whose colour differs from background
  // (Empty() when there is none).
  PixelBox BoundsOfDifferent(Colour background) const;

  // Number of distinct colours inside box (clipped to the snapshot).
  int DistinctColours(PixelBox box) const;
  int DistinctColours() const { return DistinctColours({0, 0, width_, height_}); }

  // Rows (ascending) that hold at least one pixel differing from background.
  std::vector<int> RowsWithInk(Colour background) const;
  // Number of pixels differing from background inside box.
  long CountDifferent(Colour background, PixelBox box) const;
  // Number of pixels of the part both snapshots cover (from the top left)
  // whose colours differ.
  long CountDifferingFrom(const Snapshot& other) const;
  // The pixels row after row, each row Width() long.
  const std::vector<Colour>& Pixels() const { return pixels_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Colour> pixels_;
};

// Initialises GTK+ once per process; false when no display can be opened.
bool EnsureGtk();
// Why EnsureGtk failed, for skip messages.
std::string NoDisplayReason();

// Lets the X server finish every request, then dispatches every pending
// GTK+ event (exposes, configures, ...) without entering gtk_main.
void PumpEvents();

// A directory of this process's own under the temporary folder
// (<prefix>-<pid>, or <prefix>-<pid>-<name>), emptied of whatever an earlier
// process of the same number left there: a run killed before its teardown
// leaves its files, and a later test given that number would read them as
// its own.
std::filesystem::path FreshScratchDirectory(const std::string& prefix, const std::string& name = "");

// Reads the rectangle (x, y, width, height) of a drawable; width/height -1
// mean the whole drawable. Works for windows and pixmaps.
Snapshot Grab(GdkDrawable* drawable, int x = 0, int y = 0, int width = -1, int height = -1);

// Convenience: colour of one pixel of a drawable.
Colour ColourAt(GdkDrawable* drawable, int x, int y);

// The colour of one pixel of a window as another client of the X server sees
// it, through a connection of its own: what the program's connection has sent
// so far, without flushing it or waiting for it (unlike ColourAt). The server
// may take the program's requests after the other client's: the pixel is read
// again until it has the expected colour, for at most two seconds, and the
// last colour read is returned.
Colour ColourSeenByAnotherClient(GdkWindow* window, int x, int y, Colour expected);

// Size of a drawable.
void DrawableSize(GdkDrawable* drawable, int& width, int& height);

// A plain top-level window for tests that need an on-screen drawable of their
// own; shown, mapped and exposed when the constructor returns.
class TestWindow {
 public:
  TestWindow(int width, int height, const char* title = "test");
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  GtkWidget* Widget() const { return widget_; }
  GdkWindow* Window() const;
  GdkDrawable* Drawable() const { return GDK_DRAWABLE(Window()); }

 private:
  GtkWidget* widget_ = nullptr;
};

// Covers part of a window with a freshly mapped window and removes it again,
// so that the X server sends the covered window an expose event. The events
// are pumped before returning.
void CoverAndUncover(GdkWindow* window, int x, int y, int width, int height);

// Clicks button 1 at (x, y) of the window as a user does: the pointer moves
// there and the X server presses and releases the button (XTEST), delivering
// the events to whichever window asks for them. False when the server has no
// XTEST extension.
bool ClickAt(GdkWindow* window, int x, int y);

// Queues an Escape press for the graphics window as the user's key would
// arrive, so that a drawing that runs until the user stops it (the conics'
// reflecting rays, the moving decorations) ends after its first frame.
void QueueEscape();
// Queues a press of the key keyval for the graphics window the same way;
// false when the press could not be sent.
bool QueueKey(unsigned keyval);
// Takes every queued input event (the Escape a stopped run leaves behind), so
// that later commands start with an empty queue.
void DropQueuedInput();

// Runs the program's own start-up in-process (everything main does between
// starting GTK+ and entering the main loop), once per test process. Messages
// that start-up would show with TellUser are collected instead of opening a
// modal box. False without a display.
bool StartProgram();
// The TellUser messages of the program's start-up (Mac Roman bytes).
const std::vector<std::string>& StartupMessages();
// The menus and items of the bar as the program's start-up left them, with
// their enabling (a BarEntry list, support/MenuWidgets.h).
struct BarEntry;
const std::vector<BarEntry>& StartupBar();
// The graphics window's drawable and the update buffer's pixmap (nullptr
// before StartProgram).
GdkDrawable* GraphicsWindowDrawable();
GdkDrawable* UpdateBufferDrawable();

}  // namespace gui

// Base for tests that need GTK+ and a display: skipped cleanly without one.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  }
};

// Base for tests of the running program: GTK+ started and the program's
// start-up done (once per process), events pumped.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
    ASSERT_TRUE(gui::StartProgram());
    gui::PumpEvents();
  }
};
