// Numbers written as decimal text, the same in every locale (never a decimal comma): the
// shortest form that reads back as the same double, a count of significant digits, or a count
// of decimals: the numbers of every message, text report, CSV cell and plot label.
// Not reading (read_number.h), nor whole numbers (std::to_string) but for a count a person reads
// in groups of three ("1,998,218"), nor JSON's numbers, which nlohmann-json writes in the same
// shortest form.
#pragma once

#include <cstdint>
#include <string>

namespace mt::text {

/// The longest text `write_shortest` writes: a sign, 17 digits, a point and "e-308".
inline constexpr int shortest_length = 24;

/// Writes at `out` the shortest text that reads back as the finite `value`, as std::to_chars
/// writes it ("2.5", "0.8666666666666667", "1e-07"); returns the end of the text. `out` has
/// room for `shortest_length` characters.
char* write_shortest(char* out, double value);

// The three below write no NaN or infinity: those give an empty string.

/// The shortest text that reads back as `value`: "0.5", "2.5", "1e-07".
std::string shortest(double value);

/// `value` to `digits` significant digits, without trailing zeros: significant(2.3077, 3) is
/// "2.31", significant(3.0, 3) is "3", significant(1234.5, 3) is "1.23e+03".
std::string significant(double value, int digits);

/// Magnitudes from which `fixed` writes the shortest form instead.
inline constexpr double fixed_most = 1e15;

/// `value` with `decimals` digits after the point: fixed(0.86667, 4) is "0.8667"; from
/// fixed_most up, the shortest form ("1.558e+308").
std::string fixed(double value, int decimals);

/// A count with its digits in groups of three, for a person to read: "1,998,218", "42".
std::string grouped(std::uint64_t count);

}  // namespace mt::text
