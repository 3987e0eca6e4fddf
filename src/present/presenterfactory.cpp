#include "present/presenterfactory.h"

#include <vector>

#include "present/autopresenter.h"
#include "present/modulepresenter.h"
#include "present/nonepresenter.h"

namespace mt {

std::unique_ptr<Presenter> makewindowpresenter(Keyboard& keyboard, const Surroundings& around) {
  return std::make_unique<ModulePresenter>(
      "mccabe-thiele-window.so", "mccabethiele_windowpresenter", keyboard, around,
      around.graphical_display() ? "" : "no graphical display");
}

std::unique_ptr<Presenter> maketerminalpresenter(Keyboard& keyboard, const Surroundings& around) {
  return std::make_unique<ModulePresenter>(
      "mccabe-thiele-terminal.so", "mccabethiele_terminalpresenter", keyboard, around,
      around.capable_terminal() ? "" : "standard output is not a terminal that can show pictures");
}

std::unique_ptr<Presenter> makeautomaticpresenter(Keyboard& keyboard, const Surroundings& around,
                                                  ByteSink& notices) {
  // Only candidates that can work here: SDL is not even started without a desktop session, and
  // nothing is shown to a pipeline, whose key waits must not wait for anyone.
  std::vector<AutoPresenter::Candidate> candidates;
  if (around.interactive()) {
    if (around.graphical_display())
      candidates.push_back({"window", makewindowpresenter(keyboard, around)});
    if (around.capable_terminal())
      candidates.push_back({"terminal picture", maketerminalpresenter(keyboard, around)});
  }
  return std::make_unique<AutoPresenter>(std::move(candidates),
                                         std::make_unique<NonePresenter>(keyboard), notices);
}

}  // namespace mt
