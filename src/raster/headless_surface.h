// A surface for tests, benchmarks and fuzzers: already open on a presenter that shows nothing and
// answers every key wait at once. Not the program's "none" presenter, whose key wait is the
// keyboard's. Coordinates and colours as on any surface (raster/framebuffer.h).
#pragma once

#include <cstdint>
#include <string>

#include "raster/presenter.h"
#include "raster/surface.h"

namespace mt {

/// Opens always, shows nothing, answers every key wait with one ordinary key.
class HeadlessPresenter : public Presenter {
 public:
  bool open(std::string& /*reason*/) override { return true; }
  KeyCodes show_and_wait(const Framebuffer& /*screen*/) override { return {'k', std::nullopt}; }
  void close() override {}
};

/// A surface opened on its own HeadlessPresenter.
struct HeadlessSurface {
  HeadlessPresenter presenter;
  Surface surface{presenter};
  HeadlessSurface() { reopen(); }
  HeadlessSurface(const HeadlessSurface&) = delete;  // the copy's surface would show through ours
  HeadlessSurface& operator=(const HeadlessSurface&) = delete;
  /// Opens the surface again: a blank screen, an empty call log, current colour 15.
  void reopen() {
    std::int16_t driver = 9, mode = 2;
    surface.initgraph(driver, mode, "");
  }
};

}  // namespace mt
