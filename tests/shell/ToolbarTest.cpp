// The toolbar drawn into the graphics window: field positions, label colours
// by state, a relabel that leaves nothing of the old label, the background
// choice kept, and the clip back on the panes.
#include <gtest/gtest.h>

#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"

namespace {

constexpr RGBColor kGrayRed{49152, 16384, 16384};
constexpr gui::Colour kGrayRedPixel = 0xC04040;

class Toolbar : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    // The named colours as the colour set-up gives them.
    MyWhite = kRGBWhite;
    MyBlack = kRGBBlack;
    MyGrayRed = kGrayRed;
    savedCategory_ = TheCategory;
    TheBackground = 0;
    AnObjectExists = false;
    TheObjectIsUndeformable = false;
    WantsAnaglyphStereo = false;
    TheFractal = 0;
  }
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;
    TheCategory = savedCategory_;
    AnObjectExists = false;
    WantsAnaglyphStereo = false;
    TheFractal = 0;
    TheBackground = 0;
    XGraphicsWindow->CreateToolbarPseudoButtons();
  }
  // The toolbar's rows of the window.
  static gui::Snapshot Strip() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, ScreenHeight, ScreenWidth, 20);
  }
  static long Count(const gui::Snapshot& s, gui::Colour c, int left, int right) {
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = left; x < right; ++x) n += s.At(x, y) == c;
    return n;
  }
  std::int16_t savedCategory_ = 0;
};

TEST_F(Toolbar, FieldsAndLabelsWithoutAnObject) {
  XGraphicsWindow->CreateToolbarPseudoButtons();
  EXPECT_EQ(MorphLeft, ScreenWidth - 80);
  EXPECT_EQ(MorphRight, ScreenWidth - 17);
  EXPECT_EQ(StereoRight, MorphLeft);
  EXPECT_EQ(StereoLeft, ScreenWidth - 170);
  const gui::Snapshot s = Strip();
  // Top border and the separators at 50 and 100 in black.
  EXPECT_EQ(s.At(300, 0), gui::kBlack);
  EXPECT_EQ(s.At(PauseRight, 10), gui::kBlack);
  EXPECT_EQ(s.At(PlusLeft, 10), gui::kBlack);
  EXPECT_EQ(s.At(MorphLeft, 10), gui::kBlack);
  // " Pause" in black on white; the Morph and stereo labels grey-red.
  EXPECT_GT(Count(s, gui::kBlack, 3, PauseRight - 1), 10);
  EXPECT_GT(Count(s, gui::kWhite, 3, PauseRight - 1), 100);
  EXPECT_GT(Count(s, kGrayRedPixel, MorphLeft + 2, MorphRight - 1), 10);
  EXPECT_GT(Count(s, kGrayRedPixel, StereoLeft + 2, StereoRight - 1), 10);
  EXPECT_EQ(Count(s, kGrayRedPixel, 0, StereoLeft - 1), 0);
  // The whole strip below the border is the white background or ink.
  EXPECT_EQ(s.At(200, 15), gui::kWhite);
}

TEST_F(Toolbar, StereoLabelFollowsTheObjectAndTheStereoState) {
  AnObjectExists = true;
  TheCategory = 2403;  // surfaces are three-dimensional
  XGraphicsWindow->CreateToolbarPseudoButtons();
  gui::Snapshot s = Strip();
  EXPECT_EQ(Count(s, kGrayRedPixel, 0, ScreenWidth), 0) << "both labels apply";
  EXPECT_GT(Count(s, gui::kBlack, StereoLeft + 2, StereoRight - 1), 10);
  const gui::Snapshot anaglyph = s;

  // "Monocular" over "Anaglyph  ": nothing of the old label may remain, so
  // the strip equals one drawn over a cleared toolbar.
  WantsAnaglyphStereo = true;
  XGraphicsWindow->CreateToolbarPseudoButtons();
  const gui::Snapshot relabelled = Strip();
  XGraphicsWindow->XClipRect(WholeWindowPane);
  XGraphicsWindow->XSetForeColor(RGBColor{0, 0, 65535});
  Rect toolbar = ToolbarPane;
  XGraphicsWindow->XPaintRect(toolbar);
  XGraphicsWindow->CreateToolbarPseudoButtons();
  const gui::Snapshot fresh = Strip();
  long differing = 0, fromAnaglyph = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < ToolbarPane.Right; ++x) {
      differing += relabelled.At(x, y) != fresh.At(x, y);
      fromAnaglyph += relabelled.At(x, y) != anaglyph.At(x, y);
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(fromAnaglyph, 10) << "the label changed";

  // The Hilbert cube-filling curve cannot switch, even with an object.
  TheCategory = 2409;
  TheFractal = 4804;
  XGraphicsWindow->CreateToolbarPseudoButtons();
  s = Strip();
  EXPECT_GT(Count(s, kGrayRedPixel, StereoLeft + 2, StereoRight - 1), 10);
  EXPECT_EQ(Count(s, kGrayRedPixel, MorphLeft + 2, MorphRight - 1), 0) << "Morph applies";
}

TEST_F(Toolbar, KeepsTheBackgroundChoiceAndLeavesTheClipOnThePanes) {
  TheBackground = 1;
  XGraphicsWindow->CreateToolbarPseudoButtons();
  EXPECT_EQ(TheBackground, 1);
  RGBColor fore, back;
  XGraphicsWindow->XGetForeAndBackColor(fore, back);
  EXPECT_EQ(fore, kRGBWhite);
  EXPECT_EQ(back, kRGBBlack);
  // The toolbar itself is black on white whatever the background.
  const gui::Snapshot before = Strip();
  EXPECT_EQ(before.At(200, 15), gui::kWhite);
  // Drawing after it stays in the panes.
  Rect all;
  XSetRect(all, 0, 0, static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight + 20));
  XGraphicsWindow->XPaintRect(all);
  const gui::Snapshot after = Strip();
  long differing = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < ScreenWidth; ++x) differing += before.At(x, y) != after.At(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 300, ScreenHeight - 1), gui::kWhite);
}

}  // namespace
