// Menu handlers and object defaults of the Waves category and the soliton surfaces.
#include "waves/WaveMenus.h"

void DoWardMenu2(int32_t, const Str255&) {
  // Seam: filled by the waves subsystem.
}

void DoAnandWardMenu2(int32_t, const Str255&) {
  // Seam: filled by the waves subsystem.
}

void DoWaveMenu2(int32_t, const Str255&) {
  // Seam: filled by the waves subsystem.
}

void DoKDV_IVPMenu2(int32_t) {
  // Seam: filled by the waves subsystem.
}

void DoNLS_IVPMenu2(int32_t) {
  // Seam: filled by the waves subsystem.
}

void SetWardSolitonDefaults(int32_t, const Str255&) {
  // Seam: filled by the waves subsystem.
}

void SetAnandWardSurfaceDefaults(int32_t, const Str255&) {
  // Seam: filled by the waves subsystem.
}

void SetWaveDefaults(int32_t, const Str255&) {}
