// Where the wizard can stand in a room, on a grid of 16-pixel cells, and how
// far each cell is from a goal by walking: the soak's player steers by it.
// Only the scenery counts (the trees of obj_obstacle_real and
// obj_obstacle_low_real, which never move); units are walked round by the
// player's own sliding or found stuck and shaken loose.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/instance/instance.h"

namespace soak {

class WalkGrid {
 public:
  static constexpr int cell = 16;

  // Measures the room now entered with the wizard's own box.
  explicit WalkGrid(const engine::object_collisions& wizard);

  // Walking distances in cells from every free cell to the free cell
  // nearest (gx, gy); false when no free cell is near it.
  bool aim_at(double gx, double gy);
  // The centre of the neighbouring cell one step nearer the goal from
  // (x, y); false when (x, y) cannot reach it.
  bool next_place(double x, double y, double& to_x, double& to_y) const;
  // Cells from (x, y) to the goal; -1 when unreachable.
  int distance(double x, double y) const;

 private:
  int index(int c, int r) const { return r * columns_ + c; }
  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }
  // The free cell at or next to (x, y), -1 when none is.
  int free_cell_near(double x, double y, int reach) const;

  int columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> free_;
  std::vector<int> distance_;
};

}  // namespace soak
