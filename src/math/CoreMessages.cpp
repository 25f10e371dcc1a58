// Once-per-command delivery of the mathematical core's messages.
#include "math/CoreMessages.h"

#include <cstring>
#include <string_view>

#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {

// One flag per message; the messages are few and fixed.
constexpr const char* kMessages[] = {kSingularMatrixMessage, kZeroVectorProjectionMessage, kNoArgumentMessage};
constexpr int kMessageCount = sizeof(kMessages) / sizeof(kMessages[0]);
bool Shown[kMessageCount] = {};

}  // namespace

void TellUserOncePerCommand(const char* Message) {
  int slot = -1;
  for (int i = 0; i < kMessageCount; ++i)
    if (std::strcmp(kMessages[i], Message) == 0) slot = i;
  if (slot >= 0) {
    if (Shown[slot]) return;
    Shown[slot] = true;
  }
  Str255 text;
  text.SetBytes(std::string_view(Message));
  TellUser(text);
}

void ResetCoreMessages() {
  for (bool& s : Shown) s = false;
}
