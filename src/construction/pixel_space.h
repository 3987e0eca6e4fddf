// The plot's pixel space: a mole fraction v is the pixel length 400·v on either axis, a length X
// drawn at screen column X and a height Y at screen row 450 − Y, so the unit square takes columns
// 0..400 and rows 50..450 of the screen. Not the screen itself (raster/framebuffer.h). Lengths
// and rows are 16-bit and keep their low 16 bits.
#pragma once

#include <cstdint>

#include "construction/arithmetic.h"

namespace mt {
namespace pixel_space {

/// Pixels per unit mole fraction on both axes. Single precision: the formulas take it so.
constexpr float scale = 400.0f;
/// Twice the scale, single precision: a point (v, v) of the diagonal has X + Y = 800·v, which the
/// half-vapour feed line is built on.
constexpr float twice_scale = 800.0f;
/// Screen row of height 0: the x axis.
constexpr std::int16_t baseline = 450;

}  // namespace pixel_space

/// 400·v for a single-precision mole fraction, formed exactly (never rounded to single precision).
inline ext scaled(float v) { return static_cast<ext>(pixel_space::scale) * static_cast<ext>(v); }

/// 16-bit screen row of a height: 450 − y in 16-bit integer arithmetic.
inline std::int16_t row(std::int16_t y) { return static_cast<std::int16_t>(pixel_space::baseline - y); }

}  // namespace mt
