// The small monad dialog, which edits the Anand-Ward monad data.
#include "dialogs/SmallMonadDialog.h"

void SetSmallMonad() {}
