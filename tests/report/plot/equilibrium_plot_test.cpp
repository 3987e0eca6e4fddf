// The equilibrium plot's words, read back from its PDF: the boiling-point diagram only where the
// curve has temperatures, and measured points in it only where the set gives temperatures.
#include "report/plot/equilibrium_plot.h"

#include <gtest/gtest.h>

#include <memory>

#include "design/constant_alpha.h"
#include "pdf_words.h"
#include "thermo/mixtures.h"

namespace mt {
namespace {

using report::EquilibriumPoint;

TEST(EquilibriumPlot, PanelsAndMeasuredPointsWhereTheyHaveTemperatures) {
  const std::unique_ptr<thermo::MixtureEquilibrium> mixture = thermo::bundled_mixture("ethanol-water", 101.325);
  const design::ConstantAlpha alpha(2.5);
  struct Case {
    const char* name;
    const design::Equilibrium& curve;
    std::vector<EquilibriumPoint> measured;  // none where empty
    std::vector<const char*> present, absent;
  };
  const Case cases[] = {
      {"constant alpha", alpha, {}, {"x–y diagram", "the more volatile component"}, {"Boiling-point diagram"}},
      {"x-y set", *mixture, {{0.1, 0.44, {}, {}}, {0.5, 0.65, {}, {}}},
       {"Boiling-point diagram", "Measured x, y (2 points)", "Azeotrope, x = 0.8908 at 78.02 °C"},
       {"Measured liquid"}},
      {"set with temperatures", *mixture, {{0.1, 0.44, 86.4, {}}, {0.5, 0.65, {}, {}}},
       {"Measured liquid (1 point)", "Measured vapour (1 point)", "Mole fraction of ethanol, x or y"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    report::EquilibriumListing listing;
    if (&c.curve == mixture.get()) {
      listing.curve = {std::nullopt, "", "", "ethanol-water", "nrtl", "", 101.325};
      listing.components = {"ethanol", "water"};
      listing.azeotropes = {{0.8908, 78.02}};
    } else {
      listing.curve = {2.5, "", ""};
    }
    if (!c.measured.empty()) listing.measured = report::MeasuredSet{c.measured, "a book", 101.325};
    const std::string text =
        testing::pdf_words(report::render_plot(report::PlotFormat::pdf, report::equilibrium_plot(listing, c.curve)));
    for (const char* word : c.present) EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    for (const char* word : c.absent) EXPECT_EQ(text.find(word), std::string::npos) << word << "\n" << text;
  }
}

}  // namespace
}  // namespace mt
