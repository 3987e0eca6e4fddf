// The NRTL activity coefficients of Renon and Prausnitz, with G12 = exp(−α τ12),
// G21 = exp(−α τ21):
//   ln γ1 = x2² (τ21 (G21 / (x1 + x2 G21))² + G12 τ12 / (x2 + x1 G12)²),
//   ln γ2 = x1² (τ12 (G12 / (x2 + x1 G12))² + G21 τ21 / (x1 + x2 G21)²).
// The interaction parameters in the forms of the DECHEMA tables and the process simulators,
// each term optional (0 when not given), T in K:
//   τij = bij / RT + tau_aij + tau_bij / T + tau_eij ln T + tau_fij T,
//   α = alpha + alpha_T (T − 273.15).
// bij in cal/mol (the energy form, Δgij), tau_aij and tau_eij dimensionless, tau_bij in K,
// tau_fij and alpha_T per K; α, the non-randomness, dimensionless.
#pragma once

#include "thermo/activity_model.h"

namespace mt::thermo {

class Nrtl final : public ActivityModel {
 public:
  /// Takes alpha and any of the terms above; b12 and b21 within ±20000 cal/mol, and α in
  /// (0, 1] at 273.15 K.
  explicit Nrtl(const Parameters& parameters);
  std::array<double, 2> ln_gamma(double x1, double kelvin) const override;

 private:
  /// The terms of one τij.
  struct Tau {
    double energy = 0;   ///< bij, cal/mol
    double a = 0;        ///< tau_aij
    double b = 0;        ///< tau_bij, K
    double e = 0;        ///< tau_eij
    double f = 0;        ///< tau_fij, 1/K
    double at(double kelvin) const;
  };
  Tau t12_, t21_;
  double alpha_ = 0;
  double alpha_t_ = 0;  ///< per K
};

}  // namespace mt::thermo
