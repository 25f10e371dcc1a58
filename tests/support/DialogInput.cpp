/*
 * Drives dialog controls through the GTK+ widgets behind them and collects the fields a dialog
 * offers for input. Typing and clicking pump the pending events before they return, so the caller
 * sees the program's reaction. The lists come from walking a window's linked decorations, picking
 * controls by dynamic_cast and dropping hidden fields. A NumberInput from such a list then yields
 * the texts at and just past its bounds, ready to be typed back.
 */
#include "support/DialogInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"

namespace gui {

void Type(xStringInput* input, const std::string& text) {
  ASSERT_NE(input, nullptr);
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input->fsiTextEditRef));
  gtk_text_buffer_set_text(buffer, text.c_str(), static_cast<gint>(text.size()));
  PumpEvents();
}

std::string Text(xStringInput* input) {
  Str255 s;
  input->GetContents(s);
  return std::string(s.View());
}

void Click(xButton* button) {
  ASSERT_NE(button, nullptr);
  gtk_button_clicked(GTK_BUTTON(button->fcdControlRef));
  PumpEvents();
}

bool ClickCancelOfTheDialogShown() {
  for (xIWindow* window : {XNumberInputDialogWindow, XExpressionWindow}) {
    if (window == nullptr || !window->IsVisible()) continue;
    for (xWindowDecoration* d = window->fxDecorations; d != nullptr; d = d->fdNextDecoration)
      if (auto* cancel = dynamic_cast<CancelButton*>(d)) {
        // The walk must end with this click: Cancel can free the window's controls, d among them,
        // so d->fdNextDecoration is not to be read afterwards.
        Click(cancel);
        return true;
      }
  }
  return false;
}

int ControlCount(xWindow* w) {
  int n = 0;
  for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration) ++n;
  return n;
}

namespace {

std::string LabelText(xDisplayString* label) {
  // A missing label counts as empty text, so a field with only "n =" before it gets the label "n =
  // _ " from Labels.
  return label == nullptr || label->fdsGtkLabel == nullptr ? std::string()
                                                           : gtk_label_get_text(GTK_LABEL(label->fdsGtkLabel));
}

template <class Field>
std::string Labels(Field* f) {
  return LabelText(f->PreDisplay) + " _ " + LabelText(f->PostDisplay);
}

bool Shown(xStringInput* field) {
  GtkWidget* placed = field->PlacedWidget();
  return placed != nullptr && gtk_widget_get_visible(placed);
}

std::string RealText(double x) {
  char out[64];
  // Seventeen significant digits keep neighbouring doubles apart as text, which the values one
  // step past a bound rely on.
  std::snprintf(out, sizeof out, "%.17g", x);
  return out;
}

std::string IntegerText(double x) {
  char out[64];
  std::snprintf(out, sizeof out, "%.0f", x);
  return out;
}

}  // namespace

std::vector<NumberInput> NumberInputs(xWindow* w) {
  std::vector<NumberInput> inputs;
  for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration) {
    auto* field = dynamic_cast<xStringInput*>(d);
    if (field == nullptr || field->fsiTextEditRef == nullptr || !Shown(field)) continue;
    // A visible string input of neither number type is left out; a number field without the
    // labelled type is listed with an empty label.
    if (auto* i = dynamic_cast<xIntegerInput*>(d)) {
      NumberInput n{i, true, static_cast<double>(i->fiiMinValue), static_cast<double>(i->fiiMaxValue), ""};
      if (auto* m = dynamic_cast<myIntegerInput*>(d)) n.label = Labels(m);
      inputs.push_back(n);
    } else if (auto* r = dynamic_cast<xDoubleInput*>(d)) {
      NumberInput n{r, false, r->fdiMinValue, r->fdiMaxValue, ""};
      if (auto* m = dynamic_cast<myRealInput*>(d)) n.label = Labels(m);
      inputs.push_back(n);
    }
  }
  return inputs;
}

std::vector<xStringInput*> FormulaInputs(xWindow* w) {
  std::vector<xStringInput*> fields;
  for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* field = dynamic_cast<myStringInput*>(d); field != nullptr && Shown(field)) fields.push_back(field);
  return fields;
}

std::string LowestText(const NumberInput& n) { return n.integer ? IntegerText(n.lowest) : RealText(n.lowest); }
std::string HighestText(const NumberInput& n) { return n.integer ? IntegerText(n.highest) : RealText(n.highest); }
std::string BelowLowestText(const NumberInput& n) {
  // The subtraction is done in double, so an integer bound cannot wrap: -32768 gives "-32769". A
  // real bound moves by one representable step: 1 gives "0.99999999999999989".
  return n.integer ? IntegerText(n.lowest - 1)
                   : RealText(std::nextafter(n.lowest, -std::numeric_limits<double>::infinity()));
}
std::string AboveHighestText(const NumberInput& n) {
  return n.integer ? IntegerText(n.highest + 1)
                   : RealText(std::nextafter(n.highest, std::numeric_limits<double>::infinity()));
}

std::string NumberDialogTitle() { return gtk_window_get_title(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)); }

}  // namespace gui
