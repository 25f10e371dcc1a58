// libFuzzer target: any bytes handed to the point-cloud file reader, as an
// in-memory file, must be read or refused without a crash, a hang or a write
// past the cloud's arrays; whatever happens, the cloud left behind has a
// count the arrays hold and points that were stored. Messages to the user are
// dropped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "math/MyGlobals.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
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
  NumPointsInCloud = CurrentNumberOfPointsInCloud = 123;
  if (!ReadPointCloudFromPCLFile(in)) std::abort();  // an in-memory file can always be read
  if (NumPointsInCloud < 0 || NumPointsInCloud > kMaxPointsInCloud) std::abort();
  if (CurrentNumberOfPointsInCloud != NumPointsInCloud) std::abort();
  return 0;
}
