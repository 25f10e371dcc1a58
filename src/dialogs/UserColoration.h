// The user coloration dialog: hue, saturation and brightness typed as real
// formulas in u and v (polyhedra: of the face, with bb), compiled into
// gExpHue, gExpSaturation and gExpBrightness, which paint surface patches
// and polyhedron faces.
//
// ChooseUserColoration(steps) opens it in the formula window for a menu
// item whose own steps (the coloration option and what goes with it) run
// only when the dialog takes its formulas. OK judges the three formulas in
// order as the picture uses them (FormulaDialogHelpers.h: compiled, then
// evaluated at the surface's u, v grid over its ranges, or at a
// polyhedron's faces): the first that does not compile or gives no number
// is refused at its field, told once, and the dialog stays with nothing
// changed (the formulas in use, their texts, the option, the picture).
// Taken, the formulas replace the ones in use, their texts are stored (the
// polyhedron texts in the Polyhedra category), the item's steps run, face
// painting is on, the dialog closes, and the object is redrawn when one
// exists and Alt-without-Ctrl is not held. Cancel changes nothing, except in
// the Polyhedra category, where it takes the formulas as OK does with face
// painting off (refused there, it closes with nothing changed).
// SetUserColoration(false) opens it with no steps of an item;
// SetUserColoration(true) presses OK at once on the stored texts without
// showing the window (settings files): refused, the dialog's controls go.
#pragma once

#include <functional>

class xStringInput;

void SetUserColoration(bool Automatic);
void ChooseUserColoration(std::function<void()> itemsSteps);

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
