#include "units/model/nearest_enemy.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/collision/spatial_index.h"
#include "engine/ds/ds_list.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_unit.h"
#include "units/model/registry.h"

namespace engine {

namespace {

constexpr int obj_unit = OBJ_obj_unit::object;

// The unit, if it is alive and an enemy of `team`: as the walk asks.
const object_locals* enemy_of(object_basic* unit, const variant& team) {
  if (!unit || !(varaccess_team(*unit) != team)) return nullptr;
  return static_cast<const object_locals*>(unit);
}
const object_locals* enemy_named(int unit, const variant& team) {
  return enemy_of(registered_unit(unit), team);
}

double distance_to(double x, double y, const object_locals& unit) {
  return point_distance(x, y, unit.x, unit.y);
}

// What the grid search needs to know of the registry, learnt entry by entry
// as it grows: each id's first place; the places not known to be gone for
// good, in order, for the first and the last enemy; and the entries the
// grid cannot stand for (gone when read, or naming an instance that is not
// a unit), which are asked by hand. An entry is gone for good when its
// instance is gone and its id was given during play: such ids are never
// given again (placed ids come back when a room is entered again). The
// index starts again when the registry may have been replaced: a list
// destroyed, a room entered, the instances reset.
class RegistryIndex {
 public:
  // False when an entry is anything but a whole-number id.
  bool catch_up(const std::vector<variant>& entries) {
    const InstanceStore& store = instances();
    if (generation_ != ds_lists_generation() || epoch_ != store.room_epoch ||
        maxid_ > store.maxid || read_ > entries.size()) {
      generation_ = ds_lists_generation();
      epoch_ = store.room_epoch;
      read_ = 0;
      ids_only_ = true;
      places_.clear();
      open_.clear();
      front_ = 0;
      by_hand_.clear();
    }
    maxid_ = store.maxid;
    for (; read_ < entries.size() && ids_only_; ++read_) learn(entries[read_], int(read_));
    return ids_only_;
  }
  // The id's first place in the registry, or -1.
  int place_of(int id) const {
    const auto found = places_.find(id);
    return found == places_.end() ? -1 : found->second;
  }
  const std::vector<int>& by_hand() const { return by_hand_; }

  // The place of the first or the last enemy of `team` in the registry, or
  // -1, with the unit; the places gone for good at either end are dropped
  // on the way.
  int first_enemy(const std::vector<variant>& entries, const variant& team,
                  const object_locals*& enemy) {
    for (std::size_t k = front_; k < open_.size(); ++k) {
      const int id = entries[open_[k]].to_int();
      object_basic* unit = registered_unit(id);
      if (!unit && k == front_ && gone_for_good(id)) ++front_;
      if ((enemy = enemy_of(unit, team))) return open_[k];
    }
    return -1;
  }
  int last_enemy(const std::vector<variant>& entries, const variant& team,
                 const object_locals*& enemy) {
    for (std::size_t k = open_.size(); k-- > front_;) {
      const int id = entries[open_[k]].to_int();
      object_basic* unit = registered_unit(id);
      if (!unit && k + 1 == open_.size() && gone_for_good(id)) open_.pop_back();
      if ((enemy = enemy_of(unit, team))) return open_[k];
    }
    return -1;
  }

 private:
  static bool gone_for_good(int id) { return id >= first_runtime_id && id < instances().maxid; }
  void learn(const variant& entry, int place) {
    const int id = entry.to_int();
    if (!entry.is_real() || entry.real() != id || id < 100000) {
      ids_only_ = false;
      return;
    }
    const object_basic* unit = registered_unit(id);
    if (!unit && gone_for_good(id)) return;
    open_.push_back(place);                          // a second place may be the last enemy's
    if (!places_.emplace(id, place).second) return;  // the first place is the one that counts
    if (!unit || !instances().is_a[unit->object_index][obj_unit]) by_hand_.push_back(place);
  }

  unsigned generation_ = ~0u, epoch_ = ~0u;
  int maxid_ = 0;
  std::size_t read_ = 0;
  bool ids_only_ = true;
  std::unordered_map<int, int> places_;
  std::vector<int> open_;     // places, in order
  std::size_t front_ = 0;     // open_ before it: gone for good
  std::vector<int> by_hand_;  // places
};

RegistryIndex& registry_index() {
  static RegistryIndex index;
  return index;
}

// The best so far: the nearest distance and the first place that has it.
struct Best {
  double distance;
  int place;
  void offer(double distance_there, int place_there) {
    if (distance_there < distance || (distance_there == distance && place_there < place)) {
      distance = distance_there;
      place = place_there;
    }
  }
};

// The best distance's square, where a square well above it proves a unit
// farther with no hypot of its own: both squares far from underflow and
// overflow, the margin far beyond the rounding of the squares and of hypot.
class FartherTest {
 public:
  void set(double dx, double dy) {
    const double square = dx * dx + dy * dy;
    bound_ = square >= 1e-200 && square <= 1e300 ? square * (1 + 1e-9) : infinity;
  }
  bool surely_farther(double dx, double dy) const { return dx * dx + dy * dy > bound_; }

