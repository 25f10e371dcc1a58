// Window decorations and the ready-made controls over GTK+ 2 widgets.
#include "toolbox/Controls.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "toolbox/Fonts.h"

namespace {

GtkWindow* GtkWindowOf(const xWindow* w) {
  return w != nullptr && w->fxWindowRef != nullptr ? GTK_WINDOW(w->fxWindowRef) : nullptr;
}

int16_t Clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// The size the widget asks for by itself, whatever size it was told to take.
GtkRequisition NaturalSize(GtkWidget* widget) {
  gint width = -1, height = -1;
  gtk_widget_get_size_request(widget, &width, &height);
  gtk_widget_set_size_request(widget, -1, -1);
  GtkRequisition natural;
  gtk_widget_size_request(widget, &natural);
  gtk_widget_set_size_request(widget, width, height);
  return natural;
}

}  // namespace

// ---- xWindowDecoration --------------------------------------------------------------

void xWindowDecoration::Init() {
  fdWindow = nullptr;
  fdNextDecoration = nullptr;
  XInitRect(fdDrawRect);
  XInitRect(fdClickRect);
  fdLeft = fdTop = fdHeight = fdWidth = 0;
  fdVisible = true;
  fdWantsKey = fdWantsClick = fdWantsCR = fdWantsEsc = false;
  fdGrayedOut = false;
  XCursorInit(fdCursor, nullptr);
}

void xWindowDecoration::Install(xWindow* window, _GtkWidget* widget, int16_t left, int16_t top, int16_t width,
                                int16_t height) {
  fdLeft = left;
  fdTop = top;
  fdWidth = width;
  fdHeight = height;
  fdWindow = window;
  if (window != nullptr && window->fxWindowRef != nullptr && widget != nullptr) {
    XCursorSetWidget(fdCursor, widget);
    if (window->fxContainer == nullptr) {
      window->fxContainer = gtk_fixed_new();
      gtk_container_add(GTK_CONTAINER(window->fxWindowRef), window->fxContainer);
    }
    gtk_fixed_put(GTK_FIXED(window->fxContainer), widget, left, top);
    gtk_widget_show(window->fxContainer);
    gtk_widget_show(widget);
  }
  if (window != nullptr) {
    fdNextDecoration = nullptr;
    xWindowDecoration** link = &window->fxDecorations;
    while (*link != nullptr) link = &(*link)->fdNextDecoration;
    *link = this;
  }
  AdjustSize();
  ForceRedraw();
}

void xWindowDecoration::MoveDecorationTo(int16_t left, int16_t top) {
  if (left == fdLeft && top == fdTop) return;
  fdLeft = left;
  fdTop = top;
  AdjustSize();
  ForceRedraw();
}

void xWindowDecoration::SetSize(int16_t width, int16_t height) {
  if (width == fdWidth && height == fdHeight) return;
  fdWidth = width;
  fdHeight = height;
  AdjustSize();
  ForceRedraw();
}

void xWindowDecoration::Remove() {
  bool wasListed = false;
  if (fdWindow != nullptr) {
    for (xWindowDecoration** link = &fdWindow->fxDecorations; *link != nullptr; link = &(*link)->fdNextDecoration) {
      if (*link == this) {
        *link = fdNextDecoration;
        wasListed = true;
        break;
      }
    }
  }
  if (wasListed) ForceRedraw();
  fdWindow = nullptr;
  fdNextDecoration = nullptr;
}

void xWindowDecoration::Free() {
  Remove();
  delete this;
}

void xWindowDecoration::Hide() {
  if (!fdVisible) return;
  fdVisible = false;
  if (fdWindow != nullptr) fdWindow->XInvalWindowRect(fdDrawRect);
}

void xWindowDecoration::Show() {
  if (fdVisible) return;
  fdVisible = true;
  ForceRedraw();
}

void xWindowDecoration::ForceRedraw() {
  if (fdWindow != nullptr && fdVisible) fdWindow->XInvalWindowRect(fdDrawRect);
}

