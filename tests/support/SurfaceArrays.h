// The surface grid arrays that tests draw surfaces into, made once per
// process where the program has not made them yet.
#pragma once

#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"
#include "shell/SharedArrays.h"

template <typename T>
void EnsureArray(T*& p) {
  if (p == nullptr) p = new T();
}

// The grid arrays a parametric surface is computed into.
inline void EnsureSurfaceGridArrays() {
  EnsureArray(MySurface);
  EnsureArray(SurfaceNormalField);
  EnsureArray(SurfaceNormalFieldM);
  EnsureArray(FirstBasisFieldE1);
  EnsureArray(A11_A12_A22Field);
  EnsureArray(GaussCurvatureArray);
  EnsureArray(MeanCurvatureArray);
  EnsureArray(WillmoreDensityArray);
}

// The same arrays, marked as made.
inline void EnsureSurfaceArrays() {
  EnsureSurfaceGridArrays();
  MemoryForMySurfaceExists = true;
}
