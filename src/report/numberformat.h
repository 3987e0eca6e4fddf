// Numbers as the reports print them: the shortest decimal that reads back to the same double
// (inputs echoed as given, CSV cells), a fixed count of decimals (aligned report columns), or a
// few significant digits (labels on a plot).
// Formatting only, independent of the locale. A NaN or an infinity gives an empty string: no
// non-finite value is ever printed.
#pragma once

#include <string>

namespace mt::report {

/// The shortest decimal form that round-trips to `value`: 0.5, 2.5, 1e-07.
std::string shortest(double value);

/// `value` to `digits` significant digits, without trailing zeros: significant(2.3077, 3) is
/// "2.31", significant(3.0, 3) is "3".
std::string significant(double value, int digits);

/// Magnitudes from which `fixed` writes the shortest form instead.
inline constexpr double fixed_most = 1e15;

/// `value` with `decimals` digits after the point: fixed(0.86667, 4) is "0.8667"; from
/// fixed_most up, the shortest form ("1.558e+308").
std::string fixed(double value, int decimals);

}  // namespace mt::report
