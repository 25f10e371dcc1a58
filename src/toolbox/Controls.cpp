// Window decorations and the ready-made controls over GTK+ 2 widgets.
#include "toolbox/Controls.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "toolbox/Fonts.h"
#include "toolbox/TextInputs.h"

namespace {

GtkWindow* GtkWindowOf(const xWindow* w) {
  return w != nullptr && w->fxWindowRef != nullptr ? GTK_WINDOW(w->fxWindowRef) : nullptr;
}

int16_t Clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// The free space kept between the laid-out controls and the window's edges.
constexpr int kLayoutMargin = 8;
// The least gap between controls moved apart sideways, and between lines.
constexpr int kLayoutGapH = 4;
constexpr int kLayoutGapV = 2;
// A label with less room than this right of it does not wrap.
constexpr int kNarrowestWrap = 40;
// A label this close to a field, or closer, on its line is the field's caption.
constexpr int kCaptionGap = 40;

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
  LayOutWindow();
}

void xWindowDecoration::MoveDecorationTo(int16_t left, int16_t top) {
  if (left == fdLeft && top == fdTop) return;
  fdLeft = left;
  fdTop = top;
  AdjustSize();
  ForceRedraw();
  LayOutWindow();
}

void xWindowDecoration::SetSize(int16_t width, int16_t height) {
  if (width == fdWidth && height == fdHeight) return;
  fdWidth = width;
  fdHeight = height;
  AdjustSize();
  ForceRedraw();
  LayOutWindow();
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
  xWindow* window = fdWindow;
  fdWindow = nullptr;
  fdNextDecoration = nullptr;
  // The controls this one kept apart may move back.
  if (wasListed) XLayOutDecorations(window);
}

void xWindowDecoration::Free() {
  Remove();
  delete this;
}

void xWindowDecoration::Hide() {
  if (!fdVisible) return;
  fdVisible = false;
  if (fdWindow != nullptr) fdWindow->XInvalWindowRect(fdDrawRect);
  LayOutWindow();
}

void xWindowDecoration::Show() {
  if (fdVisible) return;
  fdVisible = true;
  ForceRedraw();
  LayOutWindow();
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
  XSetRect(fdPartRect, Clamp16(left), Clamp16(top), Clamp16(right), Clamp16(bottom));
  ApplyLayoutShift();
}

void xWindowDecoration::ApplyLayoutShift() {
  fdDrawRect = fdPartRect;
  XOffsetRect(fdDrawRect, fdShiftH, fdShiftV);
  if (fdLaidOutHeight > 0) fdDrawRect.Bottom = Clamp16(fdDrawRect.Top + fdLaidOutHeight);
  fdClickRect = fdDrawRect;
}

void xWindowDecoration::LayOutWindow() { XLayOutDecorations(fdWindow); }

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

// ---- Layout -----------------------------------------------------------------------------

namespace {

bool gLayingOut = false;

int Overlap(int lowA, int highA, int lowB, int highB) { return std::min(highA, highB) - std::max(lowA, lowB); }

// Two rectangles share a line when they overlap vertically by at least three
// quarters of the lower one's height: a label and the field beside it do,
// two radio buttons stacked too closely or a button half beside a field do not.
bool ShareALine(const Rect& a, const Rect& b) {
  const int lower = std::min(a.Bottom - a.Top, b.Bottom - b.Top);
  return lower > 0 && 4 * Overlap(a.Top, a.Bottom, b.Top, b.Bottom) >= 3 * lower;
}

struct LaidOut {
  xWindowDecoration* Decoration;
  Rect Part;
  int ShiftH = 0, ShiftV = 0;
  int Height = 0;
};

// A label and a field captioned by it (the label before the field or after
// it), side by side on one line: they move down together.
bool Captions(const LaidOut& a, const LaidOut& b) {
  const LaidOut& left = a.Part.Left <= b.Part.Left ? a : b;
  const LaidOut& right = a.Part.Left <= b.Part.Left ? b : a;
  const bool labelAndField = (dynamic_cast<xDisplayString*>(left.Decoration) != nullptr &&
                              dynamic_cast<xStringInput*>(right.Decoration) != nullptr) ||
                             (dynamic_cast<xStringInput*>(left.Decoration) != nullptr &&
                              dynamic_cast<xDisplayString*>(right.Decoration) != nullptr);
  return labelAndField && ShareALine(a.Part, b.Part) && right.Part.Left - left.Part.Right < kCaptionGap;
}

std::size_t GroupOf(std::vector<std::size_t>& group, std::size_t i) {
  while (group[i] != i) i = group[i] = group[group[i]];
  return i;
}

}  // namespace

