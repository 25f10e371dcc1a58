// Coordinate axes (see Axes.h).
#include "render/Axes.h"

#include <string_view>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/FilmStrips.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Rects.h"

// Hands over to DrawSpaceAxes or DrawPlanarAxes with the clip region narrowed to GraphicsScreen.
// The region fetched into saved belongs to this function, so it is put back on the port first and
// disposed of last; an early return added in between would leave the port clipped and the region
// undisposed.
void DrawAxes() {
  if (XGPort == nullptr) return;
  _GdkRegion* saved = nullptr;
  XGPort->XGetNewClipRgn(saved);
  XGPort->XClipRect(GraphicsScreen);
  if (VisibleAxes) {
    if (TheCategory_Is_3D || WantsImageOnRiemannSphere) {
      DrawSpaceAxes();
    } else {
      DrawPlanarAxes();
    }
  }
  XGPort->XSetClipRgn(saved);
  XDisposeRgn(saved);
}

void DrawAxesOnly() {
  // Remembered before SetGWorldOnScreenWorld, because the clearing and drawing below go through
  // XGPort and the caller's port has to be current again at the end.
  xGraphPort* const remembered = XGPort;
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  DrawAxes();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  XGPort = remembered;
}

void DrawPlanarAxes() {
  if (ThePlaneCurve == KeplerOrbit) return;
  MoveToXY(-200, 0);
  LineToXY(200, 0);
  MoveToXY(0, -200);
  LineToXY(0, 200);
  if (WantsTickMarks) DrawTicks();
}

// The bounds are strict: a scale of 200 gives 14 and 201 gives 18, while 25 still gives 8.
std::int16_t AxisLabelSize(std::int32_t scale) {
  if (scale > 200) return 18;
  if (scale > 100) return 14;
  if (scale > 40) return 12;
  if (scale > 25) return 10;
  return 8;
}

namespace {
// Does not move the pen, so the letter lands where the preceding JoinXYZ left it; each call must
// directly follow the line it labels.
void DrawAxisLabel(char letter) {
  XGPort->XSetTextMode(srcOr);
  XGPort->XSetTextFontStr(Str255("Times"));
  XGPort->XSetTextSize(AxisLabelSize(Graphic_Scale));
  XGPort->XDrawChar(letter);
}

// One picture of the three axes for the current eye.
void DrawLabelledSpaceAxes() {
  RGBColor savedFore, savedBack;
  SaveForeAndBackColors(savedFore, savedBack);
  // Skipped for anaglyph stereo, so the colours already set on the port stay in force for the eye
  // being drawn.
  if (!WantsAnaglyphStereo) SetAppropriateForeAndBackColors(XGPort);
  const double L = (TheCategory == ODE3D1stOrderCategory && TheODE == Lorenz) ? 8.0 : 1.0;
  const bool waves = TheCategory == WaveCategory;
  JoinXYZ(0, 0, 0, L, 0, 0);
  DrawAxisLabel('x');
  JoinXYZ(0, 0, 0, 0, L, 0);
  DrawAxisLabel(waves ? 't' : 'y');
  JoinXYZ(0, 0, 0, 0, 0, L);
  DrawAxisLabel(waves ? 'u' : 'z');
  RestoreForeAndBackColors(savedFore, savedBack);
}
}  // namespace

void DrawSpaceAxes() {
  if (XGPort == nullptr) return;
  if (!TheCategory_Is_3D && !WantsImageOnRiemannSphere && !VisibleAxes) return;
  const bool skipClipTest = TheCategory == PolyhedraCategory || TheCategory == ODE3D1stOrderCategory ||
                            TheCategory == ODE3D2ndOrderCategory;
  // The unit points are the tips of the axes when the length is 1. The length 8 occurs only in
  // ODE3D1stOrderCategory, which skips this test.
  if (!skipClipTest && !(InFrontOfClipPlane(Origin) && InFrontOfClipPlane(XUnit) && InFrontOfClipPlane(YUnit) &&
                         InFrontOfClipPlane(ZUnit)))
    return;
  UsingStereoWhenAppropriate([] { DrawLabelledSpaceAxes(); });
}

double TickSpacing(double minStep) {
  const double m = 10.0 * minStep;
  if (m < 0.01) return 0.01;
  if (m < 0.1) return 0.1;
  if (m < 0.25) return 0.25;
  if (m < 0.5) return 0.5;
  return 1.0;
}

namespace {
// The state of one DrawTicks call.
struct Ticks {
  double Spacing = 1.0;
  RGBColor Colour;
  std::int16_t Offset = 0;

