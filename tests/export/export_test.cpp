// PNG and SVG export: the files decode back to the framebuffer and the call log, and a path that
// cannot be written gives the error and leaves nothing behind.
#include "export/export.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "fixtures.h"
#include "scratch.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

using testing::Scratch;

/// A surface with every colour, a point, clipped lines and colour changes on it.
struct Drawing : HeadlessSurface {
  Drawing() {
    for (int c = 0; c < 16; ++c) {
      surface.setcolor(static_cast<std::int16_t>(c));
      surface.line(static_cast<std::int16_t>(20 + 30 * c), 10,
                   static_cast<std::int16_t>(40 + 30 * c), 470);
    }
    surface.setcolor(15);
    surface.line(-50, 240, 700, 250);
    surface.line(0, 0, 639, 479);
    surface.putpixel(320, 5, 14);
    surface.putpixel(639, 479, 9);
    surface.line(100, 100, 100, 100);
  }
};

struct DecodedPng {
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint8_t> indices;   // one per pixel
};

DecodedPng read_png(const std::string& path) {
  DecodedPng out;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return DecodedPng{};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_get_IHDR(png, info, &out.width, &out.height, &out.bit_depth, &out.colour_type, nullptr, nullptr,
               nullptr);
  png_colorp entries = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &entries, &count))
    for (int i = 0; i < count; ++i)
      out.palette.push_back((std::uint32_t{entries[i].red} << 16) |
                            (std::uint32_t{entries[i].green} << 8) | entries[i].blue);
  png_set_packing(png);  // one byte per index, whatever the bit depth
  png_read_update_info(png, info);
  out.indices.resize(std::size_t{out.width} * out.height);
  std::vector<png_bytep> rows(out.height);
  for (png_uint_32 y = 0; y < out.height; ++y)
    rows[y] = out.indices.data() + std::size_t{y} * out.width;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return out;
}

TEST(PngExport, DecodesToTheFramebuffer) {
  Scratch scratch;
  Drawing d;
  const std::string path = scratch.path("diagram.png");
  save_png(path, d.surface.framebuffer());
  const DecodedPng png = read_png(path);
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 480u);
  EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
  EXPECT_TRUE(png.bit_depth == 4 || png.bit_depth == 8) << png.bit_depth;
  ASSERT_GE(png.palette.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(png.palette[i], palette[i]) << "entry " << i;
  ASSERT_EQ(png.indices.size(), d.surface.framebuffer().pixels.size());
  EXPECT_TRUE(
      std::equal(png.indices.begin(), png.indices.end(), d.surface.framebuffer().pixels.begin()));
  EXPECT_EQ(scratch.names(), std::vector<std::string>{"diagram.png"});  // no temporary left
}

/// The elements of an SVG file: name and attributes, in document order.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
};

std::vector<Element> parse_svg(const std::string& text) {
  std::vector<Element> out;
  const std::regex tag(R"(<([a-zA-Z]+)((?:\s+[a-zA-Z0-9:-]+="[^"]*")*)\s*/?>)");
  const std::regex attribute(R"re(([a-zA-Z0-9:-]+)="([^"]*)")re");
  for (auto t = std::sregex_iterator(text.begin(), text.end(), tag); t != std::sregex_iterator();
       ++t) {
    Element e{(*t)[1], {}};
    const std::string attrs = (*t)[2];
    for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attribute);
         a != std::sregex_iterator(); ++a)
      e.attributes[(*a)[1]] = (*a)[2];
    out.push_back(e);
  }
  return out;
}

std::string hex_colour(std::uint8_t c) {
  char s[8];
  std::snprintf(s, sizeof s, "#%06X", static_cast<unsigned>(palette[c]));
  return s;
}

std::string centre(int v) {
  std::ostringstream s;
  s << v + 0.5;
  return s.str();
}

