// X error traps and the program's X error handler.
#include "toolbox/XErrors.h"

#include <X11/Xlib.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <cstdio>

namespace {

XErrorHandler gPreviousHandler = nullptr;
bool gInstalled = false;
XErrorTrap* gInnermostTrap = nullptr;
std::int64_t gSurvivedAllocations = 0;
bool gReportedRefusedUse = false;
// The Render extension's first error code on the main display (0 without
// Render), asked when the handler is installed, since a handler must not ask
// the server anything.
int gRenderFirstError = 0;

Display* MainDisplay() {
  GdkDisplay* display = gdk_display_get_default();
  return display != nullptr ? GDK_DISPLAY_XDISPLAY(display) : nullptr;
}

int OnXError(Display* display, XErrorEvent* event) { return XErrorTrapHandler(display, event); }

}  // namespace

// The handler: the innermost trap whose requests include the failed one
// takes the error; a BadAlloc no trap expects is let pass with a warning, and
// so, once one was, are the errors of using a refused pixmap, context or
// Render picture; everything else goes to GDK's handler, which knows GDK's own traps.
int XErrorTrapHandler(void* d, void* e) {
  auto* display = static_cast<Display*>(d);
  auto* event = static_cast<XErrorEvent*>(e);
  for (XErrorTrap* trap = gInnermostTrap; trap != nullptr; trap = trap->outer_) {
    if (trap->display_ == display && event->serial >= trap->firstSerial_) {
      if (trap->code_ == 0) trap->code_ = event->error_code;
      return 0;
    }
  }
  if (event->error_code == BadAlloc) {
    if (gSurvivedAllocations++ == 0) {
      char text[128] = {};
      XGetErrorText(display, event->error_code, text, sizeof text - 1);
      std::fprintf(stderr, "orlanvis: the X server ran out of memory (%s, request %d); the program goes on\n", text,
                   static_cast<int>(event->request_code));
    }
    return 0;
  }
  // A pixmap or context the server refused still has its id on the client's
  // side: drawing with it or freeing it fails in turn, and is let pass too.
  // So do Render's pictures made on a refused pixmap, or refused themselves,
  // and its glyph sets and glyphs, whoever made them (the program's masks,
  // or cairo drawing for the toolkit into a temporary pixmap of its own).
  bool refusedResource =
      event->error_code == BadPixmap || event->error_code == BadDrawable || event->error_code == BadGC;
  if (gRenderFirstError > 0) {
    constexpr int kBadPicture = 1, kBadGlyphSet = 3, kBadGlyph = 4;  // Render's own error numbers
    const int renderError = event->error_code - gRenderFirstError;
    refusedResource =
        refusedResource || renderError == kBadPicture || renderError == kBadGlyphSet || renderError == kBadGlyph;
  }
  if (refusedResource && gSurvivedAllocations > 0) {
    if (!gReportedRefusedUse) {
      gReportedRefusedUse = true;
      std::fprintf(stderr,
                   "orlanvis: a pixmap or picture the X server refused was used (request %d); the program goes on\n",
                   static_cast<int>(event->request_code));
    }
    return 0;
  }
  return gPreviousHandler != nullptr ? gPreviousHandler(display, event) : 0;
}

void XInstallErrorHandler() {
  Display* display = MainDisplay();
  if (gInstalled || display == nullptr) return;
  int opcode = 0, firstEvent = 0, firstError = 0;
  if (XQueryExtension(display, "RENDER", &opcode, &firstEvent, &firstError)) gRenderFirstError = firstError;
  gPreviousHandler = XSetErrorHandler(OnXError);
  gInstalled = true;
}

XErrorTrap::XErrorTrap() {
  XInstallErrorHandler();
  Display* display = MainDisplay();
  display_ = display;
  if (display != nullptr) firstSerial_ = NextRequest(display);
  outer_ = gInnermostTrap;
  gInnermostTrap = this;
}

XErrorTrap::~XErrorTrap() {
  // Requests of the trap still on their way are waited for, so that their
  // errors cannot arrive once nobody expects them.
  auto* display = static_cast<Display*>(display_);
  if (display != nullptr && NextRequest(display) - 1 > LastKnownRequestProcessed(display)) XSync(display, False);
  gInnermostTrap = outer_;
}

bool XErrorTrap::Failed() {
  if (auto* display = static_cast<Display*>(display_)) XSync(display, False);
  return code_ != 0;
}

std::int64_t XSurvivedAllocationErrors() { return gSurvivedAllocations; }
