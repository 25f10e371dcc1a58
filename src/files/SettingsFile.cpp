// Settings files (seam until the settings-file work lands).
#include "files/SettingsFile.h"

bool SaveSettingsToDisk(std::ostream&) {
  // Seam: filled by the settings-file work; nothing is written yet.
  return false;
}

bool RestoreSettingsFromDisk(std::istream&) {
  // Seam: filled by the settings-file work; nothing is read yet.
  return false;
}
