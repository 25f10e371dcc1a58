// Voxel density rendering: the mean density along each pixel's ray through
// the search sphere as a grey.
#include "render/VoxelRendering.h"

#include <cmath>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "render/Axes.h"
#include "render/Projection.h"
#include "render/RayTracer.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"

// Renders a density as a grey picture, one ray per pixel. IterateOverPixelsForVoxels lists the
// columns and rows, has threads fill a pixel buffer column by column, and then draws the buffer
// and copies the result to the screen. For each pixel it sets ThePoint2D, from which
// VoxelPixelColor builds the ray, cuts it with the sphere and turns the mean density into a
// lightness. IntegralOfDensityAlongRay supplies the integral behind that mean.
double IntegralOfDensityAlongRay(double t1, double t2) {
  const long n = std::lround((t2 - t1) / RayMarchStep());
  // Adding 1 gives at least one panel and keeps h below the march step: a length of 10 march steps
  // gives 3 panels, so 12 smaller steps.
  const long m = n / 4 + 1;
  const double h = (t2 - t1) / (4.0 * m);
  double sum = 0.0;
  for (long i = 0; i < m; ++i) sum += BoolesRule(DensityAlongRay, t1 + 4.0 * i * h, h);
  return sum;
}

RGBColor VoxelPixelColor() {
  GetThePoint3DAndTheRayDirection();
  double t1 = 0.0, t2 = 0.0;
  const bool inSphere = GetIntersectionsOfRayWithSphereOfRadiusOrb(t1, t2);
  // t1 and t2 are used only after this test, since a ray that misses the sphere has no interval to
  // integrate over.
  if (!inSphere || ThePoint2D.X * ThePoint2D.X + ThePoint2D.Y * ThePoint2D.Y > 4.0) return MyBlack;
  const double mean = IntegralOfDensityAlongRay(t1, t2) / (t2 - t1);
  // A zero or undefined mean density gives black.
  if (!(std::isfinite(MeanDensityOfVoxel) && MeanDensityOfVoxel != 0.0)) return MyBlack;
  // A ray whose mean equals MeanDensityOfVoxel gets lightness 0.3; twice that gives 0.6, and from
  // about 3.3 times on the grey is capped at 1.
  const double lightness = std::min(1.0, mean * 0.3 / MeanDensityOfVoxel);
  RGBColor rgb;
  XHSLToRGB(HSLColor{0, 0, Intensity2SmallFract(lightness)}, rgb);
  return rgb;
}

void IterateOverPixelsForVoxels() {
  const PassThreads threads;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldUpdateWorld();
  RGBColor savedFore, savedBack;
  XGPort->XGetForeAndBackColor(savedFore, savedBack);
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();

  // Set-up into local bounds: the program-wide XMin .. YMax stay as they are.
  RayTracingScreenCenterPoint = Point{OY, OX};
  RayTracingScreenCenterPoint2D = Point2Point2D(RayTracingScreenCenterPoint);
  const Point2D C = RayTracingScreenCenterPoint2D;
  const double xMin = C.X + RInv(GraphicsScreen.Left), xMax = C.X + RInv(GraphicsScreen.Right);
  const double yMin = C.Y + DInv(GraphicsScreen.Bottom), yMax = C.Y + DInv(GraphicsScreen.Top);
  InitialPixel = Point{D(yMin - C.Y), R(xMin - C.X)};
  struct Column {
    double x;
    std::int16_t h;
  };
  std::vector<Column> columns;
  // Columns extend seven steps beyond the pane on each side. The pixel number is rounded once and
  // then counted up, so rounding of the single x values cannot skip or repeat a column.
  std::int16_t h = R(xMin - 7.0 * MinStep - C.X);
  for (double x = xMin - 7.0 * MinStep; !(x > xMax + 7.0 * MinStep); x += MinStep) columns.push_back(Column{x, h++});
  std::vector<double> ys;
  for (double y = yMin; y < yMax; y += MinStep) ys.push_back(y);
  PassPixelBuffer& buffer = ThePassPixelBuffer();
  buffer.SizeToCurrentPort();
  const std::int16_t v0 = InitialPixel.V;
  // After every column whose successor's number is a multiple of 20 the
  // cursor turns and the abort key is polled.
  std::vector<int> polls;
  // An entry is the number of columns up to and including this one, so the poll callback finds
  // that column at index k - 1.
  for (std::size_t j = 0; j < columns.size(); ++j)
    if ((columns[j].h + 1) % 20 == 0) polls.push_back(static_cast<int>(j + 1));
  const int stop = ComputeOnPassThreads(
      static_cast<int>(columns.size()),
      [&](int k) {
        const Column& c = columns[static_cast<std::size_t>(k)];
        for (std::size_t r = 0; r < ys.size(); ++r) {
          // Must be set before VoxelPixelColor, which takes its sample from ThePoint2D. Rows are
          // stored with y increasing while v decreases from v0.
          ThePoint2D = Point2D{c.x, ys[r]};
          buffer.Put(c.h, v0 - static_cast<int>(r), VoxelPixelColor());
        }
      },
      polls,
      [&](int k) {
        ThePixel = Point{static_cast<std::int16_t>(v0 - static_cast<int>(ys.size())),
                         static_cast<std::int16_t>(columns[static_cast<std::size_t>(k) - 1].h + 1)};
        // The flag flips at each poll, so the cursor turns at every second one.
        SpinningWanted = !SpinningWanted;
        if (SpinningWanted && XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
        IfSpaceBarIsPressedThenFreezeAction();
        // Returning false ends the pass; stop is then 0 or more, and the branch below discards the
        // picture.
        return !UserWantsAbort();
      });
  if (!columns.empty()) buffer.MarkColumns(columns.front().h, columns.back().h);
  if (stop >= 0) {
    // After an abort the computed pixels are dropped and the screen cleared, so no partial picture
    // remains.
    buffer.Forget();
    ClearGraphicsScreen();
    SpinningWanted = false;
    TheBackground = BlackBackground;
    SetAppropriateForeAndBackColors(XGPort);
    WantsVolumetricRendering = true;
  } else if (!columns.empty()) {
    ThePixel = Point{static_cast<std::int16_t>(v0 - static_cast<int>(ys.size())),
                     static_cast<std::int16_t>(columns.back().h + 1)};
  }
  buffer.Draw();
  // Switched off before DrawAxes, so the axes over the grey picture are not drawn as an anaglyph.
  WantsAnaglyphStereo = false;
  if (VisibleAxes) DrawAxes();

  XGPort->XSetForeAndBackColor(savedFore, savedBack);
  SpinningWanted = false;
  // The finished picture is copied only after the switch back to the screen world.
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  TheBackground = BlackBackground;
  SetAppropriateForeAndBackColors(XGPort);
  WantsVolumetricRendering = true;
}
