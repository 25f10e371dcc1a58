// Failure messages of the improved regula falsi (see RegulaFalsi.h).
#include "math/RegulaFalsi.h"

#include <string>

#include "toolbox/NumberText.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {
void Tell(const std::string& Text) {
  OSErr Err = 0;
  TellUser(MakeStr255(Text, Err));
}
}  // namespace

void RegulaFalsiGetOutMessage(int16_t J, double LeftValue) {
  // LeftValue is shown only here; otherwise J itself is, 0 from the halving or 1 to 15 from a
  // shift.
  if (J == -1) {
    Tell("The Function Value =" + StrOf(LeftValue));
  } else {
    Tell("Interval Nr" + StrOf(static_cast<int32_t>(J)) + "Tried." + std::string(1, '\r') +
         "Function Has A Local Minimum And No Sign Change.");
  }
}

// ImprovedRegulaFalsi calls this when its shifts are used up and both end values still share a
// sign.
void RegulaFalsiMonotoneMessage() { Tell("Function Seems Monotone But No Sign Change Found."); }
