// Small fixtures shared by the tests: a surface that opens without showing anything, and
// shorthands for the calls it logs.
#pragma once

#include <string>
#include <vector>

#include "construction/records.h"
#include "raster/presenter.h"
#include "raster/surface.h"

namespace mt::testing {

/// Opens always (or never), shows nothing, answers every key wait with one code.
class FakePresenter : public Presenter {
 public:
  explicit FakePresenter(bool opens = true) : opens_(opens) {}
  bool open(std::string& reason) override {
    if (!opens_) reason = "no display in this test";
    return opens_;
  }
  KeyCodes showandwait(const Framebuffer&) override { return {'k', std::nullopt}; }
  void close() override {}

 private:
  bool opens_;
};

/// A surface already opened through a FakePresenter.
struct OpenSurface {
  FakePresenter presenter;
  Surface surface{presenter};
  OpenSurface() {
    std::int16_t driver = 9, mode = 2;
    surface.initgraph(driver, mode, "");
  }
};

inline DrawCall line(int x1, int y1, int x2, int y2, int colour = 15) {
  return {DrawCall::Kind::line, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
          static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2),
          static_cast<std::uint8_t>(colour)};
}

/// The lines of `calls`, in order.
inline std::vector<DrawCall> lines(const CallLog& calls) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Kind::line) out.push_back(c);
  return out;
}

inline DesignInputs design(float xf, float xd, float xb, int f, float rr, float a) {
  return {xf, xd, xb, static_cast<std::int16_t>(f), rr, a};
}

}  // namespace mt::testing
