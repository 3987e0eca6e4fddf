// An SVG's texts as <text> elements, searchable and editable, written beside Cairo's drawing,
// whose SVG surface would write each glyph as an outline. Pango lays the texts out as for the
// PNG and the PDF; each of its runs becomes a <tspan> where Pango put it, in its font, size,
// weight, slant and colour. Positions and sizes in the page's points.
#pragma once

#include <cairo.h>

#include <string>

using PangoLayout = struct _PangoLayout;  // NOLINT(bugprone-reserved-identifier)

namespace mt::report {

/// Has the texts shown with show_layout on `surface` appended to `elements` as SVG text
/// elements, no glyphs drawn. `elements` must outlive the surface's drawing.
void collect_svg_text(cairo_surface_t* surface, std::string* elements);

/// `layout` shown with its top left at the current point of `cr`, in the source's colour: as
/// glyphs, or as SVG text where the surface collects it.
void show_layout(cairo_t* cr, PangoLayout* layout);

/// `svg` with `elements` last in its root element, so above everything drawn. Throws
/// std::runtime_error where `svg` has no end tag.
void insert_svg_text(std::string& svg, const std::string& elements);

}  // namespace mt::report
