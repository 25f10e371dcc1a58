// Start-up for the benchmarks that time the whole program inside its own
// windows.
#pragma once

#include <gtk/gtk.h>

#include <cstdio>

#include "shell/Startup.h"
#include "toolbox/Windows.h"

namespace bench {

// Opens the display, starts the program with its messages to the user
// ignored and lets its windows come up; false (after saying so) when there is
// no display.
inline bool StartProgramOnDisplay(int& argc, char**& argv) {
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return false;
  }
  SetTellUserSink([](const Str255&) {});
  StartOrlanvis();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  return true;
}

}  // namespace bench
