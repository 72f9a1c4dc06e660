// Rocks and bushes in a fixture level: each is drawn standing on its own
// cells (the middle of its foot line where it was placed), the pieces of
// one kind are not all drawn alike, each is drawn the same frame after frame,
// and none of this touches the instances' own picture fields.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "runtime/objects/obj_bush_1.h"
#include "runtime/objects/obj_rocks_1.h"
#include "runtime/sprite_ids.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/runtime_harness.h"

namespace {

using levels_test::run_until;
using test_support::DrawnSprite;

int sprite(engine::sprite_id id) { return static_cast<int>(id); }

class Scenery : public levels_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // the game's sizes and origins
    test_support::add_sprite(sprite(engine::sprite_id::spr_bush_1), 64, 88, 0, 24, 1, 10, 63, 87);
    for (auto id : {engine::sprite_id::spr_rocks_1, engine::sprite_id::spr_rocks_2})
      test_support::add_sprite(sprite(id), 32, 48, 0, 16, 0, 15, 31, 47);
    test_support::add_sprite(sprite(engine::sprite_id::spr_mask_big_obstacle), 64, 64, 0, 0, 0, 0,
                             63, 63);
    test_support::add_sprite(sprite(engine::sprite_id::spr_mask_standard_obstacle), 32, 32, 0, 0, 0,
                             0, 31, 31);
    std::vector<Placed> placed;
    int id = 200001;
    for (int k = 0; k < 12; ++k) {
      placed.push_back({id++, engine::OBJ_obj_bush_1::object, 64 * (k % 6), 64 + 160 * (k / 6)});
      placed.push_back({id++, engine::OBJ_obj_rocks_1::object, 32 * k, 448});
    }
    enter_level(1000, 1000, placed);
  }

  // What step `step` draws.
  std::vector<DrawnSprite> frame(int step) {
    run_until(step - 1);
    renderer->clear_calls();
    run_until(step);
    return test_support::drawn_sprites(*renderer);
  }
};

TEST_F(Scenery, EachPieceStandsOnItsCellsAndNotAllAreDrawnAlike) {
  const auto drawn = frame(1);
  const int bush = sprite(engine::sprite_id::spr_bush_1);
  const int grey = sprite(engine::sprite_id::spr_rocks_1);
  const int mossy = sprite(engine::sprite_id::spr_rocks_2);
  // the foot lines' middles, and what varies: width, height, tint, sprite
  std::set<std::pair<double, double>> feet;
  std::set<long> widths, heights;
  std::set<engine::Colour> tints;
  std::set<int> rocks;
  for (const DrawnSprite& d : drawn) {
    if (d.sprite != bush && d.sprite != grey && d.sprite != mossy) continue;
    feet.insert({d.centre_x(), d.bottom});
    widths.insert(std::lround((d.right - d.left) * 100));
    heights.insert(std::lround((d.bottom - d.top) * 100));
    tints.insert(d.colour);
    if (d.sprite != bush) rocks.insert(d.sprite);
  }
  for (const auto* o : test_support::all_of<engine::OBJ_obj_bush_1>())
    EXPECT_EQ(feet.count({o->x + 32, o->y + 64}), 1u) << "bush at " << o->x << " " << o->y;
  for (const auto* o : test_support::all_of<engine::OBJ_obj_rocks_1>())
    EXPECT_EQ(feet.count({o->x + 16, o->y + 32}), 1u) << "rock at " << o->x << " " << o->y;
  EXPECT_EQ(feet.size(), 24u);
  EXPECT_GE(widths.size(), 4u);
  EXPECT_GE(heights.size(), 4u);
  EXPECT_GE(tints.size(), 2u);
  EXPECT_EQ(rocks.size(), 2u) << "some grey rocks are drawn with moss";
}

TEST_F(Scenery, EachIsDrawnTheSameEveryFrameAndKeepsItsPictureFields) {
  const auto first = frame(1), later = frame(40);
  ASSERT_EQ(first.size(), later.size());
  for (std::size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ(first[k].sprite, later[k].sprite);
    EXPECT_DOUBLE_EQ(first[k].left, later[k].left);
    EXPECT_DOUBLE_EQ(first[k].top, later[k].top);
    EXPECT_EQ(first[k].colour, later[k].colour);
  }
  std::vector<const engine::object_locals*> pieces;
  for (const auto* o : test_support::all_of<engine::OBJ_obj_bush_1>()) pieces.push_back(o);
  for (const auto* o : test_support::all_of<engine::OBJ_obj_rocks_1>()) pieces.push_back(o);
  ASSERT_EQ(pieces.size(), 24u);
  for (const engine::object_locals* s : pieces) {
    EXPECT_EQ(s->image_xscale, 1);
    EXPECT_EQ(s->image_yscale, 1);
    EXPECT_EQ(s->image_blend, 16777215);
    EXPECT_EQ(s->image_index.get(), 0);
  }
}

}  // namespace
