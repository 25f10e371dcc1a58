// libFuzzer target: any bytes handed to the point-cloud file reader, as an
// in-memory file, must be read or refused without a crash, a hang or a write
// past the cloud's arrays. A refused file leaves the cloud, the title, the
// parameters and the scale as they were; a file read leaves a count the
// arrays hold, finite parameters and a scale of 1 to 2147483647. Messages to
// the user are dropped.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "math/MyGlobals.h"
#include "polyhedra/PointCloudFiles.h"
#include "polyhedra/PointClouds.h"
#include "toolbox/Windows.h"

// The core library is built by GCC with trace-pc coverage, the hook renamed by
// fuzz/run.sh (see SettingsFileFuzz.cpp).
__attribute__((section("__libfuzzer_extra_counters"), used)) static std::uint8_t gEdgeCounters[1 << 16];

extern "C" void OrlanvisFuzzTracePC() {
  const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  ++gEdgeCounters[(pc ^ (pc >> 16)) & (sizeof gEdgeCounters - 1)];
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetTellUserSink([](const Str255&) {});
  if (!CreatePointCloudArrays()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  // The state a refused file must leave.
  constexpr std::int32_t kCount = 123, kScale = 77;
  constexpr double kParameter = -6.5;
  NumPointsInCloud = CurrentNumberOfPointsInCloud = kCount;
  Graphic_Scale = kScale;
  AA = BB = CC = DD = EE = FF = GG = HH = II = kParameter;
  GraphicsWindowTitle = "Before";
  (*ThePointCloud)[1] = vector{7, 7, 7};
  (*ThePointCloudNormals)[1] = vector{9, 9, 9};
  const double* const parameters[] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II};

  PointCloudFileContents contents;
  switch (ParsePointCloudFile(in, contents)) {
    case PointCloudFileStatus::Unreadable:
      std::abort();  // an in-memory file can always be read
    case PointCloudFileStatus::Refused:
      if (NumPointsInCloud != kCount || CurrentNumberOfPointsInCloud != kCount) std::abort();
      if (Graphic_Scale != kScale || GraphicsWindowTitle.ToStdString() != "Before") std::abort();
      for (const double* p : parameters)
        if (*p != kParameter) std::abort();
      if (!((*ThePointCloud)[1] == vector{7, 7, 7}) || !((*ThePointCloudNormals)[1] == vector{9, 9, 9})) std::abort();
      return 0;
    case PointCloudFileStatus::Read:
      break;
  }
  if (!ApplyPointCloudFile(contents)) std::abort();
  if (NumPointsInCloud < 0 || NumPointsInCloud > kMaxPointsInCloud) std::abort();
  if (CurrentNumberOfPointsInCloud != NumPointsInCloud) std::abort();
  if (Graphic_Scale < 1) std::abort();
  for (const double* p : parameters)
    if (!std::isfinite(*p)) std::abort();
  return 0;
}
