// The 3-D pen's dots, markers, complex numbers and circles, recorded through a
// recording port, and a projected line read back as pixels.
#include <gdk/gdk.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RecordingPortFixture.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "support/GuiFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Drawing3D : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    // Orthographic view along +y: object (x, z) is image-plane (x, y).
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);
    TheProjection = Orthographic;
  }
};

TEST_F(Drawing3D, ComplexNumbersBeyond32000PixelsComeInOnTheirRay) {
  OX = 0;
  OY = 0;
  MoveToComplexNumber(complex{0, 400});   // 40000 pixels up: drawn at 320i
  LineToComplexNumber(complex{0, 320});   // on the circle: where it is
  MoveTo_iComplexNumber(complex{1, 0});   // i * 1 = (0, 1)
  LineTo_iComplexNumber(complex{0, 1});   // i * i = -1
  EXPECT_THAT(port_.Log, ElementsAre("MoveTo 0 -32000", "LineTo 0 -32000", "MoveTo 0 -100", "LineTo -100 0"));
}

TEST_F(Drawing3D, LargePointsBySize) {
  DotSize = 2;
  struct Case {
    std::int16_t size;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {1, {"PenSize 3 3", "MoveTo 400 300", "LineTo 400 300", "PenSize 2 2"}},
      {2, {"PenSize 3 3", "MoveTo 399 300", "LineTo 401 300", "MoveTo 400 299", "LineTo 400 301", "PenSize 2 2"}},
      {3, {"PenSize 3 3", "MoveTo 399 299", "LineTo 399 301", "MoveTo 400 299", "LineTo 400 301", "MoveTo 401 299",
           "LineTo 401 301", "PenSize 2 2"}},
      {4, {"PenSize 3 3", "MoveTo 398 300", "LineTo 402 300", "LineTo 401 299", "LineTo 399 299", "LineTo 399 301",
           "LineTo 401 301", "LineTo 400 302", "PenSize 2 2"}},
      {0, {"PenSize 3 3", "PenSize 2 2"}},   // nothing drawn, pen left at DotSize
      {-3, {"PenSize 3 3", "PenSize 2 2"}},
  };
  for (const Case& c : cases) {
    port_.ClearLog();
    PlotLargePoint3D(Origin, c.size);
    EXPECT_THAT(port_.Log, ElementsAreArray(c.log)) << "size " << c.size;
  }
  // 5 and 6 give 5 x 5 squares, 7 a 7 x 7 square: one line per row.
  for (std::int16_t size : {5, 6, 7, 8}) {
    port_.ClearLog();
    PlotLargePoint3D(Origin, size);
    const auto lines = Lines("LineTo");
    const std::size_t rows = size <= 6 ? 5 : 7;
    ASSERT_EQ(lines.size(), rows) << size;
    const int w = static_cast<int>(rows / 2);
    EXPECT_EQ(lines.front(), "LineTo " + std::to_string(400 + w) + " " + std::to_string(300 - w)) << size;
  }
}

TEST_F(Drawing3D, MarkersFollowTheirPathsAndLeaveThePen) {
  struct Case {
    void (*draw)();
    std::vector<std::string> log;
    Point penAfter;  // V, H
  };
  const Case cases[] = {
      {[] { DrawCross(3); },
       {"MoveTo 97 200", "LineTo 103 200", "MoveTo 100 197", "LineTo 100 203", "MoveTo 100 200"},
       {200, 100}},
      {[] { DrawTriangle(-6); },  // a = round(-3.6) = -4: base below, apex above
       {"MoveTo 106 204", "LineTo 94 204", "LineTo 100 192", "LineTo 106 204"},
       {204, 106}},
      {[] { DrawSquare(2); },
       {"MoveTo 98 198", "LineTo 102 198", "LineTo 102 202", "LineTo 98 202", "LineTo 98 198"},
       {198, 98}},
      {[] { DrawDiamond(2); },
       {"MoveTo 98 200", "LineTo 100 198", "LineTo 102 200", "LineTo 100 202", "LineTo 98 200"},
       {200, 98}},
      {[] { DrawNStar2(5, 4); },  // four spikes: the horizontal diameter back and forth
       {"MoveTo 105 200", "LineTo 95 200", "LineTo 105 200", "LineTo 95 200", "LineTo 105 200"},
       {200, 105}},
      {[] { DrawDagger(4); },
       {"MoveTo 100 196", "LineTo 100 200", "MoveTo 100 204", "LineTo 96 200", "LineTo 104 200", "LineTo 100 204",
        "MoveTo 100 200"},
       {200, 100}},
  };
  for (const Case& c : cases) {
    port_.XMoveTo(100, 200);
    port_.ClearLog();
    c.draw();
    EXPECT_THAT(port_.Log, ElementsAreArray(c.log));
    Point pen;
    port_.XGetPenPoint(pen);
    EXPECT_EQ(pen, c.penAfter);
  }
  port_.XMoveTo(100, 200);
  port_.ClearLog();
  DrawPixelCircle(5);  // a = 3, b = 4: a 12-gon back to the left vertex, pen at the centre
  ASSERT_EQ(port_.Log.size(), 14u);
  EXPECT_EQ(port_.Log.front(), "MoveTo 95 200");
  EXPECT_EQ(port_.Log[3], "LineTo 100 195");
  EXPECT_EQ(port_.Log[12], "LineTo 95 200");
  EXPECT_EQ(port_.Log.back(), "MoveTo 100 200");
  port_.ClearLog();
  DrawNStar2(5, 0);  // no spikes: nothing, no division by zero
  EXPECT_TRUE(port_.Log.empty());
}

