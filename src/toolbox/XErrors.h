// X errors the program can survive.
//
// The X server answers a request it cannot carry out with an error that
// arrives later, asynchronously; GDK's own handler ends the program on any
// error it is not told to expect. The program makes server resources of its
// own (pixmaps for the screen buffers and film frames, images) whose size the
// user chooses, and a server that runs out of memory must not end it:
//   - XErrorTrap around the making of such a resource tells, after one round
//     trip, whether the server made it;
//   - a handler installed at start-up (and by the first trap) lets a BadAlloc
//     that arrives outside any trap pass with a warning on stderr (and after
//     it the errors of using or freeing what the server refused: pixmaps,
//     contexts, and Render's pictures, glyph sets and glyphs, whether the
//     program or the toolkit made them), and hands every other error to
//     GDK's handler as before.
#pragma once

#include <cstdint>

// Installs the handler once GTK+ has opened its display; later calls do nothing.
void XInstallErrorHandler();

// Catches the errors of the requests sent while it lives (on the main
// thread's display). Nested traps each see the errors of their own requests.
class XErrorTrap {
 public:
  XErrorTrap();
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;
  // Waits for the server to have handled every request sent so far, then
  // answers whether any of the trap's requests failed.
  bool Failed();
  // The X error code of the first failed request (0 when none failed, as far
  // as the last Failed() knows).
  int ErrorCode() const { return code_; }

 private:
  void* display_ = nullptr;
  unsigned long firstSerial_ = 0;
  int code_ = 0;
  XErrorTrap* outer_ = nullptr;
  friend int XErrorTrapHandler(void*, void*);
};

// The handler itself (display and event are Xlib's); for this file only.
int XErrorTrapHandler(void* display, void* event);

// How many BadAlloc errors arrived outside any trap and were let pass.
std::int64_t XSurvivedAllocationErrors();
