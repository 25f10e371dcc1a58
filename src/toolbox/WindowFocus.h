// The keyboard focus of the program's windows.
//
// Select brings a window to the front with the keyboard focus. A window the
// program shows beside another one, as it draws, can be kept from taking the
// focus: the menu keys then still reach the window the user was typing in.
#pragma once

class xWindow;

// From now on the window's showing and its Select raise it without giving it
// the keyboard focus (a window manager is asked not to focus it as it maps
// it); a click of the user into it still gives it the focus. The window must
// be open.
void XKeepFocusOffWhenShown(xWindow* window);
// Brings a visible window to the front with the keyboard focus, as Select
// does for every other window.
void XSelectWithFocus(xWindow* window);
