#include "tests/rooms/game_start_fixture.h"

#include "engine/ds/ds_list.h"
#include "engine/ds/ds_map.h"
#include "engine/random/random.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "runtime/names/names.h"
#include "runtime/objects.h"
#include "runtime/rooms/room_records.h"
#include "tests/support/recording_renderer.h"

namespace rooms_test {

void load_named_sprites() {
  auto& sprites = engine::resources().sprites;
  for (int id = 0; id < static_cast<int>(sprites.size()); ++id)
    sprites[id].exists = engine::sprite_get_name(id) != "<undefined>";
}

void unload_sprites() {
  for (auto& sprite : engine::resources().sprites) sprite.exists = false;
}

void start_game() {
  test_support::install_recording_renderer();
  engine::ds_lists_reset();
  engine::ds_maps_reset();
  engine::room_reset();
  engine::event_system_initialize();
  engine::random_seed(1);
  load_named_sprites();
  engine::rooms_load();
  engine::game_start();
}

void run_steps(int count) {
  for (int k = 0; k < count; ++k) engine::ENGINE_events();
}

}  // namespace rooms_test
