// Text and number inputs over GTK+ text views.
#include "toolbox/TextInputs.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "toolbox/NumberText.h"

namespace {

// Returns nullptr for a missing view. The editing methods test for that, so they do nothing before
// a successful Setup or after Free.
GtkTextBuffer* BufferOf(_GtkWidget* view) {
  return view != nullptr ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)) : nullptr;
}

// A message of the inputs; they are short, so they always fit 255 bytes.
void TellInputError(const std::string& message) {
  OSErr err = noErr;
  TellUser(MakeStr255(message.substr(0, Str255::kMaxLength), err));
}

}  // namespace

int XInputKeyPressCallback(_GtkWidget*, _GdkEventKey* event, void*) {
  // TRUE ends GTK+'s handling of the key press, so Return and keypad Enter put no line break into
  // the text. FALSE lets other keys reach the text view.
  return event != nullptr && (event->keyval == GDK_Return || event->keyval == GDK_KP_Enter) ? TRUE : FALSE;
}

void XTextEditSetAutoWordWrap(_GtkWidget* textView, bool wrap) {
  // GTK_WRAP_WORD_CHAR breaks between words where it can, and inside a word that is too long for
  // the line.
  if (textView != nullptr) gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(textView), wrap ? GTK_WRAP_WORD_CHAR : GTK_WRAP_NONE);
}

void XTextEditSetAutoScroll(_GtkWidget*, bool) {}

// ---- xStringInput ---------------------------------------------------------------------

void xStringInput::Init() {
  xWindowDecoration::Init();
  fsiTextEditRef = nullptr;
  fsiFrame = nullptr;
  fsiMaxLength = 255;
}

void xStringInput::Setup(xWindow* window, int16_t left, int16_t top, int16_t width, int16_t height) {
  // Init comes before the window test, so a Setup that returns early leaves both widget pointers
  // null and the other methods harmless to call.
  Init();
  if (window == nullptr || window->fxWindowRef == nullptr) return;
  fsiFrame = gtk_frame_new(nullptr);
  fsiTextEditRef = gtk_text_view_new();
  // With tabs not accepted, the Tab key moves the focus instead of entering a tab character.
  gtk_text_view_set_accepts_tab(GTK_TEXT_VIEW(fsiTextEditRef), FALSE);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(fsiTextEditRef), GTK_WRAP_NONE);
  gtk_container_add(GTK_CONTAINER(fsiFrame), fsiTextEditRef);
  gtk_widget_show(fsiTextEditRef);
  // The field takes the size it is given.
  if (width >= 1 && height >= 1) gtk_widget_set_size_request(fsiFrame, width, height);
  Install(window, fsiFrame, left, static_cast<int16_t>(top + 3), width, height);
  g_signal_connect(fsiTextEditRef, "key_press_event", G_CALLBACK(XInputKeyPressCallback), this);
  AdjustSize();
  fsiMaxLength = 255;
  fdWantsClick = true;
  XUseCursor(rMBIBeamCursor);
  // A new input takes the keyboard at once, so after several Setup calls in one window the last
  // input is the selected one.
  Select();
}

void xStringInput::SetContents(const Str255& text) {
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  if (buffer == nullptr) return;
  const std::string utf8 = text.ToUTF8();
  // The length is in UTF-8 bytes, not characters; a text with accented letters has more bytes than
  // its Length().
  gtk_text_buffer_set_text(buffer, utf8.c_str(), static_cast<gint>(utf8.size()));
  // The field grows to show the new text whole.
  AdjustSize();
  LayOutWindow();
}

void xStringInput::GetContents(Str255& text) {
  // Cleared first, so that without a view the caller gets an empty text and not its old one.
  text.Clear();
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  if (buffer == nullptr) return;
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  // GTK+ returns a newly allocated UTF-8 string that belongs to the caller, hence the g_free
  // below.
  gchar* all = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  // Cut to 255 before it is stored: a longer text never overruns the string.
  text = XStr255FromGtkText(all);
  g_free(all);
}

void xStringInput::SetSelect(int16_t start, int16_t end) {
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  if (buffer == nullptr) return;
  const gint count = gtk_text_buffer_get_char_count(buffer);
  GtkTextIter from, to;
  // Offsets count characters from 0, not bytes. Out-of-range values are clamped: in a text of 10
  // characters, -5 to 300 selects from 0 to 10.
  gtk_text_buffer_get_iter_at_offset(buffer, &from, std::clamp<gint>(start, 0, count));
  gtk_text_buffer_get_iter_at_offset(buffer, &to, std::clamp<gint>(end, 0, count));
  gtk_text_buffer_select_range(buffer, &from, &to);
}

