// The cyclide, the double helix, Morin's eversion midpoint, the column and
// the untangled loop in SO(3): their defaults, and the two whose formulas
// exist painted through the real Surfaces menu items.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuState.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/SurfaceDefaults.h"
#include "surfaces/SurfaceDefaultsFixture.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Chooses surfaces by menu id and name, then checks the ranges, grids, parameters and morph ends
// left in the program's globals. One group of tests runs the defaults function through its fixture
// and expects no grid yet. The others go through the real menu, where the Surfaces category has to
// be chosen before an item, and look at the painted window or the recorded morph strip. The belt
// tests also replace the clock and the frame observer, which share counters in the belt namespace.
constexpr double kTwoPi = 6.2831853071796;

class ToriAndMotionDefaults : public SurfaceDefaultsFixture<SetParametricSurfaceDefaults> {
 protected:
  // Stereo is switched off after the base class has cleaned up, so that it does not carry over
  // into the next test.
  void TearDown() override {
    SurfaceDefaultsFixture::TearDown();
    WantsAnaglyphStereo = false;
  }
};

TEST_F(ToriAndMotionDefaults, RangesGridsAndParametersOfEachBlock) {
  struct Case {
    int id;
    const char* name;
    double umin, umax, vmin, vmax;
    int ures, vres;
    double aa, aa0, aa1;
  };
  // Equal values of aa, aa0 and aa1 mean that a morph leaves AA alone; the loop in SO(3) instead
  // runs AA from 0 to 1. The double helix has a u range of two full turns, 2 * 6.2831853071796.
  const Case cases[] = {
      {1515, "Cyclide", 0, kTwoPi, 0, kTwoPi, 121, 217, 1.75, 1.75, 1.75},
      {1521, "Morin Eversion Midpoint", 0.85, 0.9, 0, kTwoPi, 25, 201, 0.85, 0.85, 0.85},
      {1522, "Double Helix", 0, 12.5663706143592, 0, 1, 241, 13, 1.0, 1.0, 1.0},
      {1523, "Column", -kTwoPi, kTwoPi, 0, kTwoPi, 76, 46, 1, 1, 1},
      {1546, "Untangle Loop In SO(3)", 0, 1, 0, 1, 193, 121, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared first, so that a choice that does nothing shows as 0 and not as an id left from
    // before.
    TheSurface = 0;
    Choose(c.id, c.name);
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_TRUE(AnObjectExists);
    // A flag still true would let the next fill keep the nodes of the surface before.
    EXPECT_FALSE(MySurfaceIsValid);
    EXPECT_DOUBLE_EQ(UMin, c.umin);
    EXPECT_DOUBLE_EQ(UMax, c.umax);
    EXPECT_DOUBLE_EQ(VMin, c.vmin);
    EXPECT_DOUBLE_EQ(VMax, c.vmax);
    EXPECT_EQ(UResolution, c.ures);
    EXPECT_EQ(VResolution, c.vres);
    EXPECT_DOUBLE_EQ(AA, c.aa);
    EXPECT_DOUBLE_EQ(AA0, c.aa0);
    EXPECT_DOUBLE_EQ(AA1, c.aa1);
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), c.name);
  }
}

TEST_F(ToriAndMotionDefaults, CyclideTakesItsCloudSizeFromGg) {
  Choose(1515, "Cyclide");
  EXPECT_EQ(NumPointsInCloud, 15000);
  EXPECT_EQ(TheOrientation, 1);
  EXPECT_DOUBLE_EQ(EE0, 1);
  EXPECT_DOUBLE_EQ(EE1, 0.5);
  EXPECT_DOUBLE_EQ(HH1, 2.0);
  EXPECT_TRUE(TheCurrentObjectHasAGoodATO);
}

// The tail copies the ranges into the range-morph ends, except for the
// surfaces that set their own.
TEST_F(ToriAndMotionDefaults, RangeMorphEndsKeptOrCopied) {
  // Copied ends would be the range 0.85 to 0.9. The surface sets its own instead: a band from 0.3
  // to 0.4 that moves to 1.75 to 1.95.
  Choose(1521, "Morin Eversion Midpoint");
  EXPECT_DOUBLE_EQ(UMin0, 0.3);
  EXPECT_DOUBLE_EQ(UMax0, 0.4);
  EXPECT_DOUBLE_EQ(UMin1, 1.75);
  EXPECT_DOUBLE_EQ(UMax1, 1.95);
  // The shorter 6.283 differs from the range's own end, so a copy would fail here.
  EXPECT_DOUBLE_EQ(VMax1, 6.283);
  EXPECT_EQ(MorphingStripLength, 40);
  EXPECT_TRUE(OmitVGridLines);

  Choose(1522, "Double Helix");
  EXPECT_DOUBLE_EQ(UMin0, 0);
  EXPECT_DOUBLE_EQ(UMax1, 12.5663706143592);
  EXPECT_DOUBLE_EQ(VMin0, 0);
  // Only the v range changes in the morph: from 0..1, the same as the range itself, to -2..3, five
  // times as wide.
  EXPECT_DOUBLE_EQ(VMin1, -2);
  EXPECT_DOUBLE_EQ(VMax0, 1);
  EXPECT_DOUBLE_EQ(VMax1, 3);
  EXPECT_DOUBLE_EQ(BB, 0.7);
  EXPECT_DOUBLE_EQ(BB0, 0.6);
  EXPECT_EQ(NumPointsInCloud, 7000);

  Choose(1523, "Column");
  EXPECT_DOUBLE_EQ(UMin0, -kTwoPi);
  EXPECT_DOUBLE_EQ(UMin1, -kTwoPi);
  EXPECT_DOUBLE_EQ(VMax0, kTwoPi);
  EXPECT_DOUBLE_EQ(VMax1, kTwoPi);
}

