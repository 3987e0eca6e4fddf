#include "module/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

namespace mt {
namespace {

/// The folder the program itself was started from. Empty when it cannot be read (/proc hidden,
/// a path too long for the kernel to give).
std::string program_folder() {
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

void* find_module_symbol(const std::string& module, const std::string& symbol, const std::string& kind,
                       std::string& reason) {
  if (void* f = dlsym(RTLD_DEFAULT, symbol.c_str())) return f;
  const std::string folder = program_folder();
  if (folder.empty()) {
    reason = "cannot find the program's own folder to load " + module + " from";
    return nullptr;
  }
  const std::string path = folder + "/" + module;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    reason = std::string("cannot load ") + dlerror();
    return nullptr;
  }
  void* f = dlsym(handle, symbol.c_str());
  if (f == nullptr) reason = path + " is not a " + kind + " module";
  return f;  // the module stays loaded for the whole run
}

}  // namespace mt
