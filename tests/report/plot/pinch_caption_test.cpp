// What the plots call the limit at the minimum reflux: a feed pinch has no section, and the
// boil-up limit is not a pinch at all.
#include "report/plot/pinch_caption.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

using design::Pinch;
using design::Section;

TEST(PinchCaption, EachKindByWhatItIs) {
  struct Case {
    Pinch pinch;
    const char* legend;
    const char* figure;
  };
  const Case cases[] = {
      {{Pinch::Kind::feed, {0.5, 0.71}, Section::rectifying}, "Pinch (feed)", "feed pinch"},
      {{Pinch::Kind::tangent, {0.61, 0.7}, Section::rectifying}, "Pinch (tangent, rectifying)", "tangent pinch"},
      {{Pinch::Kind::tangent, {0.1, 0.3}, Section::stripping}, "Pinch (tangent, stripping)", "tangent pinch"},
      {{Pinch::Kind::boilup, {0.1, 0.1}, Section::stripping}, "Boil-up limit, V′ = 0", "boil-up limit"},
      {{Pinch::Kind::no_liquid, {0.4, 0.6}, Section::stripping}, "No-liquid limit, L = 0", "no-liquid limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    EXPECT_EQ(report::pinch_legend(c.pinch), c.legend);
    EXPECT_EQ(report::pinch_figure(c.pinch), c.figure);
  }
}

}  // namespace
}  // namespace mt
