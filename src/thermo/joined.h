// Names listed in the thermodynamics' messages: the known components, mixtures and a model's
// parameters, joined by commas. Not a general formatter: number text is the text layer's.
#pragma once

#include <string>

namespace mt::thermo {

/// "a, b, c"; "none" for no names.
template <class Names>
std::string joined(const Names& names) {
  std::string text;
  for (const auto& name : names) (text += text.empty() ? "" : ", ") += name;
  return text.empty() ? "none" : text;
}

}  // namespace mt::thermo
