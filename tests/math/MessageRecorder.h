// Test helper: records what TellUser would show, instead of opening the modal
// dialog, and clears the core's once-per-command memory.
#pragma once

#include <string>
#include <vector>

#include "math/CoreMessages.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

class MessageRecorder {
 public:
  MessageRecorder() {
    Messages().clear();
    SetTellUserSink(&Record);
    ResetCoreMessages();
  }
  ~MessageRecorder() {
    SetTellUserSink(nullptr);
    ResetCoreMessages();
  }
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> m;
    return m;
  }

 private:
  static void Record(const Str255& message) { Messages().push_back(std::string(message.View())); }
};
