// The Henon map, the Feigenbaum tree, the dragon curve and the cube-fill
// curve end to end, as a new user meets them: Category > Fractals & Chaos,
// then the item, chosen through the program's real GTK+ menu items under the
// virtual X server with a Delete press queued so that the pauses end. The
// window is named after the item, the picture shows what the object is, and
// choosing it again gives the same pixels.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>
#include <utility>

#include "complexplane/CubeFill.h"
#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalCurves.h"
#include "files/Animation.h"
#include "files/SettingsFile.h"
#include "shell/FilmStrips.h"
#include "toolbox/OffscreenPort.h"
#include "complexplane/HenonMap.h"
#include "dialogs/SettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MenuState.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/TextLines.h"
#include "support/VirtualTime.h"
#include "support/FractalsCategoryFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// A clock that runs 200 ms per read, so that the pauses pass at once, and
// Shift held for a few readings once a morph's three frames are recorded, so
// that its playback stops. The morph's clock is the virtual one, on which
// the pauses also take no real time, with the same step.
std::uint64_t gNow = 0;
std::uint64_t FastClock() { return gNow += 200000; }
constexpr std::uint64_t kStepPerReading = 200000;
int gFrames = 0;
bool gShiftAfterRecording = false;
int gShiftReads = 0;
std::uint32_t ShiftAfterRecording() {
  if (gShiftAfterRecording && gFrames >= 3 && !AnimationInProgress) {
    gShiftAfterRecording = false;
    gShiftReads = 5;
  }
  if (gShiftReads > 0) {
    --gShiftReads;
    return kMBShiftModifier;
  }
  return 0;
}

class IteratedFractalsMenu : public FractalsCategoryTest {
 protected:
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetModifierSourceForTesting(nullptr);
      SetMicrosecondClockForTesting(nullptr);
      SetAnimationFrameObserverForTesting(nullptr);
    }
    ActionChoice4Animation = 0;
    TheBackground = WhiteBackground;
    WantsAnaglyphStereo = false;
    FractalsCategoryTest::TearDown();
  }

  static void ExpectTitle(const char* title) {
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), title);
  }

  // The same item chosen again gives the same picture.
  void ExpectSameAgain(std::int32_t id, const std::string& label, const gui::Snapshot& first) {
    ChooseWithDelete(id, label);
    EXPECT_EQ(CountDiffering(first, Pane()), 0) << label;
  }

  static bool Reddish(gui::Colour c) { return ((c >> 16) & 0xFF) > 128 && ((c >> 8) & 0xFF) < 64; }
  static bool Greenish(gui::Colour c) { return ((c >> 8) & 0xFF) > 128 && ((c >> 16) & 0xFF) < 64; }
  // The pixels of the pane in the anaglyph's red and in its green.
  static std::pair<long, long> RedAndGreenInk(const gui::Snapshot& s) {
    long red = 0, green = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) {
        red += Reddish(s.At(x, y));
        green += Greenish(s.At(x, y));
      }
    return {red, green};
  }
};

TEST_F(IteratedFractalsMenu, HenonMapShowsItsAttractorAndTheFixedPointMarkers) {
  ChooseWithDelete(kCmdFractalsHenonMap, "Henon Map");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ExpectTitle("Henon Map");
  EXPECT_EQ(TResolution, 128);
  ASSERT_NE(HenonCurve, nullptr);
  const gui::Snapshot s = Pane();
  // The 4096 iterated points lie inside the pane and are drawn.
  int inside = 0, inked = 0;
  for (std::int32_t i = 1; i <= 4096; i += 16) {
    const complex z = (*HenonCurve)[i];
    const int h = R(z.Re - XCenter), v = D(z.Im - YCenter);
    if (h < 1 || v < 1 || h >= ScreenWidth - 1 || v >= ScreenHeight - 1) continue;
    ++inside;
    bool ink = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) ink = ink || s.At(h + dx, v + dy) != gui::kBlack;
    inked += ink;
  }
  EXPECT_EQ(inside, 256) << "the attractor lies inside the pane";
  EXPECT_GE(inked, 250);
  // The circles about the fixed points: ink four pixels left and right.
  for (complex p : {FixPt1, FixPt2}) {
    const int h = R(p.Re - XCenter), v = D(p.Im - YCenter);
    bool ink = false;
    for (int dx : {-5, -4, -3, 3, 4, 5})
      for (int dy = -1; dy <= 1; ++dy) ink = ink || s.At(h + dx, v + dy) != gui::kBlack;
    EXPECT_TRUE(ink) << p.Re;
  }
  EXPECT_GT(s.DistinctColours(), 10) << "rainbow dots";
  ExpectSameAgain(kCmdFractalsHenonMap, "Henon Map", s);
}

