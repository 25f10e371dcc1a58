// Settings files: the whole program state as text, written by "Save
// Settings..." and read back by "Open Settings...".
//
// Seam: the settings-file work fills both routines. Until it does, no
// settings can be written or read: both return false, so the File menu
// reports the failure and never claims a saved or restored state.
#pragma once

#include <istream>
#include <ostream>

// Writes the current settings; false when nothing (complete) was written.
bool SaveSettingsToDisk(std::ostream& out);
// Copies the values of a settings file into the program's globals; false when
// the text is not a settings file this program can read.
bool RestoreSettingsFromDisk(std::istream& in);
