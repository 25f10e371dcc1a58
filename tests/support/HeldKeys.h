// The modifier keys a test holds, by the names a user knows them by
// (Shift, Control, Command, Option; a chord joined by "+"), and a drag of
// button 1 in the graphics pane with a set of them held, which tells the
// keys the program's own key state gave while the button was down.
#pragma once

#include <cstdint>
#include <string>

namespace gui {

// The keys a text names ("Option+Shift": Option and Shift), read from the
// first "with " on up to " held" or the end; 0 when it names none.
std::uint32_t KeysNamed(const std::string& text);
// The names of keys ("Option+Shift"), "no key" for none.
std::string KeyNames(std::uint32_t keys);

// A drag of button 1 along a turn's path in the graphics pane with keys
// held: Shift, Command and Option as a keyboard holds them, Control (which
// no key of the virtual server's map gives) through the program's key state
// seam. seen: the modifier keys the program's key state gave with the
// button down. False when the press started nothing (no view to drag).
bool DragHoldingKeys(std::uint32_t keys, std::uint32_t& seen);

}  // namespace gui
