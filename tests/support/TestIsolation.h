// What each test of a test process starts from when many tests share the
// process: the test binaries' main calls this before every test.
#pragma once

namespace gui {

// Gives the next test the input and seams a fresh test process has: every
// test seam of the program back to its real behaviour (clock, sleeping,
// modifier keys, pointer, frame observers, file chooser, desktop opener) and,
// once GTK+ runs, no input window (dialog) shown and no controls left in
// either (a dialog still open is cancelled), no queued input and the pointer
// at the centre of the screen, where a new X server puts it. Once the program
// has started, an earlier test's category or object is left for the
// start-up's: the Surfaces category with its menu alone in the bar, no object
// chosen, the graphics window at the start-up's size and place, the standard
// defaults, the start-up's formulas of the user objects (compiled) and no
// object's title, no anaglyph into the room, no associated family morph, no request
// to stop a run, the autoevolute's first example set, the named colours, the
// start title and the start text. So the tests of one process never see each
// other's pointer, keys, seams, dialogs, menus or window places.
void ResetInputAndSeams();

// Cancels the dialog that shows in either input window, as its Cancel button
// does, and hides what the windows still show (part of ResetInputAndSeams).
void CancelOpenDialogs();

}  // namespace gui
