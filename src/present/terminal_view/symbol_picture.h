// The screen in coloured symbols drawn by chafa, fitted to the terminal's cells (all rows but
// the last, which stays free so that nothing scrolls) and centred: braille dots, 2×4 to a cell,
// where the locale can show them (UTF-8); printable ASCII where it cannot (C, POSIX, Latin-1).
// The bytes position each row themselves; clearing the screen is the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "present/terminal_view/terminal_geometry.h"
#include "raster/framebuffer.h"

typedef struct ChafaTermInfo ChafaTermInfo;

namespace mt {

enum class SymbolSet { braille, ascii };

/// The rows of `screen` in `symbols`, in the colours and sequences of the terminal `info`.
std::string symbol_picture(const Framebuffer& screen, const TerminalGeometry& terminal,
                          ChafaTermInfo* info, SymbolSet symbols);

/// `screen` reduced (or enlarged) to `width`×`height` RGBA pixels. Each pixel takes the colour
/// that is most frequent among the lit screen pixels it covers, so that lines one pixel wide
/// stay visible however far the screen is reduced; black only where nothing is lit.
std::vector<std::uint32_t> fit_screen(const Framebuffer& screen, int width, int height);

}  // namespace mt
