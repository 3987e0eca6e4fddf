// A point of the McCabe–Thiele diagram: a liquid mole fraction x and a vapour mole fraction y
// of the more volatile component. Not a pixel: the design model never knows about those.
#pragma once

namespace mt::design {

struct Point {
  double x = 0;
  double y = 0;
};

}  // namespace mt::design
