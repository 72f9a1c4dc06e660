/*
 * Carries out a room change from start to end. gotome runs the old room's end events and destroys
 * its instances, copies the new room's record into the shared RoomState, creates the placed
 * instances and then runs their events. The order matters: settings, tile layers and the collision
 * area are in place before the first new instance is made, and all placed instances exist before
 * any of their events runs.
 */
#include <algorithm>
#include <vector>

#include "engine/collision/spatial_index.h"
#include "engine/input/input.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/error_report.h"
#include "engine/platform/platform.h"
#include "engine/room/room.h"

namespace engine {

namespace {

void leave_room() {
  InstanceStore& store = instances();
  // Ascending id; instances made by these events have higher ids and are
  // reached too.
  for (Link* entry = first_live(store.all); entry;) {
    object_basic* instance = entry->instance;
    {
      CurrentScope scope(instance);
      instance->myevent_roomend();
    }
    instance_destroy(instance);
    // Looked up only after the event and the destroy, so that late additions are found; the entry
    // must therefore stay readable after instance_destroy.
    entry = next_live(entry);
  }
}

// Tiles into one layer per distinct depth, table order kept in each, the
// deepest layer first; each layer indexed for the views.
void build_tile_layers(const roomstruct& r, RoomState& s) {
  s.tile_layers.clear();
  for (int k = 0; k < r.tile_count; ++k) {
    const TileRecord& tile = r.tiles[k];
    const int depth = tile.depth;
    auto layer = std::find_if(s.tile_layers.begin(), s.tile_layers.end(),
                              [depth](const TileLayer& l) { return l.depth == depth; });
    if (layer == s.tile_layers.end()) {
      s.tile_layers.push_back(TileLayer{depth, {}, {}, {}});
      // push_back may have moved the array, so the iterator is taken anew.
      layer = s.tile_layers.end() - 1;
    }
    // Layers point into the room's tile table, which has to outlive them.
    layer->tiles.push_back(&tile);
    const int background = tile.background;
    if (std::find(layer->backgrounds.begin(), layer->backgrounds.end(), background) ==
        layer->backgrounds.end())
      layer->backgrounds.push_back(background);
  }
  std::stable_sort(s.tile_layers.begin(), s.tile_layers.end(),
                   [](const TileLayer& a, const TileLayer& b) { return a.depth > b.depth; });
  // Built last, when each layer has all its tiles and its final place.
  for (TileLayer& layer : s.tile_layers) layer.index.build(layer.tiles);
}

void copy_view(const ViewRecord& v, View& view) {
  view.visible = v.visible != 0;
  view.xview = v.xview;
  view.yview = v.yview;
  view.wview = v.wview;
  view.hview = v.hview;
  view.xport = v.xport;
  view.yport = v.yport;
  view.wport = v.wport;
  view.hport = v.hport;
  view.object = v.object;
  view.hborder = v.hborder;
  view.vborder = v.vborder;
  view.hspeed = v.hspeed;
  view.vspeed = v.vspeed;
}

// The room's views, and the window: the box round the ports of the visible
// views that have an area, or the room's size with views off or none such.
void apply_views(const roomstruct& r, RoomState& s) {
  s.view_enabled = r.views_enabled != 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  for (int k = 0; k < 8; ++k) {
    const ViewRecord& v = r.views[k];
    copy_view(v, s.views[k]);
    if (!s.views[k].visible || v.wport <= 0 || v.hport <= 0) continue;
    // The first port sets the box and later ones widen it: ports 640 x 480 at (0, 0) and 320 x 240
    // at (640, 0) give a 960 x 480 window.
    left = any ? std::min(left, v.xport) : v.xport;
    top = any ? std::min(top, v.yport) : v.yport;
    right = any ? std::max(right, v.xport + v.wport) : v.xport + v.wport;
    bottom = any ? std::max(bottom, v.yport + v.hport) : v.yport + v.hport;
    any = true;
  }
  const bool ported = s.view_enabled && any;
  s.window_width = ported ? right - left : r.width;
  s.window_height = ported ? bottom - top : r.height;
  platform().resize_window(s.window_width, s.window_height);
}

void apply_settings(const roomstruct& r) {
  RoomState& s = room_state();
  s.room_caption = r.caption;
  s.room_width = r.width;
  s.room_height = r.height;
  s.room_speed = r.speed;
  s.background_color = r.background_color;
  s.background_showcolor = r.background_showcolor != 0;
  for (int k = 0; k < 8; ++k) s.backgrounds[k] = r.backgrounds[k];
  build_tile_layers(r, s);
  apply_views(r, s);
  spatial_index().set_area(r.width, r.height);
}

// Reused between entries.
std::vector<object_basic*>& placed_buffer() {
  static std::vector<object_basic*> buffer;
  return buffer;
}

}  // namespace

void roomstruct::gotome() const {
  RoomState& s = room_state();
  // Room end, game start and create events run with the guard up, so a room change from one of
  // them is reported and dropped.
  if (s.entering > 0) {
    report_error("a room change during room entry is ignored");
    return;
  }
  ++s.entering;
  const bool first_room = !s.entered_any;
  s.entered_any = true;
  // Set before leave_room, so the old room's end events already read the new id here.
  s.room = id;
  // Qualified because the member `instances`, the placed records, hides the function of that name.
  ++engine::instances().room_epoch;  // walks and with-blocks in progress stop

  leave_room();
  apply_settings(*this);
  input_clear();

  std::vector<object_basic*> placed;
  placed.swap(placed_buffer());
  placed.clear();
  for (int k = 0; k < instance_count; ++k) {
    const PlacedInstanceRecord& record = instances[k];
    // Records are {id, object, x, y}: {100, 5, 32, 64} makes object 5 at (32, 64) with id 100.
    object_basic* made = instance_create_id(record[2], record[3], record[1], record[0]);
    if (made) placed.push_back(made);
  }
  if (first_room) {
    for (object_basic* instance : placed) {
      // An earlier instance's event may have destroyed this one.
      if (!instance->in_lists) continue;
      CurrentScope scope(instance);
      instance->myevent_gamestart();
    }
  }
  // Instances made by these events are not in `placed`, so this loop does not run their create
  // event.
  for (object_basic* instance : placed) {
    if (!instance->in_lists) continue;
    CurrentScope scope(instance);
    instance->myevent_create();
  }
  // The buffer is handed back and the guard lowered before the creation code, which may therefore
  // enter another room itself.
  placed.swap(placed_buffer());
  --s.entering;
  if (creation_code) creation_code();
}

}  // namespace engine
