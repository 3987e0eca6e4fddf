// The graphics surface the construction draws on: open or not, the current colour, the
// framebuffer and the call log. It knows nothing of chemistry and shows nothing itself; its
// presenter does that at the key wait.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "raster/framebuffer.h"
#include "tty/keys.h"
#include "raster/presenter.h"

namespace mt {

/// A drawing call on a surface that did not open. The run turns it into the graphics error text.
class GraphicsNotInitialized : public std::runtime_error {
 public:
  explicit GraphicsNotInitialized(const std::string& reason) : std::runtime_error(reason) {}
};

class Surface : public KeySource {
 public:
  explicit Surface(Presenter& presenter) : presenter_(presenter) {}

  /// Opens the graphics screen through the presenter: a blank screen, current colour 15. On
  /// failure the surface stays closed and `driver` is set negative; the caller need not look.
  void initgraph(std::int16_t& driver, std::int16_t& mode, const char* path);
  /// Leaves the graphics screen. Does nothing on a surface that is not open.
  void closegraph();

  /// A line from (x1, y1) to (x2, y2), both end points included, in the current colour, clipped.
  void line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  /// One pixel in `colour`, clipped; the current colour is unchanged.
  void putpixel(std::int16_t x, std::int16_t y, std::int16_t colour);
  /// Sets the current colour for the lines that follow.
  void setcolor(std::int16_t colour);

  /// The key wait while the graphics screen is open: the presenter shows the framebuffer.
  KeyCodes read_key() override { return presenter_.show_and_wait(framebuffer_); }

  const Framebuffer& framebuffer() const { return framebuffer_; }
  const CallLog& calls() const { return calls_; }

 private:
  void plot(int x, int y, std::uint8_t colour);
  void span(int x1, int y1, int x2, int y2);
  void require_open() const;

  Presenter& presenter_;
  bool open_ = false;
  std::uint8_t colour_ = 15;
  Framebuffer framebuffer_;
  CallLog calls_;
  std::string failure_;  ///< why the presenter could not open: the message of GraphicsNotInitialized
};

}  // namespace mt
