// The Action menu as the tests of its categories read it: the items appended
// after its fixed block, and the label, check mark and enabled state of an
// item's GTK+ widget.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace action_items {

// The ids of the items after the separator 7003, in menu order, a separator
// as 0.
std::vector<std::int32_t> AppendedIds();
// The label of the item's widget, "<absent>" when there is none.
std::string Label(std::int32_t id);
// The item's widget is a check item and carries the check mark.
bool Checked(std::int32_t id);
// The item's widget exists and is sensitive.
bool Enabled(std::int32_t id);

// The same for items that must be in the menu: a missing item also fails the
// test.
namespace present {
bool Checked(std::int32_t id);
bool Sensitive(std::int32_t id);
}  // namespace present

}  // namespace action_items
