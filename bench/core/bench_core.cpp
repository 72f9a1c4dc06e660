// Headless steps of a room shaped like the largest level (3000 x 4000, 340
// obstacles, moving units). Prints microseconds and heap allocations per
// step, after a warm-up.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench_generated.h"
#include "tests/support/runtime_harness.h"

namespace {
std::atomic<long long> allocations{0};
bool trace_allocations = std::getenv("BENCH_TRACE_ALLOCATIONS") != nullptr;
bool measuring = false;
void note_allocation() {
  if (trace_allocations && measuring) {
    measuring = false;
    __builtin_trap();  // stop here under a debugger to see who allocates
  }
}
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  note_allocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int obj_obstacle_standard = 14;
constexpr int obj_bench_unit = 8;

void run(int units) {
  test_support::reset_runtime(12345);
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
  // 340 obstacles: walls of cells in rows with gaps, like a level's rocks.
  for (int k = 0; k < 340; ++k) {
    const int row = k / 20, column = k % 20;
    room.place(id++, obj_obstacle_standard, 160 + column * 128 + (row % 2) * 64, 160 + row * 224);
  }
  for (int u = 0; u < units; ++u) room.place(id++, obj_bench_unit, 100 + (u % 6) * 480, 96 + (u / 6) * 224);
  room.enter();

  test_support::run_steps(300);  // warm-up: buffers reach their size
  // The machine is shared: time chunks and report the median and the best.
  constexpr int chunks = 15, chunk_steps = 200;
  std::vector<double> per_step;
  per_step.reserve(chunks);
  const long long before = allocations.load();
  for (int c = 0; c < chunks; ++c) {
    measuring = true;
    const auto start = std::chrono::steady_clock::now();
    test_support::run_steps(chunk_steps);
    const auto end = std::chrono::steady_clock::now();
    measuring = false;
    per_step.push_back(std::chrono::duration<double, std::micro>(end - start).count() / chunk_steps);
  }
  const long long allocated = allocations.load() - before;
  std::sort(per_step.begin(), per_step.end());
  std::printf(
      "bench_core: %d instances (340 obstacles, %d units): %.2f us/step median, %.2f best, "
      "%.3f allocations/step\n",
      engine::instances().all.count(), units, per_step[chunks / 2], per_step[0],
      static_cast<double>(allocated) / (chunks * chunk_steps));
}

}  // namespace

int main() {
  for (int units : {0, 10, 20, 30}) run(units);
  return 0;
}
