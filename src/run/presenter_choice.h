// The presenter that --display asks for, made for the surroundings the program found.
#pragma once

#include <memory>

#include "raster/presenter.h"
#include "run/options.h"
#include "tty/keyboard.h"
#include "tty/streams.h"
#include "tty/surroundings.h"

namespace mt {

/// `notices` (the error stream) hears why the automatic choice fell back to showing nothing.
std::unique_ptr<Presenter> make_presenter(DisplayMode mode, Keyboard& keyboard,
                                         const Surroundings& around, ByteSink& notices);

}  // namespace mt
