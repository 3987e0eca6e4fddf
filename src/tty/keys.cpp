#include "tty/keys.h"

#include <boost/locale/utf.hpp>

#include <array>
#include <utility>

namespace mt {
namespace {

constexpr char escape = '\x1b';

// The key of a sequence by its final byte (CSI A, SS3 P...).
std::optional<ExtendedKey> key_of_final(char final) {
  switch (final) {
    case 'A': return ExtendedKey::up;
    case 'B': return ExtendedKey::down;
    case 'C': return ExtendedKey::right;
    case 'D': return ExtendedKey::left;
    case 'H': return ExtendedKey::home;
    case 'F': return ExtendedKey::end;
    case 'P': return ExtendedKey::f1;
    case 'Q': return ExtendedKey::f2;
    case 'R': return ExtendedKey::f3;
    case 'S': return ExtendedKey::f4;
    case 'Z': return ExtendedKey::back_tab;
    default: return std::nullopt;
  }
}

// The key of a "CSI n ~" sequence by its number n.
std::optional<ExtendedKey> key_of_tilde(int n) {
  using enum ExtendedKey;
  static constexpr std::array<std::pair<int, ExtendedKey>, 16> table{{
      {1, home}, {2, insert}, {3, del}, {4, end}, {5, page_up}, {6, page_down}, {7, home}, {8, end},
      {15, f5}, {17, f6}, {18, f7}, {19, f8}, {20, f9}, {21, f10}, {23, f11}, {24, f12}}};
  for (auto [code, key] : table)
    if (code == n) return key;
  return std::nullopt;
}

// A sequence the table does not know is still one key: two codes, the second zero.
KeyCodes sequence_codes(std::optional<ExtendedKey> key) { return key ? two_codes(*key) : KeyCodes{0, 0}; }

DecodedKey plain(unsigned char c) { return {{c, std::nullopt}, 1, true}; }

// A character of one or more UTF-8 bytes; a byte that starts none is a key of its own.
DecodedKey character(std::string_view bytes, bool timed_out) {
  using utf8 = boost::locale::utf::utf_traits<char>;
  const char* p = bytes.data();
  const boost::locale::utf::code_point c = utf8::decode(p, bytes.data() + bytes.size());
  if (c == boost::locale::utf::incomplete && !timed_out) return {{}, 0, false};
  if (c == boost::locale::utf::incomplete || c == boost::locale::utf::illegal)
    return plain(static_cast<unsigned char>(bytes[0]));
  return {{character_code(c), std::nullopt}, static_cast<std::size_t>(p - bytes.data()), true};
}

}  // namespace

DecodedKey decode_key(std::string_view bytes, bool timed_out) {
  if (bytes[0] != escape) return character(bytes, timed_out);
  if (bytes.size() == 1) {
    if (timed_out) return plain(escape);
    return {{}, 0, false};
  }
  const char introducer = bytes[1];
  if (introducer != '[' && introducer != 'O') {
    // Escape followed by an ordinary key (Alt+key): the Escape stands alone.
    return plain(escape);
  }
  // CSI: parameter bytes 0x30-0x3F, intermediates 0x20-0x2F, one final byte 0x40-0x7E.
  // SS3: one final byte.
  int number = 0;
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char b = bytes[i];
    if (introducer == '[' && b >= 0x20 && b <= 0x3F) {
      if (b >= '0' && b <= '9' && number < 1000) number = number * 10 + (b - '0');
      continue;
    }
    const auto key = (introducer == '[' && b == '~') ? key_of_tilde(number) : key_of_final(b);
    return {sequence_codes(key), i + 1, true};
  }
  if (timed_out) return {{0, 0}, bytes.size(), true};  // a cut-off sequence is still one key
  return {{}, 0, false};
}

}  // namespace mt
