// Recording port: the log holds the calls in order, including those made
// through pushed pens and relative moves, and the port still draws.
#include "toolbox/RecordingPort.h"

#include <gdk/gdk.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/GuiFixture.h"

namespace {

using ::testing::ElementsAre;

TEST(RecordingPort, LogsCallsInOrderWithoutADrawable) {
  xRecordingPort port;
  port.XSetForeColor(kRGBRed);
  port.XSetPenMode(patXor);
  port.XMoveTo(10, 20);
  port.XLineTo(30, 40);
  // The pen stands at 30 40 after the previous line, so adding 5 and -5 gives the logged end point
  // 35 35.
  port.XLine(5, -5);  // relative: logged as the absolute line it draws
  Rect r;
  XSetRect(r, 0, 1, 10, 11);
  port.XFrameRect(r);
  port.XDrawString("abc");
  // Moves and lines made while the polygon is open are logged like others, but opening, closing
  // and killing it leave no entry. The PaintPoly entry gives the point count, 2, and then the
  // points 5 5 and 10 5.
  PolyPtr poly = port.XOpenPoly();
  port.XMoveTo(5, 5);
  port.XLineTo(10, 5);
  port.XClosePoly(poly);
  port.XPaintPoly(poly);
  port.XKillPoly(poly);
  EXPECT_THAT(port.Log, ElementsAre("ForeColor 65535 0 0", "PenMode 10", "MoveTo 10 20", "LineTo 30 40",
                                    "LineTo 35 35", "FrameRect 0 1 10 11", "DrawString abc", "MoveTo 5 5",
                                    "LineTo 10 5", "PaintPoly 2 5 5 10 5"));
  // Emptying the log lets the next check list just what the pen adds: four settings, then the
  // line.
  port.ClearLog();
  Pen pen;
  XGetThinPen(pen, kRGBBlue, kRGBWhite, patCopy);
  port.XPenLineTo(pen, 1, 2);
  EXPECT_THAT(port.Log, ElementsAre("ForeColor 0 0 65535", "BackColor 65535 65535 65535", "PenMode 8",
                                    "PenSize 1 1", "LineTo 1 2"));
}

TEST(RecordingPort, StillDraws) {
  if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 20, 20, -1);
  xRecordingPort port;
  port.SetupGraphPort(pixmap);
  Rect r;
  XSetRect(r, 0, 0, 20, 20);
  port.XSetForeColor(kRGBWhite);
  port.XPaintRect(r);
  port.XSetForeColor(kRGBGreen);
  port.XMoveTo(4, 4);
  // A line that ends where it starts must still paint that one pixel.
  port.XLineTo(4, 4);
  EXPECT_EQ(gui::ColourAt(port.GetGraphPortRef(), 4, 4), 0x00FF00u);
  // Two colours, one rectangle, one move and one line make five; SetupGraphPort adds no entry.
  EXPECT_EQ(port.Log.size(), 5u);
  port.Free();
  g_object_unref(pixmap);
}

}  // namespace
