// libFuzzer target: any bytes handed to the settings file reader, as an
// in-memory file, must be read or refused without a crash, a read past an
// array or a hang. The program is started once in its windows (the reader
// puts back window sizes and colouring controls); messages to the user are
// dropped. A refused file names its damaged line within the file and changes
// nothing of the program, and a read file was one that said it was a
// settings file. Every number a read file brought in lies in the range the
// program's menus, dialogs and keys give it, and its object is one of its
// category's. A file that was read saves to a
// file the reader reads again, and that one saves to the same bytes:
// whatever the reader takes, the user can save and open again. The saved
// file cut after one of its lines is refused at the next line.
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
#include "math/MyConstants.h"
#include "math/MyGlobalsRuntime.h"
#include "shell/CategoryObjects.h"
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

bool Within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

bool IsKnownCategory(std::int32_t c) {
  for (int known : {PlaneCurveCategory, SpaceCurveCategory, SurfaceCategory, ConformalMapCategory,
                    PolyhedraCategory, WaveCategory, FractalCategory, ODE3D1stOrderCategory, ODE2D1stOrderCategory,
                    CentralForceCategory, ODE1D2ndOrderCategory, ODE2D2ndOrderCategory, ODE3D2ndOrderCategory,
                    ODE1D1stOrderCategory, LatticeModelCategory})
    if (c == known) return true;
  return false;
}

// The object line's global of the category.
std::int32_t CurrentObject() {
  switch (TheCategory) {
    case PlaneCurveCategory: return ThePlaneCurve;
    case SpaceCurveCategory: return TheSpaceCurve;
    case SurfaceCategory: return TheSurface;
    case ConformalMapCategory: return TheConformalMap;
    case PolyhedraCategory: return ThePolyhedronName;
    case CentralForceCategory: return TheCentralForce;
    case LatticeModelCategory: return TheLatticeType;
    case WaveCategory: return TheWaveEquation;
    case FractalCategory: return TheFractal;
    default: return TheODE;
  }
}

// The ranges the program's menus, dialogs and keys give the values that
// size arrays, divide, count frames or pause: what a read file may bring in.
bool ValuesInRange() {
  return IsKnownCategory(TheCategory) && Within(ResolutionFactor, 1, 240) && Within(UResolution, 1, 241) &&
         Within(VResolution, 1, 241) && Within(Nominal_UResolution, 0, 3071) &&
         Within(Nominal_VResolution, 0, 3071) &&
         (TheCategory == FractalCategory ? Within(TResolution, 1, MaxFractalCurveRes)
                                         : Within(TResolution, 2, MaxCurveRes)) && Graphic_Scale >= 1 &&
         MandelbrotGraphicsScale >= 1 && Within(MandelbrotZoomLevel, 1, 100) &&
         Within(Saved_MandelZoomLevel, 0, 100) && Within(StripLength, 0, 200) &&
         Within(RotationStripLength, 0, 200) && Within(OscillationStripLength, 0, 200) &&
         Within(MorphingStripLength, 0, 200) && Within(SurfaceRenderStripLength, 0, 500) &&
         Within(NumberOfNodes, 1, 511) && (XResolution == 0 || Within(XResolution, 2, 1024)) &&
         Within(NumberOfTiles, 1, 64) && Within(SavedNumberOfTiles, 0, 64) &&
         Within(DrawingMicrosecondDelay, -2147483600, 2147483600) &&
         Within(AnimationMicrosecondDelay, -2147483600, 2147483600) && IsObjectOfCategory(TheCategory, CurrentObject()) &&
         Within(NumPointsInCloud, 0, 9000000) && Within(DotSize, -1, 32) && Within(NumberOfWellingPoints, 0, 20) &&
         Within(SelectedWeierUserDefined, 0, 4) && Within(TheOrientation, -1, 1) && Within(TheProjection, 0, 2) &&
         Within(DrawOrder, 0, 2) && Within(DisplayStyle, 0, 3) && Within(TheBackground, 0, 3) &&
         Within(ChooseSurfaceForCurve, 0, 3) && Within(LatticeBC, 0, 2) && Within(PulseShape, 0, 5) &&
         Within(LatticeDisplayType, 0, 7) && Within(WaveDisplayStyle, 0, 3) && Within(InterpolationType, 0, 2) &&
         Within(ImplicitSurfaceRenderStyle, 0, 3) && Within(UserWeierstrassGridType, 0, 3) && RotationDivisor != 0;
}

// The settings of the program just started, restored before every input: a
// file of an older version keeps the values its blocks do not hold, so each
// input starts from the same state.
std::string gStartSettings;
// What a save writes after that file was read: the state a refused file
// must leave.
std::string gStartState;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (gStartSettings.empty()) {
    std::ostringstream start;
    if (!SaveSettingsToDisk(start)) std::abort();
    gStartSettings = start.str();
  }
  std::istringstream startIn(gStartSettings);
  if (!RestoreSettingsFromDisk(startIn)) std::abort();
  if (gStartState.empty()) {
    std::ostringstream state;
    if (!SaveSettingsToDisk(state)) std::abort();
    gStartState = state.str();
  }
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
  // A refused file leaves the program as it started.
  if (!read) {
    std::ostringstream now;
    if (!SaveSettingsToDisk(now) || now.str() != gStartState) std::abort();
    return 0;
  }
  if (!ValuesInRange()) std::abort();
  std::ostringstream saved;
  if (!SaveSettingsToDisk(saved)) std::abort();
  std::istringstream again(saved.str());
  if (!RestoreSettingsFromDisk(again)) std::abort();
  std::ostringstream savedAgain;
  if (!SaveSettingsToDisk(savedAgain) || savedAgain.str() != saved.str()) std::abort();
  // The saved file cut after a line the input picks: refused at the next
  // line, and the program keeps what it holds.
  const std::string& whole = saved.str();
  const std::size_t savedLines = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '\n'));
  const std::size_t cutAfter = 1 + size % (savedLines - 1);
  std::size_t end = 0;
  for (std::size_t n = 0; n < cutAfter; ++n) end = whole.find('\n', end) + 1;
  std::istringstream cut(whole.substr(0, end));
  if (RestoreSettingsFromDisk(cut) || SettingsFileDamagedAtLine() != static_cast<int>(cutAfter + 1)) std::abort();
  std::ostringstream afterCut;
  if (!SaveSettingsToDisk(afterCut) || afterCut.str() != whole) std::abort();
  return 0;
}