void xWindowDecoration::AdjustSize() {
  GtkWindow* window = GtkWindowOf(fdWindow);
  if (window == nullptr) return;
  Rect bounds;
  XWindowGetPortBounds(window, bounds);
  const int w = bounds.Right;
  const int h = bounds.Bottom;
  const int left = fdLeft >= 0 ? fdLeft : w + fdLeft;
  const int top = fdTop >= 0 ? fdTop : h + fdTop;
  const int bottom = fdHeight >= 1 ? top + fdHeight : h + fdHeight;
  const int right = fdWidth >= 1 ? left + fdWidth : w + fdWidth;
  XSetRect(fdDrawRect, Clamp16(left), Clamp16(top), Clamp16(right), Clamp16(bottom));
  fdClickRect = fdDrawRect;
}

void xWindowDecoration::DoKey(char, int16_t) {}
void xWindowDecoration::DoCR() {}
void xWindowDecoration::DoClick(Point, int16_t) {}
void xWindowDecoration::DoDraw() {}
void xWindowDecoration::DoActivate(bool) {}
void xWindowDecoration::Idle() {}
void xWindowDecoration::XUseCursor(int32_t cursorID) { XCursorUseCursor(fdCursor, cursorID); }
void xWindowDecoration::XSetCursor(int32_t cursorID) { XCursorSetCursor(fdCursor, cursorID); }
void xWindowDecoration::XSetArrowCursor() { XCursorSetArrowCursor(fdCursor); }
void xWindowDecoration::XSpinCursor() { XCursorSpinCursor(fdCursor); }
void xWindowDecoration::XInitCursor() { XCursorInitCursor(fdCursor); }
void xWindowDecoration::XHideCursor() { XCursorHideCursor(fdCursor); }
void xWindowDecoration::XShowCursor() { XCursorShowCursor(fdCursor); }
void xWindowDecoration::XObscureCursor() { XCursorObscureCursor(fdCursor); }

// ---- xControlDecoration ----------------------------------------------------------------

void xControlDecoration::Init() {
  xWindowDecoration::Init();
  fcdControlRef = nullptr;
  fcdActualWidth = 1;
  fcdActualHeight = 1;
  fdWantsClick = true;
}

void xControlDecoration::Free() {
  if (fcdControlRef != nullptr) {
    GtkWidget* widget = fcdControlRef;
    fcdControlRef = nullptr;
    gtk_object_destroy(GTK_OBJECT(widget));
  }
  xWindowDecoration::Free();
}

void xControlDecoration::DoActivate(bool) {}

void xControlDecoration::AdjustSize() {
  xWindowDecoration::AdjustSize();
  if (GtkWindowOf(fdWindow) == nullptr) return;
  if (fdDrawRect.Right < fdDrawRect.Left + fcdActualWidth) fdDrawRect.Right = Clamp16(fdDrawRect.Left + fcdActualWidth);
  if (fdDrawRect.Bottom < fdDrawRect.Top + fcdActualHeight)
    fdDrawRect.Bottom = Clamp16(fdDrawRect.Top + fcdActualHeight);
  fdWindow->XInvalWindowRect(fdDrawRect);
  fdClickRect = fdDrawRect;
  if (fcdControlRef != nullptr) {
    // The widget follows its draw rectangle: a position counted from the
    // window's right or bottom edge moves it there.
    if (fdWindow->fxContainer != nullptr && fcdControlRef->parent == fdWindow->fxContainer)
      gtk_fixed_move(GTK_FIXED(fdWindow->fxContainer), fcdControlRef, fdDrawRect.Left, fdDrawRect.Top);
    gtk_widget_set_size_request(fcdControlRef, fdDrawRect.Right - fdDrawRect.Left, fdDrawRect.Bottom - fdDrawRect.Top);
    gtk_widget_queue_draw(fcdControlRef);
  }
}

void xControlDecoration::Show() {
  xWindowDecoration::Show();
  if (fcdControlRef != nullptr) gtk_widget_show(fcdControlRef);
}

void xControlDecoration::Hide() {
  xWindowDecoration::Hide();
  if (fcdControlRef != nullptr) gtk_widget_hide(fcdControlRef);
}