void XLayOutDecorations(xWindow* window) {
  if (gLayingOut || window == nullptr || window->fxWindowRef == nullptr || window->fxContainer == nullptr ||
      window->fxContentArea != nullptr || window->fxLayoutHeld)
    return;
  gLayingOut = true;

  // A control placed beyond the window's size is out of sight on purpose and
  // stays there.
  std::vector<LaidOut> items;
  for (xWindowDecoration* d = window->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (d->fdVisible && d->PlacedWidget() != nullptr && !XIsEmptyRect(d->fdPartRect) &&
        (window->fxProgramSize.H <= 0 || d->fdPartRect.Left < window->fxProgramSize.H) &&
        (window->fxProgramSize.V <= 0 || d->fdPartRect.Top < window->fxProgramSize.V))
      items.push_back(LaidOut{d, d->fdPartRect});
  const std::size_t n = items.size();

  // Sideways, left to right: a control moves right of every control on its
  // line that starts left of it and would reach into it.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return items[a].Part.Left < items[b].Part.Left; });
  for (std::size_t jj = 0; jj < n; ++jj) {
    LaidOut& j = items[order[jj]];
    for (std::size_t ii = 0; ii < jj; ++ii) {
      const LaidOut& i = items[order[ii]];
      if (i.Part.Left >= j.Part.Left || !ShareALine(i.Part, j.Part)) continue;
      j.ShiftH = std::max(j.ShiftH, i.Part.Right + i.ShiftH + kLayoutGapH - j.Part.Left);
    }
  }

  // Top to bottom; equal tops left to right.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return items[a].Part.Top != items[b].Part.Top ? items[a].Part.Top < items[b].Part.Top
                                                  : items[a].Part.Left < items[b].Part.Left;
  });
  std::vector<std::size_t> rank(n);
  for (std::size_t k = 0; k < n; ++k) rank[order[k]] = k;
  auto sideBySide = [&](std::size_t i, std::size_t j) {
    return Overlap(items[i].Part.Left + items[i].ShiftH, items[i].Part.Right + items[i].ShiftH,
                   items[j].Part.Left + items[j].ShiftH, items[j].Part.Right + items[j].ShiftH) > 0;
  };

  // A field lower than it was made, down to the height its text needs, where
  // it would reach into the next control below it.
  for (std::size_t i = 0; i < n; ++i) {
    const Rect& pi = items[i].Part;
    items[i].Height = pi.Bottom - pi.Top;
    const int least = items[i].Decoration->fdLeastHeight;
    if (least <= 0 || least >= items[i].Height) continue;
    for (std::size_t j = 0; j < n; ++j) {
      const Rect& pj = items[j].Part;
      if (rank[j] <= rank[i] || pj.Top <= pi.Top || ShareALine(pi, pj) || !sideBySide(i, j)) continue;
      items[i].Height = std::max(least, std::min(items[i].Height, pj.Top - kLayoutGapV - pi.Top));
    }
  }

  // Labels with their fields.
  std::vector<std::size_t> group(n);
  std::iota(group.begin(), group.end(), std::size_t{0});
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (Captions(items[i], items[j])) group[GroupOf(group, j)] = GroupOf(group, i);

  // Downwards: a control moves below every control above it that it would
  // overlap where that one now stands; a label and its field take the larger
  // of their moves. Moves only grow, so the rounds end; the bound guards
  // against a circle of captions.
  bool changed = true;
  for (std::size_t round = 0; changed && round <= n; ++round) {
    changed = false;
    std::vector<int> groupShift(n, 0);
    for (std::size_t j : order) {
      const Rect& pj = items[j].Part;
      int shift = items[j].ShiftV;
      for (std::size_t i = 0; i < n; ++i) {
        if (i == j || rank[i] > rank[j] || ShareALine(items[i].Part, pj) || !sideBySide(i, j)) continue;
        shift = std::max(shift, items[i].Part.Top + items[i].Height + items[i].ShiftV + kLayoutGapV - pj.Top);
      }
      if (shift != items[j].ShiftV) changed = true;
      items[j].ShiftV = shift;
      groupShift[GroupOf(group, j)] = std::max(groupShift[GroupOf(group, j)], shift);
    }
    for (std::size_t j = 0; j < n; ++j) {
      const int shift = groupShift[GroupOf(group, j)];
      if (shift != items[j].ShiftV) changed = true;
      items[j].ShiftV = shift;
    }
  }

  // Each control to its place; the window to the size that holds them.
  int right = 0, bottom = 0;
  for (LaidOut& item : items) {
    xWindowDecoration& d = *item.Decoration;
    const int height = item.Height < item.Part.Bottom - item.Part.Top ? item.Height : 0;
    if (d.fdShiftH != item.ShiftH || d.fdShiftV != item.ShiftV || d.fdLaidOutHeight != height) {
      d.ForceRedraw();
      d.fdShiftH = Clamp16(item.ShiftH);
      d.fdShiftV = Clamp16(item.ShiftV);
      d.fdLaidOutHeight = Clamp16(height);
      d.AdjustSize();
      d.ForceRedraw();
    }
    right = std::max<int>(right, d.fdDrawRect.Right);
    bottom = std::max<int>(bottom, d.fdDrawRect.Bottom);
  }
  const int width = std::max<int>(window->fxProgramSize.H, right + kLayoutMargin);
  const int height = std::max<int>(window->fxProgramSize.V, bottom + kLayoutMargin);
  gint askedWidth = -1, askedHeight = -1;
  gtk_widget_get_size_request(window->fxWindowRef, &askedWidth, &askedHeight);
  if (window->fxProgramSize.H > 0 && window->fxProgramSize.V > 0 && (askedWidth != width || askedHeight != height))
    gtk_widget_set_size_request(window->fxWindowRef, width, height);
  gLayingOut = false;
}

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
  if (fdPartRect.Right < fdPartRect.Left + fcdActualWidth) fdPartRect.Right = Clamp16(fdPartRect.Left + fcdActualWidth);
  if (fdPartRect.Bottom < fdPartRect.Top + fcdActualHeight)
    fdPartRect.Bottom = Clamp16(fdPartRect.Top + fcdActualHeight);
  ApplyLayoutShift();
  fdWindow->XInvalWindowRect(fdDrawRect);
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

