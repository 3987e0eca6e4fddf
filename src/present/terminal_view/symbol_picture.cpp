#include "present/terminal_view/symbol_picture.h"

#include <chafa.h>

#include <algorithm>
#include <array>
#include <memory>

#include "tty/escapes.h"

namespace mt {
namespace {

// The pixels chafa matches one symbol against: a cell is 8×8 of them.
constexpr int symbol_pixels = 8;
// Braille gives a cell 2×4 dots, the finest grid that fonts widely draw: lines one pixel
// wide come out as lines of dots.
constexpr int dot_columns = 2, dot_rows = 4;
constexpr gunichar braille = 0x2800;

std::uint32_t rgba(std::uint8_t colour) {
  // chafa's RGBA8 is the bytes R, G, B, A in memory: on x86-64 that is 0xAABBGGRR.
  const std::uint32_t rgb = palette[colour & 15u];
  return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | (rgb >> 16);
}

/// The colour index of each pixel of `screen` reduced (or enlarged) to `width`×`height`: the
/// most frequent among the lit screen pixels it covers, 0 (black) where none is lit.
std::vector<std::uint8_t> fit_colours(const Framebuffer& screen, int width, int height) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int ty = 0; ty < height; ++ty) {
    // The screen rows this pixel covers: at least one, the one under its centre when enlarging.
    int y0 = ty * screen_height / height;
    int y1 = std::max(y0 + 1, (ty + 1) * screen_height / height);
    for (int tx = 0; tx < width; ++tx) {
      int x0 = tx * screen_width / width;
      int x1 = std::max(x0 + 1, (tx + 1) * screen_width / width);
      std::array<int, 16> count{};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++count[screen.at(x, y) & 15u];
      std::uint8_t best = 0;
      for (std::uint8_t c = 1; c < 16; ++c)
        if (count[c] > 0 && (best == 0 || count[c] > count[best])) best = c;
      out[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(tx)] = best;
    }
  }
  return out;
}

ChafaCanvasMode colour_mode(const ChafaTermInfo* info) {
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FG_DIRECT))
    return CHAFA_CANVAS_MODE_TRUECOLOR;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FG_256))
    return CHAFA_CANVAS_MODE_INDEXED_256;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FG_16))
    return CHAFA_CANVAS_MODE_INDEXED_16;
  return CHAFA_CANVAS_MODE_FGBG;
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

Layout layout_symbols(const TerminalGeometry& terminal) {
  // The last row stays free: writing into its last cell could scroll some terminals.
  Layout layout{std::max(1, terminal.columns), std::max(1, terminal.rows - 1), 0, 0};
  const float font_ratio =
      terminal.cell_width > 0 && terminal.cell_height > 0
          ? static_cast<float>(terminal.cell_width) / static_cast<float>(terminal.cell_height)
          : 0.5f;
  chafa_calc_canvas_geometry(screen_width, screen_height, &layout.columns, &layout.rows, font_ratio,
                             TRUE, FALSE);
  layout.width = layout.columns * symbol_pixels;
  layout.height = layout.rows * symbol_pixels;
  return layout;
}

// The screen as chafa's symbol pixels, each braille dot a uniform block of them, so that chafa
// finds the dots exactly.
std::vector<std::uint32_t> dot_pixels(const Framebuffer& screen, const Layout& layout) {
  const int dots_wide = layout.columns * dot_columns, dots_high = layout.rows * dot_rows;
  const std::vector<std::uint32_t> dots = fit_screen(screen, dots_wide, dots_high);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layout.width) *
                                    static_cast<std::size_t>(layout.height));
  for (int y = 0; y < layout.height; ++y)
    for (int x = 0; x < layout.width; ++x)
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(layout.width) +
             static_cast<std::size_t>(x)] =
          dots[static_cast<std::size_t>(y * dot_rows / symbol_pixels) *
                   static_cast<std::size_t>(dots_wide) +
               static_cast<std::size_t>(x * dot_columns / symbol_pixels)];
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

/// The symbols chafa may choose from.
std::unique_ptr<ChafaSymbolMap, Unref> symbol_map(SymbolSet symbols) {
  std::unique_ptr<ChafaSymbolMap, Unref> map(chafa_symbol_map_new());
  if (symbols == SymbolSet::braille) {
    chafa_symbol_map_add_by_tags(
        map.get(), static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BRAILLE));
    // The empty braille cell would stand for a blank; a blank is a space.
    chafa_symbol_map_remove_by_range(map.get(), braille, braille);
  } else {
    chafa_symbol_map_add_by_tags(
        map.get(), static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_ASCII));
  }
  return map;
}

/// How a canvas takes a cell's colours from its pixels, and which of them it writes.
enum class Colouring {
  median,     ///< the median: a cell's colours stay those of the screen, not blends of dots and gaps
  shapes,     ///< the mean: every lit pixel weighs in the choice of symbol; never printed
  foreground  ///< set by hand, and only the characters' colours written, over the cleared black
};

