#include "report/plot_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace mt::report {

std::optional<PlotFormat> plot_format_for(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::array<std::pair<const char*, PlotFormat>, 3> known{
      {{"png", PlotFormat::png}, {"svg", PlotFormat::svg}, {"pdf", PlotFormat::pdf}}};
  for (const auto& [name, format] : known)
    if (extension == name) return format;
  return std::nullopt;
}

}  // namespace mt::report
