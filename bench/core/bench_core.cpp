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

#include "bench_scene.h"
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

void run(int units) {
  bench_scene::enter_room(units);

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
    per_step.push_back(std::chrono::duration<double, std::micro>(end - start).count() /
                       chunk_steps);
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

// Unit counts may be given on the command line (for profiling one case).
int main(int argc, char** argv) {
  if (argc > 1) {
    for (int k = 1; k < argc; ++k) run(std::atoi(argv[k]));
    return 0;
  }
  for (int units : {0, 10, 20, 30}) run(units);
  return 0;
}
