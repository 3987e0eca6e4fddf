// The presenter that picks where to show the graphics screen when it opens: the first of its
// candidates that opens (a window, then the terminal, then nothing) shows it from then on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "raster/presenter.h"

namespace mt {

class AutoPresenter : public Presenter {
 public:
  /// Tried in order at open; the last one should be a presenter that always opens.
  explicit AutoPresenter(std::vector<std::unique_ptr<Presenter>> candidates)
      : candidates_(std::move(candidates)) {}

  /// Opens the first candidate that opens; fails with the last one's reason if none does.
  bool open(std::string& reason) override;
  KeyCodes showandwait(const Framebuffer& screen) override;
  void close() override;

  /// The candidate that opened, or nullptr.
  Presenter* chosen() const { return chosen_; }

 private:
  std::vector<std::unique_ptr<Presenter>> candidates_;
  Presenter* chosen_ = nullptr;
};

}  // namespace mt
