/*
 * Keeps the instance lists, id table, draw order and spatial index in step with each instance.
 * activate files an instance in them and deactivate takes it out; in between, field_changed and
 * the motion setters wake it or pass the change on. Speed is stored both as speed with direction
 * and as components, so most setters recompute the other form.
 */
#include "engine/instance/instance.h"

#include <cmath>

#include "engine/collision/spatial_index.h"
#include "engine/instance/draw_order.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"

namespace engine {

void InstanceList::append(Link& entry) { insert_before(nullptr, entry); }

void InstanceList::insert_before(Link* position, Link& entry) {
  entry.next = position;
  entry.prev = position ? position->prev : tail_;
  if (entry.prev)
    entry.prev->next = &entry;
  else
    head_ = &entry;
  if (position)
    position->prev = &entry;
  else
    tail_ = &entry;
  entry.linked = true;
  ++count_;
}

void InstanceList::remove(Link& entry) {
  // deactivate relies on this return: it tries the awake list and every event list, though the
  // instance may be resting or may never have joined some of them.
  if (!entry.linked) return;
  if (entry.prev)
    entry.prev->next = entry.next;
  else
    head_ = entry.next;
  if (entry.next)
    entry.next->prev = entry.prev;
  else
    tail_ = entry.prev;
  // next and prev keep their old values, because walk_awake follows them from an entry that left
  // during its own turn.
  entry.linked = false;
  --count_;
}

void InstanceList::clear() {
  head_ = tail_ = nullptr;
  count_ = 0;
}

void field_changed(object_collisions& owner, FieldRole role) {
  switch (role) {
    case FieldRole::position: owner.box_changed(); break;
    case FieldRole::box_source: owner.box_source_changed(); break;
    case FieldRole::rest: owner.wake(); break;
    case FieldRole::visibility: draw_order().shown(owner); break;
  }
}

object_basic::object_basic(int instance_id, int index) : id(instance_id), object_index(index) {}

object_basic::~object_basic() = default;

void object_basic::unlink() {
  instances().destroyed.push_back(this);
  deactivate();
}

object_planar::object_planar(int instance_id, int index, object_collisions* self)
    : object_basic(instance_id, index),
      x(self),
      y(self),
      xprevious(self),
      yprevious(self),
      gravity(self),
      friction(self),
      self_(self) {}

void object_planar::components_from_polar() {
  hspeed_ = speed_ * dcos(direction_);
  vspeed_ = -speed_ * dsin(direction_);
}

// The root is never negative: a speed set to -5 becomes 5 once either component is written, with
// the direction taken from the components.
void object_planar::polar_from_components() {
  speed_ = std::sqrt(hspeed_ * hspeed_ + vspeed_ * vspeed_);
  direction_ = direction_of(hspeed_, vspeed_);
}

void object_planar::set_speed(double speed) {
  speed_ = speed;
  components_from_polar();
  self_->wake();
}
void object_planar::set_direction(double direction) {
  direction_ = direction;
  components_from_polar();
  self_->wake();
}
// The cosine and sine must belong to the direction, as nothing here compares them. Speed 2 with
// cosine 0 and sine 1 gives vspeed -2.
void object_planar::set_direction(double direction, double cosine, double sine) {
  direction_ = direction;
  hspeed_ = speed_ * cosine;
  vspeed_ = -speed_ * sine;
  self_->wake();
}
void object_planar::set_hspeed(double hspeed) {
  hspeed_ = hspeed;
  polar_from_components();
  self_->wake();
}
void object_planar::set_vspeed(double vspeed) {
  vspeed_ = vspeed;
  polar_from_components();
  self_->wake();
}
// Stores all four values unconverted, so the caller must pass two forms that agree.
void object_planar::set_motion_raw(double speed, double direction, double hspeed, double vspeed) {
  speed_ = speed;
  direction_ = direction;
  hspeed_ = hspeed;
  vspeed_ = vspeed;
  self_->wake();
}

object_graphics::object_graphics(int instance_id, int index, object_collisions* self)
    : object_planar(instance_id, index, self),
      sprite_index(self, -1),
      image_index(self, 0),
      image_speed(self, 1),
      visible(self, true) {}

void object_graphics::set_depth(double depth) {
  // Rounds down, so -0.5 becomes -1. The new order number below is taken even when the depth is
  // unchanged.
  depth_ = std::floor(depth);
  layer_ = to_int(depth_);
  depth_order_ = instances().next_depth_order++;
  draw_order().moved(this);
}

object_transform::object_transform(int instance_id, int index, object_collisions* self)
    : object_graphics(instance_id, index, self) {}

object_collisions::object_collisions(int instance_id, int index)
    : object_transform(instance_id, index, this) {
  links_.awake_entry.instance = this;
  links_.id_entry.instance = this;
  for (Link& entry : links_.object_entry) entry.instance = this;
  for (Link& entry : links_.event_entry) entry.instance = this;
}

void object_collisions::box_changed() {
  // An instance outside the lists is not marked here; activate marks it when it joins.
  if (in_lists && !grid.dirty) spatial_index().mark_dirty(this);
  wake();
}

// In link order, as the event lists hold it; usually near the end.
void object_collisions::join_awake() {
  InstanceList& awake = instances().awake;
  Link* after = awake.last();
  while (after && after->instance->link_order > link_order) after = after->prev;
  awake.insert_before(after ? after->next : awake.first(), links_.awake_entry);
}

void object_collisions::deactivate() {
  if (!in_lists) return;
  InstanceStore& store = instances();
  InstanceLinks& l = links_;
  store.all.remove(l.id_entry);
  store.awake.remove(l.awake_entry);
  if (facts) {
    for (int k = 0; k < facts->lineage_count; ++k)
      store.objects[facts->lineage[k]].remove(l.object_entry[k]);
  }
  for (int kind = 0; kind < event_kind_count; ++kind)
    store.events[kind].remove(l.event_entry[kind]);
  store.by_id.erase(id, this);
  in_lists = false;
  spatial_index().remove(this);
  draw_order().remove(this);
}

void object_collisions::activate() {
  if (in_lists) return;
  InstanceStore& store = instances();
  // The id-ordered list: usually the end, so search from the back.
  Link* position = store.all.last();
  while (position && position->instance->id > id) position = position->prev;
  InstanceLinks& l = links_;
  store.all.insert_before(position ? position->next : store.all.first(), l.id_entry);
  store.by_id.set(id, this);
  // A fresh number on each activation puts a returning instance after all earlier ones. Appending
  // therefore keeps the event and awake lists in ascending link_order, which join_awake and
  // walk_awake depend on.
  link_order = store.next_link_order++;
  if (facts) {
    for (int k = 0; k < facts->lineage_count; ++k)
      store.objects[facts->lineage[k]].append(l.object_entry[k]);
    // With facts present, begin step and local sweep are joined whether or not the class lists
    // them; draw is left out, as DrawOrder holds the drawing sequence.
    std::uint32_t kinds = facts->events | (1u << ev_beginstep) | (1u << ev_localsweep);
    kinds &= ~(1u << ev_draw);
    for (int kind = 0; kind < event_kind_count; ++kind)
      if (kinds & (1u << kind)) store.events[kind].append(l.event_entry[kind]);
  }
  // Tests facts->events rather than kinds, where the begin-step bit is always set.
  never_rests = facts && (facts->events & (1u << ev_beginstep));
  store.awake.append(l.awake_entry);
  in_lists = true;
  // Must precede set_depth, whose call to DrawOrder::moved does nothing while the draw slot is
  // negative.
  draw_order().add(this);
  if (facts) set_depth(facts->depth);
  spatial_index().mark_dirty(this);
}

}  // namespace engine