void xStringInput::SelectAll() {
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  if (buffer == nullptr) return;
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gtk_text_buffer_select_range(buffer, &start, &end);
}

void xStringInput::Hilite(int16_t start, int16_t end) {
  // Select ends by selecting the whole text, so it must run before SetSelect or it would undo the
  // requested range.
  if (!fdWantsKey) Select();
  SetSelect(start, end);
}

void xStringInput::SetMaxLength(int16_t length) { fsiMaxLength = std::clamp<int16_t>(length, 1, 255); }

void xStringInput::DoTab() {
  if (fdWindow == nullptr) {
    Select();
    return;
  }
  // The next visible input after this one, wrapping round to the list's start once.
  xStringInput* next = nullptr;
  bool passedThis = false;
  // Round 0 accepts inputs after this one, round 1 accepts them from the list's start. With inputs
  // A, B, C and this being C, round 0 finds nothing and round 1 takes A. If this is the sole
  // visible input, round 1 meets it again, breaks, and it selects itself.
  for (int round = 0; round < 2 && next == nullptr; ++round) {
    for (xWindowDecoration* d = fdWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration) {
      if (d == this) {
        if (passedThis) break;
        passedThis = true;
        continue;
      }
      auto* input = dynamic_cast<xStringInput*>(d);
      if (input != nullptr && input->fdVisible && (passedThis || round == 1)) {
        next = input;
        break;
      }
    }
  }
  (next != nullptr ? next : this)->Select();
}

void xStringInput::Select() {
  if (fdWindow != nullptr) {
    for (xWindowDecoration* d = fdWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration) {
      // The other string inputs give up the keyboard before this one takes it, so at most one of
      // them in a window has fdWantsKey set. Decorations of other kinds keep their flag.
      if (d != this && d->fdWantsKey && dynamic_cast<xStringInput*>(d) != nullptr) {
        d->fdWantsKey = false;
        d->DoActivate(false);
      }
    }
  }
  fdWantsKey = true;
  DoActivate(true);
  // The keyboard goes to this field's text view.
  if (fsiTextEditRef != nullptr) gtk_widget_grab_focus(fsiTextEditRef);
  // With the whole text selected, the next typed character replaces it.
  SelectAll();
}

void xStringInput::Cut() {
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  if (buffer == nullptr) return;
  gtk_text_buffer_cut_clipboard(
      buffer, gtk_clipboard_get_for_display(gtk_widget_get_display(fsiTextEditRef), GDK_SELECTION_CLIPBOARD), TRUE);
}

void xStringInput::Copy() {
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  if (buffer == nullptr) return;
  gtk_text_buffer_copy_clipboard(
      buffer, gtk_clipboard_get_for_display(gtk_widget_get_display(fsiTextEditRef), GDK_SELECTION_CLIPBOARD));
}

void xStringInput::Paste() {
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  if (buffer == nullptr) return;
  // The null position means the paste goes to the cursor. GTK+ fetches the clipboard
  // asynchronously, so the text may not have changed yet when this returns.
  gtk_text_buffer_paste_clipboard(
      buffer, gtk_clipboard_get_for_display(gtk_widget_get_display(fsiTextEditRef), GDK_SELECTION_CLIPBOARD), nullptr,
      TRUE);
}

void xStringInput::Clear() {
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  if (buffer != nullptr) gtk_text_buffer_delete_selection(buffer, TRUE, TRUE);
}

