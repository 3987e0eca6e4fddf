#include "tty/terminalreplies.h"

#include <algorithm>

namespace mt {
namespace {

constexpr char escape = '\x1b';
// Parameters larger than this are cut: no answer carries such a number.
constexpr int largestparameter = 1000000;

bool parameterbyte(char b) { return b >= 0x30 && b <= 0x3F; }
bool intermediatebyte(char b) { return b >= 0x20 && b <= 0x2F; }
bool finalbyte(char b) { return b >= 0x40 && b <= 0x7E; }

/// The sequence whose "ESC [" is at `start`, if it is complete.
bool readsequence(std::string_view bytes, std::size_t start, ControlSequence& s) {
  s = ControlSequence{start, 0, 0, {}, 0};
  std::size_t i = start + 2;
  if (i < bytes.size() && bytes[i] >= 0x3C && bytes[i] <= 0x3F) s.marker = bytes[i++];
  int number = 0;
  bool any = false;
  for (; i < bytes.size() && parameterbyte(bytes[i]); ++i) {
    any = true;
    if (bytes[i] == ';') {
      s.parameters.push_back(number);
      number = 0;
    } else if (bytes[i] >= '0' && bytes[i] <= '9' && number < largestparameter) {
      number = number * 10 + (bytes[i] - '0');
    }
  }
  if (any) s.parameters.push_back(number);
  while (i < bytes.size() && intermediatebyte(bytes[i])) ++i;
  if (i >= bytes.size() || !finalbyte(bytes[i])) return false;
  s.final = bytes[i];
  s.length = i + 1 - start;
  return true;
}

}  // namespace

std::vector<ControlSequence> controlsequences(std::string_view bytes) {
  std::vector<ControlSequence> found;
  for (std::size_t i = 0; i + 1 < bytes.size();) {
    ControlSequence s;
    if (bytes[i] == escape && bytes[i + 1] == '[' && readsequence(bytes, i, s)) {
      found.push_back(s);
      i += s.length;
    } else {
      ++i;
    }
  }
  return found;
}

bool isdeviceattributes(const ControlSequence& s) { return s.marker == '?' && s.final == 'c'; }

bool isgraphicsattributes(const ControlSequence& s) { return s.marker == '?' && s.final == 'S'; }

bool iswindowreport(const ControlSequence& s) { return s.marker == 0 && s.final == 't'; }

bool isreply(const ControlSequence& s) {
  return isdeviceattributes(s) || isgraphicsattributes(s) || iswindowreport(s);
}

std::optional<std::string> takeanswers(std::string& bytes) {
  const std::vector<ControlSequence> sequences = controlsequences(bytes);
  const auto last = std::find_if(sequences.begin(), sequences.end(), isdeviceattributes);
  if (last == sequences.end()) return std::nullopt;
  std::string answers, keys;
  std::size_t from = 0;
  for (auto s = sequences.begin(); s != last + 1; ++s) {
    if (!isreply(*s)) continue;
    keys.append(bytes, from, s->start - from);
    answers.append(bytes, s->start, s->length);
    from = s->start + s->length;
  }
  bytes = keys + bytes.substr(from);
  return answers;
}

}  // namespace mt
