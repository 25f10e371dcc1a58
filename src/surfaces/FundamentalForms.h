// Integrator of surfaces given by their first and second fundamental forms.
#pragma once

// Seam: the surfaces subsystem gives the class its fields and methods.
class FundamentalForms {
 public:
  virtual ~FundamentalForms() = default;
};

// The program's one instance, created at start-up.
inline FundamentalForms* MyFundamentalForms = nullptr;
