/*
 * Samples the room's scenery into a grid of free and blocked cells, then floods walking distances
 * outwards from a goal so that a walker can step downhill to it. The constructor fills free_,
 * which stays fixed afterwards; aim_at rewrites distance_ from it, and distance and next_place
 * only read the result. Until aim_at has succeeded the distances are all -1, so both queries
 * report the goal as unreachable.
 */
#include "tests/soak/walk_grid.h"

#include <cmath>
#include <deque>

#include "engine/collision/queries.h"
#include "engine/room/room.h"
#include "runtime/objects/obj_obstacle_low_real.h"
#include "runtime/objects/obj_obstacle_real.h"

namespace soak {

namespace {

constexpr int neighbours[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                  {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

WalkGrid::WalkGrid(const engine::object_collisions& wizard) {
  // The extra column and row cover the remainder of the division and the far edge: a width of 1000
  // gives 62 + 1 columns, the last starting at x = 992.
  columns_ = static_cast<int>(engine::room_width()) / cell + 1;
  rows_ = static_cast<int>(engine::room_height()) / cell + 1;
  free_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
  // Free when the box fits a few pixels either way of the centre, so the
  // keys' steps of 4 pixels do not run it into a corner.
  constexpr int margin = 4;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      const double x = c * cell + cell / 2, y = r * cell + cell / 2;
      bool clear = true;
      for (int dx : {-margin, margin})
        for (int dy : {-margin, margin})
          for (int tree :
               {engine::OBJ_obj_obstacle_real::object, engine::OBJ_obj_obstacle_low_real::object})
            clear = clear && !engine::place_meeting(wizard, x + dx, y + dy, tree);
      free_[static_cast<std::size_t>(index(c, r))] = clear;
    }
  distance_.assign(free_.size(), -1);
}

int WalkGrid::free_cell_near(double x, double y, int reach) const {
  // floor, not a plain cast, keeps a place left of the room outside it: x = -3 gives column -1,
  // where a cast would give 0.
  const int c0 = static_cast<int>(std::floor(x / cell)),
            r0 = static_cast<int>(std::floor(y / cell));
  int best = -1;
  double best_gap = 1e18;
  for (int r = r0 - reach; r <= r0 + reach; ++r)
    for (int c = c0 - reach; c <= c0 + reach; ++c) {
      if (!inside(c, r) || !free_[static_cast<std::size_t>(index(c, r))]) continue;
      const double gap = std::hypot(c * cell + cell / 2 - x, r * cell + cell / 2 - y);
      if (gap < best_gap) best_gap = gap, best = index(c, r);
    }
  return best;
}

bool WalkGrid::aim_at(double gx, double gy) {
  distance_.assign(free_.size(), -1);
  const int goal = free_cell_near(gx, gy, 4);
  if (goal < 0) return false;
  std::deque<int> open{goal};
  distance_[static_cast<std::size_t>(goal)] = 0;
  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    const int c = at % columns_, r = at / columns_;
    for (const auto& n : neighbours) {
      const int nc = c + n[0], nr = r + n[1];
      if (!inside(nc, nr) || !free_[static_cast<std::size_t>(index(nc, nr))]) continue;
      // Diagonals only past two free corners.
      if (n[0] && n[1] &&
          (!free_[static_cast<std::size_t>(index(nc, r))] ||
           !free_[static_cast<std::size_t>(index(c, nr))]))
        continue;
      int& d = distance_[static_cast<std::size_t>(index(nc, nr))];
      // A cell gets its distance when it is queued, so it is queued once, and breadth-first order
      // makes that first distance the shortest. A diagonal costs 1, like a straight step.
      if (d >= 0) continue;
      d = distance_[static_cast<std::size_t>(at)] + 1;
      open.push_back(index(nc, nr));
    }
  }
  return true;
}

int WalkGrid::distance(double x, double y) const {
  const int at = free_cell_near(x, y, 1);
  return at < 0 ? -1 : distance_[static_cast<std::size_t>(at)];
}

bool WalkGrid::next_place(double x, double y, double& to_x, double& to_y) const {
  const int at = free_cell_near(x, y, 1);
  if (at < 0 || distance_[static_cast<std::size_t>(at)] < 0) return false;
  int best = at;
  const int c = at % columns_, r = at / columns_;
  for (const auto& n : neighbours) {
    const int nc = c + n[0], nr = r + n[1];
    if (!inside(nc, nr)) continue;
    const int d = distance_[static_cast<std::size_t>(index(nc, nr))];
    // Blocked and unreached cells hold -1 and are passed over. Among equal distances the neighbour
    // listed first wins, so straight steps go before diagonals; at the goal none is nearer and its
    // own centre is returned.
    if (d >= 0 && d < distance_[static_cast<std::size_t>(best)]) best = index(nc, nr);
  }
  to_x = (best % columns_) * cell + cell / 2;
  to_y = (best / columns_) * cell + cell / 2;
  return true;
}

}  // namespace soak
