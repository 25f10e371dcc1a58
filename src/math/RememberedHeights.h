// Heights of a surface remembered with their point and time (a
// RememberedSequence), for as long as everything else they are made from
// stays the same. Inputs reads that from wherever it lies:
// AreCurrent(from...) says whether what it holds is still what the heights
// are made from now, TakeCurrent(from...) holds that instead. A change
// forgets every remembered height.
#pragma once

#include "math/RememberedSequence.h"

template <class Inputs>
class RememberedHeights {
 public:
  template <class... From>
  void UseCurrent(const From&... from) {
    if (known_ && inputs_.AreCurrent(from...)) return;
    inputs_.TakeCurrent(from...);
    known_ = true;
    sequence_.Forget();
  }
  bool Find(double a, double b, double t, double& height) { return sequence_.Find(a, b, t, height); }
  void Store(double a, double b, double t, double height) { sequence_.Store(a, b, t, height); }

 private:
  Inputs inputs_;
  bool known_ = false;
  RememberedSequence sequence_;
};
