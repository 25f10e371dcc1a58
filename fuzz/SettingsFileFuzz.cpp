// libFuzzer target: any bytes handed to the settings file reader, as an
// in-memory file, must be read or refused without a crash, a read past an
// array or a hang. The program is started once in its windows (the reader
// puts back window sizes and colouring controls); messages to the user are
// dropped. A refused file names its damaged line within the file, and a
// read file was one that said it was a settings file. A file that was read
// saves to a file the reader reads again, and that one saves to the same
// bytes: whatever the reader takes, the user can save and open again.
#include <gtk/gtk.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/SettingsFile.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "shell/Startup.h"
#include "toolbox/Windows.h"

// The core library is built by GCC (which libFuzzer's own coverage cannot
// instrument) with its trace-pc coverage, the hook renamed by fuzz/run.sh:
// every edge calls OrlanvisFuzzTracePC. Each call bumps a counter picked by its return
// address in libFuzzer's extra counters, so the reader's paths guide the
// search.
__attribute__((section("__libfuzzer_extra_counters"), used)) static std::uint8_t gEdgeCounters[1 << 16];

extern "C" void OrlanvisFuzzTracePC() {
  const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  ++gEdgeCounters[(pc ^ (pc >> 16)) & (sizeof gEdgeCounters - 1)];
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (!gtk_init_check(argc, argv)) {
    std::fprintf(stderr, "SettingsFileFuzz: no X display\n");
    std::exit(1);
  }
  SetTellUserSink([](const Str255&) {});
  StartOrlanvis();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  return 0;
}

// The settings of the program just started, restored before every input: a
// file of an older version keeps the values its blocks do not hold, so each
// input starts from the same state.
std::string gStartSettings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (gStartSettings.empty()) {
    std::ostringstream start;
    if (!SaveSettingsToDisk(start)) std::abort();
    gStartSettings = start.str();
  }
  std::istringstream startIn(gStartSettings);
  if (!RestoreSettingsFromDisk(startIn)) std::abort();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  const bool read = RestoreSettingsFromDisk(in);
  const int damaged = SettingsFileDamagedAtLine();
  // Line numbers start at 1; a file cut short is damaged at most one line
  // past its last (lines end in LF, CR or both).
  const long lines = static_cast<long>(std::count_if(text.begin(), text.end(),
                                                     [](char c) { return c == '\n' || c == '\r'; })) + 1;
  if (read && damaged != 0) std::abort();
  if (!read && (damaged < 0 || damaged > lines + 1)) std::abort();
  if (read && TheFileType != Str255("Settings File")) std::abort();
  if (read) {
    std::ostringstream saved;
    if (!SaveSettingsToDisk(saved)) std::abort();
    std::istringstream again(saved.str());
    if (!RestoreSettingsFromDisk(again)) std::abort();
    std::ostringstream savedAgain;
    if (!SaveSettingsToDisk(savedAgain) || savedAgain.str() != saved.str()) std::abort();
  }
  return 0;
}
