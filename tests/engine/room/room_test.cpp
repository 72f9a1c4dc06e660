// Room entry, the room change inside an event, views, the pointer mapping and
// the frame's drawing by depth layers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/draw/draw.h"
#include "engine/input/input.h"
#include "engine/resources/resource_store.h"
#include "probe.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/runtime_harness.h"

using engine::object_locals;
using test_support::FixtureRoom;

namespace {

// Turns the log entries from index `from` onward into "event id" strings, so a whole sequence can
// be compared in one expectation. With `from` equal to the log's size the result is empty.
std::vector<std::string> events_of(const std::vector<probe::Entry>& log, std::size_t from = 0) {
  std::vector<std::string> out;
  for (std::size_t k = from; k < log.size(); ++k)
    out.push_back(log[k].event + " " + std::to_string(log[k].id));
  return out;
}

// Kept outside the test because creation_code is handed over as a plain function pointer and
// cannot capture a local. It outlives each test, so a test that reads it clears it first.
std::vector<std::string> creation_log;
void creation_code() { creation_log.push_back("creation code"); }

TEST(Room, EntryOrder) {
  probe::reset();
  creation_log.clear();
  FixtureRoom first(1);
  first.place(100003, probe::obj_probe, 0, 0).place(100004, probe::obj_probe_wall, 0, 0);
  first.record().creation_code = &creation_code;
  // -1 marks "not seen yet", so only the first create event stores its count and later ones leave
  // it alone. A count of 1 would mean that 100003 got its create event before 100004 was made.
  int alive_at_first_create = -1;
  probe::on(probe::obj_probe, "create", [&](object_locals&) {
    if (alive_at_first_create < 0) alive_at_first_create = engine::instances().all.count();
  });
  first.enter();
  EXPECT_EQ(alive_at_first_create, 2);  // no event before the last placed instance exists
  EXPECT_EQ(events_of(probe::log()),
            (std::vector<std::string>{"gamestart 100003", "create 100003", "create 100004"}));
  EXPECT_EQ(creation_log, std::vector<std::string>{"creation code"});

  // Leaving: room end then destroy, ascending id, also for what those events make.
  probe::on(probe::obj_probe, "roomend", [](object_locals&) {
    EXPECT_EQ(engine::room(), 2);  // the room already has its new value
    engine::instance_create(0, 0, probe::obj_probe_wall);
  });
  FixtureRoom second(2);
  second.place(100001, probe::obj_probe_wall, 0, 0);
  // The log keeps growing over both rooms. The mark cuts off the first room's entries, so the next
  // list holds just what leaving and entering produced.
  const std::size_t mark = probe::log().size();
  second.enter();
  EXPECT_EQ(events_of(probe::log(), mark),
            (std::vector<std::string>{"roomend 100003", "create 270480", "destroy 100003",
                                      "destroy 100004", "destroy 270480",
                                      "create 100001"}));  // no game start now
}

// A key press handler leaves room 3 in the middle of step 0. The test then checks which phases of
// that step still reach the old instance, which ones reach the new room's instances, and what
// becomes of the held key.
TEST(Room, ChangeInsideAnEventAndKeyStates) {
  probe::reset();
  FixtureRoom menu(3), level(4);
  menu.place(100001, probe::obj_probe, 0, 0);
  level.place(100002, probe::obj_probe, 0, 0).place(100003, probe::obj_probe, 0, 0);
  // The table has two entries while the rooms are numbered 3 and 4, so a room is found by its own
  // number and not by its position in the table.
  engine::roomstruct records[2] = {menu.record(), level.record()};
  engine::set_room_table(records, 2);
  probe::on(probe::obj_probe, "keypress_32", [](object_locals&) {
    // The new room's instances are of the same object and run this handler too. The check on the
    // room keeps the second press, at step 5, from asking for another change.
    if (engine::room() == 3) {
      engine::room_goto(4);
      EXPECT_FALSE(engine::keyboard_check(32));  // cleared
    }
  });
  engine::room_goto(3);
  // The first number is the step at which the key event arrives. Space goes down at 0, up at 3 and
  // down again at 5, and the run covers steps 0 to 5.
  test_support::queue_key_down(0, 32);
  test_support::queue_key_up(3, 32);
  test_support::queue_key_down(5, 32);
  test_support::run_steps(6);
  // Lists the steps in which one instance logged one event. The list is empty if the event did not
  // reach that instance.
  auto served = [](const char* event, int id) {
    std::vector<int> steps;
    for (const auto& e : probe::log_of(event))
      if (e.id == id) steps.push_back(e.step);
    return steps;
  };
  EXPECT_EQ(engine::room(), 4);
  // The old instance: key press at 0, nothing in the later phases.
  EXPECT_EQ(served("keypress_32", 100001), std::vector<int>{0});
  EXPECT_TRUE(served("step", 100001).empty());
  // The new room's instances join at the step phase of the same step and are
  // drawn; the held key counts as up until a new key-down.
  EXPECT_EQ(served("step", 100002).front(), 0);
  EXPECT_EQ(served("draw", 100003).front(), 0);
  // The begin step phase of step 0 was already over when the room changed, so the new instances
  // first get it in step 1.
  EXPECT_EQ(served("beginstep", 100002).front(), 1);
  // The key is physically down during steps 0 to 2, yet the change cleared its state, so no
  // keyboard event comes before the new key-down at step 5.
  EXPECT_EQ(served("keyboard_32", 100002), std::vector<int>{5});
  EXPECT_EQ(served("keypress_32", 100002), std::vector<int>{5});
}

TEST(Room, SwitchToAnIdWithoutARecordIsIgnored) {
  probe::reset();
  FixtureRoom only(5);
  only.place(100001, probe::obj_probe, 0, 0);
  engine::roomstruct records[1] = {only.record()};
  engine::set_room_table(records, 1);
  engine::room_goto(5);
  // Output is captured only around the three bad switches. The search below needs the message at
  // least once in their joint output, not once for each call.
  testing::internal::CaptureStdout();
  engine::room_goto(6);
  engine::room_goto(-1);
  engine::room_goto(36);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ERROR in some action"), std::string::npos);
  // A refused switch must leave everything as it was: the room number stays and its one instance
  // is still alive.
  EXPECT_EQ(engine::room(), 5);
  EXPECT_EQ(engine::instance_number(probe::obj_probe), 1);
}

// Port 0 covers 300 by 200. Port 1 starts at (300, 100) and is 200 by 400, so it ends at (500,
// 500), which is the size of the union. With views disabled the ports do not count and the window
// takes the room's 1200 by 900.
TEST(Room, WindowIsTheUnionOfVisiblePorts) {
  struct Case {
    bool views_enabled;
    bool second_view;
    int width, height;
  } cases[] = {{true, false, 300, 200}, {true, true, 500, 500}, {false, true, 1200, 900}};
  for (const Case& c : cases) {
    probe::reset();
    FixtureRoom r(0, 1200, 900);
    r.view(0, 0, 0, 300, 200, 0, 0, 300, 200);
    if (c.second_view) r.view(1, 0, 0, 100, 100, 300, 100, 200, 400);
    r.record().views_enabled = c.views_enabled;
    r.enter();
    EXPECT_EQ(test_support::headless().window_width, c.width);
    EXPECT_EQ(test_support::headless().window_height, c.height);
  }
}

// The view is 500 wide in a room of 2000, so its left edge stays within 0 and 1500. Centring gives
// 1000 - 250 = 750, while 1950 - 250 = 1700 is cut to 1500. With a border of 32, x = 600 needs 600
// + 32 - 500 = 132, and an hspeed of 10 allows only 10 of that in the one step run. An hspeed of
// -1 sets no limit.
TEST(Room, ViewFollowsItsObjectWithinBordersAndTheRoom) {
  struct Case {
    double x, y;
    int border, hspeed;
    double view_x, view_y;
  } cases[] = {
      {1000, 1000, 10000, -1, 750, 750},  // a huge border: centred
      {100, 100, 10000, -1, 0, 0},        // kept in the room
      {1950, 1900, 10000, -1, 1500, 1500},
      {600, 250, 32, -1, 132, 0},  // pushed by the right border
      {600, 250, 32, 10, 10, 0},   // at most 10 a frame
  };
  for (const Case& c : cases) {
    probe::reset();
    FixtureRoom r(0, 2000, 2000);
    r.view(0, 0, 0, 500, 500, 0, 0, 500, 500, probe::obj_probe, c.border);
    r.record().views[0].hspeed = c.hspeed;
    r.place(100001, probe::obj_probe, static_cast<int>(c.x), static_cast<int>(c.y));
    r.enter();
    test_support::run_steps(1);
    const engine::View& v = engine::room_state().views[0];
    EXPECT_DOUBLE_EQ(v.xview, c.view_x) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(v.yview, c.view_y) << c.x << "," << c.y;
  }
}

// View 0 shows 500 units in 250 pixels, so (10, 20) doubles to (20, 40). View 1 shows 100 units in
// 250 pixels, a factor of 0.4, so (300, 260) is 50 and 10 pixels into its port and gives 1020 and
// 1004. (400, 100) lies in neither port and is mapped through view 0.
TEST(Room, PointerMapsThroughTheFirstVisibleViewHoldingIt) {
  probe::reset();
  FixtureRoom r(0, 2000, 2000);
  r.view(0, 0, 0, 500, 500, 0, 0, 250, 250);
  r.view(1, 1000, 1000, 100, 100, 250, 250, 250, 250);
  r.enter();
  struct Case {
    int wx, wy;
    double x, y;
  } cases[] = {{10, 20, 20, 40}, {300, 260, 1020, 1004}, {400, 100, 800, 200}};
  for (const Case& c : cases) {
    // Steps count from 0, so the number of steps run so far is also the index of the next one. The
    // pointer event therefore arrives in the step run just below.
    test_support::queue_pointer(test_support::steps_run(), c.wx, c.wy);
    test_support::run_steps(1);
    EXPECT_DOUBLE_EQ(engine::input().mouse_x, c.x) << c.wx;
    EXPECT_DOUBLE_EQ(engine::input().mouse_y, c.y) << c.wx;
  }
}

TEST(Room, DrawByDepthLayersWithTilesCulled) {
  auto recorder = std::make_unique<test_support::RecordingRenderer>();
  // The raw pointer must be taken before the unique_ptr is moved into reset, as the recorder is
  // read through it for the rest of the test.
  test_support::RecordingRenderer* rec = recorder.get();
  probe::reset(1, std::move(recorder));
  engine::Background& bg = engine::resources().backgrounds[3];
  bg.exists = true;
  bg.picture.width = bg.picture.height = 64;
  bg.picture.rgba.assign(64 * 64 * 4, 255);
  FixtureRoom r(0, 2000, 2000);
  r.record().background_color = 12632256;
  // The fifth number is the depth and the last two are the place in the room. The left edge there
  // gives each tile its name in the expected order.
  r.tile(1, 3, 0, 0, 100, 0, 0)          // deep layer
      .tile(2, 3, 32, 0, -50, 32, 0)     // near layer
      .tile(3, 3, 0, 32, 100, 900, 900)  // outside the view: culled
      .tile(4, 3, 32, 32, 100, 64, 0);   // deep layer, table order kept
  r.enter();
  // A point whose x is the tag stands for one instance's draw, so instances show up in the same
  // call list as the tiles.
  auto mark = [rec](double tag) { rec->draw_point(tag, 0, 0, 1); };
  auto make = [&](double depth, double tag, bool visible) {
    auto* p = static_cast<object_locals*>(
        test_support::instance_by_id(engine::instance_create(0, 0, probe::obj_probe)));
    p->set_depth(depth);
    p->visible = visible;
    p->x = tag;  // tells the draws apart
    return p;
  };
  probe::on(probe::obj_probe, "draw", [mark](object_locals& self) { mark(self.x); });
  object_locals* deep_a = make(100, 1, true);
  make(-100, 2, true);
  make(100, 3, false);  // invisible: its draw event does not run
  object_locals* deep_b = make(100, 4, true);
  // Setting a depth that floors to the same layer still moves the instance to the layer's end,
  // which is why 4 is drawn before 1 below.
  deep_a->set_depth(100.7);  // same layer (floored), now last in it
  rec->clear_calls();
  test_support::run_steps(1);
  std::vector<std::string> order;
  for (const auto& call : rec->calls) {
    if (call.kind == test_support::CallKind::clear)
      order.push_back("clear " + std::to_string(call.colour));
    if (call.kind == test_support::CallKind::quad)
      order.push_back("tile " + std::to_string(static_cast<int>(call.quad.corner[0].x)));
    if (call.kind == test_support::CallKind::point)
      order.push_back("instance " + std::to_string(static_cast<int>(call.x1)));
  }
  // Greater depths come first, and within a layer the tiles come before the instances: layer 100
  // gives tiles 0 and 64 and then instances 4 and 1, followed by the tile at -50 and the instance
  // at -100.
  EXPECT_EQ(order, (std::vector<std::string>{"clear 12632256", "tile 0", "tile 64", "instance 4",
                                             "instance 1", "tile 32", "instance 2"}));
  EXPECT_EQ(deep_a->depth(), 100);
  (void)deep_b;
}

// What a frame drew, in order: tiles by their left edge, instances by their x,
// and each view begun by its port's left edge.
std::vector<std::string> frame_of(const test_support::RecordingRenderer& rec) {
  std::vector<std::string> order;
  for (const auto& call : rec.calls) {
    if (call.kind == test_support::CallKind::begin_view)
      order.push_back("view " + std::to_string(call.port[0]));
    if (call.kind == test_support::CallKind::quad)
      order.push_back("tile " + std::to_string(static_cast<int>(call.quad.corner[0].x)));
    if (call.kind == test_support::CallKind::point)
      order.push_back("instance " + std::to_string(static_cast<int>(call.x1)));
  }
  return order;
}

// Fills a background slot with an opaque white picture of four bytes a pixel, so 32 by 32 takes
// 4096 bytes. The cast comes first so that the whole product is computed as size_t.
engine::Background& fixture_background(int index, int width, int height) {
  engine::Background& bg = engine::resources().backgrounds[static_cast<std::size_t>(index)];
  bg.exists = true;
  bg.picture.width = width;
  bg.picture.height = height;
  bg.picture.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
  return bg;
}

TEST(Room, ChangeInsideADrawEventEndsTheFrame) {
  auto recorder = std::make_unique<test_support::RecordingRenderer>();
  test_support::RecordingRenderer* rec = recorder.get();
  probe::reset(1, std::move(recorder));
  fixture_background(3, 32, 32);
  // The old room has more tile layers than the new one, and a second view.
  FixtureRoom old_room(1), new_room(2);
  old_room.tile(1, 3, 0, 0, 100, 0, 0).tile(2, 3, 0, 0, -50, 32, 0).tile(3, 3, 0, 0, -60, 64, 0);
  old_room.view(1, 0, 0, 250, 250, 250, 0, 250, 250);
  old_room.place(100001, probe::obj_probe, 7, 0).place(100002, probe::obj_probe, 8, 0);
  new_room.tile(4, 3, 0, 0, 10, 96, 0).place(100003, probe::obj_probe, 9, 0);
  engine::roomstruct records[2] = {old_room.record(), new_room.record()};
  engine::set_room_table(records, 2);
  engine::room_goto(1);
  probe::on(probe::obj_probe, "draw", [rec](object_locals& self) {
    // The mark is drawn before the room change, so the leaving instance itself still appears in
    // the frame as "instance 7".
    rec->draw_point(self.x, 0, 0, 1);
    if (self.id == 100001) engine::room_goto(2);
  });
  rec->clear_calls();
  test_support::run_steps(1);
  // The pass stops after the event that left the room: nothing more of the
  // old room, nothing of the new one, no second view.
  EXPECT_EQ(frame_of(*rec), (std::vector<std::string>{"view 0", "tile 0", "instance 7"}));
  EXPECT_EQ(engine::room(), 2);
  rec->clear_calls();
  test_support::run_steps(1);
  EXPECT_EQ(frame_of(*rec), (std::vector<std::string>{"view 0", "tile 96", "instance 9"}));
}

// Tiles are 32 wide and the view is 500. An offset of 10 starts at 10 - 32 = -22 and needs 17
// columns, as 16 would end at 490. INT32_MAX leaves 31 over a multiple of 32, hence the start at
// -1, while INT32_MIN is a multiple and starts at 0. An untiled picture is drawn once at its own
// offset wherever the view is, and a view that is not finite draws nothing.
TEST(Room, TiledBackgroundStartsAtTheViewWhateverTheOffsets) {
  constexpr double far = 1e15;  // a view this far out is still on whole pixels
  struct Case {
    const char* name;
    std::int32_t x, y, htiled, vtiled;
    double xview, yview;
    double first_x, first_y;
    int columns, rows;
  } cases[] = {
      {"near", 10, 0, 1, 1, 0, 0, -22, 0, 17, 16},
      {"far view", 0, 0, 1, 1, far, 0, far, 0, 16, 16},
      {"largest offset", INT32_MAX, INT32_MAX, 1, 1, 0, 0, -1, -1, 16, 16},
      {"smallest offset", INT32_MIN, 0, 1, 0, 0, 0, 0, 0, 16, 1},
      {"untiled", 5, 6, 0, 0, far, far, 5, 6, 1, 1},
      {"view not finite", 0, 0, 1, 1, std::numeric_limits<double>::infinity(), 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto recorder = std::make_unique<test_support::RecordingRenderer>();
    test_support::RecordingRenderer* rec = recorder.get();
    probe::reset(1, std::move(recorder));
    fixture_background(3, 32, 32);
    FixtureRoom r(0, 500, 500);
    r.record().backgrounds[0] =
        engine::BackgroundRecord{1, 0, 3, c.x, c.y, 0, 0, c.htiled, c.vtiled, 0};
    r.enter();
    // The view is moved after entry and screen_redraw draws at once, so no step runs in between.
    engine::view(0).xview = c.xview;
    engine::view(0).yview = c.yview;
    rec->clear_calls();
    engine::screen_redraw();
    const auto quads = rec->of_kind(test_support::CallKind::quad);
    ASSERT_EQ(quads.size(), static_cast<std::size_t>(c.columns * c.rows));
    // The case that expects no quads ends here, since front() and back() need at least one
    // element.
    if (quads.empty()) continue;
    EXPECT_DOUBLE_EQ(quads.front().quad.corner[0].x, c.first_x);
    EXPECT_DOUBLE_EQ(quads.front().quad.corner[0].y, c.first_y);
    // The last quad is the far corner of the grid: for "near" that is x = -22 + 32 * 16 = 490 and
    // y = 32 * 15 = 480. Together with the count and the first quad it pins down the grid's
    // extent.
    EXPECT_DOUBLE_EQ(quads.back().quad.corner[0].x, c.first_x + 32.0 * (c.columns - 1));
    EXPECT_DOUBLE_EQ(quads.back().quad.corner[0].y, c.first_y + 32.0 * (c.rows - 1));
  }
}

}  // namespace
