#include "tests/support/runtime_harness.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/draw/draw.h"
#include "engine/collision/spatial_index.h"
#include "engine/ds/ds_list.h"
#include "engine/ds/ds_map.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/resources/resource_store.h"

namespace test_support {

namespace {

struct HarnessState {
  engine::HeadlessPlatform* platform = nullptr;
  int steps = 0;
  std::multimap<int, engine::WindowEvent> script;
  std::multimap<int, std::array<int, 2>> pointer_script;
  engine::InstanceFactory extra_factory = nullptr;
  int parents[engine::object_index_limit] = {};
};

HarnessState& harness() {
  static HarnessState state;
  return state;
}

engine::object_basic* combined_factory(int object, int x, int y, int id) {
  if (harness().extra_factory)
    if (engine::object_basic* made = harness().extra_factory(object, x, y, id)) return made;
  return engine::construct_object(object, x, y, id);
}

void install_factory() {
  HarnessState& h = harness();
  engine::instances().factory = &combined_factory;
  int merged[engine::object_index_limit];
  for (int k = 0; k < engine::object_index_limit; ++k)
    merged[k] = engine::object_parent[k] != -1 ? engine::object_parent[k] : h.parents[k];
  engine::set_object_parents(merged);
}

void queue(int step, engine::WindowEventKind kind, int code) {
  engine::WindowEvent event;
  event.kind = kind;
  event.code = code;
  harness().script.emplace(step, event);
}

// Every instance a test left alive is deleted at exit, as the game's own
// shutdown deletes them, while the lists that hold them still exist: the
// leak checker then finds only what was really lost.
void dispose_instances_at_exit() { engine::instances_reset(); }

}  // namespace

engine::HeadlessPlatform& reset_runtime(std::uint64_t seed,
                                        std::unique_ptr<engine::Renderer> renderer) {
  static const bool disposed_at_exit = std::atexit(&dispose_instances_at_exit) == 0;
  (void)disposed_at_exit;
  HarnessState& h = harness();
  auto platform = std::make_unique<engine::HeadlessPlatform>(std::move(renderer));
  platform->open_window(500, 500);
  h.platform = platform.get();
  engine::set_platform(std::move(platform));
  engine::event_system_initialize();
  h.extra_factory = nullptr;  // a test that wants extra classes installs them again
  for (int& parent : h.parents) parent = -1;
  install_factory();
  engine::room_reset();
  engine::input_reset();
  engine::resources() = engine::ResourceStore{};
  engine::draw_forget_textures();
  engine::draw_reset_state();
  engine::ds_lists_reset();
  engine::ds_maps_reset();
  engine::reset_global_objects();
  engine::random_seed(seed);
  h.steps = 0;
  h.script.clear();
  h.pointer_script.clear();
  return *h.platform;
}

engine::HeadlessPlatform& headless() { return *harness().platform; }

void set_extra_objects(engine::InstanceFactory factory,
                       const int (&parent)[engine::object_index_limit]) {
  HarnessState& h = harness();
  h.extra_factory = factory;
  for (int k = 0; k < engine::object_index_limit; ++k) h.parents[k] = parent[k];
  install_factory();
}

void seed_random(std::uint64_t seed) { engine::random_seed(seed); }

int steps_run() { return harness().steps; }

void queue_key_down(int step, int code) { queue(step, engine::WindowEventKind::key_down, code); }
void queue_key_up(int step, int code) { queue(step, engine::WindowEventKind::key_up, code); }
void queue_button_down(int step, int button) {
  queue(step, engine::WindowEventKind::button_down, button);
}
void queue_button_up(int step, int button) {
  queue(step, engine::WindowEventKind::button_up, button);
}
void queue_pointer(int step, int window_x, int window_y) {
  harness().pointer_script.emplace(step, std::array<int, 2>{window_x, window_y});
}

void run_steps(int count) {
  HarnessState& h = harness();
  for (int n = 0; n < count; ++n) {
    auto pointers = h.pointer_script.equal_range(h.steps);
    for (auto it = pointers.first; it != pointers.second; ++it)
      h.platform->place_pointer(it->second[0], it->second[1]);
    auto events = h.script.equal_range(h.steps);
    for (auto it = events.first; it != events.second; ++it) h.platform->queue(it->second);
    engine::WindowEvent event;
    while (h.platform->poll_event(event)) engine::input_handle_event(event);
    engine::ENGINE_events();
    engine::input_end_step();
    ++h.steps;
  }
}

std::vector<engine::object_basic*> instances_of(int object) {
  std::vector<engine::object_basic*> found;
  if (object < 0 || object >= engine::object_index_limit) return found;
  for (engine::Link* e = engine::first_live(engine::instances().objects[object]); e;
       e = engine::next_live(e))
    found.push_back(e->instance);
  return found;
}

engine::object_basic* instance_by_id(int id) {
  auto& by_id = engine::instances().by_id;
  auto found = by_id.find(id);
  return found == by_id.end() ? nullptr : found->second;
}

void add_sprite(int id, int width, int height, int xorigin, int yorigin, int box_left, int box_top,
                int box_right, int box_bottom, int frames) {
  auto& sprites = engine::resources().sprites;
  if (id < 0 || id >= static_cast<int>(sprites.size())) return;
  engine::Sprite& s = sprites[static_cast<std::size_t>(id)];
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
    picture.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    s.frames.push_back(std::move(picture));
  }
  engine::spatial_index().refile_all();
}

FixtureRoom::FixtureRoom(int id, int width, int height) {
  record_.id = id;
  record_.name = "rm_fixture_" + std::to_string(id);
  record_.width = width;
  record_.height = height;
  record_.views[0] = engine::ViewRecord{-1, 0, 0, 500, 500, 0, 0, 500, 500, -1, 32, 32, -1, -1};
  for (int k = 1; k < 8; ++k) record_.views[k] = engine::ViewRecord{};
}

FixtureRoom& FixtureRoom::place(int id, int object, int x, int y) {
  placed_.push_back({id, object, x, y});
  return *this;
}

FixtureRoom& FixtureRoom::tile(int id, int background, int left, int top, int depth, int x, int y,
                               int width, int height) {
  tiles_.push_back({id, background, left, top, depth, height, width, x, y});
  return *this;
}

FixtureRoom& FixtureRoom::view(int index, int x, int y, int w, int h, int port_x, int port_y,
                               int port_w, int port_h, int object, int border) {
  if (index >= 0 && index < 8)
    record_.views[index] =
        engine::ViewRecord{-1, x, y, w, h, port_x, port_y, port_w, port_h, object, border, border, -1, -1};
  return *this;
}

engine::roomstruct& FixtureRoom::record() {
  record_.instance_count = static_cast<int>(placed_.size());
  record_.instances = reinterpret_cast<const engine::PlacedInstanceRecord*>(placed_.data());
  record_.tile_count = static_cast<int>(tiles_.size());
  record_.tiles = reinterpret_cast<const engine::TileRecord*>(tiles_.data());
  return record_;
}

void FixtureRoom::enter() { record().gotome(); }

}  // namespace test_support
