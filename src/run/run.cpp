#include "run/run.h"

#include <optional>
#include <string>
#include <vector>

#include "construction/arithmetic.h"
#include "construction/diagram.h"
#include "export/export.h"
#include "export/export_error.h"
#include "run/dialogue.h"
#include "run/exit_status.h"

namespace mt {
namespace {

constexpr const char* result_label = "The theoretical number of plates required is : ";

/// Saves the finished diagram where the options ask; returns the messages of what failed.
/// Only a file that cannot be written is an export's failure: anything else propagates.
std::vector<std::string> save(const Surface& surface, const Options& options) {
  std::vector<std::string> failures;
  const auto attempt = [&](auto write) {
    try {
      write();
    } catch (const ExportError& e) {
      failures.emplace_back(e.what());
    }
  };
  if (!options.png.empty()) attempt([&] { save_png(options.png, surface.framebuffer()); });
  if (!options.svg.empty()) attempt([&] { save_svg(options.svg, surface.calls()); });
  return failures;
}

void result_screen(Console& console, std::optional<std::int16_t> c2) {
  console.gotoxy(19, 13);
  console.write(result_label + (c2 ? std::to_string(*c2) : std::string("infinite")));
  if (!c2) {
    console.gotoxy(19, 15);
    console.write("(the operating lines meet the equilibrium curve)");
  }
  console.gotoxy(18, 20);
  console.write("Coming soon ...... more chemical engg software !!!");
}

int sequence(Session s, const Options& options) {
  std::int16_t gdriver = 9, gmode = 2;
  s.console.clrscr();
  const DesignInputs in = run_dialogue(s.console, s.input);

  s.console.capture_keys();
  s.console.flush();  // a presenter may take over the terminal: nothing of the dialogue is left behind
  s.surface.initgraph(gdriver, gmode, "");
  const std::optional<std::int16_t> c2 = draw_diagram(s.surface, in);
  const std::vector<std::string> failures = save(s.surface, options);

  s.console.use_keys(&s.surface);
  s.console.getch();
  s.console.use_keys(nullptr);
  s.surface.closegraph();
  s.console.blank_screen();

  result_screen(s.console, c2);
  s.console.getch();
  s.console.finish();

  for (const std::string& failure : failures) write_errors(s.errors, "mccabe-thiele: " + failure + "\n");
  s.console.confirm_written();  // lost output is reported after the exports, by its own ending
  return failures.empty() ? exit_status::normal : exit_status::failure;
}

/// How a run ends early: what is tidied, what is written where, and the exit status.
struct Ending {
  bool closegraph;          ///< the graphics screen is closed first
  bool console;             ///< the console is finished: flushed and its output confirmed written
  bool end_line;             ///< before that, the cursor's line is ended
  std::string_view screen;  ///< before that, this is written on the console
  std::string errors;       ///< the report on the error stream
  int status;
};

constexpr std::string_view bgi_error =
    "\r\nBGI Error: Graphics not initialized (use 'initgraph')\r\n\r\n";

std::string named(const std::exception& e) {
  return std::string("mccabe-thiele: ") + e.what() + "\n";
}

std::string fault_report(const ArithmeticFault& fault) {
  return std::string("Floating point error: ") + fault.word() + ".\nAbnormal program termination\n";
}

// The early ways out, one row each, in the columns of Ending: graphics closed, console
// finished, line ended, text on the console, report on the error stream, status. Output that
// could not be written replaces the ending it interrupts: its report stands instead.
Ending ending(const InputEnded& e) {
  return {false, true,  true,  "",       e.what() + std::string("\n"), exit_status::failure};
}
Ending ending(const ArithmeticFault& e) {
  return {true,  true,  false, "",       fault_report(e), exit_status::fault};
}
Ending ending(const GraphicsNotInitialized& e) {
  return {false, true,  false, bgi_error, named(e),       exit_status::graphics};
}
Ending ending(const OutputError& e) {
  return {true,  false, false, "",       named(e),       exit_status::failure};
}

int end(Session s, const Ending& e) {
  if (e.closegraph) s.surface.closegraph();
  if (e.console) {
    if (e.end_line) s.console.end_line();
    if (!e.screen.empty()) s.console.write(e.screen);
    s.console.flush();
    try {
      s.console.confirm_written();
    } catch (const OutputError& lost) {
      return end(s, ending(lost));
    }
  }
  write_errors(s.errors, e.errors);
  return e.status;
}

}  // namespace

int run_session(Session s, const Options& options) {
  try {
    return sequence(s, options);
  } catch (const InputEnded& e) {
    return end(s, ending(e));
  } catch (const ArithmeticFault& e) {
    return end(s, ending(e));
  } catch (const GraphicsNotInitialized& e) {
    return end(s, ending(e));
  } catch (const OutputError& e) {
    return end(s, ending(e));
  }
}

}  // namespace mt
