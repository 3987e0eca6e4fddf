// The screen as a sixel image (DEC's bitmap format for terminals): every screen pixel a
// `scale`×`scale` square in its own palette colour, 640·scale × 480·scale pixels, nothing
// resampled. Sixel colours are percentages, so 0xAA comes out as 67 %: the nearest there is.
#pragma once

#include <string>

#include "raster/framebuffer.h"

namespace mt {

/// The whole sixel string, from its DCS introducer to the string terminator.
std::string sixel_image(const Framebuffer& screen, int scale);

}  // namespace mt
