#include "present/terminalview/terminalpicture.h"

#include <chafa.h>

#include <algorithm>
#include <array>
#include <memory>

#include "tty/escapes.h"

namespace mt {
namespace {

// The pixels chafa matches one symbol against: a cell is 8×8 of them.
constexpr int symbolpixels = 8;
// Braille gives a cell 2×4 dots, the finest grid that fonts widely draw: lines one pixel
// wide come out as lines of dots.
constexpr int dotcolumns = 2, dotrows = 4;
constexpr gunichar braille = 0x2800;

// Cell size assumed for images when the terminal does not tell it.
constexpr int defaultcellwidth = 10;
constexpr int defaultcellheight = 20;

std::uint32_t rgba(std::uint8_t colour) {
  // chafa's RGBA8 is the bytes R, G, B, A in memory: on x86-64 that is 0xAABBGGRR.
  const std::uint32_t rgb = palette[colour & 15u];
  return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | (rgb >> 16);
}

ChafaCanvasMode colourmode(const ChafaTermInfo* info) {
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FG_DIRECT))
    return CHAFA_CANVAS_MODE_TRUECOLOR;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FG_256))
    return CHAFA_CANVAS_MODE_INDEXED_256;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FG_16))
    return CHAFA_CANVAS_MODE_INDEXED_16;
  return CHAFA_CANVAS_MODE_FGBG;
}

ChafaPixelMode pixelmode(TerminalGraphics graphics) {
  switch (graphics) {
    case TerminalGraphics::sixels: return CHAFA_PIXEL_MODE_SIXELS;
    case TerminalGraphics::kitty: return CHAFA_PIXEL_MODE_KITTY;
    case TerminalGraphics::iterm: return CHAFA_PIXEL_MODE_ITERM2;
    case TerminalGraphics::symbols: break;
  }
  return CHAFA_PIXEL_MODE_SYMBOLS;
}

struct Unref {
  void operator()(ChafaCanvasConfig* p) const { chafa_canvas_config_unref(p); }
  void operator()(ChafaCanvas* p) const { chafa_canvas_unref(p); }
  void operator()(ChafaSymbolMap* p) const { chafa_symbol_map_unref(p); }
};

// The picture's size in cells, and its size in pixels as chafa will render it.
struct Layout {
  int columns = 0, rows = 0;
  int width = 0, height = 0;
};

Layout layoutsymbols(const TerminalGeometry& terminal) {
  // The last row stays free: writing into its last cell could scroll some terminals.
  Layout layout{std::max(1, terminal.columns), std::max(1, terminal.rows - 1), 0, 0};
  const float fontratio =
      terminal.cellwidth > 0 && terminal.cellheight > 0
          ? static_cast<float>(terminal.cellwidth) / static_cast<float>(terminal.cellheight)
          : 0.5f;
  chafa_calc_canvas_geometry(screenwidth, screenheight, &layout.columns, &layout.rows, fontratio,
                             TRUE, FALSE);
  layout.width = layout.columns * symbolpixels;
  layout.height = layout.rows * symbolpixels;
  return layout;
}

Layout layoutimage(const TerminalGeometry& terminal) {
  const int cellwidth = terminal.cellwidth > 0 ? terminal.cellwidth : defaultcellwidth;
  const int cellheight = terminal.cellheight > 0 ? terminal.cellheight : defaultcellheight;
  const int roomwidth = std::max(1, terminal.columns) * cellwidth;
  const int roomheight = std::max(1, terminal.rows - 1) * cellheight;
  // Whole multiples keep every screen pixel the same size; a smaller room gets the best fit.
  const int scale = std::min(roomwidth / screenwidth, roomheight / screenheight);
  int width, height;
  if (scale >= 1) {
    width = screenwidth * scale;
    height = screenheight * scale;
  } else if (roomwidth * screenheight <= roomheight * screenwidth) {
    width = roomwidth;
    height = std::max(1, roomwidth * screenheight / screenwidth);
  } else {
    height = roomheight;
    width = std::max(1, roomheight * screenwidth / screenheight);
  }
  Layout layout;
  layout.columns = std::max(1, width / cellwidth);
  layout.rows = std::max(1, height / cellheight);
  layout.width = layout.columns * cellwidth;
  layout.height = layout.rows * cellheight;
  return layout;
}

// The screen as chafa's symbol pixels, each braille dot a uniform block of them, so that chafa
// finds the dots exactly.
std::vector<std::uint32_t> dotpixels(const Framebuffer& screen, const Layout& layout) {
  const int dotswide = layout.columns * dotcolumns, dotshigh = layout.rows * dotrows;
  const std::vector<std::uint32_t> dots = fitscreen(screen, dotswide, dotshigh);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layout.width) *
                                    static_cast<std::size_t>(layout.height));
  for (int y = 0; y < layout.height; ++y)
    for (int x = 0; x < layout.width; ++x)
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(layout.width) +
             static_cast<std::size_t>(x)] =
          dots[static_cast<std::size_t>(y * dotrows / symbolpixels) *
                   static_cast<std::size_t>(dotswide) +
               static_cast<std::size_t>(x * dotcolumns / symbolpixels)];
  return pixels;
}

