// The SVG form of the diagram: one element per drawing call, in call order, so the file keeps
// what was drawn and not only the pixels. Pixel (x, y) is the unit square at (x, y); a line
// runs between pixel centres with square caps, so it covers its end pixels as the screen does.
#include <cstdio>
#include <string>

#include "export/atomic_file.h"
#include "export/export.h"

namespace mt {
namespace {

std::string colour_name(std::uint8_t colour) {
  char name[8];
  std::snprintf(name, sizeof name, "#%06X", static_cast<unsigned>(palette[colour & 15u]));
  return name;
}

// A pixel coordinate's centre: x + 0.5, written exactly.
std::string centre(int x) {
  if (x >= 0) return std::to_string(x) + ".5";
  return "-" + std::to_string(-x - 1) + ".5";
}

}  // namespace

void save_svg(const std::string& path, const CallLog& calls) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" "
      "viewBox=\"0 0 640 480\" shape-rendering=\"crispEdges\">\n"
      "<rect x=\"0\" y=\"0\" width=\"640\" height=\"480\" fill=\"#000000\"/>\n";
  for (const DrawCall& call : calls) {
    switch (call.kind) {
      case DrawCall::Kind::line:
        text += "<line x1=\"" + centre(call.x1) + "\" y1=\"" + centre(call.y1) + "\" x2=\"" +
                centre(call.x2) + "\" y2=\"" + centre(call.y2) + "\" stroke=\"" +
                colour_name(call.colour) + "\" stroke-width=\"1\" stroke-linecap=\"square\"/>\n";
        break;
      case DrawCall::Kind::point:
        text += "<rect x=\"" + std::to_string(call.x1) + "\" y=\"" + std::to_string(call.y1) +
                "\" width=\"1\" height=\"1\" fill=\"" + colour_name(call.colour) + "\"/>\n";
        break;
      case DrawCall::Kind::colour: break;  // the lines that follow carry the colour themselves
    }
  }
  text += "</svg>\n";
  write_atomically(path, text);
}

}  // namespace mt
