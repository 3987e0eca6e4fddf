// The words of a PDF file's text as pdftotext reads them, one blank between words: what a
// reader of a plot's PDF can search for.
#pragma once

#include <fstream>
#include <string>

#include "process.h"
#include "scratch.h"

namespace mt::testing {

inline std::string pdf_words(const std::string& pdf) {
  const Scratch scratch;
  const std::string path = scratch.path("plot.pdf");
  std::ofstream(path) << pdf;
  return words(command_output("pdftotext -raw '" + path + "' -"));
}

}  // namespace mt::testing
