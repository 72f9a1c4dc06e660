// A test-only unit (a child of obj_unit) whose events run hooks the test
// sets, and a hitter that touches units in the collision phase as a missile
// does: the unit model is tested on them before the monsters exist.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/renderer.h"
#include "engine/value/variant.h"
#include "probe_unit_generated.h"

namespace probe_unit {

constexpr int obj_probe_unit = 18;
constexpr int obj_probe_hitter = 36;
using Unit = engine::OBJ_obj_probe_unit;
using Hitter = engine::OBJ_obj_probe_hitter;

// A fresh headless runtime with the probe classes installed (reachable by
// variable access), a 24 x 16 mask as
// spr_mask_standard, and a fixture room entered. Hooks are cleared.
void reset(std::unique_ptr<engine::Renderer> renderer = nullptr);
// The game's own start-up (test_support::start_game) with the probe classes
// installed the same way. Hooks stay as they are.
void start_game(std::uint64_t seed, std::function<void()> load_pictures,
                std::unique_ptr<engine::Renderer> renderer = nullptr);

void on_create(std::function<void(Unit&)> hook);
void on_destroy(std::function<void(Unit&)> hook);
void on_step(std::function<void(Unit&)> hook);
// Runs for every unit the hitter touches, with `other` set to that unit.
void on_hit(std::function<void(Hitter&)> hook);

// How often the destroy event of that id has run.
int destroy_count(int id);

// A unit made as the summoners and spawners make them: instance_create (the
// create event calls scr_initialize_unit(health, speed) and then the create
// hook), then the team set from outside (none when unassigned).
Unit& spawn(double x, double y, const engine::variant& team, double health = 300, double speed = 3);
Hitter& spawn_hitter(double x, double y);

}  // namespace probe_unit