// The GTK+ text view handles its own keys, clicks and drawing, so these three have nothing to add.
void xStringInput::DoKey(char, int16_t) {}
void xStringInput::DoClick(Point, int16_t) {}
void xStringInput::DoDraw() {}
void xStringInput::AdjustSize() {
  xWindowDecoration::AdjustSize();
  if (fsiFrame == nullptr || fsiTextEditRef == nullptr || fdWindow == nullptr || fdWidth < 1 || fdHeight < 1) return;
  GtkTextBuffer* buffer = BufferOf(fsiTextEditRef);
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  PangoLayout* layout = gtk_widget_create_pango_layout(fsiTextEditRef, "");
  int ignored = 0, lineHeight = 0;
  // Measured while the layout is still empty, which gives the height of one line in the view's
  // font. This must come before the text is set.
  pango_layout_get_pixel_size(layout, &ignored, &lineHeight);
  pango_layout_set_text(layout, text, -1);
  g_free(text);
  // The frame's edges, and room for the caret after the last character.
  GtkStyle* style = gtk_widget_get_style(fsiFrame);
  const int padWidth = 2 * style->xthickness + 4;
  const int padHeight = 2 * style->ythickness;
  const int width = fdPartRect.Right - fdPartRect.Left;
  int needsWidth = 0, needsHeight = 0;
  // A field with room for two lines wraps and grows downwards; a lower one stays on one line and
  // grows sideways. With a line height of 17 and a ythickness of 2, padHeight is 4 and wrapping
  // starts at a height of 38.
  if (fdHeight >= 2 * lineHeight + padHeight) {
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(fsiTextEditRef), GTK_WRAP_WORD_CHAR);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Pango measures in units of 1/PANGO_SCALE pixel. The width is kept at 1 or more because a
    // negative one would turn wrapping off.
    pango_layout_set_width(layout, std::max(width - padWidth, 1) * PANGO_SCALE);
    int textHeight = 0;
    pango_layout_get_pixel_size(layout, &ignored, &textHeight);
    // An empty text still needs one line. needsWidth stays 0 here, since wrapped text keeps to the
    // present width.
    needsHeight = std::max(textHeight, lineHeight) + padHeight;
  } else {
    int textWidth = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &ignored);
    needsWidth = textWidth + padWidth;
    needsHeight = lineHeight + padHeight;
  }
  g_object_unref(layout);
  fdLeastHeight = static_cast<int16_t>(needsHeight);
  // The rectangle can grow here but not shrink: with Left 10 and Right 110, a needed width of 130
  // moves Right to 140, while 80 leaves it at 110.
  fdPartRect.Right = static_cast<int16_t>(std::max<int>(fdPartRect.Right, fdPartRect.Left + needsWidth));
  fdPartRect.Bottom = static_cast<int16_t>(std::max<int>(fdPartRect.Bottom, fdPartRect.Top + needsHeight));
  ApplyLayoutShift();
  // gtk_fixed_move requires the frame to be a child of this container, so the parent is checked
  // first.
  if (fdWindow->fxContainer != nullptr && fsiFrame->parent == fdWindow->fxContainer)
    gtk_fixed_move(GTK_FIXED(fdWindow->fxContainer), fsiFrame, fdDrawRect.Left, fdDrawRect.Top);
  gtk_widget_set_size_request(fsiFrame, fdDrawRect.Right - fdDrawRect.Left, fdDrawRect.Bottom - fdDrawRect.Top);
}
void xStringInput::DoActivate(bool) {}
void xStringInput::Idle() {}
void xStringInput::Show() {}

void xStringInput::Hide() {
  if (fdWantsKey) {
    // The keyboard is passed on while this input is still in the window's list. When DoTab finds
    // no other visible input it selects this one again, and the flag is then cleared by hand.
    DoTab();
    if (fdWantsKey) {
      fdWantsKey = false;
      DoActivate(false);
    }
  }
  xWindowDecoration::Hide();
}

void xStringInput::Free() {
  // The frame goes with the view inside it, so no empty frame stays behind.
  if (fsiFrame != nullptr) {
    // Both pointers are cleared before the destroy call, so code that runs during it finds no
    // half-destroyed widget, and a second Free does not destroy it twice.
    GtkWidget* frame = fsiFrame;
    fsiFrame = nullptr;
    fsiTextEditRef = nullptr;
    gtk_object_destroy(GTK_OBJECT(frame));
  } else if (fsiTextEditRef != nullptr) {
    GtkWidget* view = fsiTextEditRef;
    fsiTextEditRef = nullptr;
    gtk_object_destroy(GTK_OBJECT(view));
  }
  xWindowDecoration::Free();
}

// ---- xIntegerInput -------------------------------------------------------------------------

