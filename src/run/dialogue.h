// The input dialogue: the title, a prompt for each of the six design data, and the range tests of
// the compositions and the feed code, asked again until valid. Input that is not a number gets
// "Please enter a number" and the same question again; the end of the input ends the dialogue.
#pragma once

#include <stdexcept>

#include "construction/records.h"
#include "tty/console.h"
#include "tty/streams.h"

namespace mt {

/// Standard input ended before all six values were given.
class InputEnded : public std::runtime_error {
 public:
  InputEnded() : std::runtime_error("Input ended before all the design data were given") {}
};

/// Runs the dialogue on `console`, reading numbers from `input`. Returns only with a complete,
/// validated record; throws InputEnded when the input ends first.
DesignInputs run_dialogue(Console& console, ByteSource& input);

}  // namespace mt
