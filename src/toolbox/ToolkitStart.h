// Starting the toolkit and its main loop, and the few window set-ups that
// start-up needs: the shell starts GTK+ through these without seeing it.
#pragma once

class xWindow;

// Initialises GTK+ with the command line, then sets the locale. False when
// no display can be opened (GTK+ is then unusable).
bool XInitToolkit(int& argc, char**& argv);
// True once GTK+ runs on a display (started by XInitToolkit or by a test).
bool XToolkitIsStarted();
// Why XInitToolkit failed: the display name that could not be opened.
const char* XDisplayNameForMessage();
// Runs the GTK+ main loop until XQuitMainLoop.
void XRunMainLoop();
void XQuitMainLoop();
// Realises a window opened hidden and binds its port to its GDK window, so
// that it can be drawn into and used as the model of off-screen ports.
void XRealizeWindow(xWindow& window);
// Lets the program paint the window's background itself.
void XSetAppPaintable(xWindow& window);
// The height a top-level window with a menu bar takes on the screen besides
// its content: its menu bar, as the toolkit lays one out, and an allowance
// for the title bar the window manager puts above it.
int XWindowChromeHeight();
