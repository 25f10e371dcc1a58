// libFuzzer target: any bytes handed to the surface data file parser must be
// refused or accepted without a crash, and an accepted file must hold
// exactly the data its counts promise, within the grid's limits, and a view
// point whose distance from the origin (the focal length the open makes of
// it, which the writer writes) is a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "math/MyConstants.h"
#include "math/Vectors.h"
#include "shell/SurfaceDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  SurfaceDataContents c;
  if (ParseSurfaceData(in, c) != SurfaceDataStatus::Ok) return 0;
  const bool sound = c.Version >= 1 && c.Version <= kSurfaceDataFileVersion && c.U >= 1 && c.U <= MaxRes &&
                     c.V >= 1 && c.V <= MaxRes && c.Tiles >= 1 && c.Tiles <= kMaxSurfaceDataTiles &&
                     c.Points.size() == static_cast<std::size_t>(c.U) * static_cast<std::size_t>(c.V) &&
                     (c.TileMatrices.empty() || c.TileMatrices.size() == 12u * static_cast<std::size_t>(c.Tiles)) &&
                     (c.Version < 3 || c.NormalCorrectors.size() == static_cast<std::size_t>(c.Tiles)) &&
                     std::isfinite(NormSquare(c.ViewPoint));
  if (!sound) std::abort();
  return 0;
}
