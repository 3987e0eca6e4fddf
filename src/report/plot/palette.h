// The colours of the program's plots: Okabe and Ito's, told apart with the common colour-vision
// deficiencies and in grey, with black and two greys. The same colour means the same kind of
// line in every plot.
#pragma once

#include "report/plot/chart.h"

namespace mt::report::palette {

constexpr Colour black{};
constexpr Colour blue = rgb(0x0072b2);
constexpr Colour sky = rgb(0x56b4e9);
constexpr Colour vermillion = rgb(0xd55e00);
constexpr Colour green = rgb(0x009e73);
constexpr Colour purple = rgb(0xcc79a7);
constexpr Colour orange = rgb(0xe69f00);
constexpr Colour grey = rgb(0x808080);
constexpr Colour dark = rgb(0x404040);

}  // namespace mt::report::palette
