// Every exit status of the program, in one list; the README's table says the same. Not the
// statuses of a signal's default action (128 and the signal's number), which the shell makes.
#pragma once

namespace mt::exit_status {

constexpr int normal = 0;      ///< also with an endless staircase
constexpr int failure = 1;     ///< input ended early, output or an export could not be written
constexpr int usage = 2;       ///< a mistake on the command line
constexpr int fault = 3;       ///< an arithmetic fault in the construction
constexpr int internal = 70;   ///< a broken invariant or exhausted memory (sysexits' EX_SOFTWARE)
constexpr int graphics = 255;  ///< the graphics screen did not open

}  // namespace mt::exit_status
