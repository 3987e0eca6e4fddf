#include "present/modulepresenter.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace mt {
namespace {

/// The folder the program itself was started from; modules are looked for there only, never on
/// a search path that the environment could change.
std::string programfolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  const std::string self(path, static_cast<std::size_t>(n));
  return self.substr(0, self.rfind('/'));
}

}  // namespace

PresenterFactory ModulePresenter::findfactory(std::string& reason) const {
  // Already linked into this program (the tests): nothing to load.
  if (void* f = dlsym(RTLD_DEFAULT, factory_.c_str())) return reinterpret_cast<PresenterFactory>(f);
  const std::string path = programfolder() + "/" + module_;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    reason = std::string("cannot load ") + dlerror();
    return nullptr;
  }
  void* f = dlsym(handle, factory_.c_str());
  if (f == nullptr) reason = path + " is not a presenter module";
  return reinterpret_cast<PresenterFactory>(f);  // the module stays loaded for the whole run
}

bool ModulePresenter::open(std::string& reason) {
  if (!refusal_.empty()) {
    reason = refusal_;
    return false;
  }
  if (!loaded_) {
    const PresenterFactory make = findfactory(reason);
    if (make == nullptr) return false;
    loaded_.reset(make(keyboard_, around_));
  }
  return loaded_->open(reason);
}

}  // namespace mt