  // Draws in Colour and then restores the port's colours, so the digits keep the caller's
  // foreground even when the ticks are red.
  void Line(std::int32_t h0, std::int32_t v0, std::int32_t h1, std::int32_t v1) const {
    RGBColor savedFore, savedBack;
    SaveForeAndBackColors(savedFore, savedBack);
    XGPort->XSetForeColor(Colour);
    XGPort->XMoveTo(static_cast<std::int16_t>(h0), static_cast<std::int16_t>(v0));
    XGPort->XLineTo(static_cast<std::int16_t>(h1), static_cast<std::int16_t>(v1));
    RestoreForeAndBackColors(savedFore, savedBack);
  }
  // Straight up from the x axis.
  void XTick(double x, std::int32_t k) const {
    // Screen v grows downwards, which is why v - k below leads up from the axis.
    const std::int32_t h = R(x) - Offset, v = D(0) - Offset;
    Line(h, v, h, v - k);
  }
  // To the right of the y axis.
  void YTick(double y, std::int32_t k) const {
    const std::int32_t h = R(0), v = D(y) - Offset;
    Line(h, v, h + k, v);
  }
  // Centres nothing: the text starts 8 pixels left of the tick position with its baseline 16
  // pixels below the axis, whatever its length.
  static void Digits(double s, std::string_view text) {
    XGPort->XSetTextFace(normal);
    XGPort->XSetTextFontStr(Str255("Arial"));
    XGPort->XSetTextSize(12);
    XGPort->XMoveTo(static_cast<std::int16_t>(R(s) - 8), static_cast<std::int16_t>(D(0) + 16));
    XGPort->XSetTextMode(srcCopy);
    XGPort->XDrawString(text);
  }

  // Small ticks every spacing, large ones as the spacing asks; on the y axis
  // the finest large ticks reach five times as far as on the x axis.
  template <typename TickAt>
  void Axis(std::int32_t extent, bool yAxis, TickAt&& tickAt) const {
    const double sp = Spacing;
    // The number of spacings across the whole extent, plus one, used on both sides of the origin.
    // With 800 pixels, 50 pixels per unit and spacing 0.25 it is 800 / 12.5 + 1 = 65, reaching
    // 16.25 units each way.
    const std::int32_t n = MyRound(extent / (Graphic_Scale * sp)) + 1;
    for (std::int32_t i = 1; i <= n; ++i) {
      tickAt(i * sp, 4);
      tickAt(-i * sp, 4);
    }
    // The limit lies a little above 0.01, so no exact comparison of doubles is needed; large ticks
    // then fall on multiples of 0.1.
    if (sp <= 0.011) {
      const std::int32_t m = yAxis ? n / 2 : n / 10;
      for (std::int32_t i = 1; i <= m; ++i) {
        tickAt(10.0 * i * sp, 8);
        tickAt(-10.0 * i * sp, 8);
      }
    } else if (sp < 1) {
      for (std::int32_t i = 1; i <= n; ++i) {
        tickAt(i, 8);
        tickAt(-i, 8);
      }
    }
    // Small ticks already stand on every whole number here, so large ones mark the tens.
    if (sp >= 1) {
      for (std::int32_t i = 1; i <= n / 10; ++i) {
        tickAt(10.0 * i, 8);
        tickAt(-10.0 * i, 8);
      }
    }
  }
};
}  // namespace

void DrawTicks() {
  if (XGPort == nullptr) return;
  Ticks t;
  t.Offset = TheCategory == ConformalMapCategory ? 0 : static_cast<std::int16_t>(DotSize / 2);
  t.Spacing = TickSpacing(MinStep);
  // Read once before any tick is drawn; Line sets this colour anew for each tick.
  XGPort->XGetForeColor(t.Colour);
  if (TheCategory == ODE1D1stOrderCategory) t.Colour = MyRed;

  t.Axis(ScreenWidth, false, [&](double x, std::int32_t k) { t.XTick(x, k); });
  const double sp = t.Spacing;
  Ticks::Digits(1, " 1");
  // The limits lie just beside the values TickSpacing returns. Spacing 0.01 labels 1, 0.1 and
  // 0.01; spacing 0.1 labels 1, 5, 10 and 0.1; 0.25 and 0.5 label 1, 5 and 10; spacing 1 adds 50.
  if (sp >= 0.09) {
    Ticks::Digits(5, " 5");
    Ticks::Digits(10, "10");
  }
  if (sp >= 1) Ticks::Digits(50, "50");
  if (sp <= 0.11) Ticks::Digits(0.1, "0.1");
  if (sp <= 0.011) Ticks::Digits(0.01, "0.01");

  t.Axis(ScreenHeight, true, [&](double y, std::int32_t k) { t.YTick(y, k); });
}
