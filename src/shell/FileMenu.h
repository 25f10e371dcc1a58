// The File menu and its Save Window As submenu.
//
// Settings, surface data, triangle data and point-cloud files are chosen with
// the toolbox's file choosers. Every file is written into a temporary file in
// the chosen folder and renamed over the chosen name only when complete, so a
// failed save keeps the previous file; a write that fails is told to the user.
// Readers check a whole file before they change the program's state.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/Str255.h"

void DoFileMenu2(int32_t theItemCmdID);
void DoCodecsMenu2(int32_t theItemCmdID);

// Ends the program's main loop: the orderly way out.
void DoQuit();

// Reads the settings file open in MyTextFile and restores the program from
// it; false (after its message) when the file is not usable. The file is
// checked whole first: a refused file leaves the program and its picture as
// they were.
bool OpenSettingsFile();

// The name the save chooser suggests for the command: the graphics window
// title, cut for some commands, with the command's extension; a "/" in the
// title (which would name a folder) becomes "-".
Str255 SuggestedFileName(int32_t theItemCmdID);

// The name of tile theTile of a multiple-.obj export with base path base:
// base, "0" when theTile < 10, the decimal number, ".obj".
std::string MultipleObjFileName(const std::string& base, int32_t theTile);

// Four-character type and creator codes of the files the File menu writes.
constexpr uint32_t FourCharCode(const char (&s)[5]) {
  return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) | (uint32_t(uint8_t(s[2])) << 8) |
         uint32_t(uint8_t(s[3]));
}
