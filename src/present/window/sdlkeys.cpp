#include "present/window/sdlkeys.h"

#include <array>
#include <string_view>
#include <utility>

namespace mt {
namespace {

KeyCodes extended(int scan) { return {0, scan}; }

// The character a shifted key gives on a US keyboard, for the keys that are not letters.
char shifted(char c) {
  constexpr std::string_view plain = "`1234567890-=[]\\;',./";
  constexpr std::string_view shift = "~!@#$%^&*()_+{}|:\"<>?";
  const std::size_t at = plain.find(c);
  return at == std::string_view::npos ? c : shift[at];
}

std::optional<int> scancode(SDL_Keycode sym, bool numlock) {
  static constexpr std::array<std::pair<SDL_Keycode, int>, 20> table{
      {{SDLK_HOME, 71}, {SDLK_UP, 72},   {SDLK_PAGEUP, 73},   {SDLK_LEFT, 75},   {SDLK_RIGHT, 77},
       {SDLK_END, 79},  {SDLK_DOWN, 80}, {SDLK_PAGEDOWN, 81}, {SDLK_INSERT, 82}, {SDLK_DELETE, 83},
       {SDLK_F1, 59},   {SDLK_F2, 60},   {SDLK_F3, 61},       {SDLK_F4, 62},     {SDLK_F5, 63},
       {SDLK_F6, 64},   {SDLK_F7, 65},   {SDLK_F8, 66},       {SDLK_F9, 67},     {SDLK_F10, 68}}};
  for (auto [key, scan] : table)
    if (key == sym) return scan;
  if (sym == SDLK_F11) return 133;
  if (sym == SDLK_F12) return 134;
  if (numlock) return std::nullopt;
  // Without Num Lock the keypad is a second set of cursor keys.
  static constexpr std::array<std::pair<SDL_Keycode, int>, 10> keypad{{{SDLK_KP_7, 71},
                                                                       {SDLK_KP_8, 72},
                                                                       {SDLK_KP_9, 73},
                                                                       {SDLK_KP_4, 75},
                                                                       {SDLK_KP_6, 77},
                                                                       {SDLK_KP_1, 79},
                                                                       {SDLK_KP_2, 80},
                                                                       {SDLK_KP_3, 81},
                                                                       {SDLK_KP_0, 82},
                                                                       {SDLK_KP_PERIOD, 83}}};
  for (auto [key, scan] : keypad)
    if (key == sym) return scan;
  return std::nullopt;
}

std::optional<char> keypadcharacter(SDL_Keycode sym, bool numlock) {
  if (numlock && sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
    return static_cast<char>('1' + (sym - SDLK_KP_1));
  if (numlock && sym == SDLK_KP_0) return '0';
  if (numlock && sym == SDLK_KP_PERIOD) return '.';
  switch (sym) {
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_ENTER: return '\r';
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<KeyCodes> sdlkeycodes(SDL_Keycode sym, std::uint16_t mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool numlock = (mod & KMOD_NUM) != 0;
  const bool caps = (mod & KMOD_CAPS) != 0;

  if (auto scan = scancode(sym, numlock)) return extended(*scan);
  if (auto c = keypadcharacter(sym, numlock)) return KeyCodes{*c, std::nullopt};
  switch (sym) {
    case SDLK_RETURN: return KeyCodes{13, std::nullopt};
    case SDLK_ESCAPE: return KeyCodes{27, std::nullopt};
    case SDLK_BACKSPACE: return KeyCodes{8, std::nullopt};
    case SDLK_TAB: return shift ? extended(15) : KeyCodes{9, std::nullopt};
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
  return std::nullopt;
}

}  // namespace mt