ButtonCommandEndProc gButtonCommandEnd = nullptr;

void ButtonClickedCallback(GtkButton*, gpointer data) {
  XCommandBegins();
  // The click may free the button itself (a dialog's buttons go when it
  // closes): nothing of it is used after HandleClick.
  static_cast<xButton*>(data)->HandleClick();
  if (gButtonCommandEnd != nullptr) gButtonCommandEnd();
  XCommandEnds();
}
void CheckBoxClickedCallback(GtkButton*, gpointer data) { static_cast<xCheckBox*>(data)->HandleClick(); }

// Sizes a control to its title: text width + 20 by text height + 8, and never
// smaller than the widget asks for in either direction. The widget shows its
// title in the toolkit's font, after the check mark or inside the button's
// frame: smaller than it asks for, the title is cut. Its request does not
// depend on whether the window could measure the title yet, so a control
// has the same size the first time its window shows and every later time.
void SizeControlToTitle(xControlDecoration& control, const Str255& title, xWindow* window) {
  Str255 name = title;
  StrList10 lines;
  int16_t count = 0, width = 0, height = 0;
  SubdivideName(name, lines, count, window, width, height);
  control.fcdActualWidth = Clamp16(width + 20);
  control.fcdActualHeight = Clamp16(height + 8);
  if (control.fcdControlRef != nullptr) {
    const GtkRequisition natural = NaturalSize(control.fcdControlRef);
    control.fcdActualWidth = Clamp16(std::max<int>(control.fcdActualWidth, natural.width));
    control.fcdActualHeight = Clamp16(std::max<int>(control.fcdActualHeight, natural.height));
  }
}

}  // namespace