/// A canvas of `layout`'s cells in colour `mode`, choosing among `map`'s symbols.
std::unique_ptr<ChafaCanvas, Unref> new_canvas(const Layout& layout, ChafaCanvasMode mode,
                                              const ChafaSymbolMap* map, Colouring colouring) {
  std::unique_ptr<ChafaCanvasConfig, Unref> config(chafa_canvas_config_new());
  chafa_canvas_config_set_geometry(config.get(), layout.columns, layout.rows);
  chafa_canvas_config_set_pixel_mode(config.get(), CHAFA_PIXEL_MODE_SYMBOLS);
  chafa_canvas_config_set_canvas_mode(config.get(), mode);
  chafa_canvas_config_set_bg_color(config.get(), 0x000000);
  chafa_canvas_config_set_fg_color(config.get(), 0xFFFFFF);
  // A diagram of thin lines: no dithering or preprocessing that would smear them.
  chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_preprocessing_enabled(config.get(), FALSE);
  chafa_canvas_config_set_work_factor(config.get(), 1.0f);
  chafa_canvas_config_set_symbol_map(config.get(), map);
  chafa_canvas_config_set_color_extractor(config.get(), colouring == Colouring::shapes
                                                              ? CHAFA_COLOR_EXTRACTOR_AVERAGE
                                                              : CHAFA_COLOR_EXTRACTOR_MEDIAN);
  chafa_canvas_config_set_fg_only_enabled(config.get(), colouring == Colouring::foreground);
  return std::unique_ptr<ChafaCanvas, Unref>(chafa_canvas_new(config.get()));
}

/// Gives chafa `pixels`, `layout`'s own size, so that it draws them without resampling.
void draw_pixels(ChafaCanvas* canvas, const std::vector<std::uint32_t>& pixels,
                const Layout& layout) {
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED,
                               reinterpret_cast<const guint8*>(pixels.data()), layout.width,
                               layout.height, layout.width * 4);
}

void draw_dots(ChafaCanvas* canvas, const Framebuffer& screen, const Layout& layout) {
  draw_pixels(canvas, dot_pixels(screen, layout), layout);
  uninvert(canvas, layout);
}

// A character cannot be inverted as a dot pattern can, and a line one pixel wide is too little
// of a cell for a match of colours to see: the shapes are matched in black and white, and each
// character then takes its cell's colour, the most frequent lit one, on black.
void draw_characters(ChafaCanvas* canvas, const Framebuffer& screen, const Layout& layout,
                    const ChafaSymbolMap* map) {
  const auto shapes = new_canvas(layout, CHAFA_CANVAS_MODE_TRUECOLOR, map, Colouring::shapes);
  std::vector<std::uint8_t> lit = fit_colours(screen, layout.width, layout.height);
  std::vector<std::uint32_t> pixels(lit.size());
  std::transform(lit.begin(), lit.end(), pixels.begin(),
                 [](std::uint8_t c) { return rgba(c == 0 ? 0 : 15); });
  draw_pixels(shapes.get(), pixels, layout);
  draw_pixels(canvas, pixels, layout);  // a canvas prints nothing until it has been drawn on
  const std::vector<std::uint8_t> colours = fit_colours(screen, layout.columns, layout.rows);
  for (int y = 0; y < layout.rows; ++y)
    for (int x = 0; x < layout.columns; ++x) {
      const std::uint8_t colour =
          colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(layout.columns) +
                  static_cast<std::size_t>(x)];
      chafa_canvas_set_char_at(canvas, x, y, chafa_canvas_get_char_at(shapes.get(), x, y));
      chafa_canvas_set_colors_at(canvas, x, y, static_cast<gint>(palette[colour]), 0x000000);
    }
}

}  // namespace

std::vector<std::uint32_t> fit_screen(const Framebuffer& screen, int width, int height) {
  const std::vector<std::uint8_t> colours = fit_colours(screen, width, height);
  std::vector<std::uint32_t> out(colours.size());
  std::transform(colours.begin(), colours.end(), out.begin(), rgba);
  return out;
}

std::string symbol_picture(const Framebuffer& screen, const TerminalGeometry& terminal,
                          ChafaTermInfo* info, SymbolSet symbols) {
  const Layout layout = layout_symbols(terminal);
  const auto map = symbol_map(symbols);
  const auto canvas = new_canvas(layout, colour_mode(info), map.get(),
                                symbols == SymbolSet::braille ? Colouring::median
                                                              : Colouring::foreground);
  if (symbols == SymbolSet::braille)
    draw_dots(canvas.get(), screen, layout);
  else
    draw_characters(canvas.get(), screen, layout, map.get());
  GString* printed = chafa_canvas_print(canvas.get(), info);
  const std::string picture(printed->str, printed->len);
  g_string_free(printed, TRUE);

  // Row by row at the picture's own column, so that nothing wraps or scrolls.
  const int left = 1 + std::max(0, terminal.columns - layout.columns) / 2;
  const int top = 1 + std::max(0, terminal.rows - 1 - layout.rows) / 2;
  std::string out;
  std::size_t start = 0;
  for (int row = 0; start <= picture.size() && row < layout.rows; ++row) {
    std::size_t end = picture.find('\n', start);
    if (end == std::string::npos) end = picture.size();
    out += escapes::cursor_to(left, top + row);
    out.append(picture, start, end - start);
    start = end + 1;
  }
  return out;
}

}  // namespace mt
