// The wizard in the real window under Xvfb: keys and buttons sent through
// X11 (XTest) walk it and cast, the pointer aims it, the chosen spell's icons
// show in the bottom-left corner, and an orb's glow adds its tint.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "program/game_start.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_energy_orb.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_spells.h"
#include "tests/support/game_in_window.h"
#include "tests/support/runtime_harness.h"

namespace {

using test_support::Rgb;
using Player = engine::OBJ_obj_player;

constexpr int player_id = 100001, bar_id = 100002;
const Rgb grey{100, 100, 100}, left_icon_colour{220, 40, 40}, right_icon_colour{40, 60, 220};

engine::Picture plain_picture(int w, int h, Rgb c) {
  engine::Picture p;
  p.width = w;
  p.height = h;
  for (int k = 0; k < w * h; ++k)
    p.rgba.insert(p.rgba.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                 static_cast<std::uint8_t>(c[2]), 255});
  return p;
}

void put_sprite(int id, engine::Picture picture, int xorigin, int yorigin) {
  engine::Sprite& s = engine::resources().sprites[id];
  s = engine::Sprite{};
  s.exists = true;
  s.width = picture.width;
  s.height = picture.height;
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  s.bbox_right = picture.width - 1;
  s.bbox_bottom = picture.height - 1;
  s.frames.push_back(std::move(picture));
}

// Every named sprite exists (the character tables need the names); the
// masks, one-colour energy orb icons and a white orb have pictures. The
// wizard's layers and the icon frame have none and draw nothing.
void load_pictures() {
  test_support::load_named_sprites();
  put_sprite(2, plain_picture(24, 16, {0, 0, 0}), 12, 8);           // spr_mask_standard
  put_sprite(107, plain_picture(12, 12, {0, 0, 0}), 6, 6);          // spr_mask_small
  put_sprite(106, plain_picture(32, 32, {255, 255, 255}), 16, 16);  // spr_energy_orb
  put_sprite(109, plain_picture(256, 256, left_icon_colour), 128, 128);
  put_sprite(110, plain_picture(256, 256, right_icon_colour), 128, 128);
}

class PlayerWindow : public test_support::GameInWindow {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(start_in_window(&load_pictures));
    test_support::FixtureRoom room(0, 1000, 1000);
    room.place(player_id, Player::object, 500, 500)
        .place(bar_id, engine::OBJ_obj_spells::object, 0, 0)
        .view(0, 250, 250, 500, 500, 0, 0, 500, 500);
    room.record().background_color = grey[0] + 256 * grey[1] + 65536 * grey[2];
    room.enter();
    engine::OBJ_obj_spells& bar = *engine::instance_as<engine::OBJ_obj_spells>(bar_id);
    bar.myspells[0] = engine::ENGINE_global_instance().spell_energy_orb.value();
    for (int k = 1; k < 10; ++k) bar.myspells[k] = engine::variant(-1);
    point_at(250, 250);
  }

  // The requests reach the server and their events wait for the next pass.
  void key(int code, bool down) {
    window_->synthesize_key(code, down);
    window_->sync();
  }
  void button(int b, bool down) {
    window_->synthesize_button(b, down);
    window_->sync();
  }
  void point_at(int wx, int wy) {
    window_->warp_pointer(wx, wy);
    window_->sync();
  }
  void passes(int count) {
    for (int k = 0; k < count; ++k) ASSERT_TRUE(engine::run_game_pass());
  }
  Player& player() { return *engine::instance_as<Player>(player_id); }
};

TEST_F(PlayerWindow, KeysThroughX11WalkTheWizardAndThePointerTurnsIt) {
  passes(1);
  key('D', true);
  passes(10);
  key('D', false);
  passes(3);
  EXPECT_EQ(player().x, 540) << "ten steps of 4 while D was held";
  key('W', true);
  key('A', true);
  passes(5);
  key('W', false);
  key('A', false);
  passes(2);
  double x = 540;
  for (int k = 0; k < 5; ++k) x -= 2.82842712474619;
  EXPECT_EQ(player().x, x) << "five diagonal steps";
  EXPECT_LT(player().y, 500);
  // Pointer straight above the wizard's place, then to its left.
  point_at(static_cast<int>(player().x) - 250, 50);
  passes(2);
  EXPECT_NEAR(player().direction(), 90, 1.0);
  point_at(0, static_cast<int>(player().y) - 250);
  passes(2);
  EXPECT_NEAR(player().direction(), 180, 1.0);
}

TEST_F(PlayerWindow, ADigitAndAHeldButtonCastOrbsAndTheIconsShowBottomLeft) {
  passes(1);
  // Nothing in the corner before a spell is chosen.
  EXPECT_EQ(pixel(31, 469), grey);
  EXPECT_EQ(pixel(78, 469), grey);
  key('0', true);
  passes(1);
  key('0', false);
  EXPECT_EQ(pixel(31, 469), left_icon_colour) << "the left form's icon";
  EXPECT_EQ(pixel(78, 469), right_icon_colour) << "the right form's icon, 47 pixels on";
  EXPECT_EQ(pixel(31, 440), grey) << "above the icons";
  EXPECT_EQ(pixel(120, 469), grey) << "right of them";

  point_at(450, 250);  // right of the wizard
  passes(1);
  button(1, true);
  passes(1);
  EXPECT_EQ(player().mana_current.real(), 456);
  passes(13);
  button(1, false);
  passes(1);
  const auto orbs = test_support::instances_of(engine::OBJ_obj_energy_orb::object);
  ASSERT_EQ(orbs.size(), 2u);
  for (auto* o : orbs) EXPECT_GT(static_cast<engine::object_locals*>(o)->x, 500);
}

TEST_F(PlayerWindow, AnOrbsGlowAddsItsTintToWhatIsUnderIt) {
  const int id = engine::instance_create(400, 420, engine::OBJ_obj_energy_orb::object);
  engine::object_locals& orb = engine::glaccess(id);
  orb.gravity = 0;
  orb.set_speed(0);
  passes(1);
  // Drawn 20 above its point: room (400, 400) is window (150, 150).
  EXPECT_EQ(pixel(150, 150), (Rgb{100 + 32, 100 + 128, 100 + 128}));
  EXPECT_EQ(pixel(150, 130), grey) << "outside the glow";
}

}  // namespace
