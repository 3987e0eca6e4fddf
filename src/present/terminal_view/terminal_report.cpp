#include "present/terminal_view/terminal_report.h"

#include <algorithm>

#include "tty/terminal_replies.h"

namespace mt {
namespace {

// Device attributes: "CSI ? level ; feature ... c". The first number is the terminal's class
// (62 for a VT220, 4 for a VT132 among the oldest), the features follow; 4 is sixel graphics.
constexpr int sixel_feature = 4;
// Graphics attributes: "CSI ? 2 ; 0 ; width ; height S", item 2 (sixel geometry), status 0.
constexpr int sixel_geometry = 2;
// Window report: "CSI 4 ; height ; width t", the text area in pixels.
constexpr int text_area_report = 4;

}  // namespace

TerminalReport read_report(std::string_view answers) {
  TerminalReport report;
  for (const ControlSequence& s : control_sequences(answers)) {
    const std::vector<int>& p = s.parameters;
    if (is_device_attributes(s) && p.size() > 1)
      report.sixels = std::find(p.begin() + 1, p.end(), sixel_feature) != p.end();
    else if (is_graphics_attributes(s) && p.size() == 4 && p[0] == sixel_geometry && p[1] == 0)
      report.sixel_limit = {p[2], p[3]};
    else if (is_window_report(s) && p.size() == 3 && p[0] == text_area_report) {
      report.height = p[1];
      report.width = p[2];
    }
  }
  return report;
}

}  // namespace mt
