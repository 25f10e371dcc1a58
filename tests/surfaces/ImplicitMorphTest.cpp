// A film strip of an implicit surface recorded through the real Animate menu:
// Surfaces > Implicit > "Ellipsoid", ray-traced, morphed from aa to aa / 2.
// Every frame is drawn by the program's own redraw of the implicit surface,
// so the frames are ray-traced pictures that narrow as aa falls.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/AnimateMenu.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

std::uint64_t gNow = 0;
// 20 ms per reading: the pauses between played frames end at once.
std::uint64_t FastClock() { return gNow += 20000; }

double gAAOfFrame[4] = {};

void Observe(std::int16_t i) {
  if (i >= 1 && i <= 3) gAAOfFrame[i] = AA;
}

void DrainQueue() {
  gdk_display_sync(gdk_display_get_default());
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
}

class ImplicitMorph : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    SetMicrosecondClockForTesting(&FastClock);
  }
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    if (XGraphicsWindow != nullptr) DrainQueue();
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Frame(int i) {
    return gui::Grab(reinterpret_cast<GdkDrawable*>((*MyFilmStrip)[i]->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  }
};

TEST_F(ImplicitMorph, EllipsoidRecordsRayTracedFramesThatNarrowWithAA) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  ASSERT_EQ(TheSurface, Ellipsoid_Implicit);
  WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
  ImplicitSurfaceRenderStyle = RayTraceRenderStyle;
  MorphingStripLength = 3;
  const double aa = AA;
  ASSERT_GT(aa, 0.0);
  AA0 = aa;
  AA1 = aa / 2;
  BB0 = BB1 = BB;
  CC0 = CC1 = CC;

  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); }, &Observe);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(film.size(), 3u);
  EXPECT_EQ(StripLength, 3);
  EXPECT_FALSE(AnimationInProgress);
  EXPECT_EQ(AA, aa);  // the parameters from before the recording
  EXPECT_EQ(gAAOfFrame[1], aa);
  EXPECT_DOUBLE_EQ(gAAOfFrame[2], aa * 3 / 4);
  EXPECT_DOUBLE_EQ(gAAOfFrame[3], aa / 2);
  ASSERT_NE((*MyFilmStrip)[3], nullptr);
  EXPECT_EQ((*MyFilmStrip)[4], nullptr);

  // Each frame is a shaded surface, not an empty pane, and the surface covers
  // less of the pane as aa falls.
  long area[4] = {};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const gui::Snapshot f = Frame(i);
    const gui::Colour background = f.At(2, 2);
    const gui::PixelBox box = f.BoundsOfDifferent(background);
    ASSERT_FALSE(box.Empty());
    EXPECT_GT(f.DistinctColours(box), 30);
    area[i] = f.CountDifferent(background, {0, 0, f.Width(), f.Height()});
  }
  EXPECT_LT(area[2], area[1] * 19 / 20);
  EXPECT_LT(area[3], area[2] * 19 / 20);
  EXPECT_GT(area[3], 100);
}

}  // namespace
