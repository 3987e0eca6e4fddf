#include "report/plot/chart.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "text/decimal.h"

namespace mt::report {
namespace {

constexpr double pad = 8;        // from the page's edge, points
constexpr double tick_length = 3;
constexpr double gap = 3;        // between a tick and its number, a number and a title
constexpr TextStyle tick_style{8, false, {}};
constexpr TextStyle axis_style{9, false, {}};
constexpr TextStyle title_style{11, true, {}};
constexpr TextStyle subtitle_style{8.5, false, {}};
constexpr TextStyle legend_style{7.5, false, {}};
constexpr Colour major_grid = rgb(0xd9d9d9);
constexpr Colour minor_grid = rgb(0xeeeeee);

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

/// The numbered ticks of an axis, from its start in whole steps; the last may fall short of a
/// step by rounding and is kept.
std::vector<double> tick_values(const Axis& axis, int divisions) {
  std::vector<double> values;
  const double step = axis.step / divisions;
  const auto count = static_cast<int>(std::floor((axis.to - axis.from) / step + 1e-9));
  for (int i = 0; i <= count; ++i) values.push_back(axis.from + i * step);
  return values;
}

std::string pango_size(double points) { return std::to_string(std::lround(points * PANGO_SCALE)); }

/// Pango's own <sub> sizes the subscript in device units, too large on a scaled page (the PNG):
/// a span of a set size and drop instead.
std::string subscripts(std::string text, double points) {
  const std::string open = "<span size=\"" + pango_size(0.7 * points) + "\" rise=\"-" + pango_size(0.2 * points) + "\">";
  for (std::size_t at = text.find("<sub>"); at != std::string::npos; at = text.find("<sub>", at))
    text.replace(at, 5, open);
  for (std::size_t at = text.find("</sub>"); at != std::string::npos; at = text.find("</sub>", at))
    text.replace(at, 6, "</span>");
  return text;
}

}  // namespace

bool Box::overlaps(const Box& other) const {
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

Chart::Chart(cairo_t* cr, double width, double height, std::vector<std::string> title, Axis x, Axis y,
             bool square)
    : cr_(cr), pango_(pango_cairo_create_context(cr)), title_(std::move(title)), x_(std::move(x)),
      y_(std::move(y)), page_width_(width) {
  // Unhinted metrics lay the text out the same at any resolution: one page in every format.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(pango_, options);
  cairo_font_options_destroy(options);
  pango_cairo_context_set_resolution(pango_, 72);  // a point of text is a unit of the page
  pango_context_set_round_glyph_positions(pango_, FALSE);  // whole points would be too coarse
  layout_plot(width, height, square);
}

Chart::~Chart() { g_object_unref(pango_); }

PangoLayout* Chart::layout(const std::string& text, const TextStyle& style) {
  pango_cairo_update_context(cr_, pango_);
  PangoLayout* made = pango_layout_new(pango_);
  const std::string markup = "<span font_family=\"DejaVu Sans\" size=\"" + pango_size(style.size) + "\"" +
                             (style.bold ? " weight=\"bold\"" : "") + ">" + subscripts(text, style.size) +
                             "</span>";
  pango_layout_set_markup(made, markup.c_str(), -1);
  return made;
}

Chart::Size Chart::measure(const std::string& text, const TextStyle& style) {
  const LayoutPtr made(layout(text, style));
  PangoRectangle logical{};
  pango_layout_get_extents(made.get(), nullptr, &logical);
  return {static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE};
}

void Chart::show(double left, double top, const std::string& text, const TextStyle& style) {
  const LayoutPtr made(layout(text, style));
  cairo_set_source_rgb(cr_, style.colour.r, style.colour.g, style.colour.b);
  cairo_move_to(cr_, left, top);
  pango_cairo_show_layout(cr_, made.get());
}

void Chart::layout_plot(double width, double height, bool square) {
  double title_height = 0;
  for (std::size_t i = 0; i < title_.size(); ++i) {
    // A title line too long for the page is set smaller rather than cut off.
    TextStyle style = i == 0 ? title_style : subtitle_style;
    const double line_width = measure(title_[i], style).width;
    if (line_width > width - 2 * pad) style.size *= (width - 2 * pad) / line_width;
    title_styles_.push_back(style);
    title_height += measure(title_[i], style).height;
  }
  for (const double v : tick_values(y_, 1))
    y_tick_width_ = std::max(y_tick_width_, measure(text::fixed(v, y_.decimals), tick_style).width);
  const double tick_height = measure("0", tick_style).height;
  const double axis_title = measure(x_.title, axis_style).height;
  const double above = pad + title_height + 2 * gap;
  const double below = tick_length + gap + tick_height + gap + axis_title + pad;
  const double left_side = pad + axis_title + 2 * gap + y_tick_width_ + tick_length;
  const double right_side = pad + gap;  // room for half the last number on the x axis
  side_x_ = width - left_side - right_side;
  side_y_ = height - above - below;
  if (square) side_x_ = side_y_ = std::min(side_x_, side_y_);
  left_ = left_side + (width - left_side - right_side - side_x_) / 2;
  top_ = above + (height - above - below - side_y_) / 2;
}

double Chart::page_x(double x) const { return left_ + (x - x_.from) / (x_.to - x_.from) * side_x_; }
double Chart::page_y(double y) const { return top_ + side_y_ - (y - y_.from) / (y_.to - y_.from) * side_y_; }

void Chart::stroke(const Stroke& s) {
  cairo_set_source_rgb(cr_, s.colour.r, s.colour.g, s.colour.b);
  cairo_set_line_width(cr_, s.width);
  cairo_set_dash(cr_, s.dashes.data(), static_cast<int>(s.dashes.size()), 0);
  cairo_stroke(cr_);
}

void Chart::grid(const Axis& axis, bool vertical) {
  const auto rule = [&](double v, const Stroke& s) {
    if (vertical) {
      cairo_move_to(cr_, page_x(v), top_);
      cairo_line_to(cr_, page_x(v), top_ + side_y_);
    } else {
      cairo_move_to(cr_, left_, page_y(v));
      cairo_line_to(cr_, left_ + side_x_, page_y(v));
    }
    stroke(s);
  };
  for (const double v : tick_values(axis, axis.minor)) rule(v, {minor_grid, 0.4, {}});
  for (const double v : tick_values(axis, 1)) rule(v, {major_grid, 0.5, {}});
}

void Chart::ticks() {
  const TextStyle& style = tick_style;
  for (const double v : tick_values(x_, 1)) {
    cairo_move_to(cr_, page_x(v), top_ + side_y_);
    cairo_line_to(cr_, page_x(v), top_ + side_y_ + tick_length);
    stroke({{}, 0.6, {}});
    const std::string number = text::fixed(v, x_.decimals);
    show(page_x(v) - measure(number, style).width / 2, top_ + side_y_ + tick_length + gap, number, style);
  }
  for (const double v : tick_values(y_, 1)) {
    cairo_move_to(cr_, left_ - tick_length, page_y(v));
    cairo_line_to(cr_, left_, page_y(v));
    stroke({{}, 0.6, {}});
    const std::string number = text::fixed(v, y_.decimals);
    const Size size = measure(number, style);
    show(left_ - tick_length - gap - size.width, page_y(v) - size.height / 2, number, style);
  }
}

void Chart::titles() {
  const double tick_height = measure("0", tick_style).height;
  const Size x_size = measure(x_.title, axis_style);
  show(left_ + (side_x_ - x_size.width) / 2, top_ + side_y_ + tick_length + 2 * gap + tick_height, x_.title,
       axis_style);

  const Size y_size = measure(y_.title, axis_style);
  cairo_save(cr_);
  cairo_translate(cr_, left_ - tick_length - 2 * gap - y_tick_width_ - y_size.height, top_ + (side_y_ + y_size.width) / 2);
  cairo_rotate(cr_, -std::numbers::pi / 2);
  show(0, 0, y_.title, axis_style);
  cairo_restore(cr_);

  double bottom = top_ - 2 * gap;
  for (std::size_t i = title_.size(); i-- > 0;) {
    const Size size = measure(title_[i], title_styles_[i]);
    bottom -= size.height;
    // Centred over the plot area, but never past the page's margins.
    const double left = std::max(pad, std::min(left_ + (side_x_ - size.width) / 2, page_width_ - pad - size.width));
    show(left, bottom, title_[i], title_styles_[i]);
  }
}

void Chart::drawframe() {
  grid(x_, true);
  grid(y_, false);
  cairo_rectangle(cr_, left_, top_, side_x_, side_y_);
  stroke({{}, 0.8, {}});
  ticks();
  titles();
}

void Chart::line(const std::vector<design::Point>& points, const Stroke& s) {
  if (points.size() < 2) return;
  cairo_save(cr_);
  cairo_rectangle(cr_, left_, top_, side_x_, side_y_);
  cairo_clip(cr_);
  auto& drawn = drawn_lines_.emplace_back();
  for (const design::Point& p : points) {
    drawn.emplace_back(page_x(p.x), page_y(p.y));
    cairo_line_to(cr_, drawn.back().first, drawn.back().second);
  }
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  stroke(s);
  cairo_restore(cr_);
}

void Chart::mark_at(double px, double py, const Marker& marker) {
  const double r = marker.radius;
  switch (marker.shape) {
    case Marker::Shape::dot:
    case Marker::Shape::circle:
      cairo_new_sub_path(cr_);
      cairo_arc(cr_, px, py, r, 0, 2 * std::numbers::pi);
      break;
    case Marker::Shape::diamond:
      cairo_move_to(cr_, px, py - r * 1.3);
      cairo_line_to(cr_, px + r, py);
      cairo_line_to(cr_, px, py + r * 1.3);
      cairo_line_to(cr_, px - r, py);
      cairo_close_path(cr_);
      break;
  }
  if (marker.shape != Marker::Shape::circle) {
    cairo_set_source_rgb(cr_, marker.fill.r, marker.fill.g, marker.fill.b);
    cairo_fill_preserve(cr_);
  }
  stroke({marker.edge, 0.7, {}});
}

void Chart::mark(design::Point at, const Marker& marker) { mark_at(page_x(at.x), page_y(at.y), marker); }

Box Chart::text_box(design::Point at, const std::string& text, const TextStyle& style, Placement where) {
  const Size size = measure(text, style);
  const double left = page_x(at.x) + where.dx - where.ax * size.width;
  const double top = page_y(at.y) + where.dy - where.ay * size.height;
  return {left, top, left + size.width, top + size.height};
}

void Chart::text(design::Point at, const std::string& text, const TextStyle& style, Placement where) {
  Chart::text(text_box(at, text, style, where), text, style);
}

void Chart::text(const Box& box, const std::string& text, const TextStyle& style) {
  drawn_texts_.push_back(box);
  show(box.left, box.top, text, style);
}

Box Chart::inside(Box box) const {
  const double dx = std::max(0.0, left_ - box.left) - std::max(0.0, box.right - (left_ + side_x_));
  const double dy = std::max(0.0, top_ - box.top) - std::max(0.0, box.bottom - (top_ + side_y_));
  return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

bool Chart::is_free(const Box& box) const {
  return std::none_of(drawn_texts_.begin(), drawn_texts_.end(), [&](const Box& t) { return t.overlaps(box); });
}

double Chart::covered(const Box& box) const {
  // Lines count by their length inside the box, a point a page unit; texts by their area.
  double cost = 0;
  for (const auto& line : drawn_lines_)
    for (std::size_t i = 1; i < line.size(); ++i) {
      const auto [x0, y0] = line[i - 1];
      const auto [x1, y1] = line[i];
      const int steps = 1 + static_cast<int>(std::hypot(x1 - x0, y1 - y0));
      for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
        if (x > box.left && x < box.right && y > box.top && y < box.bottom) cost += 1;
      }
    }
  for (const Box& t : drawn_texts_)
    if (t.overlaps(box))
      cost += (std::min(t.right, box.right) - std::max(t.left, box.left)) *
              (std::min(t.bottom, box.bottom) - std::max(t.top, box.top));
  return cost;
}

void Chart::legend(const std::vector<LegendEntry>& entries, const std::vector<Corner>& corners) {
  constexpr double sample = 16;  // length of a line's sample, points
  constexpr double inset = 5;    // from the plot area's frame
  double label_width = 0, row_height = 0;
  for (const LegendEntry& e : entries) {
    const Size size = measure(e.label, legend_style);
    label_width = std::max(label_width, size.width);
    row_height = std::max(row_height, size.height);
  }
  const double width = gap + sample + 2 * gap + label_width + gap;
  const double height = gap + row_height * static_cast<double>(entries.size()) + gap;
  const auto box_in = [&](Corner corner) {
    const bool right = corner == Corner::lower_right || corner == Corner::upper_right;
    const bool lower = corner == Corner::lower_right || corner == Corner::lower_left;
    const double left = right ? left_ + side_x_ - inset - width : left_ + inset;
    const double top = lower ? top_ + side_y_ - inset - height : top_ + inset;
    return Box{left, top, left + width, top + height};
  };
  Box best = box_in(corners.front());
  double least = covered(best);
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Box box = box_in(corners[i]);
    if (const double cost = covered(box); cost < least) {
      best = box;
      least = cost;
    }
  }
  const double left = best.left, top = best.top;

  cairo_rectangle(cr_, left, top, width, height);
  cairo_set_source_rgb(cr_, 1, 1, 1);
  cairo_fill_preserve(cr_);
  stroke({rgb(0x999999), 0.5, {}});
  double y = top + gap;
  for (const LegendEntry& e : entries) {
    const double middle = y + row_height / 2;
    if (e.line) {
      cairo_move_to(cr_, left + gap, middle);
      cairo_line_to(cr_, left + gap + sample, middle);
      stroke(*e.line);
    }
    if (e.marker) mark_at(left + gap + sample / 2, middle, *e.marker);
    show(left + 3 * gap + sample, y, e.label, legend_style);
    y += row_height;
  }
}

std::string markup(const std::string& plain) {
  gchar* escaped = g_markup_escape_text(plain.c_str(), -1);
  std::string out(escaped);
  g_free(escaped);
  return out;
}

}  // namespace mt::report
