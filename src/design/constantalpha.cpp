#include "design/constantalpha.h"

#include "design/decimal.h"
#include "design/records.h"

namespace mt::design {

ConstantAlpha::ConstantAlpha(double alpha) : Equilibrium(alpha), alpha_(alpha) {
  // Written so that NaN fails too. Above the bound the feed line's quadratic, whose terms go
  // as α·q², overflows with the largest feed qualities.
  if (!(alpha > 1 && alpha <= alpha_most))
    throw SpecError("alpha", "must be a finite number greater than 1, at most " + decimal(alpha_most));
}

std::string ConstantAlpha::describe() const {
  return "constant relative volatility " + decimal(alpha_);
}

}  // namespace mt::design
