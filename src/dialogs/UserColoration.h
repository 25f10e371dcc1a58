// The user coloration dialog: hue, saturation and brightness typed as real
// formulas in u and v (polyhedra: of the face, with bb), compiled into
// gExpHue, gExpSaturation and gExpBrightness, which paint surface patches
// and polyhedron faces.
//
// SetUserColoration(false) opens it in the formula window; OK hides the
// window, compiles the three texts in order and stops at the first that does
// not compile (message told, caret at the error, window left hidden, the
// trees compiled before it replaced, no text stored); otherwise it stores the
// texts (the polyhedron texts in the Polyhedra category), closes and redraws
// when an object exists and Alt-without-Ctrl is not held. Cancel stores
// nothing, except in the Polyhedra category, where it applies the formulas
// with face painting off. SetUserColoration(true) presses OK at once on the
// stored texts without showing the window (settings files).
#pragma once

class xStringInput;

void SetUserColoration(bool Automatic);

// The dialog's fields while it has them (null otherwise); for tests.
xStringInput* UserColorationHueField();
xStringInput* UserColorationSaturationField();
xStringInput* UserColorationBrightnessField();
// Presses the dialog's buttons as a click would; nothing when it is closed.
void PressUserColorationOK();
void PressUserColorationCancel();

// The colour pickers of the user paint and of the surfaces' front and back
// colours: the colour chooser opens at the stored hue, saturation and
// lightness; a confirmed colour is stored in their place, a cancelled one
// changes nothing. They neither redraw nor change the coloration option.
void SetUserPaint();
void SetSurfaceFrontColor();
void SetSurfaceBackColor();
