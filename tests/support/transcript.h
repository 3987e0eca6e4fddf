// The texts of the dialogue and the result screen, for building expected transcripts.
#pragma once

#include <string>

namespace mt::testing {

inline const std::string title = std::string(29, ' ') + "McCABE - THIELE DIAGRAM \n\n";
inline const std::string ask_xf = "Enter the mole fraction of feed (Xf) : ";
inline const std::string ask_xd = "Enter the mole fraction of distillate (Xd) : ";
inline const std::string ask_xb = "Enter the mole fraction of bottom product (Xb) : ";
inline const std::string ask_feed =
    "The feed is which of the following ? :\n1.Saturated liquid\n2.Saturated Vapor\n"
    "3.Liquid-vapor 50% each : ";
inline const std::string ask_rr = "Enter the reflux ratio (RR) : ";
inline const std::string aska = "Enter the relative volatility (alpha) : ";
inline const std::string bad_xf = "Mole fraction of feed should lie between 0 and 1\n";
inline const std::string bad_xd = "Xd should lie between Xf and 1\n";
inline const std::string bad_xb = "Xb should lie between 0 and Xf\n";
inline const std::string not_a_number = "Please enter a number\n";
inline const std::string all_prompts = ask_xf + ask_xd + ask_xb + ask_feed + ask_rr + aska;

/// The plain-form result screen after the dialogue: a new page, row 13 from column 19, row 20
/// from column 18, and the closing line break.
inline std::string result_page(const std::string& count, bool pinched = false) {
  std::string page = "\n" + std::string(12, '\n') + std::string(18, ' ') +
                     "The theoretical number of plates required is : " + count;
  int row = 13;
  if (pinched) {
    page += "\n\n" + std::string(18, ' ') + "(the operating lines meet the equilibrium curve)";
    row = 15;
  }
  page += std::string(static_cast<std::size_t>(20 - row), '\n') + std::string(17, ' ') +
          "Coming soon ...... more chemical engg software !!!\n";
  return page;
}

}  // namespace mt::testing
