#include "present/autopresenter.h"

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
  if (!lastresort_->open(reason)) return false;
  chosen_ = lastresort_.get();
  if (!failures.empty()) write_errors(notices_, "mccabe-thiele: " + failures + "\n");
  return true;
}

KeyCodes AutoPresenter::show_and_wait(const Framebuffer& screen) {
  return (chosen_ ? chosen_ : lastresort_.get())->show_and_wait(screen);
}

void AutoPresenter::close() {
  if (!chosen_) return;
  chosen_->close();
  chosen_ = nullptr;
}

}  // namespace mt