void SetButtonCommandEndProc(ButtonCommandEndProc proc) { gButtonCommandEnd = proc; }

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
  // The relabelled widget's natural size is the least that shows the title
  // whole; the measured title's width + 20 and height + 12 where they ask more.
  const GtkRequisition natural = NaturalSize(fcdControlRef);
  const int needsWidth = std::max<int>(count > 0 ? width + 20 : 0, natural.width);
  const int needsHeight = std::max<int>(count > 0 ? height + 12 : 0, natural.height);
  bool changed = false;
  if (fdPartRect.Right - fdPartRect.Left < needsWidth) {
    fcdActualWidth = Clamp16(needsWidth);
    changed = true;
  }
  if (fdPartRect.Bottom - fdPartRect.Top < needsHeight) {
    fcdActualHeight = Clamp16(needsHeight);
    changed = true;
  }
  if (changed) {
    AdjustSize();
    LayOutWindow();
  }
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

void xDisplayString::AdjustSize() {
  GtkWindow* window = GtkWindowOf(fdWindow);
  if (window == nullptr || fdsGtkLabel == nullptr) return;
  GtkLabel* label = GTK_LABEL(fdsGtkLabel);
  Rect bounds;
  XWindowGetPortBounds(window, bounds);
  const int left = fdLeft >= 0 ? fdLeft : bounds.Right + fdLeft;
  const int top = fdTop >= 0 ? fdTop : bounds.Bottom + fdTop;
  // The text on its own lines first; wider than the room the window leaves
  // right of the label, it wraps there.
  gtk_label_set_line_wrap(label, FALSE);
  gtk_widget_set_size_request(fdsGtkLabel, -1, -1);
  GtkRequisition needs;
  gtk_widget_size_request(fdsGtkLabel, &needs);
  const int windowWidth = fdWindow->fxProgramSize.H > 0 ? fdWindow->fxProgramSize.H : bounds.Right;
  const int room = windowWidth - left - kLayoutMargin;
  if (needs.width > room && room >= kNarrowestWrap) {
    gtk_label_set_line_wrap(label, TRUE);
    gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
    gtk_widget_set_size_request(fdsGtkLabel, room, -1);
    gtk_widget_size_request(fdsGtkLabel, &needs);
  }
  XSetRect(fdPartRect, Clamp16(left), Clamp16(top), Clamp16(left + needs.width), Clamp16(top + needs.height));
  ApplyLayoutShift();
  if (fdWindow->fxContainer != nullptr && fdsGtkLabel->parent == fdWindow->fxContainer)
    gtk_fixed_move(GTK_FIXED(fdWindow->fxContainer), fdsGtkLabel, fdDrawRect.Left, fdDrawRect.Top);
}

void xDisplayString::DoDraw() {}

void xDisplayString::Setup(xWindow* window, const Str255& text, int16_t left, int16_t top) {
  Init();
  fdsText = text;
  if (GtkWindowOf(window) == nullptr) return;
  fdsGtkLabel = gtk_label_new(XDisplayedLabelText(text).ToUTF8().c_str());
  Install(window, fdsGtkLabel, left, top, 1, 1);
}

void xDisplayString::ChangeString(const Str255& text) {
  fdsText = text;
  if (fdsGtkLabel == nullptr) return;
  gtk_label_set_text(GTK_LABEL(fdsGtkLabel), XDisplayedLabelText(text).ToUTF8().c_str());
  AdjustSize();
  LayOutWindow();
}

Str255 XDisplayedLabelText(const Str255& text) {
  Str255 shown = text;
  for (std::size_t i = 1; i <= shown.Length(); ++i)
    if (shown[i] == '\\') shown[i] = '\n';
  return shown;
}

void xDisplayString::ChangeFont(const Str255&, int16_t) {}
void xDisplayString::ChangeStyle(StyleByte) {}
