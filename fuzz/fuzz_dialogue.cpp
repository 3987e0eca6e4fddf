// Arbitrary bytes as standard input to the whole dialogue on a plain console. It must end with a
// complete record inside its ranges, or with the end of the input; anything else (a crash, a
// hang, unbounded output, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tty/console.h"
#include "tty/streams.h"
#include "run/dialogue.h"

namespace {

/// Counts what the console writes and keeps none of it, so memory does not follow the output.
class CountingSink : public mt::ByteSink {
 public:
  void write(std::string_view bytes) override { written += bytes.size(); }
  void flush() override {}
  std::size_t written = 0;
};

/// Piped input answers no key waits; the dialogue has none.
class NoKeys : public mt::KeySource {
 public:
  mt::KeyCodes read_key() override { std::abort(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CountingSink out;
  NoKeys keys;
  mt::Console console(out, mt::ConsoleForm::plain, keys);
  mt::StringSource input(std::string(reinterpret_cast<const char*>(data), size));
  try {
    const mt::DesignInputs in = mt::run_dialogue(console, input);
    if (!(0 < in.xb && in.xb < in.xf && in.xf < in.xd && in.xd < 1)) std::abort();
    if (in.f < 1 || in.f > 3) std::abort();
  } catch (const mt::InputEnded&) {
  }
  // Every question takes at least one byte of its answer, and none writes more than a few
  // hundred bytes with its complaint: the transcript is linear in the input.
  if (out.written > 256 * (size + 8)) std::abort();
  return 0;
}
