// The PC key codes of a key pressed in an SDL window: a printable key is its ASCII code, Enter,
// Escape, Backspace and Tab their control codes, and the cursor, editing and function keys two
// codes, a zero and the PC scan code; a character beyond ASCII is one code. Shifted punctuation
// follows the US layout.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

#include "tty/keys.h"

namespace mt {

/// The codes for key `sym` with modifiers `mod` (SDL_Keymod bits); nothing for keys that a PC
/// keyboard does not report on their own (Shift, Ctrl, Alt, the system keys).
std::optional<KeyCodes> sdl_key_codes(SDL_Keycode sym, std::uint16_t mod);

}  // namespace mt
