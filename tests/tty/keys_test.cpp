#include "tty/keys.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

TEST(DecodeKey, TerminalBytesToKeyCodes) {
  struct Case {
    std::string_view bytes;
    bool timed_out;
    bool complete;
    KeyCodes key;
    std::size_t used;
  };
  const Case cases[] = {
      {"a", false, true, {'a', {}}, 1},
      {"\r", false, true, {13, {}}, 1},
      {"ab", false, true, {'a', {}}, 1},
      {"\x1b", false, false, {}, 0},  // Escape alone or a sequence's start: wait
      {"\x1b", true, true, {27, {}}, 1},
      {"\x1b[A", false, true, {0, 72}, 3},
      {"\x1b[Bx", false, true, {0, 80}, 3},
      {"\x1bOD", false, true, {0, 75}, 3},
      {"\x1bOP", false, true, {0, 59}, 3},
      {"\x1b[1;5C", false, true, {0, 77}, 6},
      {"\x1b[5~", false, true, {0, 73}, 4},
      {"\x1b[3~", false, true, {0, 83}, 4},
      {"\x1b[15~", false, true, {0, 63}, 5},
      {"\x1b[", false, false, {}, 0},
      {"\x1b[1;", true, true, {0, 0}, 4},  // cut off: still one key
      {"\x1bx", false, true, {27, {}}, 1},
      {"\x1b[Z", false, true, {0, 15}, 3},  // Shift+Tab
      // A character beyond ASCII is one key however many bytes it takes: its Latin-1 code, or
      // '?' where Latin-1 has none. A byte that starts no character is a key of its own.
      {"\xc3\xa9", false, true, {0xe9, {}}, 2},
      {"\xc3\xa9x", false, true, {0xe9, {}}, 2},
      {"\xe2\x82\xac", false, true, {'?', {}}, 3},
      {"\xf0\x9f\x98\x80", false, true, {'?', {}}, 4},
      {"\xc3", false, false, {}, 0},  // the rest may be on its way: wait
      {"\xe2\x82", false, false, {}, 0},
      {"\xc3", true, true, {0xc3, {}}, 1},
      {"\xc3x", false, true, {0xc3, {}}, 1},
      {"\xa9", false, true, {0xa9, {}}, 1},
      {"\xc0\x80", false, true, {0xc0, {}}, 1},  // an overlong NUL is no character
      {"\xff", false, true, {0xff, {}}, 1},
  };
  for (const Case& c : cases) {
    const DecodedKey d = decode_key(c.bytes, c.timed_out);
    EXPECT_EQ(d.complete, c.complete) << c.bytes;
    if (!c.complete) continue;
    EXPECT_EQ(d.key, c.key) << c.bytes;
    EXPECT_EQ(d.used, c.used) << c.bytes;
  }
}

}  // namespace
}  // namespace mt
