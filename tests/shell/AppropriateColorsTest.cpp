// A port's pen and background colours from the chosen background.
#include <gdk/gdk.h>

#include "math/MyGlobalsColors.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"

namespace {

class AppropriateColorsTest : public GuiTest {};

TEST_F(AppropriateColorsTest, PenAndBackgroundFollowTheBackgroundChoice) {
  // With depth -1 the pixmap takes the root window's depth.
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 8, 8, -1);
  xGraphPort port;
  port.SetupGraphPort(pixmap);
  struct Case {
    int16_t background;
    RGBColor fore, back;
  };
  // Cyan is red's complement, channel by channel: 65535 - 65535 = 0, 65535 - 0 = 65535.
  const RGBColor red{65535, 0, 0}, cyan{0, 65535, 65535};
  CustomBackgroundRGB = red;
  // The order matters: one port serves every case, so 2 must come straight after 3 to find cyan on
  // red; after 1 it would find white on black.
  const Case cases[] = {
      {0, kRGBBlack, kRGBWhite},
      {1, kRGBWhite, kRGBBlack},
      {3, cyan, red},
      {2, cyan, red},  // other values leave the colours as they were
  };
  for (const Case& c : cases) {
    TheBackground = c.background;
    SetAppropriateForeAndBackColors(&port);
    RGBColor fore{}, back{};
    port.XGetForeColor(fore);
    port.XGetBackColor(back);
    EXPECT_EQ(fore, c.fore) << c.background;
    EXPECT_EQ(back, c.back) << c.background;
  }
  // This global outlives the test, so it goes back to 0.
  TheBackground = 0;
  port.Free();
  g_object_unref(pixmap);
}

}  // namespace
