// The tests' handle on the whole runtime, headless: reset everything, enter a
// fixture or real room, script input for given steps, run steps, find
// instances, read and write variables (varaccess_<name> and the instance
// fields), seed the random generator.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless_platform.h"
#include "engine/instance/instance_store.h"
#include "engine/render/renderer.h"
#include "engine/room/room.h"
#include "runtime/objects.h"

namespace test_support {

// Everything back to a fresh start through the game's start-up, stopped
// before its rooms: instances (ids from 270480 again), rooms, input, the
// drawing state, resources, lists and maps, dummy_0 and the global-variable
// instance; a new headless platform; the random generator seeded. Returns
// the platform.
// `renderer` (default: one that draws nothing) receives the draw pass.
engine::HeadlessPlatform& reset_runtime(std::uint64_t seed = 1,
                                        std::unique_ptr<engine::Renderer> renderer = nullptr);
// The game started as its programs start it (the same start-up sequence, on
// a headless platform): `load_pictures` (none: no pictures) fills the
// resource store, then the room table and the first room, rm_init, with its
// game-start events.
engine::HeadlessPlatform& start_game(std::uint64_t seed = 1,
                                     std::function<void()> load_pictures = nullptr,
                                     std::unique_ptr<engine::Renderer> renderer = nullptr);
engine::HeadlessPlatform& headless();

// Extra classes (the tests' probe objects) tried before the game's, and the
// lookup through which variable access reaches their locals.
void set_extra_objects(engine::InstanceFactory factory,
                       const int (&parent)[engine::object_index_limit],
                       engine::ExtraVariables variables = nullptr);

void seed_random(std::uint64_t seed);

// Steps run since the reset; the next step to run has this number.
int steps_run();
// Window events delivered just before step `step` runs (0 is the first).
void queue_key_down(int step, int code);
void queue_key_up(int step, int code);
void queue_button_down(int step, int button);
void queue_button_up(int step, int button);
void queue_pointer(int step, int window_x, int window_y);
// Runs steps through the game's main loop: each step's scripted input, then
// one pass (at most 256 waiting events, the step, current input becomes
// previous).
void run_steps(int count);

// Instances of an object's list (descendants included) in list order.
std::vector<engine::object_basic*> instances_of(int object);
engine::object_basic* instance_by_id(int id);
template <class Object>
Object* first_of() {
  return engine::instance_as<Object>(Object::object);
}
// The same instances as their class, oldest first.
template <class Object>
std::vector<Object*> all_of() {
  std::vector<Object*> found;
  for (engine::object_basic* o : instances_of(Object::object))
    found.push_back(static_cast<Object*>(o));
  return found;
}

// A fixture sprite under `id` with one frame per `frames`, size, origin and
// inclusive box.
void add_sprite(int id, int width, int height, int xorigin, int yorigin, int box_left, int box_top,
                int box_right, int box_bottom, int frames = 1);
// Every sprite id the game names exists, without pictures, as the resource
// block gives them (the character tables map names to ids).
void load_named_sprites();

// A room record to enter, with its placed instances and tiles owned here.
class FixtureRoom {
 public:
  explicit FixtureRoom(int id = 0, int width = 500, int height = 500);
  FixtureRoom& place(int id, int object, int x, int y);
  FixtureRoom& tile(int id, int background, int left, int top, int depth, int x, int y,
                    int width = 32, int height = 32);
  // The first view shows (x, y, w, h) of the room through port (0, 0, pw, ph).
  FixtureRoom& view(int index, int x, int y, int w, int h, int port_x, int port_y, int port_w,
                    int port_h, int object = -1, int border = 32);
  engine::roomstruct& record();
  // Enters it (gotome).
  void enter();

 private:
  engine::roomstruct record_;
  std::vector<std::array<std::int32_t, 4>> placed_;
  std::vector<engine::TileRecord> tiles_;
};

}  // namespace test_support
