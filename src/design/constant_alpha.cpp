#include "design/constant_alpha.h"

#include <limits>

#include "design/errors.h"
#include "text/decimal.h"
#include "design/records.h"

namespace mt::design {

ConstantAlpha::ConstantAlpha(double alpha) : Equilibrium(alpha), alpha_(alpha) {
  // Written so that NaN fails too; above the bound the feed line's quadratic, whose terms go
  // as α·q², overflows with the largest feed qualities.
  if (!(alpha > 1 && alpha < std::numeric_limits<double>::infinity()))
    throw SpecError("alpha", "must be a finite number greater than 1");
  if (alpha > alpha_most) throw SpecError("alpha", "must be at most " + text::shortest(alpha_most));
}

std::string ConstantAlpha::describe() const {
  return "constant relative volatility " + text::shortest(alpha_);
}

}  // namespace mt::design
