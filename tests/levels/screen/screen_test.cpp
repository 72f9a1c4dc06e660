// The screen of a level headless: the camera rounds the wizard's place
// halves to even, the minimap's scale fits the room's longer side and its
// points have their colours and places, the frame counter writes its text,
// the dialogue box draws its text ten times around its centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/ds/ds_list.h"
#include "engine/loop/frame_pacing.h"
#include "engine/resources/resource_store.h"
#include "engine/value/variant.h"
#include "probe_unit.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_camera.h"
#include "runtime/objects/obj_floating_text.h"
#include "runtime/objects/obj_minimap.h"
#include "runtime/objects/obj_player.h"
#include "runtime/rooms/font_table.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/runtime_harness.h"

namespace {

using levels_test::run_until;

constexpr int obj_player = 0, obj_fps = 1, obj_camera = 2, obj_minimap = 30, obj_next_area = 40,
              obj_talk = 65, obj_floating_text = 66;

class Screen : public levels_test::LevelTest {
 protected:
  engine::OBJ_obj_player& player() { return *test_support::first_of<engine::OBJ_obj_player>(); }
};

TEST_F(Screen, TheCameraTakesTheWizardsPlaceRoundedHalvesToEven) {
  enter_level(1500, 1500, {{100001, obj_player, 100, 100}, {100002, obj_camera, 32, 0}});
  const struct {
    double wizard, camera;
  } cases[] = {{10.5, 10}, {11.5, 12}, {12.25, 12}, {-0.5, 0}, {700.75, 701}};
  for (const auto& c : cases) {
    player().x = c.wizard;
    player().y = c.wizard + 100;
    run_until(levels_test::steps_done() + 1);
    const auto* camera = test_support::first_of<engine::OBJ_obj_camera>();
    EXPECT_EQ(camera->x, c.camera) << c.wizard;
    EXPECT_EQ(camera->y, c.camera + 100) << c.wizard;
  }
  // Without a wizard the camera stays.
  engine::instance_destroy(&player());
  run_until(levels_test::steps_done() + 1);
  EXPECT_EQ(test_support::first_of<engine::OBJ_obj_camera>()->x, 701);
}

struct MapScale {
  int width, height;
  double scale, x_offset, y_offset;
};

class MinimapScale : public Screen, public testing::WithParamInterface<MapScale> {};

TEST_P(MinimapScale, FitsTheLongerSideAndCentresTheOther) {
  const MapScale& c = GetParam();
  enter_level(c.width, c.height, {{100002, obj_minimap, 96, 0}});
  const auto* map = test_support::first_of<engine::OBJ_obj_minimap>();
  EXPECT_DOUBLE_EQ(map->map_scale.real(), c.scale);
  EXPECT_NEAR(map->map_x_offset.real(), c.x_offset, 1e-9);
  EXPECT_NEAR(map->map_y_offset.real(), c.y_offset, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    GameRoomSizes, MinimapScale,
    testing::Values(MapScale{1500, 1500, 70.0 / 1500, 0, 0},
                    MapScale{2000, 3000, 70.0 / 3000, 35 - 2000 * (70.0 / 3000) / 2, 0},
                    MapScale{3000, 4000, 70.0 / 4000, 8.75, 0}, MapScale{500, 500, 0.14, 0, 0},
                    MapScale{4000, 2000, 70.0 / 4000, 0, 35 - 2000 * (70.0 / 4000) / 2}));

TEST_F(Screen, TheMinimapShowsUnitsInsideTheRoomAndTheFirstExitAndTalkMarker) {
  // A 1500 room: 70/1500 map pixels a room pixel; view 0 at the room's
  // corner, so the field's corner is (420, 420).
  enter_level(1500, 1500,
              {{100001, obj_player, 300, 600},
               {100002, obj_minimap, 96, 0},
               {100003, obj_next_area, 1200, 300},
               {100004, obj_next_area, 600, 900},
               {100005, obj_talk, 900, 1200}});
  const double scale = 70.0 / 1500;
  struct Unit {
    double x, y;
    engine::variant team;
    bool invisible;
  };
  const Unit units[] = {
      {750, 750, 1, false},                   // enemy: red
      {150, 1350, 0, false},                  // ally: blue
      {450, 1050, engine::variant(), false},  // no team yet: red
      {1500, 1500, 1, false},                 // on the far edges: still shown
      {-1, 300, 1, false},                    // outside: not shown
      {300, 1501, 1, false},                  // outside: not shown
      {600, 600, 1, true},                    // hidden: not shown
  };
  for (const Unit& u : units) {
    probe_unit::Unit& made = probe_unit::spawn(0, 0, u.team);
    made.x = u.x;
    made.y = u.y;
    made.invisible = engine::variant(u.invisible ? 1 : 0);
  }
  // The wizard registers as a unit once his create event does; until then
  // the registry is the probes'. Either way he is drawn green if listed.
  renderer->clear_calls();
  run_until(1);
  struct Point {
    double x, y;
    engine::Colour colour;
  };
  std::vector<Point> drawn;
  for (const auto& p : renderer->of_kind(test_support::CallKind::point))
    if (p.colour != 0xFFFFFF) drawn.push_back({p.x1, p.y1, p.colour});
  const auto at = [&](double x, double y, engine::Colour c) {
    return Point{420 + x * scale, 420 + y * scale, c};
  };
  const engine::Colour red = 255, blue = 255u << 16, green = 128u << 8, yellow = 255 + (255u << 8);
  std::vector<Point> expected;
  const int registry = engine::ENGINE_global_instance().unit_list.to_int();
  for (int k = 0; k < engine::ds_list_size(registry); ++k)
    if (engine::ds_list_find_value(registry, k).to_int() == 100001)
      expected.push_back(at(300, 600, green));
  for (const Point& p :
       {at(750, 750, red), at(150, 1350, blue), at(450, 1050, red), at(1500, 1500, red)})
    expected.push_back(p);
  expected.push_back(at(1200, 300, yellow));
  expected.push_back(at(900, 1200, yellow));
  EXPECT_EQ(drawn.size(), expected.size());
  for (std::size_t k = 0; k < std::min(drawn.size(), expected.size()); ++k) {
    EXPECT_NEAR(drawn[k].x, expected[k].x, 1e-9) << k;
    EXPECT_NEAR(drawn[k].y, expected[k].y, 1e-9) << k;
    EXPECT_EQ(drawn[k].colour, expected[k].colour) << k;
  }
  // The black field under the points.
  const auto fields = renderer->of_kind(test_support::CallKind::rectangle);
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ(fields[0].colour, 0u);
  EXPECT_EQ(fields[0].x1, 420);
  EXPECT_EQ(fields[0].y1, 420);
  EXPECT_EQ(fields[0].x2, 490);
  EXPECT_EQ(fields[0].y2, 490);
}

// Where nothing shows, the map draws no point but leaves what its points
// leave: the last point's dot_x and dot_y, the walk's i and inst, white.
TEST_F(Screen, WhereNothingShowsTheMinimapLeavesWhatItsPointsLeave) {
  struct Case {
    const char* what;
    std::vector<std::array<double, 3>> units;  // x, y, hidden
  } cases[] = {
      {"the last ones hidden or outside",
       {{750, 750, 0}, {150, 1350, 0}, {600, 600, 1}, {-1, 300, 0}, {300, 1501, 0}}},
      {"the last one shown", {{600, 600, 1}, {150, 1350, 0}, {1500, 1500, 0}}},
      {"none shown", {{600, 600, 1}, {-1, 300, 0}}},
  };
  auto left_by = [&](const Case& c, bool shows) {
    enter_level(1500, 1500, {{100002, obj_minimap, 96, 0}});
    engine::ds_list_destroy(engine::ENGINE_global_instance().unit_list.to_int());
    int last_id = 0;
    for (const auto& u : c.units) {
      probe_unit::Unit& made = probe_unit::spawn(0, 0, 1);
      last_id = made.id;
      made.x = u[0];
      made.y = u[1];
      made.invisible = engine::variant(u[2]);
    }
    auto& map = *test_support::first_of<engine::OBJ_obj_minimap>();
    map.dot_x = engine::variant(-5);
    map.dot_y = engine::variant(-6);
    renderer->shows = shows;
    renderer->clear_calls();
    run_until(levels_test::steps_done() + 1);
    EXPECT_EQ(engine::draw_get_color(), 0xFFFFFFu);
    if (!shows) {
      EXPECT_TRUE(renderer->of_kind(test_support::CallKind::point).empty());
    }
    std::string left;
    for (const engine::var* v : {&map.dot_x, &map.dot_y, &map.i})
      left += engine::toString(v->value()) + " ";
    // The ids go on counting from one room to the next.
    return left + (map.inst == engine::variant(last_id) ? "the last id" : "another");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(left_by(c, false), left_by(c, true));
  }
}

TEST_F(Screen, TheFrameCounterWritesTheFrameRateAtTheViewsCorner) {
  enter_level(1500, 1500, {{100002, obj_fps, 0, 0}});
  engine::view(0).xview = 200;
  engine::view(0).yview = 300;
  run_until(15);
  renderer->clear_calls();
  run_until(16);
  ASSERT_GT(engine::fps, 0);
  // Spaces draw no glyph.
  EXPECT_EQ(levels_test::text_drawn(*renderer, engine::font_standard),
            "fpsis:" + engine::toString(engine::variant(engine::fps)));
  const auto glyphs = levels_test::glyphs_drawn(*renderer, engine::font_standard);
  ASSERT_FALSE(glyphs.empty());
  EXPECT_NEAR(glyphs[0].left, 210, 2);
  EXPECT_NEAR(glyphs[0].top, 310, 4);
  for (const auto& g : glyphs) EXPECT_EQ(g.colour, 0xFFFFFFu);
}

TEST_F(Screen, TheDialogueBoxDrawsNineBlackCopiesThenItsColouredText) {
  enter_level(1500, 1500, {});
  const int id = engine::instance_create(250, 200, obj_floating_text);
  engine::varaccess_text(id) = engine::variant("Hello there");
  engine::varaccess_text_color(id) = engine::variant(16744576);
  renderer->clear_calls();
  run_until(1);
  const auto glyphs = levels_test::glyphs_drawn(*renderer, engine::font_small);
  ASSERT_EQ(glyphs.size(), 10u * 10u);  // "Hellothere" ten times
  for (std::size_t k = 0; k < 90; ++k) EXPECT_EQ(glyphs[k].colour, 0u) << k;
  for (std::size_t k = 90; k < 100; ++k) EXPECT_EQ(glyphs[k].colour, 16744576u) << k;
  // The copies stand one pixel around the text's own place.
  EXPECT_EQ(glyphs[0].left, glyphs[90].left - 1);
  EXPECT_EQ(glyphs[0].top, glyphs[90].top - 1);
  // The box: 340 wide, the text's height plus 40, centred on (250, 200).
  const auto boxes = renderer->of_kind(test_support::CallKind::rectangle);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].x1, 80);
  EXPECT_EQ(boxes[0].x2, 420);
  EXPECT_EQ(boxes[0].y1 + boxes[0].y2, 400);
  EXPECT_EQ(boxes[0].alpha, 0.5);
  const double line = engine::resources().fonts[engine::font_small + 1].line_height;
  EXPECT_EQ(boxes[0].y2 - boxes[0].y1, line + 40);
}

}  // namespace
