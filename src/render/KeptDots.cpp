// Keys of kept dot pixels.
#include "render/KeptDots.h"

#include "math/MyGlobals.h"

namespace {
void AddVector(DotsKey& key, const vector& v) { key.Add(v.X).Add(v.Y).Add(v.Z); }
}  // namespace

// Everything that ImagePlaneCoordOf, R, D and the pen's dot adjustment read.
DotsKey::DotsKey() {
  bytes_.reserve(256);
  for (const vector* v : {&ViewPoint, &ViewDirection, &ImagePlaneCenter, &ImagePlaneXDirection,
                          &ImagePlaneYDirection, &PreRenderingTranslation})
    AddVector(*this, *v);
  Add(FocalLength).Add(FocalLengthMultiplier);
  Add(Graphic_Scale).Add(DotSize).Add(OX).Add(OY).Add(TheProjection).Add(PreRenderingTranslationIsZero);
}

void DotsKey::AddBytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}
