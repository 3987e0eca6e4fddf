#include "report/plot/plot.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "export/png_encoder.h"
#include "report/plot/svg_text.h"

namespace mt::report {
namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("the plot could not be drawn: ") + cairo_status_to_string(status));
}

/// A PNG's pixels to the page's point: `png_width` pixels across the page, or the default.
double png_scale(const Plot& page, int png_width) {
  return png_width > 0 ? png_width / page.width : png_pixels_per_point;
}

SurfacePtr make_surface(PlotFormat format, const Plot& page, double scale, std::string& bytes) {
  switch (format) {
    case PlotFormat::png:
      return {cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(page.width * scale)),
                                         static_cast<int>(std::lround(page.height * scale))),
              cairo_surface_destroy};
    case PlotFormat::svg: {
      SurfacePtr svg(cairo_svg_surface_create_for_stream(append, &bytes, page.width, page.height),
                     cairo_surface_destroy);
      cairo_svg_surface_set_document_unit(svg.get(), CAIRO_SVG_UNIT_PT);
      return svg;
    }
    case PlotFormat::pdf: {
      SurfacePtr pdf(cairo_pdf_surface_create_for_stream(append, &bytes, page.width, page.height),
                     cairo_surface_destroy);
      cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, page.title.c_str());
      cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_CREATOR, "mccabe-thiele");
      return pdf;
    }
  }
  throw std::invalid_argument("not a plot format");
}

/// The image surface as a PNG through the program's own encoder, at its default (fastest)
/// level rather than Cairo's writer's zlib default (why: bench/report_bench.cpp); `scale`
/// pixels to the point.
void encode(cairo_surface_t* image, double scale, std::string& bytes) {
  cairo_surface_flush(image);
  const auto width = static_cast<std::size_t>(cairo_image_surface_get_width(image));
  const auto height = static_cast<std::size_t>(cairo_image_surface_get_height(image));
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(image));
  const unsigned char* data = cairo_image_surface_get_data(image);
  // Cairo keeps a pixel as one native 32-bit word 0x00RRGGBB; PNG wants the bytes R, G, B.
  std::vector<png_byte> rgb(width * height * 3);
  PngImage png{static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB, {}, {}};
  // 72 points to the inch, so that the page prints at its size: at 4 pixels to the point 288
  // pixels an inch, 11339 a metre.
  png.pixels_per_metre = static_cast<png_uint_32>(std::lround(scale * 72 / 0.0254));
  for (std::size_t y = 0; y < height; ++y) {
    png_byte* row = &rgb[y * width * 3];
    png.rows.push_back(row);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (std::size_t x = 0; x < width; ++x) {
      row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
    }
  }
  if (!encode_png(png, bytes)) throw std::runtime_error("the plot could not be drawn: the PNG encoder failed");
}

std::string xml_escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

/// A <title> names the drawing for readers, browsers and search. It goes first inside the root
/// element.
void add_svg_title(std::string& svg, const std::string& title) {
  const std::size_t root = svg.find("<svg");
  const std::size_t end = root == std::string::npos ? root : svg.find('>', root);
  if (end == std::string::npos) throw std::runtime_error("the plot could not be drawn: no SVG root element");
  svg.insert(end + 1, "\n<title>" + xml_escaped(title) + "</title>");
}

}  // namespace

std::string render_plot(PlotFormat format, const Plot& plot, int png_width) {
  std::string bytes, svg_text;
  const double scale = png_scale(plot, png_width);
  SurfacePtr surface = make_surface(format, plot, scale, bytes);
  check(cairo_surface_status(surface.get()));
  if (format == PlotFormat::svg) collect_svg_text(surface.get(), &svg_text);
  {
    ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
    if (format == PlotFormat::png) cairo_scale(cr.get(), scale, scale);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);  // a white sheet, also behind the vector formats
    cairo_paint(cr.get());
    plot.draw(cr.get());
    check(cairo_status(cr.get()));
  }
  if (format == PlotFormat::png) encode(surface.get(), scale, bytes);
  cairo_surface_finish(surface.get());  // the vector formats write their last bytes here
  check(cairo_surface_status(surface.get()));
  if (format == PlotFormat::svg) {
    insert_svg_text(bytes, svg_text);
    if (!plot.title.empty()) add_svg_title(bytes, plot.title);
  }
  return bytes;
}

}  // namespace mt::report
