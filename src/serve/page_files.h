// The explorer's page: its HTML, script and style sheet, compiled into the program from web/ so
// that it needs no files at run time and serves what it was built with.
#pragma once

#include <string_view>

namespace mt::serve {

struct PageFile {
  std::string_view path;          ///< "/", "/explorer.js"
  std::string_view content_type;  ///< "text/html; charset=utf-8"
  std::string_view bytes;
};

/// The page's file at `path`, or null.
const PageFile* find_page_file(std::string_view path);

}  // namespace mt::serve
