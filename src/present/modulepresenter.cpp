#include "present/modulepresenter.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>

namespace mt {
namespace {

/// The folder the program itself was started from; modules are looked for there only, never on
/// a search path that the environment could change, nor in the working directory. Empty when it
/// cannot be read (/proc hidden, a path too long for the kernel to give).
std::string programfolder() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return "";
    if (static_cast<std::size_t>(n) < path.size()) {
      path.resize(static_cast<std::size_t>(n));
      break;
    }
    path.resize(path.size() * 2);  // it may have been cut short: ask again with more room
  }
  const std::size_t slash = path.rfind('/');
  return path.starts_with('/') && slash != std::string::npos ? path.substr(0, slash) : "";
}

}  // namespace

PresenterFactory ModulePresenter::findfactory(std::string& reason) const {
  // Already linked into this program (the tests): nothing to load.
  if (void* f = dlsym(RTLD_DEFAULT, factory_.c_str())) return reinterpret_cast<PresenterFactory>(f);
  const std::string folder = programfolder();
  if (folder.empty()) {
    reason = "cannot find the program's own folder to load " + module_ + " from";
    return nullptr;
  }
  const std::string path = folder + "/" + module_;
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