TEST_F(Drawing3D, CirclesAreTheOvalsOfTheirSquare) {
  port_.ClearLog();
  DrawCircleInColor(RGBColor{65535, 0, 0}, Point2D{1, 1}, 0.5);
  EXPECT_THAT(Lines("FrameOval"), ElementsAre("FrameOval 450 150 550 250"));
  EXPECT_THAT(Lines("ForeColor"), ElementsAre("ForeColor 65535 0 0", "ForeColor 0 0 0"));
}

TEST_F(Drawing3D, SpaceTriangleAndJoin) {
  DrawSpaceTriangle(vector{0, 0, 0}, vector{1, 5, 0}, vector{0, -3, 1});
  JoinXYZ(-1, 0, -1, 1, 0, 1);
  EXPECT_THAT(port_.Log, ElementsAre("MoveTo 400 300", "LineTo 500 300", "LineTo 400 200", "LineTo 400 300",
                                     "MoveTo 300 400", "LineTo 500 200"));
}

class Drawing3DPixels : public GuiTest {};

TEST_F(Drawing3DPixels, AProjectedLineShowsWhereThePenPutsIt) {
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 200, 150, -1);
  xGraphPort port;
  port.SetupGraphPort(GDK_DRAWABLE(pixmap));
  xGraphPort* saved = XGPort;
  XGPort = &port;
  port.XSetForeColor(RGBColor{65535, 65535, 65535});
  port.XPaintRect(Rect{0, 0, 150, 200});
  port.XSetForeColor(RGBColor{0, 0, 0});
  port.XSetPenSize(1, 1);
  Graphic_Scale = 20;
  OX = 100;
  OY = 75;
  FocalLengthMultiplier = 1.0;
  SetViewingParameters();
  NewFocalLength(10.0);
  LookTowardsOriginFrom(0, -10, 0);
  TheProjection = Perspective;
  PreRenderingTranslationIsZero = true;
  // From (-2, 0, 1) to (2, 0, 1) on the image plane: row 75 - 20 = 55,
  // columns 60 .. 140.
  MoveToXYZ(-2, 0, 1);
  LineToXYZ(2, 0, 1);
  // A point twice as deep lands halfway to the centre: (1, 10, -2) at (110, 95).
  PlotPoint3D(vector{1, 10, -2});
  port.XFlushPendingDrawing();
  const gui::Snapshot shot = gui::Grab(GDK_DRAWABLE(pixmap));
  EXPECT_EQ(shot.At(60, 55), gui::kBlack);
  EXPECT_EQ(shot.At(100, 55), gui::kBlack);
  EXPECT_EQ(shot.At(139, 55), gui::kBlack);
  EXPECT_EQ(shot.At(100, 54), gui::kWhite);
  EXPECT_EQ(shot.At(100, 56), gui::kWhite);
  EXPECT_EQ(shot.At(110, 95), gui::kBlack);
  EXPECT_EQ(shot.CountDifferent(gui::kWhite, {0, 0, 200, 150}), 80 + 1);
  XGPort = saved;
  port.Free();
  g_object_unref(pixmap);
}

}  // namespace
