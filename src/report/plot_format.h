// The file formats a plot is saved in, chosen by the file name's extension: .png (a raster of
// the page), .svg and .pdf (the same page as vectors). Not the drawing itself.
#pragma once

#include <optional>
#include <string>

namespace mt::report {

enum class PlotFormat { png, svg, pdf };

/// The format for `path` by its extension (in any letter case); none for any other name.
std::optional<PlotFormat> plot_format_for(const std::string& path);

}  // namespace mt::report
