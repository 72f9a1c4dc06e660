// The room the core bench steps, shaped like the largest level: 3000 x 4000,
// 340 still obstacles in walls with gaps, and units that walk around them to
// random points, count their neighbours and are pushed back by what they
// touch. The tests step the same room to compare the step's shortcuts with
// the plain step.
#pragma once

#include <cstdint>

namespace bench_scene {

constexpr int obstacle_count = 340;

// A fresh runtime (seeded) with the bench objects, in the room with `units`
// units.
void enter_room(int units, std::uint64_t seed = 12345);

}  // namespace bench_scene
