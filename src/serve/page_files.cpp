#include "serve/page_files.h"

#include <array>

namespace mt::serve {

// Generated from web/ at build time (cmake/embed.cmake).
std::string_view explorer_html();
std::string_view explorer_js();
std::string_view explorer_css();

const PageFile* find_page_file(std::string_view path) {
  static const std::array<PageFile, 3> files{{{"/", "text/html; charset=utf-8", explorer_html()},
                                              {"/explorer.js", "text/javascript; charset=utf-8", explorer_js()},
                                              {"/explorer.css", "text/css; charset=utf-8", explorer_css()}}};
  for (const PageFile& file : files)
    if (file.path == path) return &file;
  return nullptr;
}

}  // namespace mt::serve
