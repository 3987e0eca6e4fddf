// Saving the finished diagram: PNG (the framebuffer, indexed, default palette) and SVG (one
// element per drawing call, in call order). Each file is written as export/atomicfile.h
// describes, so no half-written file ever stands at the path.
#pragma once

#include <string>

#include "raster/framebuffer.h"

namespace mt {

/// Writes `screen` as a 640×480 indexed PNG. Throws ExportError (export/exporterror.h) when it
/// cannot be written; nothing new is left at `path` then.
void save_png(const std::string& path, const Framebuffer& screen);

/// The PNG encoding of `screen` with each pixel a `scale`×`scale` square (640·scale ×
/// 480·scale pixels, indexed, default palette), as small as deflate makes it: for terminals
/// that show PNG images. Throws std::bad_alloc when the encoder fails, for want of memory.
std::string png_bytes(const Framebuffer& screen, int scale);

/// Writes `calls` as a 640×480 SVG on a black background. Throws as save_png does.
void save_svg(const std::string& path, const CallLog& calls);

}  // namespace mt
