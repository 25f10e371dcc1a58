// Weierstrass data of the minimal surfaces.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"

// The minimal-surfaces subsystem gives the class the rest of its fields and
// methods. What the surface normals read is here already: the genus, the
// domain point z of every grid node, the detour sizes, and the Gauss map G(z)
// and G(z, w) on the Riemann surface (seams: no value, NaN, until the
// minimal-surfaces work overrides them).
class WeierstrassDatum {
 public:
  virtual ~WeierstrassDatum() = default;
  virtual complex GaussMap(const complex& z);
  virtual complex GaussRiemannMap(const complex& z, const complex& w);

  std::int16_t ItsGenus = 0;
  ComplexGrid ItsIntegrationGrid{};
  Array1<double, 1, 11> ItsDetourSize{};
};

// The program's one instance, created at start-up.
inline WeierstrassDatum* MyWeierstrassDatum = nullptr;
// Whether the user-defined Weierstrass data have been set up.
inline bool WhichWeierUserDefinedIsSetUp = false;
