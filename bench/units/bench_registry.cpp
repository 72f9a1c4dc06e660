// The registry is never pruned within a room: a room that keeps respawning
// grows it by one entry per unit ever made. Prints the time of one retarget
// round (every live unit searches once) over a registry of mostly dead
// entries.
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/ds/ds_list.h"
#include "probe_unit.h"
#include "units/model/registry.h"

namespace {

volatile double sink;  // keeps the searches from being optimised away

void run(int dead, int searchers) {
  probe_unit::reset();
  for (int k = 0; k < dead; ++k) {
    probe_unit::Unit& u = probe_unit::spawn(k % 3000, k / 3000, 1);
    engine::instance_destroy(&u);
  }
  std::vector<probe_unit::Unit*> live;
  for (int k = 0; k < searchers; ++k) live.push_back(&probe_unit::spawn(100 + 50 * k, 500, k % 2));
  constexpr int rounds = 50;
  double found = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r)
    for (probe_unit::Unit* u : live)
      found += engine::scr_find_nearest_enemy(*u, u->x.get(), u->y.get(), u->team).real();
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      rounds;
  sink = found;
  std::printf("bench_registry: %6d entries, %2d searchers: %9.1f us a round (%.1f us a search)\n",
              engine::ds_list_size(0), searchers, us, us / searchers);
}

}  // namespace

int main() {
  run(0, 30);
  run(1000, 30);
  run(10000, 30);
  return 0;
}
