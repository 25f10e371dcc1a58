// Whether the whole sweep runs: ORLANVIS_SWEEP is "full" under `make sweep`;
// otherwise the tests that sweep the menus take the fixed part that
// `make test` runs.
#pragma once

#include <cstdlib>
#include <string>

namespace gui {

inline bool FullSweep() {
  const char* sweep = std::getenv("ORLANVIS_SWEEP");
  return sweep != nullptr && std::string(sweep) == "full";
}

}  // namespace gui
