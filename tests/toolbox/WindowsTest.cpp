// Message boxes, cursors and the placement of windows, under the X server.
#include "toolbox/Windows.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "support/GuiFixture.h"

namespace {

// ---- TellUser through the real dialog ------------------------------------------

struct SeenDialog {
  int found = 0;
  std::string text;
  int buttons = 0;
  bool modal = false;
  GtkMessageType type = GTK_MESSAGE_OTHER;
};

GtkWidget* FindMessageDialog() {
  GtkWidget* result = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* l = toplevels; l != nullptr; l = l->next)
    if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
      result = GTK_WIDGET(l->data);
  g_list_free(toplevels);
  return result;
}

// Runs inside gtk_dialog_run's loop: reads the box and clicks its OK button.
gboolean ReadAndPressOk(gpointer data) {
  auto* seen = static_cast<SeenDialog*>(data);
  GtkWidget* dialog = FindMessageDialog();
  if (dialog == nullptr) return TRUE;  // not up yet: try again
  ++seen->found;
  gchar* text = nullptr;
  g_object_get(dialog, "text", &text, "message-type", &seen->type, nullptr);
  seen->text = text != nullptr ? text : "";
  g_free(text);
  seen->modal = gtk_window_get_modal(GTK_WINDOW(dialog));
  GList* buttons = gtk_container_get_children(GTK_CONTAINER(gtk_dialog_get_action_area(GTK_DIALOG(dialog))));
  seen->buttons = static_cast<int>(g_list_length(buttons));
  if (buttons != nullptr) gtk_button_clicked(GTK_BUTTON(buttons->data));
  g_list_free(buttons);
  return FALSE;
}

class TellUserDialogTest : public GuiTest {};

TEST_F(TellUserDialogTest, ShowsTextLiterallyWithOneOkButtonAndClosesOnOk) {
  SetTellUserSink(nullptr);
  const struct { Str255 message; const char* shown; } cases[] = {
      {Str255("100% done: %s %d %n"), "100% done: %s %d %n"},
      {Str255("Out of Memory!"), "Out of Memory!"},
      {Str255("Lima\x8D" "on"), "Lima\xC3\xA7on"},  // Mac Roman c-cedilla shows as UTF-8
  };
  for (const auto& c : cases) {
    SeenDialog seen;
    const guint source = g_timeout_add(20, ReadAndPressOk, &seen);
    TellUser(c.message);  // returns only when the box was dismissed
    g_source_remove_by_user_data(&seen);
    (void)source;
    EXPECT_EQ(seen.found, 1);
    EXPECT_EQ(seen.text, c.shown);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.type, GTK_MESSAGE_INFO);
    gui::PumpEvents();
    EXPECT_EQ(FindMessageDialog(), nullptr) << "the box is still up after OK";
  }
}

// ---- TellUser through the sink ------------------------------------------------------

std::vector<std::string> gMessages;
void RecordMessage(const Str255& message) { gMessages.emplace_back(message.View()); }

TEST(TellUserSink, ReceivesTheBytesAndTellErrFormatsTheNumber) {
  gMessages.clear();
  SetTellUserSink(RecordMessage);
  EXPECT_EQ(GetTellUserSink(), &RecordMessage);
  TellUser(Str255("Lima\x8D" "on 50%"));
  TellErr(-50);
  TellErr(0);
  TellErr(-2147483647 - 1);
  SetTellUserSink(nullptr);
  const std::vector<std::string> expected = {"Lima\x8Don 50%", "Error #-50", "Error #0", "Error #-2147483648"};
  EXPECT_EQ(gMessages, expected);
}

}  // namespace
