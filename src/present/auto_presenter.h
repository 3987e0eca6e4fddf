// The presenter that picks where to show the graphics screen when it opens: the first of its
// candidates that opens (a window, then the terminal) shows it from then on, else its last
// resort (nothing). Falling back to the last resort after others failed is said in one line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "raster/presenter.h"
#include "tty/streams.h"

namespace mt {

class AutoPresenter : public Presenter {
 public:
  struct Candidate {
    std::string name;  ///< what it shows, for the notice: "window", "terminal picture"
    std::unique_ptr<Presenter> presenter;
  };

  /// `candidates` are tried in order at open, then `last_resort`, which should always open; its
  /// key wait also answers while none is open. `notices` (the error stream) is told in one line
  /// why the candidates failed when only the last resort opened.
  AutoPresenter(std::vector<Candidate> candidates, std::unique_ptr<Presenter> last_resort,
                ByteSink& notices)
      : candidates_(std::move(candidates)), last_resort_(std::move(last_resort)), notices_(notices) {}

  /// Opens the first that opens; fails with the last resort's reason if none does.
  bool open(std::string& reason) override;
  KeyCodes show_and_wait(const Framebuffer& screen) override;
  void close() override;

  /// The presenter that opened, or nullptr.
  Presenter* chosen() const { return chosen_; }

 private:
  std::vector<Candidate> candidates_;
  std::unique_ptr<Presenter> last_resort_;
  ByteSink& notices_;
  Presenter* chosen_ = nullptr;
};

}  // namespace mt
