// Test helper: keeps the running program's picture (the update buffer, the
// displayed-frame marker, the graphics window's pane layout and pen colours)
// over a test that draws into the graphics window, and puts it back on the
// screen afterwards, so that tests run after it in the same process still
// see the start-up picture.
#pragma once

#include <memory>

#include "math/MyGlobals.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "toolbox/OffscreenPort.h"

class PictureKeeper {
 public:
  PictureKeeper() {
    frame_ = CurrentDisplayedFrame;
    category_ = TheCategory;
    projections_ = WantsOrbitProjections;
    if (XGraphicsWindow == nullptr || !UpdateGWorldExists || UpdateGW == nullptr) return;
    XGraphicsWindow->XGetForeAndBackColor(fore_, back_);
    kept_ = copy_.XCreate(UpdateRect, UpdateGW);
    if (kept_) XCopyBits(UpdateGW, &copy_, UpdateRect, 0, nullptr);
  }
  ~PictureKeeper() {
    TheCategory = category_;
    WantsOrbitProjections = projections_;
    if (XGraphicsWindow != nullptr) {
      SetupGraphicsWindowRectangles();
      SetupGraphicWindowFields();
      XGraphicsWindow->XSetForeAndBackColor(fore_, back_);
    }
    if (kept_) {
      XCopyBits(&copy_, UpdateGW, UpdateRect, 0, nullptr);
      CopyUpdateBitsToScreen();
    }
    CurrentDisplayedFrame = frame_;
  }
  PictureKeeper(const PictureKeeper&) = delete;
  PictureKeeper& operator=(const PictureKeeper&) = delete;

 private:
  xOffscreenPort copy_;
  bool kept_ = false;
  std::int32_t frame_ = 0;
  std::int16_t category_ = 0;
  bool projections_ = false;
  RGBColor fore_{}, back_{};
};

// Base of the tests of the running program that draw into the graphics
// window: the picture is kept when the test starts and put back when it ends.
class PictureKeepingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};
