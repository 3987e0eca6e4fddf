#include "design/constantalpha.h"

#include <limits>

#include "design/decimal.h"
#include "design/errors.h"
#include "design/records.h"

namespace mt::design {

ConstantAlpha::ConstantAlpha(double alpha) : Equilibrium(alpha), alpha_(alpha) {
  // Written so that NaN fails too; infinity would make y(x) NaN at x = 1.
  if (!(alpha > 1 && alpha < std::numeric_limits<double>::infinity()))
    throw SpecError("alpha", "must be a finite number greater than 1");
}

std::string ConstantAlpha::describe() const {
  return "constant relative volatility " + decimal(alpha_);
}

}  // namespace mt::design
