// The Mandelbrot set of z^2 - c, the view switches and choosing c from it.
#include "complexplane/Mandelbrot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/JuliaSets.h"
#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/ScaleArithmetic.h"
#include "math/SmallNumerics.h"
#include "math/ValueRanges.h"
#include "render/Axes.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "toolbox/PixelImage.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"
#include "toolbox/WorkerThreads.h"

// ---------------------------------------------------------------- the scan

bool InsideCardioid(double x, double y) {
  const complex s = TheSquareRootNearer(complex{1.0, 0.0}, complex{1.0 + 4.0 * x, 4.0 * y});
  return (1.0 - s.Re) * (1.0 - s.Re) + s.Im * s.Im <= 1.0;
}

bool InsideDisk(double x, double y) { return (x - 1.0) * (x - 1.0) + y * y <= 0.0625; }

std::int32_t MandelbrotEscapeCount(double x, double y, std::int32_t MaxIt) {
  double zx = x, zy = y;
  double zx2 = zx * zx, zy2 = zy * zy;
  std::int32_t n = 0;
  while (n < MaxIt && zx2 + zy2 < 4.0) {
    ++n;
    zy = 2.0 * zx * zy - y;
    zx = zx2 - zy2 - x;
    zx2 = zx * zx;
    zy2 = zy * zy;
  }
  return n;
}

std::int32_t MandelbrotIterationLimit(double ff, std::int32_t level) {
  level = std::clamp<std::int32_t>(level, 1, 100);
  const std::int32_t extra = 10 * (level - 1);
  const std::int32_t base = std::clamp<std::int32_t>(MyRound(ff), 10, 32767 - extra);
  return base + extra;
}

namespace {

// The factor of the scale at a zoom level (1 to 100) over the first level's.
double LevelFactor(std::int32_t level) {
  return std::exp((std::clamp<std::int32_t>(level, 1, 100) - 1) * std::log(std::sqrt(2.0)));
}

}  // namespace

std::int32_t MandelbrotScaleAtLevel(std::int32_t level) { return ScaledScale(MandelbrotGraphicsScale, LevelFactor(level)); }

std::int32_t MandelbrotLargestScaleAtLevel(std::int32_t level) {
  return ScaledScale(static_cast<std::int32_t>(kMandelbrotScaleRange.hi), LevelFactor(level));
}

RGBColor MandelbrotEscapeColor(std::int32_t n, std::int32_t MaxIt, double aa, double bb) {
  if (n >= MaxIt) return MyBlack;
  const double t = std::log((n % MaxIt) + 1.0) * bb * 0.325 / std::log(static_cast<double>(MaxIt));
  HSLColor hsl;
  hsl.Hue = Intensity2SmallFract(Modulo1(t * t + aa));
  hsl.Saturation = Intensity2SmallFract(1.0);
  hsl.Lightness = Intensity2SmallFract(0.5);
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return rgb;
}

