// Colour model: fixed-point RGB <-> HSL to the unit, and the colour chooser
// driven through its real dialog.
#include "toolbox/ColorModel.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/GuiFixture.h"

namespace {

TEST(ColorModel, RGBToHSLTable) {
  struct Case { RGBColor rgb; HSLColor hsl; } cases[] = {
      {{65535, 65535, 65535}, {0, 0, 65535}},
      {{0, 0, 0}, {0, 0, 0}},
      {{32768, 32768, 32768}, {0, 0, 32768}},
      {{65535, 0, 0}, {0, 65535, 32767}},
      {{0, 65535, 0}, {21845, 65535, 32767}},
      {{0, 0, 65535}, {43691, 65535, 32767}},
      {{1000, 2000, 3000}, {38230, 32768, 2000}},
      // Red wins a tie with green, green a tie with blue.
      {{65535, 65535, 0}, {10922, 65535, 32767}},
      {{0, 65535, 65535}, {32768, 65535, 32767}},
      // Red maximal with blue above green: a negative hue wraps.
      {{65535, 0, 1000}, {65369, 65535, 32767}},
      // Light colours use the upper saturation formula.
      {{65535, 49152, 49152}, {0, 65527, 57343}},
  };
  for (const auto& c : cases) {
    HSLColor got{1, 2, 3};
    XRGBToHSL(c.rgb, got);
    EXPECT_EQ(got.Hue, c.hsl.Hue) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
    EXPECT_EQ(got.Saturation, c.hsl.Saturation) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
    EXPECT_EQ(got.Lightness, c.hsl.Lightness) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
  }
}

TEST(ColorModel, HSLToRGBTable) {
  struct Case { HSLColor hsl; RGBColor rgb; } cases[] = {
      // Pure red's HSL form comes back one unit darker.
      {{0, 65535, 32767}, {65534, 0, 0}},
      {{38230, 32768, 2000}, {1000, 2000, 3000}},
      // Green's hue is 21845, a third of a turn rounded down: red gets 6.
      {{21845, 65535, 32767}, {6, 65534, 0}},
      {{43691, 65535, 32767}, {0, 0, 65534}},
      {{0, 65535, 65535}, {65535, 65535, 65535}},
      {{0, 65535, 0}, {0, 0, 0}},
      {{0, 65535, 57343}, {65535, 49151, 49151}},
  };
  for (const auto& c : cases) {
    RGBColor got{1, 2, 3};
    XHSLToRGB(c.hsl, got);
    EXPECT_EQ(got, c.rgb) << c.hsl.Hue << "," << c.hsl.Saturation << "," << c.hsl.Lightness << " -> " << got.Red
                          << "," << got.Green << "," << got.Blue;
  }
}

TEST(ColorModel, ZeroSaturationGivesGreyOfTheLightness) {
  for (uint16_t hue : {0, 12345, 65535})
    for (uint16_t light : {0, 1, 32767, 32768, 65535}) {
      RGBColor got;
      XHSLToRGB(HSLColor{hue, 0, light}, got);
      EXPECT_EQ(got, (RGBColor{light, light, light})) << hue << " " << light;
    }
}

TEST(ColorModel, ChannelOfHue) {
  struct Case { uint32_t hue, low, high; uint16_t channel; } cases[] = {
      {0, 100, 900, 100},
      {5461, 0, 65536, 32766},   // half way up the first sixth: round(65536*5461*6/65536)
      {10923, 100, 900, 900},    // plateau
      {32767, 100, 900, 900},
      {32768, 0, 60000, 60002},  // falling edge starts at 43691 - 32768 = 10923 sixths: just above high
      {43691, 100, 900, 100},
      {65536 + 10923, 100, 900, 900},  // past a full turn wraps once
      {5000, 0, 80000, 36621},         // above 65535 is clamped only when reached
      {20000, 0, 80000, 65535},
  };
  for (const auto& c : cases) {
    uint16_t ch = 7;
    XHSLGetRGBValue(c.hue, c.low, c.high, ch);
    EXPECT_EQ(ch, c.channel) << c.hue << " " << c.low << " " << c.high;
  }
}

TEST(ColorModel, ComponentsAndGdkColours) {
  const RGBColor c{300, 70000 - 65536, 200};
  EXPECT_EQ(RGBMaxComponent(c), 4464);
  EXPECT_EQ(RGBMinComponent(c), 200);
  GdkColor g{99, 1, 2, 3};
  RGBToGdkColor(RGBColor{10, 20, 30}, g);
  EXPECT_EQ(g.pixel, 0u);
  EXPECT_EQ(g.red, 10);
  EXPECT_EQ(g.green, 20);
  EXPECT_EQ(g.blue, 30);
  RGBColor back;
  GdkToRGBColor(GdkColor{5, 40, 50, 60}, back);
  EXPECT_EQ(back, (RGBColor{40, 50, 60}));
}

// Answers the colour chooser once it is up: with OK after choosing Answer, or
// with Cancel.
struct ChooserScript {
  gint response;
  GdkColor answer;
  std::string title;
  bool seen = false;
};

gboolean AnswerChooser(gpointer data) {
  auto* script = static_cast<ChooserScript*>(data);
  GList* tops = gtk_window_list_toplevels();
  for (GList* l = tops; l; l = l->next) {
    if (!GTK_IS_COLOR_SELECTION_DIALOG(l->data)) continue;
    GtkWidget* dialog = GTK_WIDGET(l->data);
    if (!gtk_widget_get_visible(dialog)) continue;
    script->seen = true;
    script->title = gtk_window_get_title(GTK_WINDOW(dialog));
    GtkColorSelection* sel =
        GTK_COLOR_SELECTION(gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(dialog)));
    gtk_color_selection_set_current_color(sel, &script->answer);
    gtk_dialog_response(GTK_DIALOG(dialog), script->response);
    g_list_free(tops);
    return FALSE;
  }
  g_list_free(tops);
  return TRUE;  // not up yet: try again
}

