// The progress line of a batch: with the input's size known it gives the share done and the rows
// in all, as many a byte as so far; without it, the rows alone.
#include "batch/progress_bar.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

TEST(ProgressLine, TheTotalWhereTheInputsSizeIsKnown) {
  EXPECT_EQ(batch::progress_line(250, 2, 0.25), "[#####...............]  25%  250 of about 1000 rows  125 rows/s  0:06 left");
  EXPECT_EQ(batch::progress_line(250, 2, std::nullopt), "250 rows  125 rows/s");
  EXPECT_EQ(batch::progress_line(0, 0, 0.0), "[....................]   0%  0 rows");
}

}  // namespace
}  // namespace mt
