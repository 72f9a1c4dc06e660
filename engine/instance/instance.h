// The engine's instance layers: object_basic (id, object index, the first ten
// event slots and its place in the instance lists), object_planar (position
// and motion), object_graphics (sprite, frame, depth, visibility and its
// place in the draw order), object_transform (scale, angle, blend, alpha) and
// object_collisions (mask, solid, the collision layer's entry and the list
// entries; it links and unlinks the whole instance). Each layer keeps its own
// bookkeeping. The game's classes stand on top of these.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/collision/collision_entry.h"
#include "engine/instance/link_list.h"
#include "engine/value/variant.h"

namespace engine {

// Event kinds, in the order of their lists.
enum EventKind : int {
  ev_alarm,
  ev_beginstep,
  ev_collision,
  ev_create,
  ev_destroy,
  ev_draw,
  ev_endstep,
  ev_gamestart,
  ev_globalleftbutton,
  ev_globalrightbutton,
  ev_keyboard,
  ev_keypress,
  ev_localsweep,
  ev_roomend,
  ev_roomstart,
  ev_step,
  event_kind_count
};

constexpr int object_index_limit = 99;  // object indices are 0..98
constexpr int max_ancestry = 8;         // own index plus ancestors

// What the class of an object fixes for every instance of it.
struct ObjectFacts {
  int index = -1;
  const char* name = "";
  int sprite = -1;
  int mask = -1;
  double depth = 0;
  bool visible = true;
  std::uint32_t events = 0;        // bit per EventKind
  int lineage[max_ancestry] = {};  // own index, then parent, grandparent ...
  int lineage_count = 0;
};

class object_collisions;

// An instance's entries in the lists it belongs to. They sit at the end of
// the instance, after the fields that events touch.
struct InstanceLinks {
  Link awake_entry;
  Link id_entry;
  Link object_entry[max_ancestry];
  Link event_entry[event_kind_count];
};

// What the complete instance does when a watched field changes: refile its
// box (position, box source), wake it so the begin-step and motion walks
// serve it again (every watched field but visibility), or update its draw
// order entry (visibility).
enum class FieldRole { position, box_source, rest, visibility };

void field_changed(object_collisions& owner, FieldRole role);

// A field whose writes tell the instance's complete layer. The owner is the
// instance being built: it is only stored here, and told only once the
// instance is complete. A position write that compares equal changes
// nothing (so -0 over 0 keeps the old zero); the other fields take the
// assigned bits, as a plain field would.
template <class T, FieldRole role>
class watched {
 public:
  explicit watched(object_collisions* owner, T value = T{}) : value_(value), owner_(owner) {}
  watched(const watched&) = delete;
  operator T() const { return value_; }
  T get() const { return value_; }
  watched& operator=(T value) {
    if (differs(value)) {
      value_ = value;
      field_changed(*owner_, role);
    }
    return *this;
  }
  watched& operator=(const watched& other) { return *this = other.value_; }
  watched& operator+=(T d) { return *this = value_ + d; }
  watched& operator-=(T d) { return *this = value_ - d; }
  watched& operator*=(T d) { return *this = value_ * d; }
  watched& operator/=(T d) { return *this = value_ / d; }

 private:
  bool differs(T value) const {
    if constexpr (role != FieldRole::position && std::is_floating_point_v<T>)
      return std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(value_);
    else
      return value != value_;
  }
  T value_;
  object_collisions* owner_;
};

using tracked_real = watched<double, FieldRole::position>;
using tracked_int = watched<int, FieldRole::box_source>;
using rest_real = watched<double, FieldRole::rest>;
using visibility_flag = watched<bool, FieldRole::visibility>;

class object_basic {
 public:
  object_basic(int id, int object_index);
  object_basic(const object_basic&) = delete;
  object_basic& operator=(const object_basic&) = delete;
  virtual ~object_basic();

  int id;
  int object_index;