void xControlDecoration::MakeInactive() {
  if (fdGrayedOut) return;
  fdGrayedOut = true;
  fdWantsClick = false;
  if (fcdControlRef != nullptr) gtk_widget_set_sensitive(fcdControlRef, FALSE);
}

void xControlDecoration::MakeActive() {
  if (!fdGrayedOut) return;
  fdGrayedOut = false;
  fdWantsClick = true;
  // Sensitivity is what GTK+ greys and un-greys: a widget made insensitive
  // stays so under a mere state change back to normal.
  if (fdWindow != nullptr && fcdControlRef != nullptr) gtk_widget_set_sensitive(fcdControlRef, TRUE);
}

// ---- Owned labels ---------------------------------------------------------------------------

void xOwnedDisplayString::Free() {
  if (itsOwner != nullptr && *itsOwner == this) *itsOwner = nullptr;
  itsOwner = nullptr;
  xDisplayString::Free();
}

void MakeOwnedLabel(xDisplayString*& label, const Str255& text) {
  FreeOwnedLabel(label);
  label = new xOwnedDisplayString(&label);
  label->fdsText = text;
}

void FreeOwnedLabel(xDisplayString*& label) {
  xDisplayString* l = label;
  label = nullptr;
  if (l == nullptr) return;
  if (auto* owned = dynamic_cast<xOwnedDisplayString*>(l)) owned->Disown();
  l->Free();
}

// ---- Measuring titles ---------------------------------------------------------------------

void SubdivideName(Str255& name, StrList10& lines, int16_t& lineCount, xWindow* window, int16_t& width,
                   int16_t& height) {
  lineCount = 0;
  width = 0;
  height = 0;
  if (name.Empty()) return;

  TextPen pen;
  XTextPenCreate(pen, Str255("Arial"), 12, normal, srcOr, kRGBBlack, kRGBWhite);

  lineCount = 1;
  lines[1].Clear();
  for (std::size_t i = 1; i <= name.Length(); ++i) {
    if (name[i] == 10) {
      name[i] = 13;
      if (lineCount == 10) break;  // the rest of the name is ignored
      ++lineCount;
      lines[lineCount].Clear();
    } else {
      lines[lineCount].AppendChar(name[i]);
    }
  }

  FontInfo info;
  if (window != nullptr) {
    int widest = 0;
    for (int i = 1; i <= lineCount; ++i) widest = std::max<int>(widest, window->XPenStringWidth(pen, lines[i]));
    width = Clamp16(widest);
    window->XGetFontInfo(info);
  }
  height = Clamp16(lineCount * (info.Ascent + info.Descent + info.Leading));
  XTextPenDispose(pen);
}

// ---- Buttons ---------------------------------------------------------------------------------

namespace {

void ButtonClickedCallback(GtkButton*, gpointer data) { static_cast<xButton*>(data)->HandleClick(); }
void CheckBoxClickedCallback(GtkButton*, gpointer data) { static_cast<xCheckBox*>(data)->HandleClick(); }

// Sizes a control to its title: text width + 20 by text height + 8, and never
// narrower than the widget's natural width. Where the title cannot be measured
// (the measuring font is not on this X server, or the window is not realised
// yet and has no font), the widget's natural height stands in as well, so
// that a control never cuts its text.
void SizeControlToTitle(xControlDecoration& control, const Str255& title, xWindow* window) {
  Str255 name = title;
  StrList10 lines;
  int16_t count = 0, width = 0, height = 0;
  SubdivideName(name, lines, count, window, width, height);
  control.fcdActualWidth = Clamp16(width + 20);
  control.fcdActualHeight = Clamp16(height + 8);
  if (count > 0 && control.fcdControlRef != nullptr) {
    // The widget shows its title in its own font, after the check mark or
    // inside the button's frame: narrower than it asks for, the title is cut.
    const GtkRequisition natural = NaturalSize(control.fcdControlRef);
    control.fcdActualWidth = Clamp16(std::max<int>(control.fcdActualWidth, natural.width));
    if (height == 0) control.fcdActualHeight = Clamp16(std::max<int>(control.fcdActualHeight, natural.height));
  }
}

}  // namespace

