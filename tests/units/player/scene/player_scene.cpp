// The wizard played in the real window with the game's own art: chapter 1,
// area 1, with the energy orb in slot 1 of the spell bar as the area gives
// it, and view 0 on the wizard. Keys, buttons and the pointer go through X11
// (XTest) as a player's would; a PNG is written at each beat of the script:
// standing, walking right, walking up while facing the pointer, the release
// of a cast, and the orbs homing on the pointer as it moves.
//   player_scene <output folder>
// Carries its resource block like the game; starts its own Xvfb unless
// TAMBERLOW_SCENE_DISPLAY is set (tests/support/scene_beats.h).
#include <string>
#include <vector>

#include "engine/platform/x11/x11_platform.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_player.h"
#include "tests/support/scene_beats.h"

namespace {

void key(engine::X11Platform& w, int code, bool down) { w.synthesize_key(code, down); }

const std::vector<test_support::SceneBeat> script = {
    {[](auto& w) { w.warp_pointer(340, 250); }, 3, "01-standing-facing-right"},
    {[](auto& w) { key(w, 'D', true); }, 15, "02-walking-right"},
    {[](auto& w) {
       key(w, 'D', false);
       w.warp_pointer(140, 90);
       key(w, 'W', true);
     },
     12, "03-walking-up-facing-the-pointer"},
    {[](auto& w) {
       key(w, 'W', false);
       key(w, '1', true);
     },
     1, nullptr},
    {[](auto& w) {
       key(w, '1', false);
       w.warp_pointer(430, 170);
       w.synthesize_button(1, true);
     },
     13, "04-release"},
    {nullptr, 6, "05-orbs-homing"},
    {[](auto& w) { w.warp_pointer(90, 400); }, 10, "06-pointer-moved-orbs-curving"},
    {[](auto& w) { w.synthesize_button(1, false); }, 12, "07-orbs-around-the-pointer"},
    {nullptr, 12, "08-orbs-still-circling"},
};

}  // namespace

int main(int argc, char** argv) {
  return test_support::run_scene_program(
      "player_scene", argc, argv,
      [](engine::X11Platform& window, const std::string& folder, int pause_seconds) {
        engine::room_by_id(engine::rm_chp1_1)->gotome();
        engine::view(0).object = engine::OBJ_obj_player::object;
        return test_support::play_beats(window, script, folder, "player_scene", pause_seconds);
      });
}
