/*
 * Checks fixed tables of the game against known values: the rooms' followed object, border and
 * background colour, then the fonts, then the callable scripts. The script table is filled by a
 * registration call, which must come before it is read.
 */
#include "levels/rooms/room_ids.h"
#include "levels/rooms/room_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomTable, FollowedObjectsAndBorders) {
  for (const auto& room : engine::room_settings_table) {
    const bool level = room.name.starts_with("rm_chp");
    const bool special = room.id == engine::rm_chp2_4 || room.id == engine::rm_chp2_4_challenge;
    // For example, rm_menu gives -1, rm_chp1_1 gives 2 and rm_chp2_4 gives 94.
    const int followed = !level ? -1 : special ? 94 : 2;
    EXPECT_EQ(room.followed_object, followed) << room.name;
    const bool small_border = room.id == engine::rm_init || room.id == engine::rm_menu;
    EXPECT_EQ(room.border, small_border ? 32 : 10000) << room.name;
    // The order is tested first, so the first two rooms get 0 whatever their names are.
    const int colour = room.order < 2 ? 0 : room.name.starts_with("rm_chp2") ? 2433330 : 12632256;
    EXPECT_EQ(room.background_colour, colour) << room.name;
  }
}

}  // namespace

#include "appearance/tables/character_scripts.h"
#include "runtime/names/names.h"
#include "runtime/rooms/font_table.h"
#include "runtime/rooms/script_table.h"

namespace {

TEST(FontTable, FourFontsInIdOrderCoveringSpaceOnwards) {
  const auto& fonts = engine::rawfontdata();
  // Ids start at -1, so the font with id n is at index n + 1; that is why the lookups below add 1.
  int expected_id = -1;
  for (const auto& f : fonts) {
    EXPECT_EQ(f.id, expected_id++);
    EXPECT_EQ(engine::font_get_name(f.id), f.name);
    EXPECT_EQ(f.first_char, 32);
    // 96 characters from 32 on cover the codes 32 to 127.
    EXPECT_EQ(f.char_count, 96);
    EXPECT_EQ(f.italic, 0);
  }
  EXPECT_EQ(fonts[0].family, "Dialog.plain");
  EXPECT_EQ(fonts[1].size, 16);
  EXPECT_EQ(fonts[1].bold, 1);
  EXPECT_EQ(fonts[engine::font_standard + 1].size, 10);
  EXPECT_EQ(fonts[engine::font_small + 1].size, 8);
}

TEST(ScriptTable, ThreeGlobalFormsThenNothing) {
  engine::register_character_scripts();
  const auto& scripts = engine::callable_scripts();
  ASSERT_EQ(scripts.size(), 28u);
  for (std::size_t k = 0; k < scripts.size(); ++k) {
    EXPECT_EQ(scripts[k].argument_count, k < 3 ? 16 : -1) << k;
    EXPECT_EQ(scripts[k].function != nullptr, k < 3) << k;
  }
  // 27 is the last entry and has no function, and -1 is outside the table; both must yield 0 and
  // not call through a null pointer.
  EXPECT_EQ(engine::script_execute(27, {}).real(), 0);
  EXPECT_EQ(engine::script_execute(-1, {}).real(), 0);
}

}  // namespace
