#include "tests/support/game_start_fixture.h"

#include "engine/resources/resource_store.h"
#include "tests/support/runtime_harness.h"

namespace rooms_test {

void unload_sprites() {
  for (auto& sprite : engine::resources().sprites) sprite.exists = false;
}

void start_game() { test_support::start_game(1, &test_support::load_named_sprites); }

void run_steps(int count) { test_support::run_steps(count); }

}  // namespace rooms_test