void xIntegerInput::Setup(xWindow* window, int16_t left, int16_t top, int16_t width, int16_t height) {
  // The base Setup creates the view and sets the general length limit, so the settings for numbers
  // have to follow it.
  xStringInput::Setup(window, left, top, width, height);
  XTextEditSetAutoWordWrap(fsiTextEditRef, false);
  fiiMinValue = -2147483647;
  fiiMaxValue = 2147483647;
  fiiDisplayAlertOnError = true;
  SetMaxLength(25);
}

void xIntegerInput::SetValidRange(int32_t minimum, int32_t maximum) {
  if (minimum < maximum) {
    fiiMinValue = minimum;
    fiiMaxValue = maximum;
  }
}

// Unlike SetValidRange, this accepts equal limits, which hold the field to a single value. A
// reversed range leaves the old limits in place.
void xIntegerInput::SetAcceptedRange(int32_t minimum, int32_t maximum) {
  if (minimum <= maximum) {
    fiiMinValue = minimum;
    fiiMaxValue = maximum;
  }
}

void xIntegerInput::GetNumber(int32_t& number, bool& error) {
  Str255 text;
  GetContents(text);
  double value = 0.0;
  // The text is read as a real number and rounded afterwards: 2.5 gives 2 and 3.5 gives 4. The
  // range is tested before rounding, so with a maximum of 10 an entry of 10.4 is refused. On an
  // error, number keeps the caller's value.
  GetDouble(text.View(), value, error);
  if (!error) {
    // Written so that NaN counts as out of range.
    if (fiiMinValue > value || !(value <= fiiMaxValue))
      error = true;
    else
      number = static_cast<int32_t>(std::nearbyint(value));  // ties to even
  }
  if (error && fiiDisplayAlertOnError) {
    TellInputError("The integer number must be in the range between " + StrOf(fiiMinValue, 1) + " and " +
                   StrOf(fiiMaxValue, 1) + ".");
    // After the message the field is selected again, ready for the user to type a new number over
    // the old one.
    Select();
    SelectAll();
  }
}

void xIntegerInput::SetContentsToNumber(int32_t number) {
  OSErr err = noErr;
  // The longest result, -2147483648, has 11 characters, so err needs no check.
  SetContents(MakeStr255(StrOf(number, 1), err));
}

// ---- xDoubleInput ------------------------------------------------------------------------------

void xDoubleInput::Setup(xWindow* window, int16_t left, int16_t top, int16_t width, int16_t height) {
  xStringInput::Setup(window, left, top, width, height);
  XTextEditSetAutoWordWrap(fsiTextEditRef, false);
  fdiMinValue = -1e200;
  fdiMaxValue = 1e200;
  fdiDisplayAlertOnError = true;
  SetMaxLength(50);
}

void xDoubleInput::SetValidRange(double minimum, double maximum) {
  // The comparison is false when either limit is NaN, so such a call leaves the range unchanged,
  // as equal or reversed limits do.
  if (maximum > minimum) {
    fdiMinValue = minimum;
    fdiMaxValue = maximum;
  }
}

void xDoubleInput::GetNumber(double& number, bool& error) {
  Str255 text;
  GetContents(text);
  double value = 0.0;
  GetDouble(text.View(), value, error);
  if (!error) {
    // The second test is negated so that NaN, for which every comparison is false, counts as an
    // error.
    if (fdiMinValue > value || !(value <= fdiMaxValue))
      error = true;
    else
      number = value;
  }
  if (error && fdiDisplayAlertOnError) {
    // The limits that Setup gives, -1e200 and 1e200, count as no limit, so the message names just
    // the bounds that were narrowed. With a range of 0 to 1e200 it speaks of the lower bound
    // alone.
    const bool boundedBelow = fdiMinValue > -1e200;
    const bool boundedAbove = fdiMaxValue < 1e200;
    if (boundedBelow && boundedAbove)
      TellInputError("The real number must in the range between " + RealToString(fdiMinValue) + " and " +
                     RealToString(fdiMaxValue));
    else if (boundedAbove)
      TellInputError("The real number must be less than " + RealToString(fdiMaxValue));
    else if (boundedBelow)
      TellInputError("The real number must be greater than " + RealToString(fdiMinValue));
    else
      TellInputError("This is not a valid real number");
    Select();
    SelectAll();
  }
}

void xDoubleInput::SetContentsToNumber(double number) {
  OSErr err = noErr;
  // Going through SetContents also lets the field grow to fit the number.
  SetContents(MakeStr255(RealToString(number), err));
}
