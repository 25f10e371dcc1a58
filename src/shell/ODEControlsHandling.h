// What happens around an ODE drawing started from the controls window, a view
// change or a dialog: the controls' buttons are made insensitive while the
// orbit is drawn, the panes are prepared, and the orbit of the current
// category is drawn from the initial values.
#pragma once

// Makes the eight buttons insensitive: Step Backward, Step Forward, Scale/2,
// 2*Scale, Create, Erase, Continue, Settings....
void DeactivateODEButtons();
// Waits 20 ticks (so that clicks made during the drawing find the buttons
// still insensitive), then makes the eight buttons sensitive again.
void ReactivateODEButtons();
// With an object: buttons off, readout cleared, the graphics window updated,
// the ODE pane erased with fresh axes, and for the 3-D categories the
// direction field.
void HandleODEControlWindow();
// Draws the orbit of the current category from the initial values over
// Current_Time .. Current_Time + TimeSpan (not while Alt is held without
// Ctrl), then refreshes the current values.
void DrawTheOrbit();

// Test seam: called right after the orbit has been drawn inside DrawTheOrbit
// (nullptr: nothing).
using ODEDrawingObserver = void (*)();
void SetODEDrawingObserverForTesting(ODEDrawingObserver observer);
