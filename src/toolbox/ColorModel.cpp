// Colour model: fixed-point RGB <-> HSL, GDK colour exchange, the colour
// chooser and the colour accessors of the graph port.
//
// Every rounding is to the nearest integer with ties to even, of a quotient
// computed in double precision from exact integer operands.
#include "toolbox/ColorModel.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace {

int64_t RoundQuotient(int64_t numerator, double denominator) {
  // The operands here stay far below 2^53, so the conversion to double is exact. In the default
  // rounding mode 5/2 gives 2 and 7/2 gives 4.
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(numerator) / denominator));
}

}  // namespace

uint16_t RGBMaxComponent(const RGBColor& rgb) { return std::max({rgb.Red, rgb.Green, rgb.Blue}); }

uint16_t RGBMinComponent(const RGBColor& rgb) { return std::min({rgb.Red, rgb.Green, rgb.Blue}); }

void XRGBToHSL(const RGBColor& rgb, HSLColor& hsl) {
  const int64_t mx = RGBMaxComponent(rgb), mn = RGBMinComponent(rgb);
  // A grey has no hue, and leaving here keeps delta, a divisor below, from being 0.
  if (mx == mn) {
    hsl = HSLColor{0, 0, static_cast<uint16_t>(mx)};
    return;
  }
  // The shift drops a half: pure red, 65535 + 0, gets lightness 32767 and so takes the first
  // saturation formula.
  const int64_t lightness = (mx + mn) >> 1;
  int64_t saturation;
  if (lightness < int64_t{kThreeSixth})
    saturation = RoundQuotient((mx - mn) * kMax16, static_cast<double>(mx + mn));
  else
    saturation = RoundQuotient((mx - mn) * kMax16, static_cast<double>(int64_t{kCount2} - mx - mn));
  const double delta = static_cast<double>(mx - mn);
  // Each value is the channel's distance from the largest one, scaled so that the largest channel
  // gives 0 and the smallest 65535.
  const int64_t rc = RoundQuotient((mx - rgb.Red) * kMax16, delta);
  const int64_t gc = RoundQuotient((mx - rgb.Green) * kMax16, delta);
  const int64_t bc = RoundQuotient((mx - rgb.Blue) * kMax16, delta);
  int64_t h;
  // h counts sixths of a turn in units of 65536, starting at 0 for red, 2 for green and 4 for
  // blue; on a tie red goes before green and green before blue. Pure green gives 131072, and a
  // sixth of that rounds to 21845, which is kOneThird.
  if (rgb.Red == mx)
    h = bc - gc;
  else if (rgb.Green == mx)
    h = int64_t{kCount2} + rc - bc;
  else
    h = int64_t{kCount4} + gc - rc;
  int64_t hue = static_cast<int64_t>(std::nearbyint(static_cast<double>(h) / 6.0));
  // Negative when red is largest and blue exceeds green. Red 65535, green 0, blue 32768 gives h =
  // -32768, hue -5461 and, after the wrap, 60075.
  if (hue < 0) hue += kCount1;
  hsl.Hue = static_cast<uint16_t>(hue);
  hsl.Saturation = static_cast<uint16_t>(saturation);
  hsl.Lightness = static_cast<uint16_t>(lightness);
}

void XHSLGetRGBValue(uint32_t hue, uint32_t low, uint32_t high, uint16_t& channel) {
  int64_t h = hue;
  // One subtraction is enough, since XHSLToRGB passes at most 65535 + 43691, less than two turns.
  if (h > int64_t{kMax16}) h -= kCount1;
  const int64_t lo = low, hi = high;
  int64_t v;
  // Over one turn the channel climbs from low to high in the first sixth, stays high up to the
  // half, falls until two thirds and stays low for the rest.
  if (h < int64_t{kOneSixth})
    v = lo + RoundQuotient((hi - lo) * h * 6, static_cast<double>(kCount1));
  else if (h < int64_t{kThreeSixth})
    v = hi;
  else if (h < int64_t{kFourSixth})
    v = lo + RoundQuotient((hi - lo) * (int64_t{kFourSixth} - h) * 6, static_cast<double>(kCount1));
  else
    v = lo;
  // The rounded sixths can overshoot. At h = 32768 the falling branch multiplies by 10923 * 6 =
  // 65538 and divides by 65536, so low 0 and high 65535 give 65537, which would wrap to 1 in 16
  // bits.
  channel = static_cast<uint16_t>(std::clamp<int64_t>(v, 0, kMax16));
}

void XHSLToRGB(const HSLColor& hsl, RGBColor& rgb) {
  const int64_t H = hsl.Hue, S = hsl.Saturation, L = hsl.Lightness;
  int64_t high;
  // For pure red, L 32767 and S 65535, the quotient is just under 65534.5 and rounds to 65534; low
  // becomes 0, and red comes back as 65534.
  if (L < int64_t{kThreeSixth})
    high = RoundQuotient(L * (int64_t{kCount1} + S), static_cast<double>(kMax16));
  else
    high = (L + S) - RoundQuotient(L * S, static_cast<double>(kMax16));
  const int64_t low = 2 * L - high;
  // A grey takes L unchanged in all three channels, so a grey from XRGBToHSL comes back exactly.
  if (S == 0) {
    rgb = RGBColor{hsl.Lightness, hsl.Lightness, hsl.Lightness};
    return;
  }
  const uint32_t lo = static_cast<uint32_t>(std::max<int64_t>(low, 0));
  const uint32_t hi = static_cast<uint32_t>(std::max<int64_t>(high, 0));
  // The channels share one curve: red reads it a third of a turn ahead of green, blue two thirds
  // ahead. The sums are formed in 64 bits, so they pass 65535 without wrapping.
  XHSLGetRGBValue(static_cast<uint32_t>(H + kOneThird), lo, hi, rgb.Red);
  XHSLGetRGBValue(static_cast<uint32_t>(H), lo, hi, rgb.Green);
  XHSLGetRGBValue(static_cast<uint32_t>(H + kTwoThird), lo, hi, rgb.Blue);
}