void xButton::DoClick(Point, int16_t) {}
void xButton::HandleClick() {}
void xButton::Press() {}

void xButton::Setup(xWindow* window, const Str255& name, int16_t left, int16_t top, int16_t width, int16_t height) {
  SetupWithWidget(window, name, left, top, width, height, false);
}

void xButton::SetupWithWidget(xWindow* window, const Str255& name, int16_t left, int16_t top, int16_t width,
                              int16_t height, bool stockOk) {
  Init();
  if (GtkWindowOf(window) == nullptr) return;
  fcdControlRef = stockOk ? gtk_button_new_from_stock("gtk-ok") : gtk_button_new_with_label(name.ToUTF8().c_str());
  SizeControlToTitle(*this, name, window);
  Install(window, fcdControlRef, left, top, width, height);
  g_signal_connect(fcdControlRef, "clicked", G_CALLBACK(ButtonClickedCallback), this);
}

void xButton::SetName(const Str255& name) {
  if (fcdControlRef == nullptr || fdWindow == nullptr) return;
  Str255 title = name;
  StrList10 lines;
  int16_t count = 0, width = 0, height = 0;
  SubdivideName(title, lines, count, fdWindow, width, height);
  gtk_button_set_label(GTK_BUTTON(fcdControlRef), name.ToUTF8().c_str());
  if (count > 0) {
    // The relabelled widget's natural width is the least that shows the
    // title whole; where the title is not measurable its height stands in too.
    const GtkRequisition natural = NaturalSize(fcdControlRef);
    width = std::max<int16_t>(width, Clamp16(natural.width - 20));
    if (height == 0) height = Clamp16(natural.height - 8);
  }
  bool changed = false;
  if (fdDrawRect.Right - fdDrawRect.Left < width + 2) {
    fcdActualWidth = Clamp16(width + 20);
    changed = true;
  }
  if (fdDrawRect.Bottom - fdDrawRect.Top < height + 2) {
    fcdActualHeight = Clamp16(height + 12);
    changed = true;
  }
  if (changed) AdjustSize();
}

void xDefaultButton::Init() {
  xButton::Init();
  fdWantsCR = true;
}

void xDefaultButton::Setup(xWindow* window, const Str255& name, int16_t left, int16_t top, int16_t width,
                           int16_t height) {
  SetupWithWidget(window, name, left, top, width, height, true);
}

// ---- Check boxes and radio buttons ------------------------------------------------------------------

void xCheckBox::DoClick(Point, int16_t) {}
void xCheckBox::HandleClick() {}

void xCheckBox::Setup(xWindow* window, const Str255& name, int16_t left, int16_t top) {
  Init();
  if (GtkWindowOf(window) == nullptr) return;
  fcdControlRef = gtk_check_button_new_with_label(name.ToUTF8().c_str());
  SizeControlToTitle(*this, name, window);
  Install(window, fcdControlRef, left, top, fcdActualWidth, fcdActualHeight);
  g_signal_connect(fcdControlRef, "clicked", G_CALLBACK(CheckBoxClickedCallback), static_cast<xCheckBox*>(this));
}

void xCheckBox::Check() {
  if (fcdControlRef != nullptr) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(fcdControlRef), TRUE);
}

void xCheckBox::Uncheck() {
  if (fcdControlRef != nullptr) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(fcdControlRef), FALSE);
}

bool xCheckBox::Checked() {
  return fcdControlRef != nullptr && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(fcdControlRef));
}

void xRadioButton::DoClick(Point, int16_t) {}

void xRadioButton::HandleClick() {
  if (frbGroup != nullptr && Checked()) frbGroup->ButtonPicked(frbNumberInGroup);
}

