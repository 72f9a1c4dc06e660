// The levels in a real window: a chapter 1 room shows no grey anywhere (the
// lowest tile of every cell is opaque), a chapter 2 room shows its void
// colour outside its covered cells and its floor on them.
#include <gtest/gtest.h>

#include <utility>

#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/room_tables.h"
#include "levels/rooms/level_rooms.h"
#include "runtime/objects.h"
#include "runtime/rooms/room_records.h"
#include "tests/support/window_fixture.h"
#include "tools/pack/manifest.h"

namespace {

using tamberlow_test::Rgb;

const Rgb kGrey{192, 192, 192}, kVoid{50, 33, 37};

class LevelWindow : public tamberlow_test::WindowTest {
 protected:
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    // The tile sets as the art generator drew them, read as the packer reads them.
    engine::block::BlockContents art;
    ASSERT_NO_THROW(art = tamberlow_pack::read_manifest(TAMBERLOW_ART_MANIFEST));
    for (engine::block::BackgroundEntry& e : art.backgrounds) {
      auto& b = engine::resources().backgrounds[static_cast<std::size_t>(e.id)];
      b = std::move(e.background);
      b.exists = true;
    }
    engine::register_level_rooms();
    engine::event_system_initialize();
    engine::rooms_load();
  }

  // Enters the room and shows room (x, y)-(x + 500, y + 500) in the window.
  void show(int room, int x, int y) {
    engine::room_by_id(room)->gotome();
    engine::View& v = engine::view(0);
    v.object = -1;
    v.xview = x;
    v.yview = y;
    engine::screen_redraw();
  }

  int count_of(const Rgb& colour) {
    auto p = pixels(0, 0, 500, 500);
    int n = 0;
    for (std::size_t i = 0; i + 3 < p.size(); i += 4)
      n += p[i] == colour[0] && p[i + 1] == colour[1] && p[i + 2] == colour[2];
    return n;
  }
};

TEST_F(LevelWindow, ChapterOneShowsNoGreyAnywhere) {
  // rm_chp1_1 and rm_chp1_4: the corners, the middle and the far edges.
  const struct {
    int room, x, y;
  } views[] = {{0, 0, 0},      {0, 500, 500}, {0, 1000, 1000}, {13, 0, 0},
               {13, 750, 750}, {13, 1500, 0}, {13, 1500, 1500}};
  for (const auto& v : views) {
    show(v.room, v.x, v.y);
    EXPECT_EQ(count_of(kGrey), 0) << "room " << v.room << " at " << v.x << ", " << v.y;
  }
}

TEST_F(LevelWindow, ChapterTwoShowsTheVoidOnlyOutsideItsCells) {
  // rm_chp2_1: its covered cells start at (384, 416).
  show(21, 0, 0);
  EXPECT_EQ(pixel(100, 100), kVoid);
  EXPECT_EQ(pixel(300, 300), kVoid);
  // Around the player's start every cell is covered.
  show(21, 896 - 250, 2368 - 250);
  EXPECT_EQ(count_of(kVoid), 0);
}

}  // namespace
