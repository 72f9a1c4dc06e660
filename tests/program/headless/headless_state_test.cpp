// What tamberlow-headless --dump and --hash make of the state: the dump's
// exact form, on a fixture room of game objects, and what the hash sees.
#include "program/headless/state_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
#include <memory>

#include "runtime/names/resource_ids.h"
#include "runtime/objects/obj_character_maker.h"
#include "tests/support/runtime_harness.h"

namespace {

using engine::variant;

TEST(HeadlessState, ValuesReadBackExactly) {
  const struct {
    variant value;
    const char* shown;
  } cases[] = {
      {variant(500), "500"},
      {variant(0.27), "0.27"},
      {variant(0.27 * 26), "7.0200000000000005"},
      {variant(0.7071067811865475), "0.7071067811865475"},
      {variant(-0.0), "-0"},
      {variant(1e21), "1e+21"},
      {variant(std::numeric_limits<double>::infinity()), "inf"},
      {variant("spr_empty"), "\"spr_empty\""},
      {variant("say \"hi\"\\\n\tend\x01"), "\"say \\\"hi\\\"\\\\\\n\\tend\\x01\""},
      {variant(), "unset"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::dump_value(c.value), c.shown);
}

// The room is the game's first, so the maker's game-start event has run
// (sprite_max 192); it is in the room table, so the dump can name it.
class HeadlessStateRoom : public ::testing::Test {
 protected:
  void SetUp() override { build(); }
  void TearDown() override { engine::set_room_table(nullptr, 0); }
  void build() {
    test_support::reset_runtime(3);
    room = std::make_unique<test_support::FixtureRoom>(5, 500, 500);
    room->place(100010, engine::object_index_of("obj_character_maker"), 64, 32);
    room->place(100003, engine::object_index_of("obj_initializer"), 32, 32);
    engine::set_room_table(&room->record(), 1);
    room->enter();
    maker = engine::instance_as<engine::OBJ_obj_character_maker>(100010);
    ASSERT_NE(maker, nullptr);
  }
  std::unique_ptr<test_support::FixtureRoom> room;
  engine::OBJ_obj_character_maker* maker = nullptr;
};

TEST_F(HeadlessStateRoom, DumpListsInstancesInIdOrderWithTheirAssignedLocals) {
  maker->x = 64.5;
  maker->a = variant(193);
  maker->a[2] = variant("two");
  maker->a(1, 3) = variant(0.1);
  maker->a.at(4);  // an element that exists but was never assigned is not shown
  EXPECT_EQ(engine::state_dump(7),
            "100003 obj_initializer x=32 y=32\n"
            "100010 obj_character_maker x=64.5 y=32 a=193 a[2]=\"two\" a[1,3]=0.1 sprite_max=192\n"
            "room rm_fixture_5 step 7\n");
}

TEST_F(HeadlessStateRoom, HashSeesLocalsBuiltInFieldsAndTheRoom) {
  const std::string before = engine::state_hash();
  EXPECT_EQ(before.size(), std::string("state 0123456789abcdef\n").size());
  EXPECT_EQ(before.rfind("state ", 0), 0u);
  const std::function<void(engine::OBJ_obj_character_maker&)> changes[] = {
      [](auto& m) { m.sprite_max = variant(191); },
      [](auto& m) { m.a[5] = variant(0); },
      [](auto& m) { m.a = variant("193"); },
      // A never-assigned value whose number part moved is state too.
      [](auto& m) { m.a.at(6) += variant(2); },
      [](auto& m) { m.image_angle = 90; },
      [](auto& m) { m.alarm[3] = 7; },
      [](auto& m) { m.y = 33; },
      [](auto&) { engine::view(0).xview = 40; },
  };
  for (std::size_t k = 0; k < std::size(changes); ++k) {
    build();
    ASSERT_EQ(engine::state_hash(), before) << "the same state hashes the same";
    changes[k](*maker);
    EXPECT_NE(engine::state_hash(), before) << "change " << k;
  }
}

}  // namespace
