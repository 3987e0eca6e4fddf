// The answers a terminal sends on its input when asked about itself (device attributes, the
// largest sixel image, the window's size): control sequences "ESC [ marker parameters final"
// that arrive among the keys typed meanwhile. What the answers mean is the asker's business;
// keys themselves are decoded by `decode_key`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

/// One complete control sequence (CSI) in the bytes read from a terminal.
struct ControlSequence {
  std::size_t start = 0, length = 0;  ///< where it lies in those bytes
  char marker = 0;                    ///< a private marker before the parameters ('?'), else 0
  std::vector<int> parameters;        ///< the numbers between ';', an empty one as 0
  char final = 0;
};

/// The complete control sequences in `bytes`, in order; one still unfinished at the end is not
/// among them. Other bytes (keys) are passed over.
std::vector<ControlSequence> control_sequences(std::string_view bytes);

/// The answer to primary device attributes, "CSI ? level ; feature ... c": every terminal
/// answers that question, so a question that ends with it always gets an end.
bool is_device_attributes(const ControlSequence& s);

/// An answer about graphics, "CSI ? item ; status ; values ... S"; a key's "CSI 1 ; 2 S" has
/// no marker.
bool is_graphics_attributes(const ControlSequence& s);

/// A window report, "CSI what ; values ... t" without a marker.
bool is_window_report(const ControlSequence& s);

/// An answer to a question rather than a key: device attributes, graphics attributes or a
/// window report.
bool is_reply(const ControlSequence& s);

/// Takes the answers out of `bytes`, up to and including the first device attributes, and
/// returns them in order; the keys among them stay in `bytes`, in order. nullopt, and `bytes`
/// as it was, while that answer has not come.
std::optional<std::string> take_answers(std::string& bytes);

}  // namespace mt