TEST_F(IteratedFractalsMenu, FeigenbaumTreeFillsTheWidth) {
  ChooseWithDelete(kCmdFractalsFeigenbaumTree, "Feigenbaum Tree");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ExpectTitle("Feigenbaum Tree");
  EXPECT_EQ(TResolution, 1024);
  EXPECT_EQ(AA, BB) << "aa is bb after the tree";
  EXPECT_EQ(AA0, BB);
  EXPECT_EQ(AA1, CC);
  EXPECT_EQ(OX, ScreenWidth / 2);
  const gui::Snapshot s = Pane();
  // The mu range spreads over most of the window's width, centred.
  const gui::PixelBox box = s.BoundsOfDifferent(gui::kBlack);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), ScreenWidth / 2);
  EXPECT_NEAR(box.Left + box.Right, ScreenWidth, 40);
  int columns = 0;
  for (int x = box.Left; x < box.Right; ++x) {
    bool ink = false;
    for (int y = 0; y < ScreenHeight && !ink; ++y) ink = s.At(x, y) != gui::kBlack;
    columns += ink;
  }
  EXPECT_GT(columns, box.Width() * 95 / 100) << "ink in every column of the range";
  // Left (mu near 1/4) the orbits sit on one branch; right (mu near 1) they
  // fill a band: far more ink in the right column.
  const auto inkIn = [&s](int x) {
    int n = 0;
    for (int y = 0; y < ScreenHeight; ++y) n += s.At(x, y) != gui::kBlack;
    return n;
  };
  EXPECT_GT(inkIn(box.Right - 4), 4 * inkIn(box.Left + 4));
  EXPECT_GT(inkIn(box.Left + 4), 0);
  ExpectSameAgain(kCmdFractalsFeigenbaumTree, "Feigenbaum Tree", s);
}

TEST_F(IteratedFractalsMenu, DragonCurveIsDrawnCentredInRainbowColours) {
  ChooseWithDelete(kCmdFractalsDragonCurve, "Dragon Curve");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ExpectTitle("Dragon Curve");
  ASSERT_NE(DragonCurve, nullptr);
  EXPECT_EQ(TResolution, 6145) << "eleven generations by rotation from 4 points";
  const gui::Snapshot s = Pane();
  const gui::PixelBox ink = s.BoundsOfDifferent(gui::kBlack);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GT(ink.Width(), 100);
  EXPECT_GT(s.DistinctColours(ink), 20);
  ExpectSameAgain(kCmdFractalsDragonCurve, "Dragon Curve", s);
}

TEST_F(IteratedFractalsMenu, CubeFillCurveIsAnAnaglyphInRedAndGreen) {
  ChooseWithDelete(kCmdFractalsHilbertCubeFillCurve, "Hilbert CubeFillCurve");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ExpectTitle("Hilbert CubeFillCurve");
  EXPECT_EQ(CubeFill, nullptr) << "freed after the last stage";
  EXPECT_FALSE(MyCurveIsValid);
  const gui::Snapshot s = Pane();
  const auto [red, green] = RedAndGreenInk(s);
  EXPECT_GT(red, 500);
  EXPECT_GT(green, 500);
  ExpectSameAgain(kCmdFractalsHilbertCubeFillCurve, "Hilbert CubeFillCurve", s);
}

// Chosen with Escape waiting, the cube fill still shows its generator, as
// the other refined curves show their first generation: the abort ends the
// stages after it.
TEST_F(IteratedFractalsMenu, CubeFillCurveChosenWithEscapeQueuedShowsItsGenerator) {
  const gui::VirtualTime clock(1000);
  gui::QueueEscape();
  Choose(kCmdFractalsHilbertCubeFillCurve, "Hilbert CubeFillCurve");
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TResolution, CubeFillGeneratorLength()) << "the drawing ended elsewhere than after the generator";
  const gui::Snapshot s = Pane();
  const auto [red, green] = RedAndGreenInk(s);
  EXPECT_GT(red, 100) << "no generator in the pane";
  EXPECT_GT(green, 100) << "no generator in the pane";
}

