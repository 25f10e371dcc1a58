// Typing into and reading back the program's dialog controls through their
// GTK+ widgets, as a user's keyboard and mouse would.
#pragma once

#include <gtk/gtk.h>

#include <string>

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
