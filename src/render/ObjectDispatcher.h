// The one redraw entry: DrawSelectedObject redraws the current object into
// the graphics window from the program-wide state.
//
// Seam: menus, dialogs and the c-value choices call it after they change the
// state; the viewing and rendering work fills its body.
#pragma once

void DrawSelectedObject();
