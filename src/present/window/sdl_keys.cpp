#include "present/window/sdl_keys.h"

#include <array>
#include <string_view>
#include <utility>

namespace mt {
namespace {

// The character a shifted key gives on a US keyboard, for the keys that are not letters.
char shifted(char c) {
  constexpr std::string_view plain = "`1234567890-=[]\\;',./";
  constexpr std::string_view shift = "~!@#$%^&*()_+{}|:\"<>?";
  const std::size_t at = plain.find(c);
  return at == std::string_view::npos ? c : shift[at];
}

std::optional<ExtendedKey> extended_key(SDL_Keycode sym, bool num_lock) {
  using enum ExtendedKey;
  static constexpr std::array<std::pair<SDL_Keycode, ExtendedKey>, 22> table{
      {{SDLK_HOME, home},   {SDLK_UP, up},         {SDLK_PAGEUP, page_up}, {SDLK_LEFT, left},
       {SDLK_RIGHT, right}, {SDLK_END, end},       {SDLK_DOWN, down},     {SDLK_PAGEDOWN, page_down},
       {SDLK_INSERT, insert}, {SDLK_DELETE, del},  {SDLK_F1, f1},         {SDLK_F2, f2},
       {SDLK_F3, f3},       {SDLK_F4, f4},         {SDLK_F5, f5},         {SDLK_F6, f6},
       {SDLK_F7, f7},       {SDLK_F8, f8},         {SDLK_F9, f9},         {SDLK_F10, f10},
       {SDLK_F11, f11},     {SDLK_F12, f12}}};
  for (auto [key, extended] : table)
    if (key == sym) return extended;
  if (num_lock) return std::nullopt;
  // Without Num Lock the keypad is a second set of cursor keys.
  static constexpr std::array<std::pair<SDL_Keycode, ExtendedKey>, 10> keypad{
      {{SDLK_KP_7, home}, {SDLK_KP_8, up}, {SDLK_KP_9, page_up}, {SDLK_KP_4, left},
       {SDLK_KP_6, right}, {SDLK_KP_1, end}, {SDLK_KP_2, down}, {SDLK_KP_3, page_down},
       {SDLK_KP_0, insert}, {SDLK_KP_PERIOD, del}}};
  for (auto [key, extended] : keypad)
    if (key == sym) return extended;
  return std::nullopt;
}

std::optional<char> keypad_character(SDL_Keycode sym, bool num_lock) {
  if (num_lock && sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
    return static_cast<char>('1' + (sym - SDLK_KP_1));
  if (num_lock && sym == SDLK_KP_0) return '0';
  if (num_lock && sym == SDLK_KP_PERIOD) return '.';
  switch (sym) {
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_ENTER: return '\r';
    default: return std::nullopt;
  }
}

// SDL names a key that types a character by the character's code point; the keys that type
// none (Shift, Ctrl, Alt, Menu, the system keys) carry the scan-code bit instead.
constexpr SDL_Keycode last_character = 0x10FFFF;

}  // namespace

std::optional<KeyCodes> sdl_key_codes(SDL_Keycode sym, std::uint16_t mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool num_lock = (mod & KMOD_NUM) != 0;
  const bool caps = (mod & KMOD_CAPS) != 0;

  if (auto key = extended_key(sym, num_lock)) return two_codes(*key);
  if (auto c = keypad_character(sym, num_lock)) return KeyCodes{*c, std::nullopt};
  switch (sym) {
    case SDLK_RETURN: return KeyCodes{13, std::nullopt};
    case SDLK_ESCAPE: return KeyCodes{27, std::nullopt};
    case SDLK_BACKSPACE: return KeyCodes{8, std::nullopt};
    case SDLK_TAB: return shift ? two_codes(ExtendedKey::back_tab) : KeyCodes{9, std::nullopt};
    default: break;
  }
  if (sym >= 'a' && sym <= 'z') {
    if (ctrl) return KeyCodes{static_cast<int>(sym - 'a' + 1), std::nullopt};
    const bool upper = shift != caps;
    return KeyCodes{static_cast<int>(upper ? sym - 'a' + 'A' : sym), std::nullopt};
  }
  if (sym >= ' ' && sym <= '~') {
    const char c = static_cast<char>(sym);
    return KeyCodes{static_cast<unsigned char>(shift ? shifted(c) : c), std::nullopt};
  }
  if (sym > '~' && sym <= last_character)
    return KeyCodes{character_code(static_cast<char32_t>(sym)), std::nullopt};
  return std::nullopt;
}

}  // namespace mt
