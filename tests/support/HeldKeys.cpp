/*
 * Turns key names in a test's text into modifier bits and back through one table, and drags in the
 * graphics pane with a set of those bits held. The drag passes Shift, Command and Option on as key
 * symbols, while Control is mixed into a substitute modifier source. That source is in place only
 * for the length of the drag, and the held modifiers are sampled by a callback into seen.
 */
#include "support/HeldKeys.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include <vector>

#include "support/MouseDrag.h"
#include "shell/LongCommands.h"
#include "toolbox/Polling.h"

namespace gui {

namespace {

struct KeyName {
  const char* name;
  std::uint32_t bit;
};
constexpr KeyName kKeyNames[] = {{"Option", kMBOptionModifier},
                                 {"Shift", kMBShiftModifier},
                                 {"Control", kMBControlModifier},
                                 {"Command", kMBCommandModifier}};

constexpr std::uint32_t kModifierKeys = kMBShiftModifier | kMBCommandModifier | kMBOptionModifier | kMBControlModifier;

// The keys a drag adds to the pointer's own state through the seam.
std::uint32_t gSeamKeys = 0;
// Adds the seam's keys to the mask GDK reports, so keys and buttons that are really down still
// count.
std::uint32_t PointerStateAndSeamKeys() {
  gint x = 0, y = 0;
  GdkModifierType mask = static_cast<GdkModifierType>(0);
  gdk_window_get_pointer(gdk_get_default_root_window(), &x, &y, &mask);
  return static_cast<std::uint32_t>(mask) | gSeamKeys;
}

}  // namespace

std::uint32_t KeysNamed(const std::string& text) {
  const std::size_t with = text.find("with ");
  if (with == std::string::npos) return 0;
  std::string words = text.substr(with + 5);
  if (const std::size_t held = words.find(" held"); held != std::string::npos) words.resize(held);
  std::uint32_t keys = 0;
  // The bound includes size() yet the loop ends: for "Option+Shift" from goes 0, 7, 13, past the
  // length of 12. An empty text gives one empty word, which matches no key.
  for (std::size_t from = 0; from <= words.size();) {
    std::size_t plus = words.find('+', from);
    if (plus == std::string::npos) plus = words.size();
    const std::string word = words.substr(from, plus - from);
    for (const KeyName& k : kKeyNames)
      if (word == k.name) keys |= k.bit;
    from = plus + 1;
  }
  return keys;
}

std::string KeyNames(std::uint32_t keys) {
  std::string names;
  for (const KeyName& k : kKeyNames)
    if ((keys & k.bit) != 0) {
      if (!names.empty()) names += '+';
      names += k.name;
    }
  return names.empty() ? "no key" : names;
}

bool DragHoldingKeys(std::uint32_t keys, std::uint32_t& seen) {
  std::vector<unsigned> held;
  if ((keys & kMBShiftModifier) != 0) held.push_back(GDK_Shift_L);
  if ((keys & kMBCommandModifier) != 0) held.push_back(GDK_Control_L);
  if ((keys & kMBOptionModifier) != 0) held.push_back(GDK_Alt_L);
  gSeamKeys = keys & kMBControlModifier;
  if (gSeamKeys != 0) SetModifierSourceForTesting(PointerStateAndSeamKeys);
  RereadPolledInput();
  seen = 0;
  // The samples are ORed together, so a key seen in any one of them stays in seen; the mask drops
  // button bits.
  const bool dragged = DragInGraphicsPane(held, {{300, 260}, {340, 270}, {380, 280}, {420, 290}},
                                          [&seen] { seen |= GetGdkModifierMask() & kModifierKeys; });
  SetModifierSourceForTesting(nullptr);
  gSeamKeys = 0;
  RereadPolledInput();
  return dragged;
}

}  // namespace gui
