#include "present/module_presenter.h"

#include <string>

#include "module/module_loader.h"

namespace mt {

PresenterFactory ModulePresenter::find_factory(std::string& reason) const {
  return reinterpret_cast<PresenterFactory>(find_module_symbol(module_, factory_, "presenter", reason));
}

bool ModulePresenter::open(std::string& reason) {
  if (!refusal_.empty()) {
    reason = refusal_;
    return false;
  }
  if (!loaded_) {
    const PresenterFactory make = find_factory(reason);
    if (make == nullptr) return false;
    loaded_.reset(make(keyboard_, around_));
  }
  return loaded_->open(reason);
}

}  // namespace mt
