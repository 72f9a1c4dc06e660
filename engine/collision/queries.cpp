#include "engine/collision/queries.h"

#include <algorithm>

#include "engine/collision/boxes.h"
#include "engine/collision/spatial_index.h"
#include "engine/instance/instance_store.h"

namespace engine {

bool designator_names(int designator, const object_basic& instance) {
  if (designator == -3) return true;
  if (designator >= 0 && designator < object_index_limit)
    return instance.object_index >= 0 && instance.object_index < object_index_limit &&
           instances().is_a[instance.object_index][designator];
  if (designator >= 100000) return instance.id == designator;
  return false;
}

namespace {

bool names_anything(int designator) {
  return designator == -3 || (designator >= 0 && designator < object_index_limit) ||
         designator >= 100000;
}

// Calls hit(instance) for every meeting instance; stops when it returns true.
template <class Hit>
void meetings(const object_collisions& self, const Box& box, int designator, Hit&& hit) {
  bool done = false;
  spatial_index().for_each_near(box, [&](object_collisions* candidate) {
    if (done || candidate == &self || !candidate->in_lists) return;
    if (!designator_names(designator, *candidate)) return;
    Box other;
    if (!box_now(*candidate, other) || !boxes_meet(box, other)) return;
    done = hit(candidate);
  });
}

bool by_list_order(const object_collisions* a, const object_collisions* b) {
  return a->link_order < b->link_order;
}

}  // namespace

bool place_meeting(const object_collisions& self, double x, double y, int designator) {
  Box box;
  if (!names_anything(designator) || !box_at(self, x, y, box)) return false;
  bool met = false;
  meetings(self, box, designator, [&](object_collisions*) { return met = true; });
  return met;
}

bool box_meeting(const object_collisions& self, const Box& box, int designator) {
  if (!names_anything(designator)) return false;
  bool met = false;
  meetings(self, box, designator, [&](object_collisions*) { return met = true; });
  return met;
}

void box_meeting_all(const object_collisions& self, const Box& box, int designator,
                     std::vector<object_collisions*>& found) {
  found.clear();
  if (!names_anything(designator)) return;
  meetings(self, box, designator, [&](object_collisions* instance) {
    found.push_back(instance);
    return false;
  });
}

object_collisions* place_meeting_inst(const object_collisions& self, double x, double y,
                                      int designator) {
  Box box;
  if (!names_anything(designator) || !box_at(self, x, y, box)) return nullptr;
  object_collisions* first = nullptr;
  meetings(self, box, designator, [&](object_collisions* instance) {
    if (!first || by_list_order(instance, first)) first = instance;
    return false;
  });
  return first;
}

void place_meeting_inst_all(const object_collisions& self, double x, double y, int designator,
                            std::vector<object_collisions*>& found) {
  found.clear();
  Box box;
  if (!names_anything(designator) || !box_at(self, x, y, box)) return;
  meetings(self, box, designator, [&](object_collisions* instance) {
    found.push_back(instance);
    return false;
  });
  std::sort(found.begin(), found.end(), by_list_order);
}

object_collisions* instance_position(double x, double y, int designator) {
  if (!names_anything(designator)) return nullptr;
  Box point{x, y, x, y};
  object_collisions* first = nullptr;
  spatial_index().for_each_near(point, [&](object_collisions* candidate) {
    if (!candidate->in_lists || !designator_names(designator, *candidate)) return;
    Box other;
    if (!box_now(*candidate, other) || !boxes_meet(point, other)) return;
    if (!first || by_list_order(candidate, first)) first = candidate;
  });
  return first;
}

}  // namespace engine
