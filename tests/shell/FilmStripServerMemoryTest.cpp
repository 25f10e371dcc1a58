// A film strip on an X server that cannot hold it: the server runs with its
// memory capped, the program asks for 200 frames of its pane, and must go on
// with the frames the server could make, telling the user how many that is.
// GDK's own handler ends a program at the first X error it does not expect,
// so the program runs in a child process (a death test started afresh on the
// capped server), which says what it saw on stderr and ends with status 0
// only when it got there alive. A pixmap the full server refuses outside the
// program's own checks ends nothing either.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "math/MyGlobals.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"
#include "toolbox/XErrors.h"

namespace {

// Address space of the capped server: about 230 MB is the server itself
// with its screen, the rest holds some tens of frames, far fewer than 200.
constexpr rlim_t kServerAddressSpace = rlim_t(520) << 20;

// A virtual X server of its own whose address space is capped; its display
// name is empty when it did not start.
class CappedServer {
 public:
  CappedServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // The server keeps no descriptor of the test's but the pipe it
      // writes its display number to.
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != fds[1]) close(fd);
      const rlimit cap{kServerAddressSpace, kServerAddressSpace};
      setrlimit(RLIMIT_AS, &cap);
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

}  // namespace
