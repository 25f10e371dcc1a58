// The GUI fixture's read-back helpers, checked on drawables whose content the
// test draws itself with plain GDK calls.
#include "support/GuiFixture.h"
#include "support/ChildProcesses.h"
#include "support/DialogInput.h"
#include "support/MenuWidgets.h"
#include "support/SettingsThroughMenu.h"
#include "support/TestIsolation.h"
#include "support/TextLines.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"

namespace {

GdkGC* GcWithColour(GdkDrawable* d, guint16 r, guint16 g, guint16 b) {
  GdkGC* gc = gdk_gc_new(d);
  GdkColor c{0, r, g, b};
  gdk_gc_set_rgb_fg_color(gc, &c);
  return gc;
}

class GuiFixtureTest : public GuiTest {};

TEST_F(GuiFixtureTest, PixmapReadBackFindsWhatWasDrawn) {
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 120, 80, -1);
  GdkGC* white = GcWithColour(pixmap, 0xFFFF, 0xFFFF, 0xFFFF);
  GdkGC* red = GcWithColour(pixmap, 0xFFFF, 0, 0);
  GdkGC* blue = GcWithColour(pixmap, 0, 0, 0xFFFF);
  gdk_draw_rectangle(pixmap, white, TRUE, 0, 0, 120, 80);
  gdk_draw_rectangle(pixmap, red, TRUE, 10, 20, 30, 5);   // columns 10..39, rows 20..24
  gdk_draw_rectangle(pixmap, blue, TRUE, 60, 50, 4, 4);   // columns 60..63, rows 50..53

  gui::Snapshot shot = gui::Grab(GDK_DRAWABLE(pixmap));
  ASSERT_EQ(shot.Width(), 120);
  ASSERT_EQ(shot.Height(), 80);
  EXPECT_EQ(shot.At(0, 0), gui::kWhite);
  EXPECT_EQ(shot.At(10, 20), 0xFF0000u);
  EXPECT_EQ(shot.At(39, 24), 0xFF0000u);
  EXPECT_EQ(shot.At(40, 24), gui::kWhite);
  EXPECT_EQ(shot.At(62, 51), 0x0000FFu);
  EXPECT_EQ(gui::ColourAt(GDK_DRAWABLE(pixmap), 11, 21), 0xFF0000u);

  gui::PixelBox box = shot.BoundsOfDifferent(gui::kWhite);
  EXPECT_EQ(box.Left, 10);
  EXPECT_EQ(box.Top, 20);
  EXPECT_EQ(box.Right, 64);
  EXPECT_EQ(box.Bottom, 54);

  EXPECT_EQ(shot.DistinctColours(), 3);
  EXPECT_EQ(shot.DistinctColours({0, 0, 50, 40}), 2);
  EXPECT_EQ(shot.DistinctColours({70, 0, 120, 80}), 1);
  EXPECT_EQ(shot.CountDifferent(gui::kWhite, {0, 0, 120, 80}), 30 * 5 + 4 * 4);

  std::vector<int> rows = shot.RowsWithInk(gui::kWhite);
  std::vector<int> expected = {20, 21, 22, 23, 24, 50, 51, 52, 53};
  EXPECT_EQ(rows, expected);

  // A sub-rectangle read keeps its own origin.
  gui::Snapshot part = gui::Grab(GDK_DRAWABLE(pixmap), 10, 20, 5, 5);
  EXPECT_EQ(part.DistinctColours(), 1);
  EXPECT_EQ(part.At(0, 0), 0xFF0000u);

  g_object_unref(white);
  g_object_unref(red);
  g_object_unref(blue);
  g_object_unref(pixmap);
}

TEST_F(GuiFixtureTest, BlankDrawableHasEmptyBounds) {
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 16, 16, -1);
  GdkGC* white = GcWithColour(pixmap, 0xFFFF, 0xFFFF, 0xFFFF);
  gdk_draw_rectangle(pixmap, white, TRUE, 0, 0, 16, 16);
  gui::Snapshot shot = gui::Grab(GDK_DRAWABLE(pixmap));
  EXPECT_TRUE(shot.BoundsOfDifferent(gui::kWhite).Empty());
  EXPECT_TRUE(shot.RowsWithInk(gui::kWhite).empty());
  g_object_unref(white);
  g_object_unref(pixmap);
}

