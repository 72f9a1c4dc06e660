/*
 * Answers box and point queries by walking the grid's nearby cell entries and keeping those whose
 * box meets and whose object or id the designator names. The queries that ask for self go through
 * meeting_entries, which leaves self out; instance_position walks the grid directly. The grid
 * yields entries in cell order, so queries that promise list order compare link_order themselves.
 * Result vectors are emptied first, even when the query then finds nothing to ask.
 */
#include "engine/collision/queries.h"

#include <algorithm>

#include "engine/collision/boxes.h"
#include "engine/collision/spatial_index.h"
#include "engine/instance/instance_store.h"

namespace engine {

namespace {

// In is_a the row is the instance's own object and the column the ancestor asked about. A
// designator outside the three ranges, such as -1, matches nothing.
bool names(int designator, int object_index, int id) {
  if (designator == -3) return true;
  if (designator >= 0 && designator < object_index_limit)
    return object_index >= 0 && object_index < object_index_limit &&
           instances().is_a[object_index][designator];
  if (designator >= 100000) return id == designator;
  return false;
}

}  // namespace

bool designator_names(int designator, const object_basic& instance) {
  return names(designator, instance.object_index, instance.id);
}

namespace {

// Must accept the same ranges as names(). It lets a query that cannot match return before the grid
// files its waiting instances.
bool names_anything(int designator) {
  return designator == -3 || (designator >= 0 && designator < object_index_limit) ||
         designator >= 100000;
}

// Calls hit(entry) for every meeting instance's cell entry; stops when it
// returns true.
template <class Hit>
void meeting_entries(const object_collisions& self, const Box& box, int designator, Hit&& hit) {
  // The grid walk cannot be broken off, so once done is set the remaining visits just return. The
  // box test comes before the designator test, and both read only the cell entry, not the
  // instance.
  bool done = false;
  spatial_index().for_each_near(box, [&](const CellEntry& candidate) {
    if (done || candidate.instance == &self || !boxes_meet(box, candidate.box)) return;
    if (!names(designator, candidate.object_index, candidate.id)) return;
    done = hit(candidate);
  });
}

// Calls hit(instance) for every meeting instance; stops when it returns true.
template <class Hit>
void meetings(const object_collisions& self, const Box& box, int designator, Hit&& hit) {
  meeting_entries(self, box, designator,
                  [&](const CellEntry& entry) { return hit(entry.instance); });
}

// A lower link_order means earlier in the list.
bool by_list_order(const object_collisions* a, const object_collisions* b) {
  return a->link_order < b->link_order;
}

}  // namespace

bool place_meeting(const object_collisions& self, double x, double y, int designator) {
  Box box;
  if (!names_anything(designator) || !box_at(self, x, y, box)) return false;
  bool met = false;
  // The assignment is also the return value, so the first meeting ends the search.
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

void neighbours_meeting(const object_collisions& self, const Box& box, int designator,
                        std::vector<Neighbour>& found) {
  found.clear();
  if (!names_anything(designator)) return;
  // The box is copied out of the cell, so a result keeps the place the instance had at the time of
  // the query.
  meeting_entries(self, box, designator, [&](const CellEntry& entry) {
    found.push_back({entry.instance, entry.box});
    return false;
  });
}

object_collisions* place_meeting_inst(const object_collisions& self, double x, double y,
                                      int designator) {
  Box box;
  if (!names_anything(designator) || !box_at(self, x, y, box)) return nullptr;
  object_collisions* first = nullptr;
  // Returns false to see every candidate: the first one the grid visits need not be the first in
  // the list.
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
  if (found.size() > 1) std::sort(found.begin(), found.end(), by_list_order);
}

object_collisions* instance_position(double x, double y, int designator) {
  if (!names_anything(designator)) return nullptr;
  // A box one pixel wide and high, its extent reaching x + 1. An instance box with left 10 and
  // right 19 is therefore hit for x above 9 and below 20.
  Box point{x, y, x, y};
  object_collisions* first = nullptr;
  // There is no asking instance here, so nothing is excluded.
  spatial_index().for_each_near(point, [&](const CellEntry& candidate) {
    if (!boxes_meet(point, candidate.box) ||
        !names(designator, candidate.object_index, candidate.id))
      return;
    if (!first || by_list_order(candidate.instance, first)) first = candidate.instance;
  });
  return first;
}

}  // namespace engine
