// A number read from text, the same in every locale: the whole of a field, an option's value or
// a parameter, as std::from_chars reads it ("0.5", "-1e-7"), with the blanks (spaces, tabs, a
// CR) around it dropped and one "+" before it allowed, as a spreadsheet's or a shell's text has
// them ("0.5 ", " +2"). Hexadecimal floats are no number here: no book or spreadsheet writes them.
// Not a reader that says why the text is not a number: callers name it.
#pragma once

#include <optional>
#include <string_view>

namespace mt::text {

/// The whole of `text`, blanks around it aside, as a finite number, else empty: "inf", "nan",
/// "0x1p3", "1x", "1 2" and "" are none.
std::optional<double> read_finite(std::string_view text);

}  // namespace mt::text
