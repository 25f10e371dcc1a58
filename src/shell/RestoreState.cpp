// Rebuilding the program after a settings file was read.
#include "shell/RestoreState.h"

void RestoreProgramState(std::int16_t, std::int16_t) {}
void RestoreComplexExpressionValues() {}
