#include "present/auto_presenter.h"

namespace mt {

bool AutoPresenter::open(std::string& reason) {
  if (chosen_) return true;
  std::string failures;  // "no window: why; no terminal picture: why"
  for (Candidate& candidate : candidates_) {
    reason.clear();
    if (candidate.presenter->open(reason)) {
      chosen_ = candidate.presenter.get();
      return true;
    }
    failures += (failures.empty() ? "no " : "; no ") + candidate.name + ": " + reason;
  }
  reason.clear();
  if (!last_resort_->open(reason)) return false;
  chosen_ = last_resort_.get();
  if (!failures.empty()) write_errors(notices_, "mccabe-thiele: " + failures + "\n");
  return true;
}

KeyCodes AutoPresenter::show_and_wait(const Framebuffer& screen) {
  return (chosen_ ? chosen_ : last_resort_.get())->show_and_wait(screen);
}

void AutoPresenter::close() {
  if (!chosen_) return;
  chosen_->close();
  chosen_ = nullptr;
}

}  // namespace mt
