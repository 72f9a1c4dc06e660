// Rocks and bushes in a fixture level have no draw event of their own: the
// default draw shows each as exactly one picture, its own sprite and frame at
// its place, unscaled, unturned, white and opaque, frame after frame.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/objects/obj_bush_1.h"
#include "runtime/objects/obj_rocks_1.h"
#include "runtime/objects/obj_rocks_2.h"
#include "runtime/objects/obj_rocks_3.h"
#include "runtime/sprite_ids.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/runtime_harness.h"

namespace {

using levels_test::run_until;
using test_support::DrawnSprite;

int sprite(engine::sprite_id id) { return static_cast<int>(id); }

struct Piece {
  int object;
  engine::sprite_id sprite;
  int width, height, xorigin, yorigin;
};
// the game's sizes and origins
constexpr Piece pieces[] = {
    {engine::OBJ_obj_bush_1::object, engine::sprite_id::spr_bush_1, 64, 88, 0, 24},
    {engine::OBJ_obj_rocks_1::object, engine::sprite_id::spr_rocks_1, 32, 48, 0, 16},
    {engine::OBJ_obj_rocks_2::object, engine::sprite_id::spr_rocks_2, 32, 48, 0, 16},
    {engine::OBJ_obj_rocks_3::object, engine::sprite_id::spr_rocks_3, 32, 48, 0, 16},
};

// A level holding six of each piece, with sprites registered at the sizes and origins in the table
// above, so the expected corners can be worked out from each instance's place.
class Scenery : public levels_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The sprites and the two masks are registered before enter_level creates the instances that
    // use them.
    for (const Piece& p : pieces)
      test_support::add_sprite(sprite(p.sprite), p.width, p.height, p.xorigin, p.yorigin, 0, 0,
                               p.width - 1, p.height - 1);
    test_support::add_sprite(sprite(engine::sprite_id::spr_mask_big_obstacle), 64, 64, 0, 0, 0, 0,
                             63, 63);
    test_support::add_sprite(sprite(engine::sprite_id::spr_mask_standard_obstacle), 32, 32, 0, 0, 0,
                             0, 31, 31);
    std::vector<Placed> placed;
    int id = 200001;
    // Columns stand 96 apart and rows 128, from (0, 64) to (480, 448). The largest piece is 64 by
    // 88, so none overlap and each top left corner belongs to one piece.
    for (int k = 0; k < 6; ++k)
      for (int p = 0; p < 4; ++p) placed.push_back({id++, pieces[p].object, 96 * k, 64 + 128 * p});
    enter_level(1000, 1000, placed);
  }

  // What step `step` draws.
  void draw_frame(int step) {
    // Running up to the step before and then clearing the calls leaves only this step's drawing in
    // the renderer. Later calls in one test need a higher step.
    run_until(step - 1);
    renderer->clear_calls();
    run_until(step);
  }
  std::vector<DrawnSprite> drawn(const Piece& piece) const {
    return test_support::drawn_sprites(*renderer, 0, sprite(piece.sprite));
  }
};

TEST_F(Scenery, EachPieceIsItsOwnPictureDrawnPlainAtItsPlace) {
  draw_frame(1);
  for (const Piece& piece : pieces) {
    const auto drawn = this->drawn(piece);
    std::vector<const engine::object_locals*> placed;
    for (const engine::object_basic* o : test_support::instances_of(piece.object))
      placed.push_back(static_cast<const engine::object_locals*>(o));
    ASSERT_EQ(placed.size(), 6u);
    ASSERT_EQ(drawn.size(), placed.size()) << "one picture a piece, sprite " << int(piece.sprite);
    for (const engine::object_locals* o : placed) {
      int found = 0;
      for (const DrawnSprite& d : drawn) {
        // Pictures are matched by their top left corner, the place less the origin: a bush at (96,
        // 64) with origin (0, 24) must start at (96, 40).
        if (d.left != o->x - piece.xorigin || d.top != o->y - piece.yorigin) continue;
        ++found;
        EXPECT_EQ(d.right - d.left, piece.width);
        EXPECT_EQ(d.bottom - d.top, piece.height);
        EXPECT_EQ(d.frame, 0);
        EXPECT_EQ(d.colour, 0xFFFFFFu);
        EXPECT_EQ(d.alpha, 1);
        EXPECT_EQ(d.blend, 0);
      }
      // Zero means the picture is missing or displaced, two that it was drawn twice. With the
      // equal sizes asserted above, this also leaves no stray picture.
      EXPECT_EQ(found, 1) << "piece at " << o->x << " " << o->y;
      EXPECT_EQ(o->depth(), -o->y);
    }
  }
}

TEST_F(Scenery, EachIsDrawnTheSameEveryFrame) {
  draw_frame(1);
  std::vector<std::vector<DrawnSprite>> first;
  for (const Piece& piece : pieces) first.push_back(drawn(piece));
  draw_frame(40);
  for (std::size_t p = 0; p < first.size(); ++p) {
    const auto later = drawn(pieces[p]);
    ASSERT_EQ(first[p].size(), later.size());
    // Equal sizes alone would also hold for two empty lists.
    ASSERT_EQ(later.size(), 6u);
    // Pictures are compared by index, so the drawing order within a sprite must stay the same too.
    for (std::size_t k = 0; k < later.size(); ++k) {
      EXPECT_DOUBLE_EQ(first[p][k].left, later[k].left);
      EXPECT_DOUBLE_EQ(first[p][k].top, later[k].top);
    }
  }
}

}  // namespace
