// The small monad dialog, which edits the Anand-Ward monad data.
#pragma once

// Seam: opens nothing until the dialog is built.
void SetSmallMonad();
