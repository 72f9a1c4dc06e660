// Chapter 1, area 2 in the real window with the game's own art: the three
// skeletons, given team 1 as the room's creation code gives it, walk around
// the bushes, rocks and the pond to the wizard and slash. The wizard stands
// still in the glade's northern bay (or where asked), so a spur of the bush
// ring lies between him and the skeleton of the western lobe. Every 20 steps a PNG of view 0 on the
// wizard, as the game shows it, and the same frame drawn again around each skeleton, to watch its
// way.
//   monsters_scene <output folder> [steps]
// Carries its resource block like the game; starts its own Xvfb.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/collision/queries.h"
#include "engine/platform/x11/x11_platform.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "program/game_start.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_skeleton.h"
#include "tests/support/scene_shot.h"
#include "tests/support/xvfb_display.h"

namespace {

// The area's three, by the ids the room places them with.
constexpr int skeletons[] = {119852, 119854, 119857};

// Where each unit stands, for the log beside the pictures.
void report(int step) {
  std::printf("step %d:", step);
  engine::with_instances(10, [](engine::object_basic& unit) {
    const auto& o = static_cast<engine::object_locals&>(unit);
    std::printf(" %d at (%.0f, %.0f) health %g;", o.object_index, o.x.get(), o.y.get(),
                engine::varaccess_health_current(o.id).real());
  });
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: monsters_scene <output folder> [steps [wizard x y]]\n");
    return 2;
  }
  const int steps = argc >= 3 ? std::atoi(argv[2]) : 600;
  const int wizard_x = argc == 5 ? std::atoi(argv[3]) : 1010,
            wizard_y = argc == 5 ? std::atoi(argv[4]) : 500;
  tamberlow_test::XvfbDisplay display;
  if (!display.ok()) {
    std::printf("monsters_scene: %s\n", display.failure().c_str());
    return 1;
  }
  auto owned = std::make_unique<engine::X11Platform>();
  engine::X11Platform& window = *owned;
  engine::StartOptions options;
  options.seed = 14;
  if (!engine::start_game(std::move(owned), options)) return 1;
  engine::room_by_id(engine::rm_chp1_2)->gotome();
  engine::with(engine::OBJ_obj_skeleton::object,
               [] { engine::varaccess_team(-1) = engine::variant(1); });
  engine::view(0).object = engine::OBJ_obj_player::object;
  engine::object_locals& wizard = engine::glaccess(engine::OBJ_obj_player::object);
  wizard.x = wizard_x;
  wizard.y = wizard_y;
  if (engine::place_meeting(static_cast<engine::object_collisions&>(wizard), wizard.x, wizard.y,
                            43))
    std::printf("monsters_scene: the wizard at (%d, %d) stands in something that blocks\n",
                wizard_x, wizard_y);
  window.warp_pointer(250, 150);  // the wizard faces up the glade
  window.sync();
  for (int step = 1; step <= steps; ++step) {
    if (!engine::run_game_pass()) return 1;
    if (step % 20 != 0) continue;
    char name[40];
    std::snprintf(name, sizeof name, "/wizard-%03d.png", step);
    tamberlow_test::write_window_png(window, argv[1] + std::string(name));
    for (const int id : skeletons) {
      if (!engine::instance_exists(id)) continue;
      engine::View& v = engine::view(0);
      const engine::object_locals& skeleton = engine::glaccess(id);
      v.object = -1;
      v.xview = skeleton.x - 250;
      v.yview = skeleton.y - 250;
      engine::screen_redraw();
      std::snprintf(name, sizeof name, "/skeleton-%d-%03d.png", id, step);
      tamberlow_test::write_window_png(window, argv[1] + std::string(name));
      v.object = engine::OBJ_obj_player::object;
    }
    report(step);
  }
  engine::end_game();
  return 0;
}
