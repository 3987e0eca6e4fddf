#include "report/plot/equilibrium_plot.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "report/plot/chart.h"
#include "report/plot/curve_caption.h"
#include "report/plot/palette.h"
#include "text/decimal.h"

namespace mt::report {
namespace {

using design::Point;
using namespace palette;

constexpr double panel_size = 400;  // points: each diagram a square 1600 px PNG
constexpr int curve_samples = 400;

Stroke bubble_stroke() { return {blue, 1.5, {}}; }
Stroke dew_stroke() { return {vermillion, 1.5, {}}; }
Stroke diagonal_stroke() { return {grey, 0.8, {}}; }
constexpr Marker liquid_marker{Marker::Shape::circle, 2.2, {}, black};
constexpr Marker vapour_marker{Marker::Shape::dot, 1.8, black, black};
constexpr Marker azeotrope_marker{Marker::Shape::diamond, 2.8, {1, 1, 1}, black};

/// The curve at its knots and on an even grid over [0, 1]: x, y and T where it has one.
struct Sample {
  double x, y;
  std::optional<double> temperature;
};

std::vector<Sample> samples(const design::Equilibrium& equilibrium) {
  std::vector<double> xs = equilibrium.knots();
  for (int i = 0; i <= curve_samples; ++i) xs.push_back(static_cast<double>(i) / curve_samples);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<Sample> out;
  for (const double x : xs)
    if (x >= 0 && x <= 1) out.push_back({x, equilibrium.y(x), equilibrium.temperature(x)});
  return out;
}

/// "ethanol" for a mixture, else "the more volatile component".
std::string lighter(const EquilibriumListing& l) {
  return l.components.empty() ? "the more volatile component" : markup(l.components[0]);
}

std::string caption(const EquilibriumListing& l) {
  const CurveInput& c = l.curve;
  if (!c.mixture.empty()) return mixture_name(c) + " (" + markup(c.model) + ")";
  return curve_caption(c);
}

std::string measured_label(const std::string& what, std::size_t count) {
  return "Measured " + what + " (" + std::to_string(count) + (count == 1 ? " point)" : " points)");
}

/// The measured points that give a temperature: those the boiling-point diagram can show.
std::size_t with_temperature(const MeasuredSet& m) {
  return static_cast<std::size_t>(std::count_if(m.points.begin(), m.points.end(),
                                                [](const EquilibriumPoint& p) { return p.temperature.has_value(); }));
}

std::string azeotrope_label(const design::Azeotrope& a) {
  std::string label = "Azeotrope, x = " + text::fixed(a.x, 4);
  return a.temperature ? label + " at " + text::fixed(*a.temperature, 2) + " °C" : label;
}

/// The temperature axis over the curve's and the measured set's temperatures.
Axis temperature_axis(const std::vector<Sample>& curve, const EquilibriumListing& l) {
  double low = *curve.front().temperature, high = low;
  const auto widen = [&](double t) {
    low = std::min(low, t);
    high = std::max(high, t);
  };
  for (const Sample& s : curve) widen(*s.temperature);
  if (l.measured)
    for (const EquilibriumPoint& p : l.measured->points)
      if (p.temperature) widen(*p.temperature);
  return nice_axis(low, high, "Temperature, <i>t</i> (°C)");
}

Drawn draw_boiling_points(cairo_t* cr, const EquilibriumListing& l, const std::vector<Sample>& curve,
                          bool legend_below) {
  const Axis x{0, 1, 0.1, 2, 1, "Mole fraction of " + lighter(l) + ", <i>x</i> or <i>y</i>"};
  std::vector<LegendEntry> entries{{"Bubble line, liquid <i>x</i>", bubble_stroke(), {}},
                                   {"Dew line, vapour <i>y</i>", dew_stroke(), {}}};
  if (const std::size_t count = l.measured ? with_temperature(*l.measured) : 0; count > 0) {
    entries.push_back({measured_label("liquid", count), {}, liquid_marker});
    entries.push_back({measured_label("vapour", count), {}, vapour_marker});
  }
  for (const design::Azeotrope& a : l.azeotropes) entries.push_back({azeotrope_label(a), {}, azeotrope_marker});
  Chart chart(cr, panel_size, panel_size, {"Boiling-point diagram", caption(l)}, x, temperature_axis(curve, l), true,
              entries, legend_below);
  chart.drawframe();
  std::vector<Point> bubble, dew;
  bubble.reserve(curve.size());
  dew.reserve(curve.size());
  for (const Sample& s : curve) {
    bubble.push_back({s.x, *s.temperature});
    dew.push_back({s.y, *s.temperature});
  }
  chart.line(bubble, bubble_stroke());
  chart.line(dew, dew_stroke());
  if (l.measured) {
    for (const EquilibriumPoint& p : l.measured->points) {
      if (!p.temperature) continue;
      chart.mark({p.x, *p.temperature}, liquid_marker);
      chart.mark({p.y, *p.temperature}, vapour_marker);
    }
  }
  for (const design::Azeotrope& a : l.azeotropes)
    if (a.temperature) chart.mark({a.x, *a.temperature}, azeotrope_marker);
  return {chart.legend({Corner::upper_right, Corner::lower_left, Corner::upper_left, Corner::lower_right}),
          chart.page_height(), chart.plot_area()};
}

Drawn draw_xy(cairo_t* cr, const EquilibriumListing& l, const std::vector<Sample>& curve, bool legend_below) {
  const Axis x{0, 1, 0.1, 2, 1, "Liquid mole fraction of " + lighter(l) + ", <i>x</i>"};
  const Axis y{0, 1, 0.1, 2, 1, "Vapour mole fraction of " + lighter(l) + ", <i>y</i>"};
  std::vector<LegendEntry> entries{{"Equilibrium curve", bubble_stroke(), {}}, {"Diagonal, y = x", diagonal_stroke(), {}}};
  if (l.measured) entries.push_back({measured_label("x, y", l.measured->points.size()), {}, liquid_marker});
  for (const design::Azeotrope& a : l.azeotropes) entries.push_back({azeotrope_label(a), {}, azeotrope_marker});
  Chart chart(cr, panel_size, panel_size, {"x–y diagram", caption(l)}, x, y, true, entries, legend_below);
  chart.drawframe();
  chart.line({{0, 0}, {1, 1}}, diagonal_stroke());
  std::vector<Point> points;
  points.reserve(curve.size());
  for (const Sample& s : curve) points.push_back({s.x, s.y});
  chart.line(points, bubble_stroke());
  if (l.measured)
    for (const EquilibriumPoint& p : l.measured->points) chart.mark({p.x, p.y}, liquid_marker);
  for (const design::Azeotrope& a : l.azeotropes) chart.mark({a.x, a.x}, azeotrope_marker);
  return {chart.legend({Corner::lower_right, Corner::upper_left}), chart.page_height(), chart.plot_area()};
}

/// Draws `panel` `offset` points from the page's left edge.
void draw_panel(cairo_t* cr, double offset, const Plot& panel) {
  cairo_save(cr);
  cairo_translate(cr, offset, 0);
  panel.draw(cr);
  cairo_restore(cr);
}

std::string plain_title(const EquilibriumListing& l) {
  const CurveInput& c = l.curve;
  if (!c.mixture.empty()) return "Equilibrium of " + c.mixture + " at " + text::shortest(c.pressure.value_or(0)) + " kPa";
  if (c.alpha) return "Equilibrium at a constant relative volatility " + text::shortest(*c.alpha);
  return "Equilibrium of the table " + c.table;
}

}  // namespace

Plot equilibrium_plot(const EquilibriumListing& listing, const design::Equilibrium& equilibrium) {
  const bool boiling = equilibrium.temperature(0).has_value();
  // Each panel places its own legend, the page as tall as the taller of them.
  auto curve = std::make_shared<const std::vector<Sample>>(samples(equilibrium));
  const Plot xy = plot_with_clear_legend(panel_size, "", [&listing, curve](cairo_t* cr, bool below) {
    return draw_xy(cr, listing, *curve, below);
  });
  if (!boiling) return {panel_size, xy.height, plain_title(listing), xy.draw, xy.area};
  const Plot temperatures = plot_with_clear_legend(panel_size, "", [&listing, curve](cairo_t* cr, bool below) {
    return draw_boiling_points(cr, listing, *curve, below);
  });
  return {2 * panel_size, std::max(xy.height, temperatures.height), plain_title(listing),
          [xy, temperatures](cairo_t* cr) {
            draw_panel(cr, 0, temperatures);
            draw_panel(cr, panel_size, xy);
          },
          {}};  // two plot areas: none is the page's
}

}  // namespace mt::report
