// Names of parameterised test cases made from the texts that describe them.
#pragma once

#include <cctype>
#include <string>

namespace gui {

// The text's words made one name: "a quick click on the menu bar" gives
// AQuickClickOnTheMenuBar.
inline std::string CamelName(const char* text) {
  std::string name;
  bool wordStart = true;
  for (const char* c = text; *c != '\0'; ++c) {
    const auto u = static_cast<unsigned char>(*c);
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(u)) : *c;
    wordStart = false;
  }
  return name;
}

}  // namespace gui