TEST(SvgExport, OneElementPerDrawingCallInOrder) {
  Scratch scratch;
  Drawing d;
  const std::string path = scratch.path("diagram.svg");
  save_svg(path, d.surface.calls());
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<Element> elements = parse_svg(text);

  ASSERT_GE(elements.size(), 2u);
  EXPECT_EQ(elements[0].name, "svg");
  EXPECT_EQ(elements[0].attributes.at("width"), "640");
  EXPECT_EQ(elements[0].attributes.at("height"), "480");
  EXPECT_EQ(elements[0].attributes.at("shape-rendering"), "crispEdges");
  const Element& background = elements[1];
  EXPECT_EQ(background.name, "rect");
  EXPECT_EQ(background.attributes.at("width"), "640");
  EXPECT_EQ(background.attributes.at("height"), "480");
  EXPECT_EQ(background.attributes.at("fill"), "#000000");

  std::vector<DrawCall> drawn;
  for (const DrawCall& c : d.surface.calls())
    if (c.kind != DrawCall::Kind::colour) drawn.push_back(c);
  ASSERT_EQ(elements.size(), drawn.size() + 2);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const DrawCall& c = drawn[i];
    const Element& e = elements[i + 2];
    SCOPED_TRACE("call " + std::to_string(i));
    if (c.kind == DrawCall::Kind::line) {
      ASSERT_EQ(e.name, "line");
      EXPECT_EQ(e.attributes.at("x1"), centre(c.x1));
      EXPECT_EQ(e.attributes.at("y1"), centre(c.y1));
      EXPECT_EQ(e.attributes.at("x2"), centre(c.x2));
      EXPECT_EQ(e.attributes.at("y2"), centre(c.y2));
      EXPECT_EQ(e.attributes.at("stroke"), hex_colour(c.colour));
      EXPECT_EQ(e.attributes.at("stroke-width"), "1");
    } else {
      ASSERT_EQ(e.name, "rect");
      EXPECT_EQ(e.attributes.at("x"), std::to_string(c.x1));
      EXPECT_EQ(e.attributes.at("y"), std::to_string(c.y1));
      EXPECT_EQ(e.attributes.at("width"), "1");
      EXPECT_EQ(e.attributes.at("height"), "1");
      EXPECT_EQ(e.attributes.at("fill"), hex_colour(c.colour));
    }
  }
  EXPECT_NE(text.find("</svg>"), std::string::npos);
}

TEST(Export, ReplacesAnExistingFileWhole) {
  Scratch scratch;
  Drawing d;
  const std::string path = scratch.path("old.svg");
  std::ofstream(path) << std::string(1 << 20, 'x');
  save_svg(path, d.surface.calls());
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  EXPECT_EQ(text.find('x' + std::string("xxxxxxx")), std::string::npos);
  EXPECT_EQ(scratch.names(), std::vector<std::string>{"old.svg"});
  // Permissions as for any new file, not the temporary's private ones.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST(Export, UnwritablePathGivesTheErrorAndLeavesNothing) {
  struct Case {
    const char* name;    // inside the scratch folder
    const char* reason;  // strerror text
  };
  const Case cases[] = {
      {"missing/diagram", "No such file or directory"},
      {"folder", "Is a directory"},
      {"file/diagram", "Not a directory"},
  };
  using Save = void (*)(const std::string&, const Drawing&);
  const std::pair<const char*, Save> writers[] = {
      {"png", [](const std::string& p, const Drawing& d) { save_png(p, d.surface.framebuffer()); }},
      {"svg", [](const std::string& p, const Drawing& d) { save_svg(p, d.surface.calls()); }},
  };
  Drawing d;
  for (const auto& [kind, save] : writers)
    for (const Case& c : cases) {
      Scratch scratch;
      fs::create_directory(scratch.path("folder"));
      std::ofstream(scratch.path("file")) << "keep";
      const auto before = scratch.names();
      const std::string path = scratch.path(c.name);
      SCOPED_TRACE(std::string(kind) + " " + c.name);
      try {
        save(path, d);
        ADD_FAILURE() << "no error";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot write " + path + ": " + c.reason);
      }
      EXPECT_EQ(scratch.names(), before);
      EXPECT_TRUE(fs::is_empty(scratch.path("folder")));
    }
}

}  // namespace
}  // namespace mt
