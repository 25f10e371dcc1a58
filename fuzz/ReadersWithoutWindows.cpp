// The data-file targets link the readers with the toolbox's file routines
// alone, not with the windows: no dialog shows while bytes are parsed, so
// the modal runner the file choosers call is one that answers Cancel.
#include "toolbox/Windows.h"

int XRunModalDialog(_GtkDialog* /*dialog*/) {
  constexpr int kCancelResponse = -6;  // GTK's response of a cancelled dialog
  return kCancelResponse;
}
