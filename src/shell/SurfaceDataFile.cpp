// Writing and reading the surface data file.
#include "shell/SurfaceDataFile.h"

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "render/Camera.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceGridServices.h"
#include "shell/DataFileText.h"
#include "shell/GraphicsWindow.h"
#include "toolbox/NumberText.h"
#include "toolbox/Windows.h"

namespace {

// Writes the current surface, camera and tiles as one value per line, and puts a parsed file back
// into the same globals. Saving must emit its values in exactly the order in which
// ParseSurfaceData takes them, so the two change together. Reading fills a separate record first
// and copies it into the globals only once the whole file has parsed, so a refused file leaves the
// surface alone.
void WriteReal(std::ostream& out, double x) { out << DataFileRealText(x) << '\n'; }
void WriteInt(std::ostream& out, std::int32_t n) { out << StrOf(n) << '\n'; }
void WriteVector(std::ostream& out, const vector& v) {
  WriteReal(out, v.X);
  WriteReal(out, v.Y);
  WriteReal(out, v.Z);
}

// Busy cursor of the graphics window while a long file is written.
void SpinBusyCursor() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
}

}  // namespace

bool SaveSurfaceToDisk(std::ostream& out) {
  // Checked before the first byte goes out, with the same limits the parser applies, so a count it
  // would refuse is never written.
  if (MySurface == nullptr || UResolution < 1 || UResolution > MaxRes || VResolution < 1 || VResolution > MaxRes ||
      NumberOfTiles < 1 || NumberOfTiles > kMaxSurfaceDataTiles)
    return false;
  SpinningWanted = true;
  SpinBusyCursor();
  out << kSurfaceDataFileType << '\n';
  WriteInt(out, kSurfaceDataFileVersion);
  WriteInt(out, UResolution);
  WriteInt(out, VResolution);
  WriteInt(out, NumberOfTiles);
  WriteVector(out, ViewPoint);
  WriteVector(out, ViewDirection);
  WriteVector(out, ImagePlaneCenter);
  WriteVector(out, ImagePlaneXDirection);
  WriteVector(out, ImagePlaneYDirection);
  WriteReal(out, FocalLength);
  WriteInt(out, Graphic_Scale);
  WriteReal(out, EyeSeparation);
  WriteReal(out, ClipDistance);
  for (std::int32_t i = 1; i <= UResolution; ++i) {
    SpinBusyCursor();
    for (std::int32_t j = 1; j <= VResolution; ++j) WriteVector(out, MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)));
  }
  // A single tile has no matrices in the file. Two tiles give 12 * 2 = 24 lines, with the tile
  // index running fastest.
  if (NumberOfTiles > 1)
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 3; ++c)
        for (std::int32_t t = 1; t <= NumberOfTiles; ++t) WriteReal(out, TMatrix(r, c)[t]);
  for (std::int32_t t = 1; t <= NumberOfTiles; ++t) WriteReal(out, NormalCorrectors[t]);
  SpinningWanted = false;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  return static_cast<bool>(out);
}

bool ReadSurfaceData(std::istream& in) {
  SurfaceDataContents c;
  if (ParseSurfaceData(in, c) != SurfaceDataStatus::Ok || MySurface == nullptr) {
    TellUser(Str255CutAt255(SurfaceDataRefusalMessage(c)));
    return false;
  }
  ApplySurfaceData(c);
  return true;
}

void ApplySurfaceData(const SurfaceDataContents& c) {
  FileVersion = static_cast<std::int16_t>(c.Version);
  UResolution = c.U;
  VResolution = c.V;
  NumberOfTiles = c.Tiles;
  // A version 1 file carries no view, so the camera globals keep their present values and the call
  // below works from the current ViewPoint.
  if (c.Version > 1) {
    ViewPoint = c.ViewPoint;
    ViewDirection = c.ViewDirection;
    ImagePlaneCenter = c.ImagePlaneCenter;
    ImagePlaneXDirection = c.ImagePlaneXDirection;
    ImagePlaneYDirection = c.ImagePlaneYDirection;
    FocalLength = c.FocalLength;
    Graphic_Scale = c.GraphicScale;
    EyeSeparation = c.EyeSeparation;
    ClipDistance = c.ClipDistance;
  }
  // The camera looks at the origin from the stored view point; this
  // recomputes the view direction, the image plane and the focal length.
  LookAtOriginFrom(ViewPoint);
  if (Graphic_Scale > 0) MinStep = 1.0 / Graphic_Scale;
  std::size_t k = 0;
  // V runs fastest, as in the file: with U = 2 and V = 3, grid point (2, 1) takes Points[3].
  for (std::int32_t i = 1; i <= c.U; ++i)
    for (std::int32_t j = 1; j <= c.V; ++j) (*MySurface)(i, j) = c.Points[k++];
  if (!c.TileMatrices.empty()) {
    k = 0;
    for (int r = 1; r <= 4; ++r)
      for (int col = 1; col <= 3; ++col)
        for (std::int32_t t = 1; t <= c.Tiles; ++t) TMatrix(r, col)[t] = c.TileMatrices[k++];
  }
  // The list is empty for versions 1 and 2, so the loop then leaves the correctors as they are.
  // The globals count from 1 and the vector from 0.
  for (std::int32_t t = 1; t <= static_cast<std::int32_t>(c.NormalCorrectors.size()); ++t)
    NormalCorrectors[t] = c.NormalCorrectors[static_cast<std::size_t>(t - 1)];
}
