// A room drawn by screen_redraw into the real window: tiles by depth layer
// and table order, tiles at the view's edges, the view's port; and the
// pointer and keys through the X11 path into the game's input state.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/input/input.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "runtime/objects.h"
#include "tests/support/window_fixture.h"

namespace {

using tamberlow_test::Rgb;

constexpr int sheet = 5;  // a background id
const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, backdrop{40, 40, 40};

// {tile id, background, left, top, depth, height, width, x, y}
const engine::TileRecord tiles[] = {
    {1, sheet, 0, 0, 10, 32, 32, 200, 200},  // red, deep layer
    {2, sheet, 32, 0, 0, 32, 32, 216, 200},  // blue, nearer layer: over the red
    {3, sheet, 0, 0, 10, 32, 32, 300, 200},  // red, then green on it in the same layer
    {4, sheet, 64, 0, 10, 32, 32, 300, 200},
    {5, sheet, 64, 0, 0, 32, 32, 84, 300},   // half left of the view
    {6, sheet, 32, 0, 0, 32, 32, 590, 300},  // mostly right of the view
    {7, sheet, 0, 0, 0, 32, 32, 400, 582},   // mostly below the view
};

engine::roomstruct room_with_view(int id, engine::ViewRecord view) {
  engine::roomstruct r;
  r.id = id;
  r.name = "rm_test";
  r.width = 1000;
  r.height = 1000;
  r.background_color = 40 + 40 * 256 + 40 * 65536;
  r.views[0] = view;
  r.tile_count = static_cast<int>(std::size(tiles));
  r.tiles = tiles;
  return r;
}

class Room : public tamberlow_test::WindowTest {
 protected:
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    // Three 32 x 32 cells side by side: red, blue, green.
    engine::Background& b = engine::resources().backgrounds[sheet];
    b.exists = true;
    b.picture.width = 96;
    b.picture.height = 32;
    b.picture.rgba.clear();
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 96; ++x) {
        int cell = x / 32;
        b.picture.rgba.insert(b.picture.rgba.end(),
                              {static_cast<std::uint8_t>(cell == 0 ? 255 : 0),
                               static_cast<std::uint8_t>(cell == 2 ? 255 : 0),
                               static_cast<std::uint8_t>(cell == 1 ? 255 : 0), 255});
      }
  }
  // Hands every waiting window event to the game's input state.
  void pump() {
    for (int i = 0; i < 10; ++i) {
      window().sync();
      engine::WindowEvent e;
      while (window().poll_event(e)) engine::input_handle_event(e);
      usleep(5000);
    }
  }
  void enter(const engine::roomstruct& r) {
    static engine::roomstruct table[1];
    table[0] = r;
    engine::event_system_initialize();
    engine::set_room_table(table, 1);
    engine::room_by_id(r.id)->gotome();
  }
};

TEST_F(Room, TilesDrawByDepthThenTableOrderAndStayDrawnAtTheViewEdges) {
  // View 0 shows room (100, 100)-(600, 600) unscaled in the whole window.
  enter(room_with_view(0, {-1, 100, 100, 500, 500, 0, 0, 500, 500, -1, 32, 32, -1, -1}));
  engine::screen_redraw();
  struct Probe {
    int x, y;  // window pixel
    Rgb want;
    const char* why;
  } probes[] = {
      {100, 110, red, "deep tile where nothing covers it"},
      {120, 110, blue, "the nearer layer's tile covers the deeper one"},
      {147, 110, blue, "the nearer tile's right part"},
      {148, 110, backdrop, "past the nearer tile"},
      {210, 110, green, "later in the table, drawn over the earlier tile of its layer"},
      {0, 210, green, "a tile reaching in from the left keeps its visible part"},
      {15, 210, green, "its last column"},
      {16, 210, backdrop, "beside it"},
      {490, 210, blue, "a tile reaching in from the right"},
      {499, 231, blue, "its visible corner"},
      {300, 499, red, "a tile reaching in from below"},
      {50, 50, backdrop, "the room's colour where no tile is"},
  };
  for (const Probe& p : probes) EXPECT_EQ(pixel(p.x, p.y), p.want) << p.why;
}

