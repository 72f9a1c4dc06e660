/*
 * Drives the whole engine without a window on behalf of tests. One static state outlives the
 * single tests. Both public ways to begin, one stopping before the rooms and one entering them, go
 * through start(), which empties that state, hands a new platform to the engine and installs the
 * object factory. Only after that can a test queue input, run steps or ask for the platform, and
 * extra object classes must be set again after each start. FixtureRoom gathers a room's contents
 * and passes them to the engine on entry.
 */
#include "tests/support/runtime_harness.h"

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/collision/spatial_index.h"
#include "engine/headless/input_script.h"
#include "engine/random/random.h"
#include "engine/resources/resource_store.h"
#include "program/game_start.h"
#include "runtime/names/names.h"

namespace test_support {

namespace {

struct HarnessState {
  // Borrowed: the engine receives the owning pointer in start(), so this one holds only until the
  // next start.
  engine::HeadlessPlatform* platform = nullptr;
  int steps = 0;
  engine::InputScript script;
  engine::InstanceFactory extra_factory = nullptr;
  int parents[engine::object_index_limit] = {};
};

HarnessState& harness() {
  static HarnessState state;
  return state;
}

engine::object_basic* combined_factory(int object, int x, int y, int id) {
  // The test's factory goes first and answers null for an object it does not make, which then
  // falls through to the game's own classes.
  if (harness().extra_factory)
    if (engine::object_basic* made = harness().extra_factory(object, x, y, id)) return made;
  return engine::construct_object(object, x, y, id);
}

void install_factory() {
  HarnessState& h = harness();
  engine::instances().factory = &combined_factory;
  int merged[engine::object_index_limit];
  // The game's parent wins, and the test's entry counts only where the game has none. With a game
  // parent of 5 and a test parent of 9 the result is 5; with -1 and 9 it is 9.
  for (int k = 0; k < engine::object_index_limit; ++k)
    merged[k] = engine::object_parent[k] != -1 ? engine::object_parent[k] : h.parents[k];
  engine::set_object_parents(merged);
}

// Every instance a test left alive is deleted at exit, as the game's own
// shutdown deletes them, while the lists that hold them still exist: the
// leak checker then finds only what was really lost.
void dispose_instances_at_exit() { engine::instances_reset(); }

engine::HeadlessPlatform& start(std::uint64_t seed, std::unique_ptr<engine::Renderer> renderer,
                                std::function<void()> load_pictures, bool enter_game) {
  // A static local, so the exit handler is registered once however many times the runtime starts.
  static const bool disposed_at_exit = std::atexit(&dispose_instances_at_exit) == 0;
  (void)disposed_at_exit;
  HarnessState& h = harness();
  h.extra_factory = nullptr;  // a test that wants extra classes installs them again
  engine::set_extra_variables(nullptr);
  // -1 means no parent. The array begins as zeros, and 0 would be read as object 0, so this must
  // run before install_factory() merges the table.
  for (int& parent : h.parents) parent = -1;
  h.steps = 0;
  h.script.clear();
  auto platform = std::make_unique<engine::HeadlessPlatform>(std::move(renderer));
  // Taken before the move below, which leaves the local pointer empty.
  h.platform = platform.get();
  engine::StartOptions options;
  options.seed = seed;
  options.load_pictures = std::move(load_pictures);
  options.enter_game = enter_game;
  engine::start_game(std::move(platform), options);
  install_factory();
  return *h.platform;
}

}  // namespace

engine::HeadlessPlatform& reset_runtime(std::uint64_t seed,
                                        std::unique_ptr<engine::Renderer> renderer) {
  return start(seed, std::move(renderer), nullptr, false);
}

engine::HeadlessPlatform& start_game(std::uint64_t seed, std::function<void()> load_pictures,
                                     std::unique_ptr<engine::Renderer> renderer) {
  return start(seed, std::move(renderer), std::move(load_pictures), true);
}

engine::HeadlessPlatform& headless() { return *harness().platform; }

void set_extra_objects(engine::InstanceFactory factory,
                       const int (&parent)[engine::object_index_limit],
                       engine::ExtraVariables variables) {
  HarnessState& h = harness();
  h.extra_factory = factory;
  engine::set_extra_variables(variables);
  // Copied entry by entry, so the caller's array need not outlive the call.
  for (int k = 0; k < engine::object_index_limit; ++k) h.parents[k] = parent[k];
  install_factory();
}

void seed_random(std::uint64_t seed) { engine::random_seed(seed); }

int steps_run() { return harness().steps; }

void queue_key_down(int step, int code) { harness().script.key_down(step, code); }
void queue_key_up(int step, int code) { harness().script.key_up(step, code); }
void queue_button_down(int step, int button) { harness().script.button_down(step, button); }
void queue_button_up(int step, int button) { harness().script.button_up(step, button); }
void queue_pointer(int step, int window_x, int window_y) {
  harness().script.pointer(step, window_x, window_y);
}

void run_steps(int count) {
  HarnessState& h = harness();
  for (int n = 0; n < count; ++n) {
    // Input goes in before the pass and uses the count of finished steps. After three steps
    // h.steps is 3, so a key queued for step 3 arrives just before the fourth pass.
    h.script.deliver(h.steps, *h.platform);
    engine::run_game_pass();
    ++h.steps;
  }
}

std::vector<engine::object_basic*> instances_of(int object) {
  std::vector<engine::object_basic*> found;
  // An index outside the object table gives an empty list rather than reading past the array.
  if (object < 0 || object >= engine::object_index_limit) return found;
  for (engine::Link* e = engine::first_live(engine::instances().objects[object]); e;
       e = engine::next_live(e))
    found.push_back(e->instance);
  return found;
}

engine::object_basic* instance_by_id(int id) { return engine::instances().by_id.find(id); }

void add_sprite(int id, int width, int height, int xorigin, int yorigin, int box_left, int box_top,
                int box_right, int box_bottom, int frames) {
  auto& sprites = engine::resources().sprites;
  // The sprite table is not grown here: an id outside its present size is ignored, so the
  // resources must be set up first.
  if (id < 0 || id >= static_cast<int>(sprites.size())) return;
  engine::Sprite& s = sprites[static_cast<std::size_t>(id)];
  // Starting from a blank sprite drops the frames of an earlier one under this id; otherwise the
  // new frames would be appended to them.
  s = engine::Sprite{};
  s.exists = true;
  s.name = "fixture_" + std::to_string(id);
  s.width = width;
  s.height = height;
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  s.bbox_left = box_left;
  s.bbox_top = box_top;
  s.bbox_right = box_right;
  s.bbox_bottom = box_bottom;
  for (int f = 0; f < frames; ++f) {
    engine::Picture picture;
    picture.width = width;
    picture.height = height;
    // Four bytes a pixel, all 255, give opaque white; a 32 x 32 frame takes 4096 bytes. The cast
    // comes first so that the product is computed as size_t and not as int.
    picture.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    s.frames.push_back(std::move(picture));
  }
  // Size, origin and box may have changed for instances already filed, so the index is rebuilt
  // after the sprite is complete.
  engine::spatial_index().refile_all();
}

void load_named_sprites() {
  auto& sprites = engine::resources().sprites;
  for (int id = 0; id < static_cast<int>(sprites.size()); ++id)
    sprites[id].exists = engine::sprite_get_name(id) != "<undefined>";
}

FixtureRoom::FixtureRoom(int id, int width, int height) {
  record_.id = id;
  record_.name = "rm_fixture_" + std::to_string(id);
  record_.width = width;
  record_.height = height;
  // View 0 starts out showing the room's top-left 500 x 500 at full scale, so a fixture that never
  // calls view() still has one set up.
  record_.views[0] = engine::ViewRecord{-1, 0, 0, 500, 500, 0, 0, 500, 500, -1, 32, 32, -1, -1};
  for (int k = 1; k < 8; ++k) record_.views[k] = engine::ViewRecord{};
}

FixtureRoom& FixtureRoom::place(int id, int object, int x, int y) {
  placed_.push_back({id, object, x, y});
  return *this;
}

FixtureRoom& FixtureRoom::tile(int id, int background, int left, int top, int depth, int x, int y,
                               int width, int height) {
  // The record takes height before width and the position last, unlike the parameters.
  tiles_.push_back({id, background, left, top, depth, height, width, x, y});
  return *this;
}

FixtureRoom& FixtureRoom::view(int index, int x, int y, int w, int h, int port_x, int port_y,
                               int port_w, int port_h, int object, int border) {
  // An index outside 0 to 7 changes nothing, yet the chain of calls goes on.
  if (index >= 0 && index < 8)
    record_.views[index] = engine::ViewRecord{
        -1, x, y, w, h, port_x, port_y, port_w, port_h, object, border, border, -1, -1};
  return *this;
}

engine::roomstruct& FixtureRoom::record() {
  record_.instance_count = static_cast<int>(placed_.size());
  // The cast relies on PlacedInstanceRecord being laid out as four 32-bit integers in the order
  // place() stores them: id, object, x, y. The record points into this object's vectors, so a
  // later place() or tile() can leave it stale until record() is called again, and the FixtureRoom
  // must outlive its use.
  record_.instances = reinterpret_cast<const engine::PlacedInstanceRecord*>(placed_.data());
  record_.tile_count = static_cast<int>(tiles_.size());
  record_.tiles = tiles_.data();
  return record_;
}

void FixtureRoom::enter() { record().gotome(); }

}  // namespace test_support