void xRadioButton::RadioButtonSetup(xWindow* window, xRadioGroup* group, const Str255& name, int16_t left,
                                    int16_t top) {
  Init();
  frbGroup = group;
  if (GtkWindowOf(window) == nullptr) return;
  const std::string label = name.ToUTF8();
  fcdControlRef = gtk_radio_button_new_with_label(group != nullptr ? group->frgGroupPtr : nullptr, label.c_str());
  SizeControlToTitle(*this, name, window);
  // GTK+ prepends to the list: the group keeps its current head.
  if (group != nullptr) group->frgGroupPtr = gtk_radio_button_get_group(GTK_RADIO_BUTTON(fcdControlRef));
  Install(window, fcdControlRef, left, top, fcdActualWidth, fcdActualHeight);
  g_signal_connect(fcdControlRef, "clicked", G_CALLBACK(CheckBoxClickedCallback), static_cast<xCheckBox*>(this));
}

// ---- Radio groups -----------------------------------------------------------------------------

void xRadioGroup::Setup(xWindow* window, const Str255& names, int16_t left, int16_t top) {
  frgGroupPtr = nullptr;
  if (GtkWindowOf(window) == nullptr) return;
  Str255 all = names;
  StrList10 lines;
  int16_t count = 0, width = 0, height = 0;
  SubdivideName(all, lines, count, window, width, height);
  frgButtonCount = static_cast<uint8_t>(count);
  const int lineHeight = count > 0 ? height / count : 0;
  int y = top;
  for (int i = 1; i <= count; ++i) {
    auto* button = new xRadioButton;
    button->RadioButtonSetup(window, this, lines[i], left, Clamp16(y));
    button->frbNumberInGroup = static_cast<int16_t>(i);
    frgButtons[i] = button;
    // Unmeasurable titles: the button's own height is the line height.
    y += (lineHeight > 0 ? lineHeight : button->fcdActualHeight - 8) + 3;
  }
  if (count == 0) return;
  frgSelected = 1;
  frgButtons[1]->Check();
}

void xRadioGroup::Select(int16_t buttonNumber) {
  if (buttonNumber < 1 || buttonNumber > frgButtonCount || buttonNumber == frgSelected) return;
  if (frgSelected >= 1 && frgSelected <= frgButtonCount) frgButtons[frgSelected]->Uncheck();
  frgButtons[buttonNumber]->Check();
  frgSelected = static_cast<uint8_t>(buttonNumber);
  HandleChangeOfSelection();
}

int16_t xRadioGroup::SelectedButton() { return frgSelected; }
void xRadioGroup::HandleChangeOfSelection() {}
void xRadioGroup::ButtonPicked(int16_t) {}

void xRadioGroup::Hide() {
  for (int i = 1; i <= frgButtonCount; ++i) frgButtons[i]->Hide();
}

void xRadioGroup::Show() {
  for (int i = 1; i <= frgButtonCount; ++i) frgButtons[i]->Show();
}

// ---- Labels ---------------------------------------------------------------------------------------

void xDisplayString::Init() {
  xWindowDecoration::Init();
  fdsGtkLabel = nullptr;
}

void xDisplayString::Free() {
  if (fdsGtkLabel != nullptr) {
    GtkWidget* label = fdsGtkLabel;
    fdsGtkLabel = nullptr;
    gtk_object_destroy(GTK_OBJECT(label));
  }
  xWindowDecoration::Free();
}

void xDisplayString::AdjustSize() {}
void xDisplayString::DoDraw() {}

void xDisplayString::Setup(xWindow* window, const Str255& text, int16_t left, int16_t top) {
  Init();
  fdsText = text;
  if (GtkWindowOf(window) == nullptr) return;
  fdsGtkLabel = gtk_label_new(text.ToUTF8().c_str());
  Install(window, fdsGtkLabel, left, top, 1, 1);
}

void xDisplayString::ChangeString(const Str255& text) {
  fdsText = text;
  if (fdsGtkLabel != nullptr) gtk_label_set_text(GTK_LABEL(fdsGtkLabel), text.ToUTF8().c_str());
}

void xDisplayString::ChangeFont(const Str255&, int16_t) {}
void xDisplayString::ChangeStyle(StyleByte) {}
