#include "report/plot/svg_text.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "text/decimal.h"

namespace mt::report {
namespace {

const cairo_user_data_key_t elements_key{};

/// A length or a matrix entry to a thousandth of a point.
std::string number(double v) { return text::shortest(std::round(v * 1000) / 1000 + 0.0); }

std::string escaped(const char* text, int length) {
  gchar* out = g_markup_escape_text(text, length);
  std::string s(out);
  g_free(out);
  return s;
}

std::string hex_colour(cairo_t* cr) {
  double r = 0, g = 0, b = 0, a = 1;
  cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a);
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", static_cast<unsigned>(std::lround(r * 255)),
                static_cast<unsigned>(std::lround(g * 255)), static_cast<unsigned>(std::lround(b * 255)));
  return hex;
}

/// The <tspan> of one run, `left`, `top` the layout's top left.
std::string run_element(PangoLayoutIter* iter, const PangoLayoutRun* run, const char* text, double left, double top) {
  PangoRectangle logical{};
  pango_layout_iter_get_run_extents(iter, nullptr, &logical);
  // Pango keeps a run's rise (a subscript's drop) as its baseline's shift upwards.
  const double baseline = static_cast<double>(pango_layout_iter_get_baseline(iter) - run->y_offset) / PANGO_SCALE;
  using DescriptionPtr = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;
  const DescriptionPtr font(pango_font_describe(run->item->analysis.font), pango_font_description_free);
  std::string element = "<tspan x=\"" + number(left + static_cast<double>(logical.x) / PANGO_SCALE) + "\" y=\"" +
                        number(top + baseline) + "\" font-family=\"" +
                        escaped(pango_font_description_get_family(font.get()), -1) + "\" font-size=\"" +
                        number(static_cast<double>(pango_font_description_get_size(font.get())) / PANGO_SCALE) + "\"";
  if (pango_font_description_get_weight(font.get()) >= PANGO_WEIGHT_SEMIBOLD) element += " font-weight=\"bold\"";
  if (pango_font_description_get_style(font.get()) != PANGO_STYLE_NORMAL) element += " font-style=\"italic\"";
  return element + ">" + escaped(text + run->item->offset, run->item->length) + "</tspan>";
}

}  // namespace

void collect_svg_text(cairo_surface_t* surface, std::string* elements) {
  cairo_surface_set_user_data(surface, &elements_key, elements, nullptr);
}

void show_layout(cairo_t* cr, PangoLayout* layout) {
  auto* elements = static_cast<std::string*>(cairo_surface_get_user_data(cairo_get_target(cr), &elements_key));
  if (elements == nullptr) {
    pango_cairo_show_layout(cr, layout);
    return;
  }
  double left = 0, top = 0;
  cairo_get_current_point(cr, &left, &top);
  cairo_matrix_t m{};
  cairo_get_matrix(cr, &m);
  *elements += "<text transform=\"matrix(" + number(m.xx) + " " + number(m.yx) + " " + number(m.xy) + " " +
               number(m.yy) + " " + number(m.x0) + " " + number(m.y0) + ")\" fill=\"" + hex_colour(cr) +
               "\" xml:space=\"preserve\">";
  const char* text = pango_layout_get_text(layout);
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    if (const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter))
      *elements += run_element(iter, run, text, left, top);
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
  *elements += "</text>\n";
}

void insert_svg_text(std::string& svg, const std::string& elements) {
  const std::size_t end = svg.rfind("</svg>");
  if (end == std::string::npos) throw std::runtime_error("the plot could not be drawn: no SVG end tag");
  svg.insert(end, elements);
}

}  // namespace mt::report
