// A number read from text, the same in every locale: the whole of a field, an option's value or
// a parameter, as std::from_chars reads it ("0.5", "-1e-7"; no blanks, no "+", no hex).
// Not trimming (trim.h), nor a reader that says why the text is not a number: callers name it.
#pragma once

#include <optional>
#include <string_view>

namespace mt::text {

/// The whole of `text` as a finite number, else empty: "inf", "nan", "1x" and "" are none.
std::optional<double> read_finite(std::string_view text);

}  // namespace mt::text