class ColorChooserTest : public GuiTest {};

TEST_F(ColorChooserTest, CancelReturnsFalseAndKeepsTheStartColour) {
  ChooserScript script{GTK_RESPONSE_CANCEL, GdkColor{0, 1000, 2000, 3000}, {}};
  g_timeout_add(20, AnswerChooser, &script);
  const RGBColor start{40000, 20000, 10000};
  RGBColor chosen{1, 1, 1};
  EXPECT_FALSE(XGetColor("Set the Color", start, chosen));
  EXPECT_TRUE(script.seen);
  EXPECT_EQ(script.title, "Set the Color");
  EXPECT_EQ(chosen, start);
}

TEST_F(ColorChooserTest, OkReturnsTheChosenColour) {
  ChooserScript script{GTK_RESPONSE_OK, GdkColor{0, 0x1111, 0x8888, 0xEEEE}, {}};
  g_timeout_add(20, AnswerChooser, &script);
  RGBColor chosen;
  EXPECT_TRUE(XGetColor("Set Surface Color", kRGBRed, chosen));
  EXPECT_TRUE(script.seen);
  EXPECT_EQ(chosen, (RGBColor{0x1111, 0x8888, 0xEEEE}));
}

TEST_F(ColorChooserTest, ClosingTheWindowCountsAsCancel) {
  ChooserScript script{GTK_RESPONSE_DELETE_EVENT, GdkColor{0, 0, 0, 0}, {}};
  g_timeout_add(20, AnswerChooser, &script);
  RGBColor chosen;
  EXPECT_FALSE(XGetColor("Set Surface Back Color", kRGBBlue, chosen));
  EXPECT_EQ(chosen, kRGBBlue);
}

// The prompt is a Mac Roman program text: the dialog's title shows it in
// UTF-8 (0x8F is e grave), so an accented prompt is not garbage.
TEST_F(ColorChooserTest, TheTitleIsThePromptInUtf8) {
  ChooserScript script{GTK_RESPONSE_CANCEL, GdkColor{0, 0, 0, 0}, {}};
  g_timeout_add(20, AnswerChooser, &script);
  RGBColor chosen;
  EXPECT_FALSE(XGetColor("Couleur d'arri\x8F" "re", kRGBBlue, chosen));
  EXPECT_TRUE(script.seen);
  EXPECT_EQ(script.title, "Couleur d'arri\xC3\xA8re");
}

// The test seam stands in for the dialog: its answer comes back on OK, the
// start colour on cancel, and no dialog window is opened either way.
bool gSeamConfirms = false;
std::string gSeamTitle;
bool SeamChooser(const std::string& title, const RGBColor& start, RGBColor& chosen) {
  gSeamTitle = title;
  if (!gSeamConfirms) {
    chosen = RGBColor{7, 7, 7};  // ignored on cancel
    return false;
  }
  chosen = RGBColor{start.Blue, start.Green, start.Red};
  return true;
}

TEST(ColorChooserSeam, AnswersInPlaceOfTheDialog) {
  SetColorChooserProc(SeamChooser);
  const RGBColor start{100, 200, 300};
  RGBColor chosen{1, 1, 1};
  gSeamConfirms = false;
  EXPECT_FALSE(XGetColor("Set the Color", start, chosen));
  EXPECT_EQ(gSeamTitle, "Set the Color");
  EXPECT_EQ(chosen, start);
  gSeamConfirms = true;
  EXPECT_TRUE(XGetColor("Set Custom Background", start, chosen));
  EXPECT_EQ(gSeamTitle, "Set Custom Background");
  EXPECT_EQ(chosen, (RGBColor{300, 200, 100}));
  SetColorChooserProc(nullptr);
}

}  // namespace
