// Typing into and reading back the program's dialog controls through their
// GTK+ widgets, as a user's keyboard and mouse would.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "toolbox/Controls.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"

namespace gui {

// Replaces the text of a string field and lets GTK+ handle the change.
void Type(xStringInput* input, const std::string& text);
// The text a string field holds.
std::string Text(xStringInput* input);
// Clicks a button and lets GTK+ handle the click.
void Click(xButton* button);
// Clicks the Cancel button of the dialog an input window shows, as a user
// closes it (the program then updates its menus as after any click); false
// when no dialog with a Cancel button shows.
bool ClickCancelOfTheDialogShown();
// Number of controls a window carries.
int ControlCount(xWindow* w);
// The title of the number input dialog.
std::string NumberDialogTitle();

// A number field of a dialog as the program made it: an integer or a real
// input, the range it takes (read from the input itself), and its labels.
struct NumberInput {
  xStringInput* input = nullptr;
  bool integer = false;
  double lowest = 0, highest = 0;
  std::string label;  // the labels before and after it, joined by " _ "
};
// The number fields of a window, in the order it made them.
std::vector<NumberInput> NumberInputs(xWindow* w);
// The formula fields of a window (its free-text inputs that take a
// formula), in the order it made them.
std::vector<xStringInput*> FormulaInputs(xWindow* w);
// The texts of a bound of a number field: its lowest and highest value, and
// one past each (one less than the lowest, one more than the highest for an
// integer; the next real number out of the range for a real), as a user
// types them.
std::string LowestText(const NumberInput& n);
std::string HighestText(const NumberInput& n);
std::string BelowLowestText(const NumberInput& n);
std::string AboveHighestText(const NumberInput& n);

// The labels before and after a number field.
template <class Field>
std::string Before(Field* f) {
  return gtk_label_get_text(GTK_LABEL(f->PreDisplay->fdsGtkLabel));
}
template <class Field>
std::string After(Field* f) {
  return gtk_label_get_text(GTK_LABEL(f->PostDisplay->fdsGtkLabel));
}

}  // namespace gui
