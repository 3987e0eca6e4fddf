// Loading a module of this program: a shared object beside the program that holds code whose
// libraries take longer to load than a whole run that does not need them (the window, terminal
// pictures, the plot's graphics). Loaded from the program's own folder only, never from a
// search path the environment could change, nor from the working directory.
#pragma once

#include <string>

namespace mt {

/// The address of `symbol`: already linked into this program (the tests link the modules in),
/// else exported by `module` loaded from the program's folder and kept loaded for the run.
/// Null, with the `reason`, when neither; a module without the symbol is "not a `kind` module".
void* find_module_symbol(const std::string& module, const std::string& symbol, const std::string& kind,
                       std::string& reason);

}  // namespace mt