TEST_F(ToriAndMotionDefaults, ColumnRoundsItsCountAndLoopSetsItsDisplay) {
  // The text has to be in place before the choice, since II and II0 are compared with this 6 right
  // after it.
  II_String.SetBytes("6");
  Choose(1523, "Column");
  EXPECT_DOUBLE_EQ(II, 6);
  EXPECT_DOUBLE_EQ(II0, 6);
  EXPECT_DOUBLE_EQ(GG0, 0.5);
  EXPECT_DOUBLE_EQ(GG1, 0.15);

  Choose(1546, "Untangle Loop In SO(3)");
  EXPECT_EQ(DisplayStyle, 2);
  EXPECT_TRUE(VisibleAxes);
  EXPECT_EQ(NumberOfTiles, 2);
  EXPECT_DOUBLE_EQ(II, 1);
  EXPECT_DOUBLE_EQ(DD, 4);
}

class ToriAndMotionMenu : public MenuChoiceTest {};

TEST_F(ToriAndMotionMenu, CyclideAndDoubleHelixArePaintedUnderTheirTitles) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  for (const auto& [id, label] : {std::pair<int32_t, const char*>{1515, "Cyclide"}, {1522, "Double Helix"}}) {
    SCOPED_TRACE(label);
    // Emptied for each item, so that a message from the item before is not blamed on this one.
    Messages().clear();
    Choose(id, label);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheSurface, id);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), label);
    constexpr int kStrip = 32;
    // The top 32 rows are left out; the height shrinks by the same amount as the start moves down.
    const gui::Snapshot pane = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip,
                                         ScreenWidth, ScreenHeight - kStrip);
    // The pixel near the corner stands for the background, which requires that the figure does not
    // reach it.
    const gui::Colour background = pane.At(2, 2);
    const gui::PixelBox box = pane.BoundsOfDifferent(background);
    ASSERT_FALSE(box.Empty());
    // More than one percent of the pane has to be painted, and in over 50 colours, which a few
    // plain lines would not give.
    EXPECT_GT(pane.CountDifferent(background, box), long(pane.Width()) * pane.Height() / 100);
    EXPECT_GT(pane.DistinctColours(box), 50);
  }
}

namespace belt {
// Not reset between tests, so the readings only ever grow.
std::uint64_t gNow = 0;
// A clock that runs 20 ms per reading: the pauses between frames end at once.
std::uint64_t FastClock() { return gNow += 20000; }
// Zero means no frame seen yet. Modifiers() reads it to tell a finished strip from one not begun.
std::int16_t gLastFrame = 0;
std::string gTitleAtFrame1;
void Observe(std::int16_t i) {
  gLastFrame = i;
  // Kept at the first frame because the progress title is gone once the choice returns.
  if (i == 1) gTitleAtFrame1 = XGraphicsWindow->GetTitle().ToStdString();
}
// Shift once the strip is recorded, so that the playback stops at once.
std::uint32_t Modifiers() { return gLastFrame > 0 && !AnimationInProgress ? kMBShiftModifier : 0; }
}  // namespace belt

class DiracBeltMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base SetUp only leaves that function, so it has to be asked for here before
    // the hooks are set.
    if (IsSkipped()) return;
    // A 72 left from an earlier test would report Shift before this strip has begun.
    belt::gLastFrame = 0;
    belt::gTitleAtFrame1.clear();
    SetMicrosecondClockForTesting(&belt::FastClock);
    SetAnimationFrameObserverForTesting(&belt::Observe);
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    WantsAnaglyphStereo = false;
    MenuChoiceTest::TearDown();
  }
};

TEST_F(DiracBeltMenu, ItemRecordsItsMorphStripInsteadOfAStillPicture) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  SetModifierSourceForTesting(&belt::Modifiers);
  // During recording AnimationInProgress holds Shift back. After frame 72 the flag drops, Shift is
  // reported, the playback ends and Choose returns.
  Choose(1524, "Dirac Belt Trick");
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(TheSurface, DiracBelt);
  EXPECT_EQ(CurrentAnimationType, 1);  // a morph
  EXPECT_EQ(StripLength, 72);
  EXPECT_EQ(belt::gLastFrame, 72);
  EXPECT_EQ(belt::gTitleAtFrame1, "Creating Filmstrip: Frame  1 of 72");
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "Dirac Belt Trick");
  EXPECT_FALSE(AnimationInProgress);
}

// The belt is drawn, and saved, as a wireframe: the menus' refresh before a
// menu opens leaves its style and colour view alone, and the object chosen
// after it gets the patches and the colour view back.
TEST_F(DiracBeltMenu, KeepsItsWireframeUntilTheNextObjectIsChosen) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  // The key is queued beforehand because the strip runs inside Choose; whatever is left of the
  // input is dropped afterwards.
  gui::QueueEscape();
  Choose(1524, "Dirac Belt Trick");
  gui::DropQueuedInput();
  ASSERT_EQ(TheSurface, DiracBelt);
  ASSERT_EQ(DisplayStyle, 2);
  // Switched off by hand, so that a refresh that turned the colour view on again would show.
  WantsColorView = false;
  DoUpdateMenus();
  EXPECT_EQ(DisplayStyle, 2);
  EXPECT_FALSE(WantsColorView);
  Choose(Torus, "Torus");
  EXPECT_EQ(DisplayStyle, 1);
  EXPECT_TRUE(WantsColorView);
}

}  // namespace
