// The surface grid arrays that tests draw surfaces into, made once per
// process where the program has not made them yet.
#pragma once

#include <new>
#include <type_traits>

#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"
#include "shell/SharedArrays.h"
#include "toolbox/Memory.h"

// An array made as the program makes it (from its own allocator, which the
// program frees it with when a category or an object lets its grids go),
// zeroed. An array made with `new` here would be freed by the program with
// the C library's free once a later test in the process switched category.
template <typename T>
void EnsureArray(T*& p) {
  static_assert(std::is_trivially_destructible_v<T>, "the program frees its arrays without destroying them");
  if (p != nullptr) return;
  p = MBNewPtrTo<T>();
  if (p != nullptr) new (p) T();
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