  // Slots 1 to 10. unlink queues the instance for disposal, then deactivates
  // it; activate and deactivate belong to the complete engine instance
  // (object_collisions), which knows every list it is in.
  virtual void unlink();
  virtual void deactivate() = 0;
  virtual void activate() = 0;
  virtual variant myevent_create() { return 0; }
  virtual variant myevent_gamestart() { return 0; }
  virtual variant myevent_draw() { return 0; }
  virtual variant myevent_roomend() { return 0; }
  virtual variant myevent_destroy() { return 0; }

  // The instance lists' bookkeeping.
  const ObjectFacts* facts = nullptr;
  bool destroy_started = false;  // instance_destroy has begun on it
  bool in_lists = false;         // linked into its lists
  std::uint64_t link_order = 0;  // construction order (order in every list)
};

class object_planar : public object_basic {
 public:
  // `self` is the instance's own collision layer, under construction.
  object_planar(int id, int object_index, object_collisions* self);

  tracked_real x, y;
  rest_real xprevious, yprevious;
  double xstart = 0, ystart = 0;
  bool persistent = false;
  rest_real gravity;
  double gravity_direction = 270;
  rest_real friction;

  // speed, direction, hspeed and vspeed are linked: assigning one recomputes
  // the others.
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void set_speed(double speed);
  void set_direction(double direction);
  // set_direction for a caller that has the direction's cosine and sine
  // (dcos and dsin of it) at hand already.
  void set_direction(double direction, double cosine, double sine);
  void set_hspeed(double hspeed);
  void set_vspeed(double vspeed);
  // Sets the four without recomputing any (the motion step's own writes).
  void set_motion_raw(double speed, double direction, double hspeed, double vspeed);

 private:
  void components_from_polar();
  void polar_from_components();
  double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
  object_collisions* self_;  // told of every motion write
};

class object_graphics : public object_planar {
 public:
  object_graphics(int id, int object_index, object_collisions* self);

  tracked_int sprite_index;
  rest_real image_index, image_speed;
  visibility_flag visible;

  // Assigning depth floors it and moves the instance to the end of that
  // depth's layer, also when the layer stays the same.
  double depth() const { return depth_; }
  void set_depth(double depth);
  // The layer the instance draws in: floor(depth) as a whole number.
  int depth_layer() const { return layer_; }
  // When the depth was last assigned: the order within a layer.
  std::uint64_t depth_order() const { return depth_order_; }

  // Its slot in the draw order (draw_order.h), -1 when not in it.
  int draw_slot = -1;

 private:
  double depth_ = 0;
  int layer_ = 0;
  std::uint64_t depth_order_ = 0;
};

class object_transform : public object_graphics {
 public:
  object_transform(int id, int object_index, object_collisions* self);
  double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
  int image_blend = 16777215;
};

// The complete engine instance: the collision layer, and the one that links
// the instance into every list (instance, per-object, event, depth, grid).
class object_collisions : public object_transform {
 public:
  object_collisions(int id, int object_index);
  tracked_int mask_index{this, -1};
  bool solid = false;

  void deactivate() override;
  void activate() override;

  // Called by the tracked fields: the position moved, or the box's source.
  void box_changed();
  void box_source_changed() {
    box_cache.valid = false;
    box_changed();
  }

  // The awake set (awake_set.h) holds the instances the begin-step and
  // motion walks serve. A write to any field those walks read wakes the
  // instance; the motion walk lets it rest once neither walk would change
  // anything of it.
  void wake() {
    if (!links_.awake_entry.linked && in_lists) join_awake();
  }
  bool awake() const { return links_.awake_entry.linked; }
  Link& awake_link() { return links_.awake_entry; }
  // Its entry in an event list (linked only while it is in that list).
  Link& event_link(EventKind kind) { return links_.event_entry[kind]; }
  // Its class has a begin-step body, which runs every step.
  bool never_rests = false;

  // The collision layer's entry (collision_entry.h); boxes are read through
  // const instances, so the cache may be filled by any reader.
  mutable BoxCache box_cache;
  GridEntry grid;

 private:
  void join_awake();
  InstanceLinks links_;
};

}  // namespace engine
