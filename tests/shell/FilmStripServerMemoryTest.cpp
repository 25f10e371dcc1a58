// A film strip on an X server that cannot hold it: the server runs with its
// memory capped, the program asks for more frames of its pane than the server
// can hold (200 frames made directly; a morph through the Animate menu that
// fills the server in the middle of its strip), and must go on with the
// frames the server could make, telling the user how many that is.
// GDK's own handler ends a program at the first X error it does not expect,
// so the program runs in a child process (a death test started afresh on the
// capped server), which says what it saw on stderr and ends with status 0
// only when it got there alive. A pixmap the full server refuses outside the
// program's own checks ends nothing either.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"
#include "toolbox/XErrors.h"

namespace {

// Address space of the capped server: about 230 MB is the server itself
// with its screen, the rest holds some tens of frames, far fewer than 200.
constexpr rlim_t kServerAddressSpace = rlim_t(520) << 20;

// A virtual X server of its own whose address space is capped (not at its
// start when the cap is 0); its display name is empty when it did not start.
class CappedServer {
 public:
  explicit CappedServer(rlim_t addressSpace = kServerAddressSpace) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // The server keeps no descriptor of the test's but the pipe it
      // writes its display number to.
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != fds[1]) close(fd);
      const rlimit cap{addressSpace, addressSpace};
      if (addressSpace > 0) setrlimit(RLIMIT_AS, &cap);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char number[32] = {};
    std::size_t n = 0;
    while (n + 1 < sizeof number) {
      const ssize_t r = read(fds[0], number + n, 1);
      if (r <= 0 || number[n] == '\n') break;
      ++n;
    }
    close(fds[0]);
    if (n > 0) display_ = ":" + std::string(number, n);
  }
  ~CappedServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Display() const { return display_; }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

std::string gTold;
void KeepMessage(const Str255& message) { gTold = std::string(message.View()); }

// The child: the program started on the capped server, a strip of 200
// frames asked for, every frame made filled from the window as a recording
// does, and one more picture drawn and read back.
void RecordOnCappedServer() {
  if (!gui::StartProgram()) {
    std::fprintf(stderr, "no display\n");
    std::exit(3);
  }
  SetTellUserSink(&KeepMessage);
  SetStripLength(200);
  InitializeMyFilmStrip(StripLength);
  for (std::int32_t i = 1; i <= StripLength; ++i) CopyScreenToFrame((*MyFilmStrip)[i]);
  XGraphicsWindow->XSetForeColor(RGBColor{65535, 0, 0});
  XGraphicsWindow->XPaintRect(GraphicsScreen);
  const gui::Snapshot window = gui::Grab(gui::GraphicsWindowDrawable(), 10, 10, 1, 1);
  // A pixmap asked of the full server outside the program's own traps (as
  // the toolkit might): its BadAlloc is let pass.
  GdkPixmap* extra = gdk_pixmap_new(gdk_get_default_root_window(), 4000, 4000, -1);
  gdk_display_sync(gdk_display_get_default());
  std::fprintf(stderr, "frames made: %d; told: \"%s\"; red window: %s; allocation errors let pass: %lld\n",
               StripLength, gTold.c_str(), window.At(0, 0) == 0xFF0000 ? "yes" : "no",
               static_cast<long long>(XSurvivedAllocationErrors()));
  if (extra != nullptr) g_object_unref(extra);
  gdk_display_sync(gdk_display_get_default());
  std::exit(0);
}

