#include "tty/terminal_replies.h"

#include <algorithm>

namespace mt {
namespace {

constexpr char escape = '\x1b';
// Parameters larger than this are cut: no answer carries such a number.
constexpr int largest_parameter = 1000000;

bool parameter_byte(char b) { return b >= 0x30 && b <= 0x3F; }
bool intermediate_byte(char b) { return b >= 0x20 && b <= 0x2F; }
bool final_byte(char b) { return b >= 0x40 && b <= 0x7E; }

/// The sequence whose "ESC [" is at `start`, if it is complete.
bool read_sequence(std::string_view bytes, std::size_t start, ControlSequence& s) {
  s = ControlSequence{start, 0, 0, {}, 0};
  std::size_t i = start + 2;
  if (i < bytes.size() && bytes[i] >= 0x3C && bytes[i] <= 0x3F) s.marker = bytes[i++];
  int number = 0;
  bool any = false;
  for (; i < bytes.size() && parameter_byte(bytes[i]); ++i) {
    any = true;
    if (bytes[i] == ';') {
      s.parameters.push_back(number);
      number = 0;
    } else if (bytes[i] >= '0' && bytes[i] <= '9' && number < largest_parameter) {
      number = number * 10 + (bytes[i] - '0');
    }
  }
  if (any) s.parameters.push_back(number);
  while (i < bytes.size() && intermediate_byte(bytes[i])) ++i;
  if (i >= bytes.size() || !final_byte(bytes[i])) return false;
  s.final = bytes[i];
  s.length = i + 1 - start;
  return true;
}

}  // namespace

std::vector<ControlSequence> control_sequences(std::string_view bytes) {
  std::vector<ControlSequence> found;
  for (std::size_t i = 0; i + 1 < bytes.size();) {
    ControlSequence s;
    if (bytes[i] == escape && bytes[i + 1] == '[' && read_sequence(bytes, i, s)) {
      found.push_back(s);
      i += s.length;
    } else {
      ++i;
    }
  }
  return found;
}

bool is_device_attributes(const ControlSequence& s) { return s.marker == '?' && s.final == 'c'; }

bool is_graphics_attributes(const ControlSequence& s) { return s.marker == '?' && s.final == 'S'; }

bool is_window_report(const ControlSequence& s) { return s.marker == 0 && s.final == 't'; }

bool is_reply(const ControlSequence& s) {
  return is_device_attributes(s) || is_graphics_attributes(s) || is_window_report(s);
}

std::optional<std::string> take_answers(std::string& bytes) {
  const std::vector<ControlSequence> sequences = control_sequences(bytes);
  const auto last = std::find_if(sequences.begin(), sequences.end(), is_device_attributes);
  if (last == sequences.end()) return std::nullopt;
  std::string answers, keys;
  std::size_t from = 0;
  for (auto s = sequences.begin(); s != last + 1; ++s) {
    if (!is_reply(*s)) continue;
    keys.append(bytes, from, s->start - from);
    answers.append(bytes, s->start, s->length);
    from = s->start + s->length;
  }
  bytes = keys + bytes.substr(from);
  return answers;
}

}  // namespace mt
