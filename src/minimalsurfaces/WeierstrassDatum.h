// Weierstrass data of the minimal surfaces.
#pragma once

// Seam: the minimal-surfaces subsystem gives the class its fields and methods.
class WeierstrassDatum {
 public:
  virtual ~WeierstrassDatum() = default;
};

// The program's one instance, created at start-up.
inline WeierstrassDatum* MyWeierstrassDatum = nullptr;
// Whether the user-defined Weierstrass data have been set up.
inline bool WhichWeierUserDefinedIsSetUp = false;
