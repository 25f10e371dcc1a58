// The three messages of the mathematical core to the user. A singular input
// met inside an inner loop (one call per grid node) would open one modal box
// per call: each message is shown at most once per command. The command
// dispatcher calls ResetCoreMessages when a command starts.
#pragma once

inline constexpr const char kSingularMatrixMessage[] = "Attempt to Invert Singular Matrix";
inline constexpr const char kZeroVectorProjectionMessage[] = "Attempt to Project on Zero Vector";
inline constexpr const char kNoArgumentMessage[] = "The pair (x,y) = (0,0) has no argument";

// Shows one of the messages above through TellUser unless it was shown since
// the last ResetCoreMessages.
void TellUserOncePerCommand(const char* Message);

// Forgets which messages were shown: the next command may show each again.
void ResetCoreMessages();
