// The story in the real window with the game's own art, one PNG per beat:
// every area of both chains a few steps after its entry (as the chapter
// menus enter it), the staff over its cup, the staff taken, the cut-scene's
// first line, a glide and the lich lord's first line, and the victory screen
// in its first frame and later in the hue cycle.
//   story_scene <output folder>
// Carries its resource block like the game; starts its own Xvfb unless
// TAMBERLOW_SCENE_DISPLAY is set (tests/support/scene_beats.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/x11/x11_platform.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_player.h"
#include "tests/support/scene_beats.h"

namespace {

// The room entered as the chapter menus enter it.
std::function<void(engine::X11Platform&)> enter(int room) {
  return [room](engine::X11Platform&) { engine::room_by_id(room)->gotome(); };
}

// The wizard on the staff's pick-up.
void onto_the_pick_up(engine::X11Platform&) {
  engine::object_locals& wizard = engine::glaccess(engine::OBJ_obj_player::object);
  wizard.x = 896;
  wizard.y = 960;
}

// The area entered again and the view held on the staff over its cup.
void look_at_the_staff(engine::X11Platform&) {
  engine::room_by_id(engine::rm_chp2_3)->gotome();
  engine::View& v = engine::view(0);
  v.object = -1;
  v.xview = 960 - 250;
  v.yview = 930 - 250;
}

using namespace engine;
const std::vector<test_support::SceneBeat> beats = {
    {enter(rm_chp1_1), 3, "01-chp1_1"},
    {enter(rm_chp1_2), 3, "02-chp1_2"},
    {enter(rm_chp1_3), 3, "03-chp1_3"},
    {enter(rm_chp1_4), 3, "04-chp1_4"},
    {enter(rm_chp1_5), 3, "05-chp1_5"},
    {enter(rm_chp2_1), 3, "06-chp2_1"},
    {enter(rm_chp2_2), 3, "07-chp2_2"},
    {enter(rm_chp2_3), 3, "08-chp2_3"},
    {look_at_the_staff, 40, "08-chp2_3-staff-and-cup"},
    {enter(rm_chp2_3), 1, nullptr},
    {onto_the_pick_up, 3, "09-chp2_3-staff-taken"},
    {enter(rm_chp2_5), 3, "10-chp2_5"},
    {enter(rm_chp1_1_challenge), 3, "11-chp1_1_challenge"},
    {enter(rm_chp1_2_challenge), 3, "12-chp1_2_challenge"},
    {enter(rm_chp1_3_challenge), 3, "13-chp1_3_challenge"},
    {enter(rm_chp1_4_challenge), 3, "14-chp1_4_challenge"},
    {enter(rm_chp1_5_challenge), 3, "15-chp1_5_challenge"},
    {enter(rm_chp2_1_challenge), 3, "16-chp2_1_challenge"},
    {enter(rm_chp2_2_challenge), 3, "17-chp2_2_challenge"},
    {enter(rm_chp2_3_challenge), 3, "18-chp2_3_challenge"},
    {enter(rm_chp2_5_challenge), 3, "19-chp2_5_challenge"},
    {enter(rm_chp2_4_challenge), 3, "20-chp2_4_challenge-first-line"},
    {enter(rm_chp2_4), 3, "21-chp2_4-first-line"},
    {nullptr, 250, "22-chp2_4-gliding"},
    {nullptr, 60, "23-chp2_4-lich-lord-speaks"},
    {enter(rm_victory), 1, "24-victory-first-frame"},
    {nullptr, 90, "25-victory-later"},
};

}  // namespace

int main(int argc, char** argv) {
  return test_support::run_scene_program(
      "story_scene", argc, argv,
      [](engine::X11Platform& window, const std::string& folder, int pause_seconds) {
        window.warp_pointer(250, 150);
        return test_support::play_beats(window, beats, folder, "story_scene", pause_seconds);
      });
}