void RGBToGdkColor(const RGBColor& rgb, _GdkColor& gdkColor) {
  // The GDK calls in this unit that take such a colour work from the channels and find the pixel
  // themselves.
  gdkColor.pixel = 0;
  gdkColor.red = rgb.Red;
  gdkColor.green = rgb.Green;
  gdkColor.blue = rgb.Blue;
}

void GdkToRGBColor(const _GdkColor& gdkColor, RGBColor& rgb) {
  rgb = RGBColor{gdkColor.red, gdkColor.green, gdkColor.blue};
}

namespace {
ColorChooserProc gColorChooserProc = nullptr;
}  // namespace

void SetColorChooserProc(ColorChooserProc proc) { gColorChooserProc = proc; }

bool XGetColor(const Str255& prompt, const RGBColor& startColor, RGBColor& chosenColor) {
  chosenColor = startColor;
  const std::string title = prompt.ToStdString();
  if (gColorChooserProc) {
    // The replacement writes to a local, so a refusal leaves chosenColor at startColor whatever it
    // wrote.
    RGBColor answer = startColor;
    if (!gColorChooserProc(title, startColor, answer)) return false;
    chosenColor = answer;
    return true;
  }
  // GTK+ reads window titles as UTF-8; the prompt is a Mac Roman program text.
  GtkWidget* dialog = gtk_color_selection_dialog_new(prompt.ToUTF8().c_str());
  GtkColorSelection* selection =
      GTK_COLOR_SELECTION(gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(dialog)));
  GdkColor start;
  RGBToGdkColor(startColor, start);
  gtk_color_selection_set_current_color(selection, &start);
  const gint response = XRunModalDialog(GTK_DIALOG(dialog));
  bool ok = false;
  // Any other response, closing the dialog included, counts as cancel. The colour has to be read
  // before the dialog is destroyed, because the selection widget goes with it.
  if (response == GTK_RESPONSE_OK) {
    GdkColor chosen;
    gtk_color_selection_get_current_color(selection, &chosen);
    GdkToRGBColor(chosen, chosenColor);
    ok = true;
  }
  gtk_widget_destroy(dialog);
  return ok;
}

// ---------------------------------------------------------------------------
// Colour accessors of the graph port
// ---------------------------------------------------------------------------

namespace {

// The colour the display allocated for a context's pixel; false without a
// context or a colormap.
// While the context XORs, its foreground pixel is the fore pixel XOR the back
// pixel (XGraphPortCheckMode); the fore colour is read without the back.
bool QueryContextColor(GdkGC* gc, bool foreground, RGBColor& color) {
  if (!gc) return false;
  GdkColormap* colormap = gdk_gc_get_colormap(gc);
  if (!colormap) return false;
  GdkGCValues values;
  gdk_gc_get_values(gc, &values);
  guint32 pixel = foreground ? values.foreground.pixel : values.background.pixel;
  // XOR with the back pixel undoes itself: fore 0x00FF00 over back 0xFFFFFF is held as 0xFF00FF,
  // and a second XOR gives 0x00FF00 again.
  if (foreground && values.function == GDK_XOR) pixel ^= values.background.pixel;
  GdkColor c;
  gdk_colormap_query_color(colormap, pixel, &c);
  GdkToRGBColor(c, color);
  return true;
}

}  // namespace

void xGraphPort::XGetForeColor(RGBColor& color) {
  if (!QueryContextColor(poGContext, true, color)) color = kRGBBlack;
}

void xGraphPort::XSetForeColor(const RGBColor& color) {
  XFlushKeepingMasks();
  if (!poGContext) return;
  GdkColor c;
  RGBToGdkColor(color, c);
  gdk_gc_set_rgb_fg_color(poGContext, &c);
  // The call above stored the plain fore pixel; XOR drawing needs it combined with the back pixel
  // again.
  if (poActualFunction == GDK_XOR) XorContextForegroundWithBackground();
}

void xGraphPort::XGetBackColor(RGBColor& color) {
  if (!QueryContextColor(poGContext, false, color)) color = kRGBWhite;
}

void xGraphPort::XSetBackColor(const RGBColor& color) {
  XFlushKeepingMasks();
  if (!poGContext) return;
  GdkColor c;
  RGBToGdkColor(color, c);
  // While XOR-ing, the foreground pixel drops the old back pixel and takes the new.
  const bool xoring = poActualFunction == GDK_XOR;
  // Must run while the context still holds the old back pixel; after the change it would no longer
  // cancel out.
  if (xoring) XorContextForegroundWithBackground();
  gdk_gc_set_rgb_bg_color(poGContext, &c);
  if (xoring) XorContextForegroundWithBackground();
}

void xGraphPort::XGetForeAndBackColor(RGBColor& fore, RGBColor& back) {
  XGetForeColor(fore);
  XGetBackColor(back);
}

void xGraphPort::XSetForeAndBackColor(const RGBColor& fore, const RGBColor& back) {
  // While XOR-ing, this combines the new fore with the old back; XSetBackColor then exchanges the
  // old back for the new one.
  XSetForeColor(fore);
  XSetBackColor(back);
}
