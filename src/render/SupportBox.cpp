// Support box.
#include "render/SupportBox.h"

// Seam: filled by the support box work.
void DrawTheSupportBox(const vector&, const vector&, bool) {}

// Seam: filled by the support box work.
void SupportPreRender(const vector&, const vector&) {}
