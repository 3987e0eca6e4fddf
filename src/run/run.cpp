#include "run/run.h"

#include <optional>
#include <string>
#include <vector>

#include "construction/arithmetic.h"
#include "construction/diagram.h"
#include "export/export.h"
#include "run/dialogue.h"

namespace mt {
namespace {

constexpr const char* resultlabel = "The theoretical number of plates required is : ";

/// Writes to the error stream; a failure there has nowhere left to be reported.
void report(ByteSink& errors, const std::string& text) {
  try {
    errors.write(text);
    errors.flush();
  } catch (const OutputError&) {
  }
}

/// Saves the finished diagram where the options ask; returns the messages of what failed.
std::vector<std::string> save(const Surface& surface, const Options& options) {
  std::vector<std::string> failures;
  const auto attempt = [&](auto write) {
    try {
      write();
    } catch (const std::exception& e) {
      failures.emplace_back(e.what());
    }
  };
  if (!options.png.empty()) attempt([&] { savepng(options.png, surface.framebuffer()); });
  if (!options.svg.empty()) attempt([&] { savesvg(options.svg, surface.calls()); });
  return failures;
}

void resultscreen(Console& console, std::optional<std::int16_t> c2) {
  console.gotoxy(19, 13);
  console.write(resultlabel + (c2 ? std::to_string(*c2) : std::string("infinite")));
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
  const DesignInputs in = rundialogue(s.console, s.input);

  s.console.capturekeys();
  s.console.flush();  // a presenter may take over the terminal: nothing of the dialogue is left behind
  s.surface.initgraph(gdriver, gmode, "");
  const std::optional<std::int16_t> c2 = drawdiagram(s.surface, in);
  const std::vector<std::string> failures = save(s.surface, options);

  s.console.usekeys(&s.surface);
  s.console.getch();
  s.console.usekeys(nullptr);
  s.surface.closegraph();
  s.console.blankscreen();

  resultscreen(s.console, c2);
  s.console.getch();
  s.console.finish();

  for (const std::string& failure : failures) report(s.errors, "mccabe-thiele: " + failure + "\n");
  return failures.empty() ? exitstatus::normal : exitstatus::failure;
}

}  // namespace

int runsession(Session s, const Options& options) {
  // Each way out writes its own report; output that cannot be written is reported instead.
  const auto closing = [&](auto&& body) {
    try {
      return body();
    } catch (const OutputError& e) {
      s.surface.closegraph();
      report(s.errors, std::string("mccabe-thiele: ") + e.what() + "\n");
      return exitstatus::failure;
    }
  };
  try {
    return closing([&] { return sequence(s, options); });
  } catch (const InputEnded& e) {
    return closing([&] {
      s.console.endline();
      s.console.flush();
      report(s.errors, std::string(e.what()) + "\n");
      return exitstatus::failure;
    });
  } catch (const ArithmeticFault& fault) {
    return closing([&] {
      s.surface.closegraph();
      s.console.flush();
      report(s.errors, std::string("Floating point error: ") + fault.word() +
                           ".\nAbnormal program termination\n");
      return exitstatus::fault;
    });
  } catch (const GraphicsNotInitialized& e) {
    return closing([&] {
      s.console.write("\r\nBGI Error: Graphics not initialized (use 'initgraph')\r\n\r\n");
      s.console.flush();
      report(s.errors, std::string("mccabe-thiele: ") + e.what() + "\n");
      return exitstatus::graphics;
    });
  }
}

}  // namespace mt