namespace {

// Codes of the scan: an escape count, kInteriorCode for the cardioid and the
// disc, or (stability regions) the first partial sum whose value is at most 1.
constexpr std::int32_t kInteriorCode = -1;

// The pixels of one scan: the parameters of its columns and rows, in the
// order and with the rounding of the walk, and the first pixel.
struct ScanGrid {
  std::vector<double> xs, ys;
  std::int16_t hs = 0, vs = 0;
};

ScanGrid WalkGrid(double XMin, double XMax, double YMin, double YMax) {
  ScanGrid g;
  const Rect& pane = GraphicsScreen;
  const std::size_t maxCols = static_cast<std::size_t>(std::max(0, pane.Right - pane.Left)) + 2;
  const std::size_t maxRows = static_cast<std::size_t>(std::max(0, pane.Bottom - pane.Top)) + 2;
  for (double x = XMin; !(x > XMax) && std::isfinite(x) && g.xs.size() < maxCols; x += MinStep) g.xs.push_back(x);
  for (double y = YMin; y < YMax && g.ys.size() < maxRows; y += MinStep) g.ys.push_back(y);
  return g;
}

std::int32_t StabilityCode(double x, double y) {
  const complex c{x, y};
  complex term{1.0, 0.0}, sum{1.0, 0.0};
  for (int k = 1; k <= 4; ++k) {
    term = term * c / static_cast<double>(k);
    sum = sum + term;
    if (AbsSquare(sum) <= 1.0) return k;
  }
  return 5;
}

RGBColor StabilityColor(std::int32_t code) {
  switch (code) {
    case 1: return GrayColors[16];
    case 2: return GrayColors[11];
    case 3: return GrayColors[6];
    case 4: return GrayColors[1];
    default: return MyWhite;
  }
}

// Rows of a strip computed as one item of the scan.
constexpr std::size_t kRowsPerItem = 32;

// The picture of a scan before it reaches the port (one scan at a time).
xPixelImage& ScanImage() {
  static xPixelImage* image = new xPixelImage;
  return *image;
}

// Colours every pixel of the grid on MandelbrotScanThreads threads into a
// client-side image of the current port. The columns fall into strips that
// end before each column whose h is a multiple of 20, each strip into blocks
// of rows, handed out to the threads as they free up. On this thread, once
// the strips before such a column are done, they are put to the port and the
// cursor spins, as the column-by-column walk spins it before that column.
template <typename Code, typename Colour>
void ScanInto(const ScanGrid& g, Code code, Colour colour) {
  const std::size_t cols = g.xs.size(), rows = g.ys.size();
  auto column = [&g](std::size_t i) { return static_cast<std::int32_t>(g.hs) + static_cast<std::int32_t>(i); };
  std::vector<std::size_t> strips;  // first column of each strip, then cols
  for (std::size_t i = 0; i < cols; ++i)
    if (i == 0 || column(i) % 20 == 0) strips.push_back(i);
  strips.push_back(cols);
  const std::size_t stripCount = strips.size() - 1;
  const std::size_t blocks = (rows + kRowsPerItem - 1) / kRowsPerItem;
  xPixelImage& image = ScanImage();
  image.AttachToPort(*XGPort);
  const std::int32_t top = static_cast<std::int32_t>(g.vs) - static_cast<std::int32_t>(rows) + 1;
  auto putStrips = [&](std::size_t from, std::size_t to) {
    if (from >= to) return;
    image.Put(Rect{static_cast<std::int16_t>(std::max<std::int32_t>(top, -32768)),
                   static_cast<std::int16_t>(column(strips[from])), static_cast<std::int16_t>(g.vs + 1),
                   static_cast<std::int16_t>(std::min<std::int32_t>(column(strips[to]), 32767))});
  };
  auto spinBefore = [&](std::size_t s) {
    if (column(strips[s]) % 20 == 0 && SpinningWanted && XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
  };
  if (blocks == 0) {
    for (std::size_t s = 0; s < stripCount; ++s) spinBefore(s);
    return;
  }
  std::vector<int> checkpoints;
  for (std::size_t s = 0; s < stripCount; ++s) checkpoints.push_back(static_cast<int>(s * blocks));
  std::size_t put = 0;  // strips put so far
  RunOnWorkerThreads(
      WorkerThreadsFor(MandelbrotScanThreads), static_cast<int>(stripCount * blocks),
      [&](int item) {
        const std::size_t s = static_cast<std::size_t>(item) / blocks, b = static_cast<std::size_t>(item) % blocks;
        const std::size_t j1 = std::min(rows, (b + 1) * kRowsPerItem);
        for (std::size_t j = b * kRowsPerItem; j < j1; ++j) {
          const int v = g.vs - static_cast<std::int32_t>(j);
          for (std::size_t i = strips[s]; i < strips[s + 1]; ++i)
            image.Set(column(i), v, colour(code(g.xs[i], g.ys[j])));
        }
      },
      checkpoints,
      [&](int k) {
        const std::size_t s = static_cast<std::size_t>(k) / blocks;
        putStrips(put, s);
        put = s;
        spinBefore(s);
        return true;
      });
  putStrips(put, stripCount);
}

struct ScanRectangle {
  double XMin, XMax, YMin, YMax;
};

ScanRectangle CurrentRectangle() {
  const Point2D c = MandelbrotScreenCenterPoint2D;
  return {c.X + RInv(GraphicsScreen.Left), c.X + RInv(GraphicsScreen.Right), c.Y + DInv(GraphicsScreen.Bottom),
          c.Y + DInv(GraphicsScreen.Top)};
}

ScanGrid GridOfCurrentView() {
  MandelbrotScreenCenterPoint = Point2DToPoint(Point2D{});
  const ScanRectangle r = CurrentRectangle();
  ScanGrid g = WalkGrid(r.XMin, r.XMax, r.YMin, r.YMax);
  const Point2D c = MandelbrotScreenCenterPoint2D;
  g.hs = R(r.XMin - c.X);
  g.vs = D(r.YMin - c.Y);
  return g;
}

void ScanMandelbrot(bool ColorWanted) {
  const ScanGrid g = GridOfCurrentView();
  const std::int32_t MaxIt = MandelbrotIterationLimit(FF, MandelbrotZoomLevel);
  SavedAA = MyRound16(AA);
  SavedBB = MyRound16(BB);
  Saved_FF = MyRound16(FF);
  std::vector<RGBColor> palette(static_cast<std::size_t>(MaxIt) + 1);
  for (std::int32_t n = 0; n <= MaxIt; ++n)
    palette[n] = ColorWanted ? MandelbrotEscapeColor(n, MaxIt, AA, BB) : (n >= MaxIt ? MyBlack : MyWhite);
  const RGBColor grey = GrayColors[12];
  ScanInto(
      g,
      [MaxIt](double x, double y) {
        if (InsideCardioid(x, y) || InsideDisk(x, y)) return kInteriorCode;
        return MandelbrotEscapeCount(x, y, MaxIt);
      },
      [&](std::int32_t code) { return code == kInteriorCode ? grey : palette[code]; });
}

// The stability regions' own pixels per unit, about c = 0.
constexpr std::int32_t kStabilityScale = 70;

void ScanStabilityRegions() {
  Graphic_Scale = kStabilityScale;
  MinStep = 1.0 / kStabilityScale;
  MandelbrotScreenCenterPoint2D = Point2D{0.0, 0.0};
  const ScanGrid g = GridOfCurrentView();
  SavedAA = MyRound16(AA);
  SavedBB = MyRound16(BB);
  Saved_FF = MyRound16(FF);
  ScanInto(g, StabilityCode, StabilityColor);
  DrawAxes();
}

}  // namespace

namespace {

// The origin and scale the picture of buffer 3 was scanned with.
std::int16_t gKeptOX = 0, gKeptOY = 0;
std::int32_t gKeptScale = 0;
// The view's scale at its first zoom level when the picture was kept.
std::int32_t gKeptViewScale = 0;

}  // namespace

bool ViewIsTheStabilityRegions() {
  return Graphic_Scale == kStabilityScale && MandelbrotScreenCenterPoint2D.X == 0.0 &&
         MandelbrotScreenCenterPoint2D.Y == 0.0 && MandelbrotScaleAtLevel(MandelbrotZoomLevel) != kStabilityScale;
}

void ForgetTheKeptMandelbrotPictureAtTheOpen() {
  // Buffer 3 holds a picture of the view before the open, whatever the
  // file's centre and level: it is not shown again.
  gKeptScale = 0;
}

bool DrawMandelbrotPreview() {
  if (!MandelbrotSetIsSaved || !OffscreenGW3_Exists || gKeptScale <= 0) return false;
  SetGWorldUpdateWorld();
  if (XGPort == nullptr) return false;
  if (Graphic_Scale == gKeptScale)
    CopyThirdOffscreenWorldToUpdateBitsMoved(OX - gKeptOX, OY - gKeptOY);
  else
    CopyThirdOffscreenWorldToUpdateBitsScaled(gKeptOX, gKeptOY, OX, OY,
                                              static_cast<double>(Graphic_Scale) / gKeptScale);
  return true;
}

void TakeMandelbrotScaleFromView() {
  // A scale beyond the largest first-level scale (the mouse may make one)
  // is held to it: a 16-bit scale would wrap round to a negative one.
  MandelbrotGraphicsScale = static_cast<std::int16_t>(
      std::clamp<std::int64_t>(DividedScale(Graphic_Scale, LevelFactor(MandelbrotZoomLevel)),
                               kMandelbrotScaleRange.lo, kMandelbrotScaleRange.hi));
  Graphic_Scale = MandelbrotScaleAtLevel(MandelbrotZoomLevel);
  MinStep = 1.0 / Graphic_Scale;
}

namespace {

// Whether buffer 3 holds the picture the view would be drawn as: a picture
// this session kept (a flag that a settings file set names a picture of the
// saving session, which this buffer never held), about the same origin (the
// translation dialog moves the origin without drawing), at the same view
// scale (the resolution dialog sets it without drawing), in the same colour
// mode and with the same rounded AA, BB and FF (centre and level changes
// clear the flag).
bool KeptPictureShowsTheView() {
  return MandelbrotSetIsSaved && OffscreenGW3_Exists && gKeptScale > 0 && gKeptOX == OX && gKeptOY == OY &&
         gKeptViewScale == MandelbrotGraphicsScale &&
         SavedMandelbrotColorizationWanted == MandelbrotColorizationWanted && SavedAA == MyRound16(AA) &&
         SavedBB == MyRound16(BB) && Saved_FF == MyRound16(FF);
}

// The view's picture painted into the current port on a cleared pane, at the
// scale of the view's level: the set (or the stability regions), the cross
// at c while navigating, the axes; the port's colours kept.
void PaintTheView(bool ColorWanted, bool stability) {
  SetAppropriateForeAndBackColors(XGPort);
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  ClearGraphicsScreen();
  SpinningWanted = true;
  Graphic_Scale = MandelbrotScaleAtLevel(MandelbrotZoomLevel);
  MinStep = 1.0 / Graphic_Scale;
  if (stability)
    ScanStabilityRegions();
  else
    ScanMandelbrot(ColorWanted);
  const Point2D c = MandelbrotScreenCenterPoint2D;
  if (NavigatingMandelbrotSet) {
    MoveToXY(CC - c.X, DD - c.Y);
    XGPort->XSetPenMode(10);
    DrawCross(7);
    XGPort->XSetPenMode(8);
  }
  SpinningWanted = false;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  XGPort->XSetForeAndBackColor(fore, back);
  if (VisibleAxes) {
    MoveToXY(-c.X - 5.0, -c.Y);
    LineToXY(-c.X + 5.0, -c.Y);
    MoveToXY(-c.X, -c.Y - 5.0);
    LineToXY(-c.X, -c.Y + 5.0);
  }
}

// Buffer 3 has just taken the picture: the origin, scale, centre, level and
// colour mode it was painted with.
void NoteTheKeptPicture() {
  MandelbrotSetIsSaved = OffscreenGW3_Exists;
  gKeptOX = OX;
  gKeptOY = OY;
  gKeptScale = Graphic_Scale;
  gKeptViewScale = MandelbrotGraphicsScale;
  Saved_MandelbrotCenter2D = MandelbrotScreenCenterPoint2D;
  Saved_MandelZoomLevel = MandelbrotZoomLevel;
  SavedMandelbrotColorizationWanted = MandelbrotColorizationWanted;
}

void DrawMandelbrotOrStability(bool ColorWanted, bool stability) {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldUpdateWorld();
  if (XGPort == nullptr) return;
  if (KeptPictureShowsTheView()) {
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    SetGWorldOnScreenWorld();
    CopyThirdOffscreenWorldToScreen();
    FlushGraphicsWindowBuffer();
    return;
  }
  // A picture about another origin than the kept one's replaces it.
  const bool otherOrigin = gKeptScale > 0 && (gKeptOX != OX || gKeptOY != OY);
  PaintTheView(ColorWanted, stability);
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  CurrentDisplayedFrame = -2;
  if (!MandelbrotSetIsSaved || otherOrigin) {
    CopyScreenToThirdOffscreenWorld();
    NoteTheKeptPicture();
  }
}

}  // namespace

namespace {

// A view zoomed in tells its level at the pane's lower right, after every
// drawing of it: Zoom In's, and the same view's drawn again by another
// command or by opening its settings file.
void NoteTheZoomLevel() {
  if (MandelbrotZoomLevel > 1) RightBottomMessage(100, "ZoomLevel = " + std::to_string(MandelbrotZoomLevel));
}

}  // namespace

void DrawMandelbrot(bool ColorWanted) {
  const bool stability = ShiftIsPressed();
  DrawMandelbrotOrStability(ColorWanted, stability);
  if (!stability) NoteTheZoomLevel();
}

void BuildMandelbrotUndrawn() {
  if (KeptPictureShowsTheView()) return;
  SetGWorldUpdateWorld();
  if (XGPort == nullptr) return;
  PaintTheView(MandelbrotColorizationWanted, ShiftIsPressed());
  if (!MandelbrotSetIsSaved && OffscreenGW3_Exists) {
    CopyUpdateOffscreenWorldToFrame(OffscreenGW3);
    NoteTheKeptPicture();
  }
  // An expose shows the pane the window shows, not the picture.
  SetGWorldOnScreenWorld();
  CopyScreenToUpdateBits();
}

void DrawMandelbrotOfView(bool ColorWanted) {
  DrawMandelbrotOrStability(ColorWanted, false);
  NoteTheZoomLevel();
}

// ---------------------------------------------------------------- view switches

void SwitchToMandelbrot() {
  if (MandelbrotSetIsSaved) {
    MandelbrotScreenCenterPoint2D = Saved_MandelbrotCenter2D;
    MandelbrotZoomLevel = Saved_MandelZoomLevel;
  }
  const std::int32_t level = std::clamp<std::int32_t>(MandelbrotZoomLevel, 1, 100);
  Graphic_Scale = ScaledScale(MandelbrotGraphicsScale, std::ldexp(1.0, level - 1));
  MinStep = 1.0 / Graphic_Scale;
  FF = 70.0;
  SavedBackground = TheBackground;
  TheBackground = WhiteBackground;
  ThePlaneCurve = kCmdFractalsMandelbrotSet;
  TheFractal = kCmdFractalsMandelbrotSet;
  TheFractalName = "Mandelbrot Set";
  GraphicsWindowTitle = TheFractalName;
  OX = SavedOX;
  OY = SavedOY;
}

void SwitchBackToJulia() {
  // A scale kept from a settings file may be 0 (no Julia set was drawn
  // before it was saved): at least one pixel per unit.
  Graphic_Scale = std::max<std::int32_t>(1, SavedJuliaGraphicScale);
  MinStep = 1.0 / Graphic_Scale;
  TheBackground = SavedBackground;
  if (XGPort != nullptr) SetAppropriateForeAndBackColors(XGPort);
  EE = SavedJulia_EE;
  FF = SavedJulia_FF;
  GG = SavedJulia_GG;
  SavedOX = OX;
  SavedOY = OY;
  WantsRealTimeAnimation = false;
  ThePlaneCurve = kCmdFractalsJuliaSetOfZ2_C;
  TheFractal = kCmdFractalsJuliaSetOfZ2_C;
  TheFractalName = "Julia Set of  z^2 - c";
  GraphicsWindowTitle = TheFractalName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
}

void RecenterScreenAtCCPlusIDD() {
  MandelbrotScreenCenterPoint2D = Point2D{CC, DD};
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
}

// ---------------------------------------------------------------- pointer read-out

namespace {

constexpr Point kNoPointShown{-32768, -32768};

Point MousePoint() {
  Point p{};
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XGetMouse(p);
  return p;
}

// The window as the current port for an overlay: exclusive-or pen and text,
// size 12, crosshair, black; the window's colours are remembered.
struct OverlaySetUp {
  RGBColor fore, back;
  OverlaySetUp() {
    SetGWorldOnScreenWorld();
    XGPort->XSetPenMode(10);
    XGPort->XSetTextMode(2);
    XGPort->XSetTextSize(12);
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XSetCursor(rMBCrossCursor);
    XGPort->XGetForeAndBackColor(fore, back);
    XGPort->XSetForeColor(MyBlack);
  }
  void Finish() const {
    SetGWorldOnScreenWorld();
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
    XGPort->XSetForeAndBackColor(fore, back);
    XGPort->XSetPenMode(8);
    XGPort->XSetTextMode(0);
  }
};

void CrossAtC(std::int16_t half) {
  MoveToXY(CC - MandelbrotScreenCenterPoint2D.X, DD - MandelbrotScreenCenterPoint2D.Y);
  DrawCross(half);
}

void TextAt(std::int32_t h, std::int32_t v, const std::string& text) {
  XGPort->XMoveTo(static_cast<std::int16_t>(h), static_cast<std::int16_t>(v));
  XGPort->XDrawString(std::string_view(text));
}

std::string ReadOutLabel() {
  switch (TheFractal) {
    case kCmdFractalsKochSnowflake:
    case kCmdFractalsHilbertSquareFillCurve:
    case kCmdFractalsSierpinskiCurve:
    case kCmdFractalsDragonCurve: return "z = ";
    case kCmdFractalsJuliaSetOfZ2_C:
    case kCmdFractalsMandelbrotSet:
      return ChoosingParameterFromMandelbrotSet || JustLookingAtC ? "C = " : "z = ";
    case kCmdFractalsHenonMap:
    case kCmdFractalsUserDefinedXYIteration: return "(x,y) = ";
    case kCmdFractalsFeigenbaumTree:
    case kCmdFractalsUserDefinedFeigenbaumIteration: return "(mu,y) = ";
    default: return "";
  }
}

bool IsFeigenbaumView() {
  return TheFractal == kCmdFractalsFeigenbaumTree || TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration;
}

Point2D PlanePointUnder(Point pt) {
  Point2D p = Point2Point2D(pt);
  if (ChoosingParameterFromMandelbrotSet) {
    p.X += MandelbrotScreenCenterPoint2D.X;
    p.Y += MandelbrotScreenCenterPoint2D.Y;
  }
  return p;
}

}  // namespace

std::optional<Point2D> FollowTheMousePoint(Point, bool WantsCross, bool WantsFastJulia) {
  if (XGraphicsWindow == nullptr) return Point2D{};
  OverlaySetUp overlay;
  // The cross at c, drawn exclusive-or: drawn again, it is gone.
  const auto crossAtC = [&] {
    if (!WantsCross) return;
    if (JustLookingAtC) {
      XGPort->XSetPenSize(2, 2);
      CrossAtC(7);
      XGPort->XSetPenSize(1, 1);
    } else {
      CrossAtC(4);
    }
  };
  crossAtC();
  CopyScreenToUpdateBits();
  const std::string label = ReadOutLabel();
  Point shown = kNoPointShown;
  Point2D p{};
  // No event is dropped while the read-out follows the pointer: the press of
  // a quick click or a key that ends the wait may be the next one queued.
  const PointWaitEnd end = WaitForAPoint(0, [&] {
    const Point pt = MousePoint();
    if (pt == shown) {
      BeAGoodCitizen(1);
      return;
    }
    shown = pt;
    CopyUpdateBitsToScreen();
    p = PlanePointUnder(pt);
    const bool feigenbaum = IsFeigenbaumView();
    const double a = feigenbaum ? (p.X + XCenter) / XScaleFactor : p.X;
    const double b = feigenbaum ? p.Y + YCenter : p.Y;
    const std::string text = label + "(" + StrOf(a, 4, 3) + "," + StrOf(b, 4, 3) + ")";
    if (WantsFastJulia) {
      const double savedCC = CC, savedDD = DD;
      CC = p.X;
      DD = p.Y;
      IterateBackward(ComplexToPoint2D(FirstFixedPoint), true);
      CC = savedCC;
      DD = savedDD;
      SetGWorldOnScreenWorld();
      XGPort->XSetPenMode(10);
      XGPort->XSetForeColor(MyBlack);
      XGPort->XMoveTo(pt.H, pt.V);
      DrawCross(4);
      TextAt(pt.H - 10, pt.V - 15, text);
      MicroPause(45000);
    } else {
      if (feigenbaum && WantsCross) {
        VerticalLineAt(p.X);
      } else {
        XGPort->XMoveTo(pt.H, pt.V);
        DrawCross(4);
      }
      TextAt(pt.H - 30, pt.V - 15, text);
    }
  });
  if (shown == kNoPointShown) p = PlanePointUnder(MousePoint());
  // The point is where the click was made, not where the read-out last
  // followed the pointer: a click made as the pointer arrives comes before
  // the pass that would show its place.
  if (end == PointWaitEnd::Clicked) p = PlanePointUnder(PointWaitClickPlace());
  // The click's press, still held, is taken: the drawing that follows is not
  // to stop on it.
  if (end == PointWaitEnd::Clicked) TakeHeldPointPress();
  CopyUpdateBitsToScreen();
  if (end == PointWaitEnd::Stopped) {
    // The picture as it was before the wait, in the window and its buffer.
    crossAtC();
    CopyScreenToUpdateBits();
    overlay.Finish();
    return std::nullopt;
  }
  overlay.Finish();
  return p;
}

bool FindNewScreenCenter() {
  if (XGraphicsWindow == nullptr) return false;
  const bool fine = MandelbrotZoomLevel >= 8;
  const std::int32_t width = fine ? 9 : 5, decimals = fine ? 8 : 4;
  OverlaySetUp overlay;
  MandelbrotScreenCenterPoint = Point2DToPoint(Point2D{});
  CrossAtC(4);
  CopyScreenToUpdateBits();
  Point shown = kNoPointShown;
  auto centreUnder = [](Point pt) {
    const Point2D q = Point2Point2D(pt);
    return Point2D{q.X + MandelbrotScreenCenterPoint2D.X, q.Y + MandelbrotScreenCenterPoint2D.Y};
  };
  Point2D p{};
  const PointWaitEnd end = WaitForAPoint(0, [&] {
    const Point pt = MousePoint();
    if (pt == shown) {
      BeAGoodCitizen(1);
      return;
    }
    shown = pt;
    CopyUpdateBitsToScreen();
    p = centreUnder(pt);
    TextAt(pt.H, pt.V - 15, "(" + StrOf(p.X, width, decimals) + "," + StrOf(p.Y, width, decimals) + ")");
    FlushGraphicsWindowBuffer();
  });
  if (shown == kNoPointShown) p = centreUnder(MousePoint());
  // The centre is where the click was made (see FollowTheMousePoint).
  if (end == PointWaitEnd::Clicked) {
    p = centreUnder(PointWaitClickPlace());
    TakeHeldPointPress();
  }
  CopyUpdateBitsToScreen();
  if (end == PointWaitEnd::Stopped) {
    // The centre stays, and the picture as it was: the cross at c goes.
    CrossAtC(4);
    CopyScreenToUpdateBits();
    overlay.Finish();
    return false;
  }
  MandelbrotScreenCenterPoint2D = p;
  MandelbrotScreenCenterPoint = Point2DToPoint(Point2D{});
  MandelbrotSetIsSaved = false;
  overlay.Finish();
  DrawSelectedObject();
  return true;
}

void FollowMouseWithLine(Point InitialPoint, Point& FinalPoint) {
  FinalPoint = InitialPoint;
  if (XGraphicsWindow == nullptr) return;
  OverlaySetUp overlay;
  XGPort->XMoveTo(InitialPoint.H, InitialPoint.V);
  CrossAtC(4);
  CopyScreenToUpdateBits();
  Point shown = kNoPointShown;
  while (MBStillDown()) {
    const Point pt = MousePoint();
    if (pt == shown) {
      BeAGoodCitizen(1);
      continue;
    }
    shown = pt;
    FinalPoint = pt;
    CopyUpdateBitsToScreen();
    const Point2D q = Point2Point2D(pt);
    CC1 = q.X + MandelbrotScreenCenterPoint2D.X;
    DD1 = q.Y + MandelbrotScreenCenterPoint2D.Y;
    TextAt(pt.H, pt.V + 10, "(" + StrOf(CC1, 4, 3) + "," + StrOf(DD1, 4, 3) + ")");
    XGPort->XMoveTo(InitialPoint.H, InitialPoint.V);
    XGPort->XLineTo(pt.H, pt.V);
    FlushGraphicsWindowBuffer();
  }
  overlay.Finish();
}

// ---------------------------------------------------------------- choosing c

void SelectParameterFromMandelbrotSet(bool WithFastJulia) {
  // The Julia picture comes back unchanged when the user only looks at c or
  // gives up the choice with a key.
  CopyScreenToFirstOffscreenWorld();
  ChoosingParameterFromMandelbrotSet = true;
  SwitchToMandelbrot();
  MandelbrotColorizationWanted = false;
  DrawMandelbrot(false);
  const std::optional<Point2D> p = FollowTheMousePoint(Point{}, true, WithFastJulia);
  if (JustLookingAtC || !p) {
    SwitchBackToJulia();
    CopyFirstOffscreenWorldToScreen();
  } else {
    CC = p->X;
    DD = p->Y;
    SwitchBackToJulia();
    ShowJuliaSetConstruction(true);
  }
  ChoosingParameterFromMandelbrotSet = false;
}

namespace {

// The click and drag of a morphing line. The wait for the click shows the
// coordinates under the pointer; it takes a click of any length and ends on
// a stopping key (PollPointWait), or after kMorphingLineTimeoutTicks with
// advice.
enum class LineByMouse { Chosen, TimedOut, Stopped };

LineByMouse GetLineParametersByMouse() {
  OverlaySetUp overlay;
  CrossAtC(4);
  CopyScreenToUpdateBits();
  Point shown = kNoPointShown;
  Point P1{};
  Point2D TranslatedPoint{};
  // No event is dropped while the read-out follows the pointer: the press of
  // a quick click or a key that ends the wait may be the next one queued.
  const PointWaitEnd end = WaitForAPoint(kMorphingLineTimeoutTicks, [&] {
    P1 = MousePoint();
    if (shown != kNoPointShown && P1 == shown) {
      BeAGoodCitizen(1);
      return;
    }
    CopyUpdateBitsToScreen();
    shown = P1;
    const Point2D q = Point2Point2D(P1);
    TranslatedPoint = Point2D{q.X + MandelbrotScreenCenterPoint2D.X, q.Y + MandelbrotScreenCenterPoint2D.Y};
    TextAt(P1.H, P1.V - 15, "(" + StrOf(TranslatedPoint.X, 4, 3) + "," + StrOf(TranslatedPoint.Y, 4, 3) + ")");
    FlushGraphicsWindowBuffer();
  });
  CopyUpdateBitsToScreen();
  if (end == PointWaitEnd::Stopped) {
    overlay.Finish();
    return LineByMouse::Stopped;
  }
  if (end == PointWaitEnd::Waiting) {
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
    TellUser(kMorphingLineMessage);
    overlay.Finish();
    return LineByMouse::TimedOut;
  }
  // The line starts where the button went down: the pointer now, when the
  // wait saw no move before the click.
  P1 = MousePoint();
  const Point2D q = Point2Point2D(P1);
  TranslatedPoint = Point2D{q.X + MandelbrotScreenCenterPoint2D.X, q.Y + MandelbrotScreenCenterPoint2D.Y};
  TakeHeldPointPress();
  CC0 = TranslatedPoint.X;
  DD0 = TranslatedPoint.Y;
  CC = CC0;
  DD = DD0;
  Point P2{};
  FollowMouseWithLine(P1, P2);
  overlay.Finish();
  return LineByMouse::Chosen;
}

}  // namespace

bool GetMorphingLineByMouse_Drag() {
  if (XGraphicsWindow == nullptr) return false;
  XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  // The Julia picture comes back unchanged when a key gives up the choice.
  CopyScreenToFirstOffscreenWorld();
  SwitchToMandelbrot();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  FlushGraphicsWindowBuffer();
  GraphicsWindowTitle = TheFractalName;
  XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  DrawMandelbrot(MandelbrotColorizationWanted);
  CopyScreenToUpdateBits();
  const LineByMouse got = GetLineParametersByMouse();
  SwitchBackToJulia();
  SetGWorldOnScreenWorld();
  if (got == LineByMouse::Stopped) {
    // A key gave up the choice: the Julia picture as it was.
    CopyFirstOffscreenWorldToScreen();
    CopyScreenToUpdateBits();
    return false;
  }
  DrawSelectedObject();
  CopyScreenToUpdateBits();
  return got == LineByMouse::Chosen;
}
