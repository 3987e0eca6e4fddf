#include "present/autopresenter.h"

namespace mt {

bool AutoPresenter::open(std::string& reason) {
  if (chosen_) return true;
  for (auto& candidate : candidates_) {
    reason.clear();
    if (candidate->open(reason)) {
      chosen_ = candidate.get();
      return true;
    }
  }
  return false;
}

KeyCodes AutoPresenter::showandwait(const Framebuffer& screen) {
  // Not open: there is nothing to show and nothing to wait on.
  return chosen_ ? chosen_->showandwait(screen) : KeyCodes{};
}

void AutoPresenter::close() {
  if (!chosen_) return;
  chosen_->close();
  chosen_ = nullptr;
}

}  // namespace mt
