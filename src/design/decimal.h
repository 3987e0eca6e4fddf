// Numbers written into the model's messages (errors, warnings, stop reasons, descriptions), in
// the C locale whatever the program's locale. Not the writers' formatting: they format the
// records' numbers themselves.
#pragma once

#include <string>

namespace mt::design {

/// The shortest text that reads back as `value` ("2.5", "0.8666666666666667").
std::string decimal(double value);
/// `value` to `digits` significant digits ("1.03").
std::string decimal(double value, int digits);

}  // namespace mt::design
