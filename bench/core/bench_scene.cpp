#include "bench_scene.h"

#include "bench_generated.h"
#include "tests/support/runtime_harness.h"

namespace bench_scene {

namespace {
constexpr int obj_obstacle_standard = 14;
constexpr int obj_bench_unit = 8;
}  // namespace

void enter_room(int units, std::uint64_t seed) {
  test_support::reset_runtime(seed);
  int parents[engine::object_index_limit];
  for (int& p : parents) p = -1;
  parents[obj_bench_unit] = 10;  // a unit: in the lists of obj_unit, obj_obstacle, obj_obstacle_low
  test_support::set_extra_objects(&engine::construct_bench_object, parents);
  // spr_mask_standard: feet at the origin, 24 x 16; the obstacle mask: one cell.
  test_support::add_sprite(2, 24, 16, 12, 16, 0, 0, 23, 15);
  test_support::add_sprite(148, 32, 32, 0, 0, 0, 0, 31, 31);

  test_support::FixtureRoom room(23, 3000, 4000);
  room.view(0, 0, 0, 500, 500, 0, 0, 500, 500, obj_bench_unit, 10000);
  int id = 100001;
  // Walls of cells in rows with gaps, like a level's rocks.
  for (int k = 0; k < obstacle_count; ++k) {
    const int row = k / 20, column = k % 20;
    room.place(id++, obj_obstacle_standard, 160 + column * 128 + (row % 2) * 64, 160 + row * 224);
  }
  for (int u = 0; u < units; ++u)
    room.place(id++, obj_bench_unit, 100 + (u % 6) * 480, 96 + (u / 6) * 224);
  room.enter();
}

}  // namespace bench_scene
