// The summoners in the real window with the game's own art, a PNG at each
// beat: chapter 1 area 4's burning cup calling up its first wave through
// five circles; spike balls thrown by the wizard in chapter 1 area 1
// turning into a field and an ice field; the lich lord's lair in chapter 2
// area 5, with its cups, turrets and the grey circle of its first ghost, and
// the two slime pools on the wizard's side. View 0 is held where the beat
// looks.
//   summoners_scene <output folder>
// Carries its resource block like the game; starts its own Xvfb unless
// TAMBERLOW_SCENE_DISPLAY is set (tests/support/scene_beats.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/x11/x11_platform.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_camera.h"
#include "runtime/objects/obj_help.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_spells.h"
#include "tests/support/scene_beats.h"

namespace {

using Action = std::function<void(engine::X11Platform&)>;

struct Scene {
  int room;
  std::function<void()> setup;  // right after entering the room
  std::vector<test_support::SceneBeat> beats;
};

// View 0 held with its top-left corner at (x, y): the camera let go.
void hold_view(double x, double y) {
  engine::with(engine::OBJ_obj_camera::object, [] { engine::instance_destroy(); });
  engine::View& v = engine::view(0);
  v.object = -1;
  v.xview = x;
  v.yview = y;
}

void spell_in_slot_1(const engine::variant& spell) {
  auto* bar = engine::instance_as<engine::OBJ_obj_spells>(engine::OBJ_obj_spells::object);
  if (!bar) return;
  for (int k = 0; k < 10; ++k) bar->myspells[k] = engine::variant(-1);
  bar->myspells[1] = spell;
}

// A cast: the slot chosen, the pointer on (wx, wy), a button pressed for one
// step; the release comes 13 steps later.
Action cast(int button, int wx, int wy) {
  return [=](engine::X11Platform& w) {
    w.synthesize_key('1', true);
    w.warp_pointer(wx, wy);
    w.synthesize_button(button, true);
  };
}
Action let_go(int button) {
  return [=](engine::X11Platform& w) {
    w.synthesize_key('1', false);
    w.synthesize_button(button, false);
  };
}

std::vector<Scene> scenes() {
  const engine::ENGINE_global_structure& global = engine::ENGINE_global_instance();
  return {
      {engine::rm_chp1_4,
       [] { hold_view(1376 - 250, 544 - 220); },
       {{nullptr, 31, "cup-1-wave-made-on-the-cup"},
        {nullptr, 12, "cup-2-circles-drifting-off"},
        {nullptr, 20, "cup-3-circles-opening"},
        {nullptr, 25, "cup-4-rings-whole-skeletons-rising"},
        {nullptr, 30, "cup-5-rings-closing"},
        {nullptr, 60, "cup-6-wave-standing"}}},
      {engine::rm_chp1_1,
       [&global] {
         // The help marker under the wizard would open its scroll over the view.
         engine::with(engine::OBJ_obj_help::object, [] { engine::instance_destroy(); });
         spell_in_slot_1(global.spell_spikes.value());
         hold_view(736 - 100, 896 - 100);
       },
       {{cast(1, 100, 460), 1, nullptr},
        {let_go(1), 13, "spikes-1-ball-released"},
        {nullptr, 40, "spikes-2-ball-flying"},
        {nullptr, 60, "spikes-3-field-sprouting"},
        {cast(2, 355, 355), 1, nullptr},
        {let_go(2), 60, "spikes-4-ice-ball-flying"},
        {nullptr, 50, "spikes-5-both-fields"}}},
      {engine::rm_chp2_5,
       [] { hold_view(2400 - 250, 3040 - 300); },
       {{nullptr, 8, "lair-1-at-rest"},
        {nullptr, 14, "lair-2-first-summoning"},
        {nullptr, 12, "lair-3-grey-circle-and-cups-waves"},
        {nullptr, 40, "lair-4-circles-opening"},
        {nullptr, 40, "lair-5-ghost-and-skeletons-rising"},
        {[](auto&) { hold_view(1344 - 250, 576 - 250); }, 1, "pools-1-tokens-settling"},
        {nullptr, 60, "pools-2-slimes-risen"},
        {[](auto&) { hold_view(2400 - 250, 3040 - 300); }, 120, "lair-6-later"}}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return test_support::run_scene_program(
      "summoners_scene", argc, argv,
      [](engine::X11Platform& window, const std::string& folder, int pause_seconds) {
        for (const Scene& scene : scenes()) {
          engine::room_by_id(scene.room)->gotome();
          scene.setup();
          if (!test_support::play_beats(window, scene.beats, folder, "summoners_scene",
                                        pause_seconds))
            return false;
        }
        return true;
      });
}
