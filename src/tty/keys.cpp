#include "tty/keys.h"

#include <array>
#include <utility>

namespace mt {
namespace {

constexpr char escape = '\x1b';

// PC scan codes of the keys a terminal sends as sequences, by the sequence's final byte
// (CSI A, SS3 P...) or, for "CSI n ~", by the number n.
int scancodefinal(char final) {
  switch (final) {
    case 'A': return 72;  // up
    case 'B': return 80;  // down
    case 'C': return 77;  // right
    case 'D': return 75;  // left
    case 'H': return 71;  // home
    case 'F': return 79;  // end
    case 'P': return 59;  // F1
    case 'Q': return 60;  // F2
    case 'R': return 61;  // F3
    case 'S': return 62;  // F4
    default: return 0;
  }
}

int scancodetilde(int n) {
  static constexpr std::array<std::pair<int, int>, 16> table{{
      {1, 71}, {2, 82}, {3, 83}, {4, 79}, {5, 73}, {6, 81}, {7, 71}, {8, 79},
      {15, 63}, {17, 64}, {18, 65}, {19, 66}, {20, 67}, {21, 68}, {23, 133}, {24, 134}}};
  for (auto [code, scan] : table)
    if (code == n) return scan;
  return 0;
}

}  // namespace

DecodedKey decodekey(std::string_view bytes, bool timedout) {
  const auto plain = [](unsigned char c) { return DecodedKey{{c, std::nullopt}, 1, true}; };
  if (bytes[0] != escape) return plain(static_cast<unsigned char>(bytes[0]));
  if (bytes.size() == 1) {
    if (timedout) return plain(escape);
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
    const int scan = (introducer == '[' && b == '~') ? scancodetilde(number) : scancodefinal(b);
    return {{0, scan}, i + 1, true};
  }
  if (timedout) return {{0, 0}, bytes.size(), true};  // a cut-off sequence is still one key
  return {{}, 0, false};
}

}  // namespace mt
