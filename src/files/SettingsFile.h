// Settings files: the whole program state as text, written by "Save
// Settings..." and read back by "Open Settings...".
//
// The meaning of a line is its position. Every version of the format appended
// one block of lines; the writer always writes version 23 with all blocks,
// the reader reads the blocks a file of version 1 to 23 holds.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

inline constexpr std::int16_t kSettingsFileVersion = 23;

// Writes the current settings; false when the stream failed, and false with
// nothing written (the user told why) when the category is not one a file
// can hold or a value is outside the range the reader takes: every file
// written opens again.
bool SaveSettingsToDisk(std::ostream& out);
// The text SaveSettingsToDisk writes, nothing told: empty when the state is
// one no file holds.
std::string SettingsText();
// The line of the first value SaveSettingsToDisk would refuse in the state
// as it stands, nothing told (0: none, also in a category no file holds).
// Among the values judged: a user's formula over the ranges it is drawn
// over, with the one formula judge. A dialog that moves a range asks it
// before and after the move, so that it refuses what Save would.
int SettingsLineSaveWouldRefuse();
// Reads a settings file into the program's globals. The whole file is read
// and checked first: a file that is refused changes nothing of the program.
// False when line 1 is not "Settings File" (SettingsFileDamagedAtLine() is
// then 0), when the file names the retired category 82
// (SettingsFileHasUnknownCategory()), and when the file is damaged: the line
// is told to the user and SettingsFileDamagedAtLine() names it. Damaged are
// a line that is not a number where one belongs (an empty line, anything
// after the number too), a number outside the range
// the program's menus, dialogs and keys give that value (also a category
// the program does not have, 0 among them, an object that is not one of its
// category's, an m of the sn map outside 0 < m < 1, a pane smaller than the
// window can be dragged to,
// an original category naming the space curves in another category's file
// or another category in a space curve's),
// and a file that ends before its last line
// (the first line missing is named). For a file
// that passed, beforeChanging runs first (the caller's resets), then the
// values are read into the globals and the result is true.
bool RestoreSettingsFromDisk(std::istream& in, const std::function<void()>& beforeChanging = nullptr);
// The line of the last damaged file read, 0 after a readable one.
int SettingsFileDamagedAtLine();
// True when the last file refused named the retired category 82.
bool SettingsFileHasUnknownCategory();

// The two real forms of the file, in "C" number notation whatever the locale.
// Fixed: 10 decimals ("2.5000000000"); exp: 24 characters
// (" 2.5000000000000000E+000"). Infinities "+Inf" / "-Inf", NaN "Nan".
std::string SettingsFixedText(double value);
std::string SettingsExpText(double value);
// A real line: one number in either form or a non-finite text, with blanks
// before and after it allowed and nothing else. A number beyond the doubles
// reads as an infinity when too large and as 0 when too small. False for any
// other line (an empty or blank one too).
bool ParseSettingsReal(std::string_view line, double& value);
// An integer line: one whole integer of 64 bits, with blanks before and after
// it allowed and nothing else ("12abc", "1e3", "12.0" and a blank line are no
// integers). The reader then checks the line's own range.
bool ParseSettingsInteger(std::string_view line, std::int64_t& value);
// A bool line: false exactly for "FALSE" and "False".
bool SettingsLineBool(std::string_view line);
