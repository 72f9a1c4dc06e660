/*
 * Marks sprites as present by name alone, without pictures, and hands starting and stepping to the
 * shared harness.
 */
#include "tests/rooms/game_start_fixture.h"

#include "engine/resources/resource_store.h"
#include "runtime/names/names.h"
#include "tests/support/runtime_harness.h"

namespace rooms_test {

void load_named_sprites() {
  auto& sprites = engine::resources().sprites;
  // Assigns both ways, so an id without a name ends up absent.
  for (int id = 0; id < static_cast<int>(sprites.size()); ++id)
    sprites[id].exists = engine::sprite_get_name(id) != "<undefined>";
}

void unload_sprites() {
  for (auto& sprite : engine::resources().sprites) sprite.exists = false;
}

void start_game() { test_support::start_game(1, &load_named_sprites); }

void run_steps(int count) { test_support::run_steps(count); }

}  // namespace rooms_test