TEST(FilmStripOnFullServer, TheProgramGoesOnWithTheFramesTheServerCouldMakeAndSaysHowMany) {
  // The child runs this body afresh up to the statement, on the server the
  // parent started (DISPLAY names it).
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const bool child = !GTEST_FLAG_GET(internal_run_death_test).empty();
  std::unique_ptr<CappedServer> server;
  const char* before = std::getenv("DISPLAY");
  const std::string saved = before != nullptr ? before : "";
  if (!child) {
    server = std::make_unique<CappedServer>();
    if (server->Display().empty()) GTEST_SKIP() << "Xvfb with a capped address space did not start";
    setenv("DISPLAY", server->Display().c_str(), 1);
  }
  // Fewer than 200 frames, at least one, the message with the number made
  // right-aligned in three characters, and the window still drawn into.
  EXPECT_EXIT(RecordOnCappedServer(), testing::ExitedWithCode(0),
              "frames made: ([1-9]|[1-9][0-9]|1[0-9][0-9]); told: \"With this window size the maximum number of "
              "frames is [ 0-9][ 0-9][0-9]\"; red window: yes; allocation errors let pass: [1-9]");
  if (before != nullptr)
    setenv("DISPLAY", saved.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

// ---- A morph whose strip the server can hold only in part ----
//
// The morph of a torus through the Animate menu, on a server that has room,
// beside what the started program holds, for four frames of a small pane and
// is asked for twelve. Once the server is full, the toolkit's own drawing
// of each frame needs a pixmap (and Render pictures on it) that the server
// refuses as well; the program must go on through all of that, record the
// frames it could make and say how many.

constexpr int kPaneWidth = 320, kPaneHeight = 240;
constexpr int kFramesWithRoom = 4;
constexpr int kFramesAsked = 12;
constexpr char kServerPidVariable[] = "ORLANVIS_FILLED_SERVER_PID";

// The address space a process takes now (bytes; 0 when unknown).
rlim_t AddressSpaceInUse(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmSize:", 0) == 0) return static_cast<rlim_t>(std::stoull(line.substr(7))) << 10;
  return 0;
}

bool gFramesDrawn = false;
void NoteFrame(std::int16_t) { gFramesDrawn = true; }
// Shift once the recording is over, so that the playback stops after its
// first frame.
std::uint32_t ShiftAfterRecording() { return gFramesDrawn && !AnimationInProgress ? kMBShiftModifier : 0; }

// Activates a menu item as a click does.
void Activate(std::int32_t cmd, const std::string& label) {
  GtkWidget* item = gui::MenuItemWidget(cmd);
  if (item == nullptr || gui::MenuItemLabel(item) != label) {
    std::fprintf(stderr, "no menu item %s\n", label.c_str());
    std::exit(4);
  }
  gtk_menu_item_activate(GTK_MENU_ITEM(item));
  gui::PumpEvents();
}

// The child: the program started on the server, the torus in a small pane,
// the server capped at what it holds now and room for kFramesWithRoom
// frames, then Animate > Morph.
void MorphOnServerFullMidStrip() {
  const char* serverPid = std::getenv(kServerPidVariable);
  if (!gui::StartProgram() || serverPid == nullptr) {
    std::fprintf(stderr, "no display\n");
    std::exit(3);
  }
  gui::VirtualTime time(20000);
  SetTellUserSink(&KeepMessage);
  Activate(kCmdCategorySurfaces, "Surfaces");
  Activate(Torus, "Torus");
  XGraphicsWindow->SetWindowSize(kPaneWidth, kPaneHeight + 20);
  gui::PumpEvents();
  MorphingStripLength = kFramesAsked;
  gdk_display_sync(gdk_display_get_default());
  const pid_t server = static_cast<pid_t>(std::atol(serverPid));
  const rlim_t frameBytes = static_cast<rlim_t>(ScreenWidth) * static_cast<rlim_t>(ScreenHeight) * 4;
  const rlim_t inUse = AddressSpaceInUse(server);
  // The soft limit only, so that it can be lifted again at the end.
  const rlimit cap{inUse + kFramesWithRoom * frameBytes, RLIM_INFINITY};
  if (inUse == 0 || prlimit(server, RLIMIT_AS, &cap, nullptr) != 0) {
    std::fprintf(stderr, "the server's address space could not be capped\n");
    std::exit(5);
  }
  SetAnimationFrameObserverForTesting(&NoteFrame);
  SetModifierSourceForTesting(&ShiftAfterRecording);
  Activate(kCmdAnimateMorph, "Morph");
  SetModifierSourceForTesting(nullptr);
  SetAnimationFrameObserverForTesting(nullptr);
  gdk_display_sync(gdk_display_get_default());
  // The server gets its room back, so that it can see the program go.
  const rlimit uncapped{RLIM_INFINITY, RLIM_INFINITY};
  prlimit(server, RLIMIT_AS, &uncapped, nullptr);
  char told[80];
  std::snprintf(told, sizeof told, "With this window size the maximum number of frames is %3d", StripLength);
  const bool nextEmpty = StripLength >= kFramesAsked || (*MyFilmStrip)[StripLength + 1] == nullptr;
  std::fprintf(stderr,
               "frames made: %d of %d; played: %s; the slot after them empty: %s; told the number made: %s; "
               "allocation errors let pass: %lld\n",
               StripLength, kFramesAsked, LastIndexPlayed == StripLength ? "all" : "not all", nextEmpty ? "yes" : "no",
               gTold == told ? "yes" : ("no, \"" + gTold + "\"").c_str(),
               static_cast<long long>(XSurvivedAllocationErrors()));
  std::exit(0);
}

TEST(FilmStripOnFullServer, AMorphGoesOnWithTheFramesTheServerHeldWhenItFillsMidStrip) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const bool child = !GTEST_FLAG_GET(internal_run_death_test).empty();
  std::unique_ptr<CappedServer> server;
  const char* before = std::getenv("DISPLAY");
  const std::string saved = before != nullptr ? before : "";
  if (!child) {
    server = std::make_unique<CappedServer>(0);
    if (server->Display().empty()) GTEST_SKIP() << "Xvfb did not start";
    setenv("DISPLAY", server->Display().c_str(), 1);
    setenv(kServerPidVariable, std::to_string(server->Pid()).c_str(), 1);
  }
  EXPECT_EXIT(MorphOnServerFullMidStrip(), testing::ExitedWithCode(0),
              "frames made: ([2-9]|1[01]) of 12; played: all; the slot after them empty: yes; told the number "
              "made: yes; allocation errors let pass: [1-9]");
  unsetenv(kServerPidVariable);
  if (before != nullptr)
    setenv("DISPLAY", saved.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

}  // namespace