 private:
  static constexpr double infinity = std::numeric_limits<double>::infinity();
  double bound_ = infinity;
};

}  // namespace

NearestEnemy nearest_enemy_by_walk(double x, double y, const variant& team) {
  NearestEnemy found;
  double best_distance = 1000000;
  FartherTest farther;
  const object_locals* last = nullptr;
  walk_registry([&](const variant& entry, int, object_basic* unit) {
    const object_locals* enemy = enemy_of(unit, team);
    if (!enemy) return;
    last = enemy;
    const double dx = enemy->x - x, dy = enemy->y - y;
    if (found.best != -1 && farther.surely_farther(dx, dy)) return;
    const double distance = std::hypot(dx, dy);  // point_distance, to the bit
    if (found.best == -1 || distance < best_distance) {
      best_distance = distance;
      farther.set(dx, dy);
      found.best = entry.real();
    }
  });
  // Nothing moves during the walk: the last enemy stands where it was met.
  if (last) {
    found.examined = true;
    found.last_distance = distance_to(x, y, *last);
  }
  return found;
}

// The walk takes its first enemy whatever the distance (a NaN too) and then
// the first entry of the strictly nearest: so the nearest of all, ties to
// the first place, unless the first enemy's distance is NaN. The grid
// offers every unit near the searcher ring by ring; once the best distance
// lies inside the rings searched, nobody unseen can be as near.
bool nearest_enemy_by_grid(double x, double y, const variant& team, NearestEnemy& found,
                           GridSearchLimits limits) {
  found = NearestEnemy{};
  const std::vector<variant>& entries = ds_list_entries(unit_registry());
  const int size = static_cast<int>(entries.size());
  if (size < limits.from_size || !std::isfinite(x) || !std::isfinite(y)) return false;
  RegistryIndex& index = registry_index();
  if (!index.catch_up(entries)) return false;
  // Every unit alive must be in the grid for the rings to see it.
  SpatialIndex& grid = spatial_index();
  if (grid.filed_count(obj_unit) != instance_number(obj_unit)) return false;

  const object_locals* first_enemy = nullptr;
  const int first = index.first_enemy(entries, team, first_enemy);
  if (first < 0) return true;  // no enemy at all
  const object_locals* last_enemy = nullptr;
  const int last = index.last_enemy(entries, team, last_enemy);
  found.examined = true;
  found.last_distance = distance_to(x, y, *last_enemy);
  Best best{distance_to(x, y, *first_enemy), first};
  if (std::isnan(best.distance)) {
    found.best = entries[first].real();
    return true;
  }
  auto offer_place = [&](int place) {
    if (const object_locals* enemy = enemy_named(entries[place].to_int(), team))
      best.offer(distance_to(x, y, *enemy), place);
  };
  offer_place(last);  // often nearer than the first: fewer rings
  for (const int place : index.by_hand()) offer_place(place);
  // Rings cost by the cell: where the enemy is far (a sparse room), the
  // walk is cheaper.
  int ring = 0;
  bool gave_up = false;
  grid.for_each_widening(
      x, y,
      [&](const CellEntry& entry) {
        // The cheap questions first: most units met are friends or farther
        // than the best; only one that would do is looked up by its entry.
        if (!instances().is_a[entry.object_index][obj_unit]) return;
        const object_locals* unit = enemy_of(entry.instance, team);
        if (!unit) return;
        const double distance = distance_to(x, y, *unit);
        if (!(distance <= best.distance)) return;
        const int place = index.place_of(entry.id);
        if (place >= 0 && registered_unit(entry.id) == entry.instance) best.offer(distance, place);
      },
      [&](double radius) {
        // Rounding aside: a unit beyond the radius is farther than it.
        if (best.distance < radius * (1 - 1e-12)) return true;
        ++ring;
        gave_up = limits.give_up_when_far && (2 * ring + 1) * (2 * ring + 1) > size;
        return gave_up;
      });
  if (gave_up) {
    found = NearestEnemy{};
    return false;
  }
  found.best = entries[best.place].real();
  return true;
}

}  // namespace engine