TEST_F(Room, ViewAreaIsScaledOntoItsPort) {
  // Room (150, 150)-(400, 400) shown at double size in the window.
  enter(room_with_view(1, {-1, 150, 150, 250, 250, 0, 0, 500, 500, -1, 32, 32, -1, -1}));
  engine::screen_redraw();
  // The red tile at room (200, 200) lands at window (100, 100), 2 px a texel;
  // the blue one over it from room x 216 (window 132).
  EXPECT_EQ(pixel(100, 100), red);
  EXPECT_EQ(pixel(131, 163), red);
  EXPECT_EQ(pixel(132, 100), blue);
  EXPECT_EQ(pixel(195, 163), blue);
  EXPECT_EQ(pixel(196, 100), backdrop);
  EXPECT_EQ(pixel(100, 164), backdrop);
}

TEST_F(Room, PointerMapsThroughTheViewAfterEveryPhaseWithoutAskingTheServer) {
  enter(room_with_view(2, {-1, 150, 150, 250, 250, 0, 0, 500, 500, -1, 32, 32, -1, -1}));
  for (auto [wx, wy] : {std::pair{0, 0}, {100, 60}, {499, 250}}) {
    window().warp_pointer(wx, wy);
    pump();
    const unsigned long requests = window().requests_sent();
    for (int phase = 0; phase < 11; ++phase) engine::update_globals();
    EXPECT_EQ(window().requests_sent(), requests) << "a phase's upkeep made a request";
    EXPECT_DOUBLE_EQ(engine::input().mouse_x, 150 + wx * 0.5) << wx;
    EXPECT_DOUBLE_EQ(engine::input().mouse_y, 150 + wy * 0.5) << wy;
    // The view moves (as it does in the draw): the next phase maps through
    // it where it stands now.
    engine::room_state().views[0].xview = 10;
    engine::update_globals();
    EXPECT_DOUBLE_EQ(engine::input().mouse_x, 10 + wx * 0.5) << wx;
    engine::room_state().views[0].xview = 150;
  }
}

TEST_F(Room, KeysAndButtonsReachTheGamesInputState) {
  enter(room_with_view(3, {-1, 0, 0, 500, 500, 0, 0, 500, 500, -1, 32, 32, -1, -1}));
  window().warp_pointer(250, 250);
  pump();
  window().synthesize_key('D', true);
  window().synthesize_button(2, true);
  pump();
  EXPECT_TRUE(engine::keyboard_check('D'));
  EXPECT_TRUE(engine::keyboard_check_pressed('D'));
  EXPECT_TRUE(engine::mouse_check_button(2));
  EXPECT_FALSE(engine::mouse_check_button(1));
  engine::input_end_step();
  EXPECT_TRUE(engine::keyboard_check('D'));
  EXPECT_FALSE(engine::keyboard_check_pressed('D')) << "held, not newly pressed";

  // Entering a room clears the state: the held key counts as up until the
  // window reports a new key-down.
  enter(room_with_view(4, {-1, 0, 0, 500, 500, 0, 0, 500, 500, -1, 32, 32, -1, -1}));
  pump();
  EXPECT_FALSE(engine::keyboard_check('D'));
  EXPECT_FALSE(engine::mouse_check_button(2));
  window().synthesize_key('D', false);
  window().synthesize_button(2, false);
  pump();
  window().synthesize_key('D', true);
  pump();
  EXPECT_TRUE(engine::keyboard_check_pressed('D'));
  window().synthesize_key('D', false);
  pump();
  // Let go before a step saw it: held for that step, up after it.
  EXPECT_TRUE(engine::keyboard_check('D'));
  engine::input_end_step();
  EXPECT_FALSE(engine::keyboard_check('D'));
}

}  // namespace
