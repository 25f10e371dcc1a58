// Settings files saved and opened through the real File menu, the file
// chooser answering with a file of a folder of the test's own: what a user
// does to keep the program's state and to get it back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace gui {

class SettingsThroughMenu {
 public:
  // Makes the folder.
  SettingsThroughMenu();
  // Gives the real chooser back and removes the folder.
  ~SettingsThroughMenu();
  SettingsThroughMenu(const SettingsThroughMenu&) = delete;
  SettingsThroughMenu& operator=(const SettingsThroughMenu&) = delete;

  // File > "Save Settings..." into the file name of the folder, the chooser
  // seam answering with it; the text written (empty when no file was
  // written).
  std::string Save(const std::string& name);
  // File > "Open Settings..." of the file name of the folder.
  void Open(const std::string& name);
  // The file name of the folder.
  std::filesystem::path PathOf(const std::string& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

}  // namespace gui
