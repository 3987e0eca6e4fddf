// The screen as a PNG inline image for the terminals that take PNG: kitty's graphics protocol
// (format 100) and iTerm2's inline files. A few kilobytes where raw pixels would be megabytes;
// the PNG is at the image's own size, so the terminal shows it pixel for pixel.
#pragma once

#include <string>
#include <string_view>

namespace mt {

/// The kitty graphics commands that show `png` at the cursor, which stays where it is.
std::string kitty_image(std::string_view png);

/// The iTerm2 inline file that shows `png` at the cursor, `width`×`height` pixels.
std::string iterm_image(std::string_view png, int width, int height);

}  // namespace mt
