// Key codes as a PC keyboard reports them: an ordinary key is one code; a cursor or function key
// is two, a zero and then the key's scan code. Terminals send such keys as escape sequences and
// characters beyond ASCII as several UTF-8 bytes; `decode_key` turns those bytes back into codes.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace mt {

/// One key press: its first code, and the second code of a two-code key.
struct KeyCodes {
  int first = 0;
  std::optional<int> second;
  bool operator==(const KeyCodes&) const = default;
};

/// The keys a PC keyboard reports as two codes, each valued at its PC scan code: the one table
/// of scan codes behind both the terminal's and the window's key decoders.
enum class ExtendedKey {
  back_tab = 15,  // Shift+Tab
  f1 = 59, f2, f3, f4, f5, f6, f7, f8, f9, f10,
  home = 71, up, page_up,
  left = 75,
  right = 77,
  end = 79, down, page_down, insert, del,
  f11 = 133, f12,
};

/// The two codes of `key`: a zero, then its scan code.
constexpr KeyCodes two_codes(ExtendedKey key) { return {0, static_cast<int>(key)}; }

/// The one code of a typed character (a Unicode code point): its Latin-1 code, or '?' for a
/// character that Latin-1 does not have.
constexpr int character_code(char32_t c) { return c <= 0xFF ? static_cast<int>(c) : '?'; }

/// The outcome of decoding the bytes a terminal sent: the key, and how many bytes it took;
/// `complete` is false when more bytes are needed to tell what the key is.
struct DecodedKey {
  KeyCodes key;
  std::size_t used = 0;
  bool complete = true;
};

/// Decodes the first key in `bytes` (not empty). A lone Escape is only told from the start of a
/// sequence by time, and a lone byte from the start of a UTF-8 character: pass `timed_out` once
/// no further byte came within the wait. A byte that starts no valid UTF-8 character is one key.
DecodedKey decode_key(std::string_view bytes, bool timed_out);

/// Anything that answers a key wait: the terminal's keyboard, a window, or nothing at all.
class KeySource {
 public:
  virtual ~KeySource() = default;
  /// Waits for one key press and returns its codes.
  virtual KeyCodes read_key() = 0;
  /// Starts taking keys now, so that keys typed before the first wait are kept and not echoed.
  virtual void capture() {}
};

}  // namespace mt
