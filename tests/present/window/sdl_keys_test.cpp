// Keys pressed in the window give the codes a PC keyboard gives.
#include "present/window/sdl_keys.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

TEST(SdlKeys, PcCodes) {
  struct Case {
    SDL_Keycode sym;
    std::uint16_t mod;
    std::optional<KeyCodes> codes;
  };
  const auto one = [](int c) { return std::optional<KeyCodes>(KeyCodes{c, std::nullopt}); };
  const auto two = [](int scan) { return std::optional<KeyCodes>(KeyCodes{0, scan}); };
  const Case cases[] = {
      {SDLK_a, KMOD_NONE, one('a')},
      {SDLK_a, KMOD_LSHIFT, one('A')},
      {SDLK_a, KMOD_CAPS, one('A')},
      {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, one('a')},
      {SDLK_c, KMOD_LCTRL, one(3)},
      {SDLK_5, KMOD_NONE, one('5')},
      {SDLK_5, KMOD_LSHIFT, one('%')},
      {SDLK_SLASH, KMOD_RSHIFT, one('?')},
      {SDLK_SPACE, KMOD_NONE, one(' ')},
      {SDLK_RETURN, KMOD_NONE, one(13)},
      {SDLK_KP_ENTER, KMOD_NONE, one(13)},
      {SDLK_ESCAPE, KMOD_NONE, one(27)},
      {SDLK_BACKSPACE, KMOD_NONE, one(8)},
      {SDLK_TAB, KMOD_NONE, one(9)},
      {SDLK_UP, KMOD_NONE, two(72)},
      {SDLK_DOWN, KMOD_NONE, two(80)},
      {SDLK_LEFT, KMOD_NONE, two(75)},
      {SDLK_RIGHT, KMOD_NONE, two(77)},
      {SDLK_HOME, KMOD_NONE, two(71)},
      {SDLK_END, KMOD_NONE, two(79)},
      {SDLK_PAGEUP, KMOD_NONE, two(73)},
      {SDLK_PAGEDOWN, KMOD_NONE, two(81)},
      {SDLK_INSERT, KMOD_NONE, two(82)},
      {SDLK_DELETE, KMOD_NONE, two(83)},
      {SDLK_F1, KMOD_NONE, two(59)},
      {SDLK_F10, KMOD_NONE, two(68)},
      {SDLK_F11, KMOD_NONE, two(133)},
      {SDLK_F12, KMOD_NONE, two(134)},
      {SDLK_KP_8, KMOD_NONE, two(72)},
      {SDLK_KP_8, KMOD_NUM, one('8')},
      {SDLK_KP_0, KMOD_NUM, one('0')},
      {SDLK_KP_PERIOD, KMOD_NONE, two(83)},
      {SDLK_KP_PLUS, KMOD_NONE, one('+')},
      {SDLK_TAB, KMOD_LSHIFT, two(15)},
      {0xE9, KMOD_NONE, one(0xE9)},     // é on a French keyboard: one key, its Latin-1 code
      {0x20AC, KMOD_NONE, one('?')},    // € has no Latin-1 code
      {SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
      {SDLK_LALT, KMOD_LALT, std::nullopt},
      {SDLK_APPLICATION, KMOD_NONE, std::nullopt},  // Menu
      {SDLK_RCTRL, KMOD_RCTRL, std::nullopt},
      {SDLK_LGUI, KMOD_NONE, std::nullopt},
      {SDLK_CAPSLOCK, KMOD_NONE, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sdl_key_codes(c.sym, c.mod), c.codes) << "key " << c.sym << " mod " << c.mod;
}

}  // namespace
}  // namespace mt
