#include "support/DialogInput.h"

#include <gtest/gtest.h>

#include "dialogs/DialogButtons.h"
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

std::string NumberDialogTitle() { return gtk_window_get_title(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)); }

}  // namespace gui
