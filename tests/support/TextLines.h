// A text file's lines, for tests that cut, change or compare saved files
// line by line.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace gui {

// The lines of a text, without their line ends.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The first count lines, each ended by a line end: a file cut after line count.
inline std::string JoinLines(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

}  // namespace gui