// A pane written for another process and read back there is the same pane,
// pixel for pixel (each of the three channels in its place); a file cut short
// reads as no pane; two panes are compared over the part both cover.
TEST_F(GuiFixtureTest, SnapshotFileGivesBackEveryPixelAndComparisonCountsTheDifferingOnes) {
  // Odd sizes: no row falls on a round boundary, nor on a boundary of the
  // 65,536 pixels the file is written and read by at a time (the picture
  // holds more than one such piece).
  constexpr int kWidth = 331, kHeight = 211;
  std::vector<gui::Colour> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      pixels.push_back(static_cast<gui::Colour>(((x * 7) & 0xFF) << 16 | ((y * 11) & 0xFF) << 8 | ((x + y) & 0xFF)));
  const gui::Snapshot shot(kWidth, kHeight, pixels);
  const std::filesystem::path dir = gui::FreshScratchDirectory("orlanvis-snapshot");
  ASSERT_TRUE(gui::WriteSnapshot(shot, dir / "pane.ppm"));
  const gui::Snapshot back = gui::ReadSnapshot(dir / "pane.ppm");
  ASSERT_EQ(back.Width(), kWidth);
  ASSERT_EQ(back.Height(), kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(back.At(x, y), shot.At(x, y)) << "pixel (" << x << ", " << y << ")";
  EXPECT_EQ(back.CountDifferingFrom(shot), 0);

  // The file without its last pixel.
  {
    std::ifstream in(dir / "pane.ppm", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.pop_back();
    std::ofstream(dir / "short.ppm", std::ios::binary) << bytes;
  }
  EXPECT_EQ(gui::ReadSnapshot(dir / "short.ppm").Width(), 0);
  std::filesystem::remove_all(dir);

  // Three pixels changed, one of them outside the smaller pane compared.
  std::vector<gui::Colour> changed = pixels;
  changed[0] ^= 1;
  changed[static_cast<std::size_t>(5) * kWidth + 9] ^= 0x010000;
  changed[static_cast<std::size_t>(kHeight - 1) * kWidth + kWidth - 1] ^= 0x000100;
  const gui::Snapshot other(kWidth, kHeight, changed);
  EXPECT_EQ(shot.CountDifferingFrom(other), 3);
  EXPECT_EQ(other.CountDifferingFrom(shot), 3);
  std::vector<gui::Colour> smaller;
  for (int y = 0; y < kHeight - 1; ++y)
    for (int x = 0; x < kWidth - 1; ++x) smaller.push_back(changed[static_cast<std::size_t>(y) * kWidth + x]);
  const gui::Snapshot part(kWidth - 1, kHeight - 1, smaller);
  EXPECT_EQ(shot.CountDifferingFrom(part), 2);
  EXPECT_EQ(part.CountDifferingFrom(shot), 2);
}

// A test's scratch directory starts empty even where a run killed before its
// teardown left files under the same process number (the round trips read a
// list of items they find there as their own); emptying it leaves the
// directory named after a sweep's object alone, which empties in its turn.
TEST(ScratchDirectory, StartsEmptyWhateverAKilledRunOfTheSameNumberLeft) {
  namespace fs = std::filesystem;
  const fs::path left = fs::temp_directory_path() / ("orlanvis-scratch-" + std::to_string(::getpid()));
  const fs::path other = fs::temp_directory_path() / ("orlanvis-scratch-" + std::to_string(::getpid()) + "-other");
  fs::create_directories(left / "0");
  std::ofstream(left / "items.txt") << "7001\tAction > Create\t0\t0\n";
  std::ofstream(left / "0" / "0.stng") << "left";
  fs::create_directories(other);
  std::ofstream(other / "items.txt") << "kept";
  const fs::path dir = gui::FreshScratchDirectory("orlanvis-scratch");
  EXPECT_EQ(dir, left);
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);
  EXPECT_TRUE(fs::exists(other / "items.txt"));
  const fs::path named = gui::FreshScratchDirectory("orlanvis-scratch", "other");
  EXPECT_EQ(named, other);
  EXPECT_FALSE(fs::exists(other / "items.txt"));
  EXPECT_TRUE(fs::is_directory(named));
  fs::remove_all(dir);
  fs::remove_all(named);
}

// A window that repaints itself on expose: drawing it directly, covering it
// and uncovering it leaves the repainted picture in place.
gboolean PaintGreen(GtkWidget* w, GdkEventExpose*, gpointer counter) {
  GdkGC* gc = GcWithColour(w->window, 0, 0xFFFF, 0);
  gdk_draw_rectangle(w->window, gc, TRUE, 0, 0, 200, 100);
  g_object_unref(gc);
  ++*static_cast<int*>(counter);
  return TRUE;
}

TEST_F(GuiFixtureTest, WindowReadBackAndExposeAfterCover) {
  gui::TestWindow window(200, 100);
  int exposes = 0;
  g_signal_connect(window.Widget(), "expose_event", G_CALLBACK(PaintGreen), &exposes);
  gtk_widget_queue_draw(window.Widget());
  gui::PumpEvents();
  ASSERT_GT(exposes, 0);
  EXPECT_EQ(gui::ColourAt(window.Drawable(), 100, 50), 0x00FF00u);

  int before = exposes;
  gui::CoverAndUncover(window.Window(), 20, 20, 50, 40);
  EXPECT_GT(exposes, before) << "uncovering must send an expose";
  EXPECT_EQ(gui::ColourAt(window.Drawable(), 40, 40), 0x00FF00u);
}

// A user's formulas are not the next test's: formulas typed into the user
// surface's dialog, then the fixture's return to start-up between tests. The
// settings saved after it are those saved as the test began (start-up's when
// the test runs alone), line for line (they hold the three formulas), and the
// formula trees the user objects compute from give the values of the texts
// saved (an earlier test's trees stayed, and its texts went into every file).
class FixtureReturnToStartUp : public MenuChoiceTest {};

TEST_F(FixtureReturnToStartUp, TheUsersFormulasOfOneTestAreNotTheNext) {
  gui::SettingsThroughMenu files;
  const std::vector<std::string> atStart = gui::SplitLines(files.Save("start.stng"));
  ASSERT_FALSE(atStart.empty());
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(CartesianUserSurfaceType, "User Defined (Cartesian)...");
  ASSERT_NE(TheUserSurfaceOKButton, nullptr) << "the dialog shows";
  gui::Type(XUser, "v+1");
  gui::Type(YUser, "u-1");
  gui::Type(ZUser, "u*v");
  gui::Click(TheUserSurfaceOKButton);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(UserZString.ToStdString(), "u*v") << "the formulas taken";
  gui::ResetInputAndSeams();
  const std::vector<std::string> afterReset = gui::SplitLines(files.Save("reset.stng"));
  ASSERT_EQ(afterReset.size(), atStart.size());
  for (std::size_t i = 0; i < atStart.size(); ++i) EXPECT_EQ(afterReset[i], atStart[i]) << "line " << i + 1;
  // Each tree against a tree compiled from its text, at a point where the
  // typed formulas give other values.
  EXPR_U = 0.3, EXPR_V = 0.7;
  UpdateParameterReferences();
  const struct {
    const ExpTree& tree;
    const Str255& text;
  } trees[] = {{gExpRealUser1, UserXString}, {gExpRealUser2, UserYString}, {gExpRealUser3, UserZString}};
  for (const auto& t : trees) {
    ExpTree fresh;
    std::int16_t errorPosition = -1;
    Str255 errorMessage;
    CreateRealExpTreeFromString(fresh, t.text.View(), errorPosition, errorMessage);
    ASSERT_EQ(errorPosition, -1) << t.text.ToStdString();
    EXPECT_EQ(GetExpRealValue(t.tree), GetExpRealValue(fresh)) << t.text.ToStdString();
    ExpTreeDone(fresh);
  }
}

}  // namespace