// A morph of the tree records the density at the morphed aa in each frame
// when a density view is chosen, the tree itself otherwise.
TEST_F(IteratedFractalsMenu, FeigenbaumMorphRecordsDensityFramesOrTreeFrames) {
  ChooseWithDelete(kCmdFractalsFeigenbaumTree, "Feigenbaum Tree");
  const gui::VirtualTime time(kStepPerReading);
  // 128 columns instead of the item's 1024 (the t resolution setting): a
  // tree frame iterates and draws an eighth of the points.
  TResolution = 128;
  SetAnimationFrameObserverForTesting([](std::int16_t) { ++gFrames; });
  const auto frame = [](int i) {
    return gui::Grab(reinterpret_cast<GdkDrawable*>((*MyFilmStrip)[i]->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  };
  // The density's line at mu is grey 39500 (0x9A9A9A in 8 bits).
  const auto greyColumns = [](const gui::Snapshot& s) {
    int columns = 0;
    for (int x = 0; x < ScreenWidth; ++x) {
      int grey = 0;
      for (int y = 0; y < ScreenHeight; ++y) grey += s.At(x, y) == 0x9A9A9A;
      columns += grey > ScreenHeight / 2;
    }
    return columns;
  };
  // The ends of the other parameters stay at their values (the tree's own
  // step sets those of aa, bb and cc).
  DD0 = DD1 = DD;
  EE0 = EE1 = EE;
  FF0 = FF1 = FF;
  GG0 = GG1 = GG;
  HH0 = HH1 = HH;
  II0 = II1 = II;
  const auto record = [&](std::int16_t choice) {
    ActionChoice4Animation = choice;
    MorphingStripLength = 3;
    gFrames = 0;
    gShiftAfterRecording = true;
    SetModifierSourceForTesting(&ShiftAfterRecording);
    RereadPolledInput();
    Choose(kCmdAnimateMorph, "Morph");
    SetModifierSourceForTesting(nullptr);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(gFrames, 3);
  };
  DensityFrameMicroseconds = 0;
  record(1);
  ASSERT_NE(MyFilmStrip, nullptr);
  const gui::Snapshot d1 = frame(1), d3 = frame(3);
  EXPECT_GE(greyColumns(d1), 1) << "the line at the morphed mu";
  EXPECT_GE(greyColumns(d3), 1);
  EXPECT_GT(CountDiffering(d1, d3), 1000) << "aa runs from bb to cc";

  record(0);
  const gui::Snapshot t1 = frame(1), t3 = frame(3);
  EXPECT_EQ(greyColumns(t1), 0) << "tree frames";
  EXPECT_EQ(CountDiffering(t1, t3), 0) << "the tree does not depend on aa";
  EXPECT_GT(t1.BoundsOfDifferent(gui::kBlack).Width(), ScreenWidth / 2);
  DensityFrameMicroseconds = 200000;
}

// Alt held while the menus are updated (the Welling item is offered only
// then); later, after `gWellingPolls` readings, button 1 held, which stops
// the iteration as a click does.
bool gAltForMenus = false;
long gWellingPolls = 0;
std::uint32_t AltThenButton() {
  if (gAltForMenus) return kMBOptionModifier;
  return --gWellingPolls > 0 ? 0 : kMBButtonModifier;
}

TEST_F(IteratedFractalsMenu, WellingIterationGathersItsCloudAroundTheOrigin) {
  // Whichever generator is switched on, the points and so the picture are
  // the same; the switch stays.
  const bool savedSwitch = WantsMersenneTwisterRNG;
  for (const bool twister : {true, false}) {
    SCOPED_TRACE(twister);
    WantsMersenneTwisterRNG = twister;
    // Chosen afresh each time, so that the points are placed anew.
    ChooseWithDelete(kCmdFractalsHenonMap, "Henon Map");
    gNow = 0;
    // The polls' reading ages by the same jumping clock, so that every poll
    // reads the input afresh.
    SetMicrosecondClockForTesting(&FastClock);
    SetPollClockForTesting(&FastClock);
    gAltForMenus = true;
    SetModifierSourceForTesting(&AltThenButton);
    DoUpdateMenus();
    ASSERT_TRUE(gtk_widget_is_sensitive(gui::MenuItemWidget(kCmdFractalsWellingIteration)));
    gAltForMenus = false;
    // A few hundred iterates of the 9,000,000, then the click.
    gWellingPolls = 4000;
    Choose(kCmdFractalsWellingIteration, "Welling Iteration");
    SetModifierSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(WantsMersenneTwisterRNG, twister);
    ExpectTitle("Welling Iteration");
    ASSERT_LE(gWellingPolls, 0) << "stopped by the click";
    const gui::Snapshot s = Pane();
    // Rainbow dots away from the axes and from the starting segment from
    // (1, 1) to (0.5, 0.5): within 1.75 of the origin in x and y many,
    // farther out none.
    const int ox = R(-XCenter), oy = D(-YCenter);
    long inside = 0, outside = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        if (s.At(x, y) == gui::kBlack || std::abs(x - ox) <= 3 || std::abs(y - oy) <= 3) continue;
        const double wx = RInv(static_cast<std::int16_t>(x)) + XCenter, wy = DInv(static_cast<std::int16_t>(y)) + YCenter;
        if (wx > 0.45 && wx < 1.05 && wy > 0.45 && wy < 1.05) continue;
        const double farther = std::max(std::fabs(wx), std::fabs(wy));
        if (farther < 1.75)
          ++inside;
        else if (farther > 1.85)
          ++outside;
      }
    EXPECT_GT(inside, 3000) << "the cloud";
    EXPECT_LT(outside, 20);
  }
  WantsMersenneTwisterRNG = savedSwitch;
  gui::DropQueuedInput();
}

// The file a save would write now.
std::string SavedText() {
  std::ostringstream out;
  return SaveSettingsToDisk(out) ? out.str() : std::string();
}
std::uint32_t OptionHeld() { return kMBOptionModifier; }

// Chosen with Option held, the object is not drawn but built as its drawing
// builds it: the pane stays cleared (the Julia set's too), the points the
// drawing leaves are the same, and a save holds the plain choice's file (the
// Henon map's b moved by the start of its curve, the tree's view and morph
// ends, the curves' lengths, the Mandelbrot set's scale and kept picture).
TEST_F(IteratedFractalsMenu, ChosenWithOptionHeldItIsBuiltAsDrawnAndSavesAsThePlainChoice) {
  // The points the drawing leaves: the Henon curve's 32 TResolution, the
  // tree's cloud, the dragon curve (the cube fill's are freed).
  const auto points = [](std::int32_t id) {
    FractalCurvePtr curve = nullptr;
    std::int32_t n = 0;
    if (id == kCmdFractalsHenonMap) {
      curve = HenonCurve;
      n = std::min<std::int32_t>(32 * TResolution, MaxFractalCurveRes);
    } else if (id == kCmdFractalsFeigenbaumTree) {
      curve = Feigenbaum;
      n = FeigenbaumCloudPoints();
    } else if (id == kCmdFractalsDragonCurve) {
      curve = DragonCurve;
      n = TResolution;
    }
    std::vector<complex> made;
    for (std::int32_t i = 1; curve != nullptr && i <= n; ++i) made.push_back((*curve)[i]);
    return made;
  };
  const std::pair<std::int32_t, const char*> items[] = {{kCmdFractalsFeigenbaumTree, "Feigenbaum Tree"},
                                                        {kCmdFractalsHenonMap, "Henon Map"},
                                                        {kCmdFractalsDragonCurve, "Dragon Curve"},
                                                        {kCmdFractalsHilbertCubeFillCurve, "Hilbert CubeFillCurve"},
                                                        {kCmdFractalsMandelbrotSet, "Mandelbrot Set"},
                                                        {kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c"}};
  for (const auto& [id, label] : items) {
    SCOPED_TRACE(label);
    // After the item before it, whose state its presets do not all replace.
    // (Escape ends the Julia set's construction after its start, which
    // showed its steps.)
    const bool julia = id == kCmdFractalsJuliaSetOfZ2_C;
    if (julia) gui::QueueEscape();
    SetModifierSourceForTesting(&OptionHeld);
    Choose(id, label);
    SetModifierSourceForTesting(nullptr);
    if (julia) gui::DropQueuedInput();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const gui::Snapshot s = Pane();
    EXPECT_TRUE(s.BoundsOfDifferent(s.At(0, 0)).Empty()) << "something was drawn";
    // (Its file is compared with its drawing's by the settings round trips.)
    if (julia) continue;
    const std::string held = SavedText();
    const std::vector<complex> built = points(id);
    // The Mandelbrot set's picture is kept: confirming its parameters
    // unchanged shows it as the plain choice draws it.
    gui::Snapshot kept;
    if (id == kCmdFractalsMandelbrotSet) {
      Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
      ASSERT_NE(TheSetParametersOKButton, nullptr);
      gtk_button_clicked(GTK_BUTTON(TheSetParametersOKButton->fcdControlRef));
      kept = Pane();
    }
    ChooseWithDelete(id, label);
    const std::vector<complex> drawn = points(id);
    if (id == kCmdFractalsMandelbrotSet) {
      EXPECT_EQ(CountDiffering(kept, Pane()), 0) << "the kept picture differs";
    }
    const std::vector<std::string> a = gui::SplitLines(SavedText()), b = gui::SplitLines(held);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    std::string differ;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      if (a[i] != b[i]) differ += " line " + std::to_string(i + 1) + ": " + a[i] + " | " + b[i] + ";";
    EXPECT_EQ(differ, "") << "the plain choice's save | the save after the choice with Option held";
    EXPECT_EQ(built.size(), drawn.size());
    std::size_t apart = 0;
    for (std::size_t i = 0; i < std::min(built.size(), drawn.size()); ++i)
      apart += !(built[i].Re == drawn[i].Re && built[i].Im == drawn[i].Im);
    EXPECT_EQ(apart, 0u) << "points other than the drawing's";
  }
}

}  // namespace
