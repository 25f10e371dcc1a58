// Fixed-size arrays indexed the way the program writes them: Array1<T, 1, 3072>
// is indexed 1..3072, Array1<double, -1, 1023> from -1. Array2 is the two-index
// form, Grid<T, R, C> the common [1..R, 1..C] case.
//
// In the checked build (ORLANVIS_CHECKED, the sanitizer test build) every index
// is checked: an out-of-range index writes the array's bounds to standard
// error and is reported as run-time error 201 (range check), which stops the
// program. The optimised build indexes directly.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "toolbox/RuntimeErrors.h"

namespace orlanvis_detail {
[[noreturn]] inline void IndexOutOfRange(long index, long lo, long hi) {
  std::fprintf(stderr, "array index %ld outside %ld..%ld\n", index, lo, hi);
  RunError(kRuntimeRangeCheck);
}
}  // namespace orlanvis_detail

#ifdef ORLANVIS_CHECKED
#define ORLANVIS_CHECK_INDEX(i, lo, hi) \
  do { if ((i) < (lo) || (i) > (hi)) orlanvis_detail::IndexOutOfRange((i), (lo), (hi)); } while (0)
#else
#define ORLANVIS_CHECK_INDEX(i, lo, hi) ((void)0)
#endif

template <typename T, long Lo, long Hi>
struct Array1 {
  static_assert(Hi >= Lo, "empty index range");
  static constexpr long Low = Lo;
  static constexpr long High = Hi;
  static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

  T Items[Count];

  T& operator[](long i) {
    ORLANVIS_CHECK_INDEX(i, Lo, Hi);
    return Items[i - Lo];
  }
  const T& operator[](long i) const {
    ORLANVIS_CHECK_INDEX(i, Lo, Hi);
    return Items[i - Lo];
  }
  T& operator()(long i) { return (*this)[i]; }
  const T& operator()(long i) const { return (*this)[i]; }

  T* begin() { return Items; }
  T* end() { return Items + Count; }
  const T* begin() const { return Items; }
  const T* end() const { return Items + Count; }
};

template <typename T, long Lo1, long Hi1, long Lo2, long Hi2>
struct Array2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "empty index range");
  static constexpr long Low1 = Lo1, High1 = Hi1, Low2 = Lo2, High2 = Hi2;
  static constexpr std::size_t Rows = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t Cols = static_cast<std::size_t>(Hi2 - Lo2 + 1);

  T Items[Rows][Cols];

  T& operator()(long i, long j) {
    ORLANVIS_CHECK_INDEX(i, Lo1, Hi1);
    ORLANVIS_CHECK_INDEX(j, Lo2, Hi2);
    return Items[i - Lo1][j - Lo2];
  }
  const T& operator()(long i, long j) const {
    ORLANVIS_CHECK_INDEX(i, Lo1, Hi1);
    ORLANVIS_CHECK_INDEX(j, Lo2, Hi2);
    return Items[i - Lo1][j - Lo2];
  }

  // Row access for code written as A[i][j]: the returned row checks j.
  struct RowRef {
    T* Row;
    T& operator[](long j) const {
      ORLANVIS_CHECK_INDEX(j, Lo2, Hi2);
      return Row[j - Lo2];
    }
  };
  struct ConstRowRef {
    const T* Row;
    const T& operator[](long j) const {
      ORLANVIS_CHECK_INDEX(j, Lo2, Hi2);
      return Row[j - Lo2];
    }
  };
  RowRef operator[](long i) {
    ORLANVIS_CHECK_INDEX(i, Lo1, Hi1);
    return RowRef{Items[i - Lo1]};
  }
  ConstRowRef operator[](long i) const {
    ORLANVIS_CHECK_INDEX(i, Lo1, Hi1);
    return ConstRowRef{Items[i - Lo1]};
  }
};

template <typename T, long R, long C>
using Grid = Array2<T, 1, R, 1, C>;
