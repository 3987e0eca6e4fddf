// Wilson's activity coefficients, with Λ12 = (V2/V1) exp(−a12/RT) and Λ21 = (V1/V2) exp(−a21/RT):
//   ln γ1 = −ln(x1 + x2 Λ12) + x2 (Λ12 / (x1 + x2 Λ12) − Λ21 / (x2 + x1 Λ21)),
//   ln γ2 = −ln(x2 + x1 Λ21) − x1 (Λ12 / (x1 + x2 Λ12) − Λ21 / (x2 + x1 Λ21)).
// a12, a21 in cal/mol; V1, V2 the liquid molar volumes in cm³/mol. Cannot describe two liquids.
#pragma once

#include "thermo/activity_model.h"

namespace mt::thermo {

class Wilson final : public ActivityModel {
 public:
  /// Takes a12 and a21 within ±20000 cal/mol, and V1, V2 within 1 to 10⁶ cm³/mol.
  explicit Wilson(const Parameters& parameters);
  std::array<double, 2> ln_gamma(double x1, double kelvin) const override;

 private:
  double a12_ = 0;
  double a21_ = 0;
  double v1_ = 0;
  double v2_ = 0;
};

}  // namespace mt::thermo
