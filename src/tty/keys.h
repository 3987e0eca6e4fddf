// Key codes as a PC keyboard reports them: an ordinary key is one code; a cursor or function key
// is two, a zero and then the key's scan code. Terminals send such keys as escape sequences, and
// `decodekey` turns those bytes back into the two codes.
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

/// The outcome of decoding the bytes a terminal sent: the key, and how many bytes it took;
/// `complete` is false when more bytes are needed to tell what the key is.
struct DecodedKey {
  KeyCodes key;
  std::size_t used = 0;
  bool complete = true;
};

/// Decodes the first key in `bytes` (not empty). A lone Escape is only told from the start of a
/// sequence by time: pass `timedout` once no further byte came within the wait.
DecodedKey decodekey(std::string_view bytes, bool timedout);

/// Anything that answers a key wait: the terminal's keyboard, a window, or nothing at all.
class KeySource {
 public:
  virtual ~KeySource() = default;
  /// Waits for one key press and returns its codes.
  virtual KeyCodes readkey() = 0;
  /// Starts taking keys now, so that keys typed before the first wait are kept and not echoed.
  virtual void capture() {}
};

}  // namespace mt
