// Which of the four sprite directions an angle faces.
#pragma once

namespace engine {

enum class Facing { up, left, down, right };

// The angle is reduced by a remainder that keeps its sign, then: up
// [45, 135], left (135, 235], down (235, 315], right otherwise (negative
// remainders included). Left spans 100 degrees, down 80.
Facing facing_of_angle(double angle);

}  // namespace engine
