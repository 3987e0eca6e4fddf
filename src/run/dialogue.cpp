#include "run/dialogue.h"

#include "run/number_read.h"

namespace mt {
namespace {

/// Discards the rest of the input line after input that was not a number.
void skip_line(ByteSource& input) {
  int c;
  do c = input.get();
  while (c != '\n' && c != ByteSource::end);
}

/// Writes `prompt` and reads one number with `read`, asking again after input that is not one.
template <typename T, typename Read>
T ask(Console& console, ByteSource& input, const char* prompt, Read read) {
  for (;;) {
    console.write(prompt);
    console.flush();
    T value{};
    switch (read(input, value)) {
      case ReadStatus::ok:
        return value;
      case ReadStatus::ended:
        throw InputEnded();
      case ReadStatus::not_a_number:
        console.write("Please enter a number\n");
        skip_line(input);
        break;
    }
  }
}

float ask_real(Console& console, ByteSource& input, const char* prompt) {
  return ask<float>(console, input, prompt, real_read);
}

}  // namespace

DesignInputs run_dialogue(Console& console, ByteSource& input) {
  DesignInputs in;
  console.gotoxy(30, 1);
  console.write("McCABE - THIELE DIAGRAM \n\n");

  for (;;) {
    in.xf = ask_real(console, input, "Enter the mole fraction of feed (Xf) : ");
    if (!(in.xf >= 1 || in.xf <= 0)) break;
    console.write("Mole fraction of feed should lie between 0 and 1\n");
  }
  for (;;) {
    in.xd = ask_real(console, input, "Enter the mole fraction of distillate (Xd) : ");
    if (!(in.xd >= 1 || in.xd <= in.xf)) break;
    console.write("Xd should lie between Xf and 1\n");
  }
  for (;;) {
    in.xb = ask_real(console, input, "Enter the mole fraction of bottom product (Xb) : ");
    if (!(in.xb >= in.xf || in.xb <= 0)) break;
    console.write("Xb should lie between 0 and Xf\n");
  }
  do {
    in.f = ask<std::int16_t>(console, input,
                             "The feed is which of the following ? :\n"
                             "1.Saturated liquid\n"
                             "2.Saturated Vapor\n"
                             "3.Liquid-vapor 50% each : ",
                             int_read);
  } while (in.f < 1 || in.f > 3);
  in.rr = ask_real(console, input, "Enter the reflux ratio (RR) : ");
  in.a = ask_real(console, input, "Enter the relative volatility (alpha) : ");
  return in;
}

}  // namespace mt