// chafa sometimes draws a cell on a lit background: dark dots on it, or dots of another colour.
// On the black graphics screen that reads as a blot, so the background goes black: dark dots
// become the complementary dots lit in the background's colour.
void uninvert(ChafaCanvas* canvas, const Layout& layout) {
  for (int y = 0; y < layout.rows; ++y)
    for (int x = 0; x < layout.columns; ++x) {
      gint fg = 0, bg = 0;
      chafa_canvas_get_colors_at(canvas, x, y, &fg, &bg);
      if (bg <= 0) continue;  // black, or nothing drawn behind
      gunichar symbol = chafa_canvas_get_char_at(canvas, x, y);
      if (symbol == ' ') symbol = braille;
      if (symbol < braille || symbol > braille + 0xFF) continue;
      if (fg > 0) {
        // Two colours lit in one cell: the dots keep theirs, the rest goes black.
        chafa_canvas_set_colors_at(canvas, x, y, fg, 0x000000);
        continue;
      }
      chafa_canvas_set_char_at(canvas, x, y, braille + (~(symbol - braille) & 0xFFu));
      chafa_canvas_set_colors_at(canvas, x, y, bg, 0x000000);
    }
}

}  // namespace

std::vector<std::uint32_t> fitscreen(const Framebuffer& screen, int width, int height) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height));
  for (int ty = 0; ty < height; ++ty) {
    // The screen rows this pixel covers: at least one, the one under its centre when enlarging.
    int y0 = ty * screenheight / height;
    int y1 = std::max(y0 + 1, (ty + 1) * screenheight / height);
    for (int tx = 0; tx < width; ++tx) {
      int x0 = tx * screenwidth / width;
      int x1 = std::max(x0 + 1, (tx + 1) * screenwidth / width);
      std::array<int, 16> count{};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++count[screen.at(x, y) & 15u];
      std::uint8_t best = 0;
      for (std::uint8_t c = 1; c < 16; ++c)
        if (count[c] > 0 && (best == 0 || count[c] > count[best])) best = c;
      out[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(tx)] = rgba(best);
    }
  }
  return out;
}

TerminalPicture::TerminalPicture(const std::vector<std::string>& environment) {
  std::vector<gchar*> envp;
  envp.reserve(environment.size() + 1);
  for (const std::string& entry : environment) envp.push_back(const_cast<gchar*>(entry.c_str()));
  envp.push_back(nullptr);
  info_ = chafa_term_db_detect(chafa_term_db_get_default(), envp.data());
  // Preference: kitty and iTerm images are exact; sixels come next; symbols everywhere.
  if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1))
    graphics_ = TerminalGraphics::kitty;
  else if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE))
    graphics_ = TerminalGraphics::iterm;
  else if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_SIXELS))
    graphics_ = TerminalGraphics::sixels;
}

TerminalPicture::~TerminalPicture() { chafa_term_info_unref(info_); }

std::string TerminalPicture::draw(const Framebuffer& screen,
                                  const TerminalGeometry& terminal) const {
  const bool symbols = graphics_ == TerminalGraphics::symbols;
  const Layout layout = symbols ? layoutsymbols(terminal) : layoutimage(terminal);

  std::unique_ptr<ChafaCanvasConfig, Unref> config(chafa_canvas_config_new());
  chafa_canvas_config_set_geometry(config.get(), layout.columns, layout.rows);
  chafa_canvas_config_set_pixel_mode(config.get(), pixelmode(graphics_));
  chafa_canvas_config_set_canvas_mode(config.get(), colourmode(info_));
  chafa_canvas_config_set_bg_color(config.get(), 0x000000);
  chafa_canvas_config_set_fg_color(config.get(), 0xFFFFFF);
  // A diagram of thin lines: no dithering or preprocessing that would smear them.
  chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_preprocessing_enabled(config.get(), FALSE);
  chafa_canvas_config_set_work_factor(config.get(), 1.0f);
  std::unique_ptr<ChafaSymbolMap, Unref> map(chafa_symbol_map_new());
  if (symbols) {
    chafa_symbol_map_add_by_tags(
        map.get(), static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BRAILLE));
    // The empty braille cell would stand for a blank; a blank is a space.
    chafa_symbol_map_remove_by_range(map.get(), braille, braille);
    chafa_canvas_config_set_symbol_map(config.get(), map.get());
    // The median keeps a cell's colours those of the screen, not blends of dots and gaps.
    chafa_canvas_config_set_color_extractor(config.get(), CHAFA_COLOR_EXTRACTOR_MEDIAN);
  } else {
    chafa_canvas_config_set_cell_geometry(config.get(), layout.width / layout.columns,
                                          layout.height / layout.rows);
  }

  std::unique_ptr<ChafaCanvas, Unref> canvas(chafa_canvas_new(config.get()));
  // The pixels arrive at the canvas's own size, so chafa draws them without resampling.
  const std::vector<std::uint32_t> pixels =
      symbols ? dotpixels(screen, layout) : fitscreen(screen, layout.width, layout.height);
  chafa_canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED,
                               reinterpret_cast<const guint8*>(pixels.data()), layout.width,
                               layout.height, layout.width * 4);
  if (symbols) uninvert(canvas.get(), layout);
  GString* printed = chafa_canvas_print(canvas.get(), info_);
  const std::string picture(printed->str, printed->len);
  g_string_free(printed, TRUE);

  const int left = 1 + std::max(0, terminal.columns - layout.columns) / 2;
  const int top = 1 + std::max(0, terminal.rows - 1 - layout.rows) / 2;
  // Black everywhere first (the terminal's erase takes the current background).
  std::string out = std::string(escapes::resetcolours) + std::string(escapes::blackbackground) +
                    std::string(escapes::clear);
  if (symbols) {
    // Row by row at the picture's own column, so that nothing wraps or scrolls.
    std::size_t start = 0;
    for (int row = 0; start <= picture.size() && row < layout.rows; ++row) {
      std::size_t end = picture.find('\n', start);
      if (end == std::string::npos) end = picture.size();
      out += escapes::cursorto(left, top + row);
      out.append(picture, start, end - start);
      start = end + 1;
    }
  } else {
    out += escapes::cursorto(left, top) + picture;
  }
  out += escapes::resetcolours;
  return out;
}

}  // namespace mt
