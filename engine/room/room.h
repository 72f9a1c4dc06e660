// Rooms: the record of each room, entering one (roomstruct::gotome), the room
// variables it sets, views and the frame's drawing by depth layers.
//
// The game side fills the table (rooms_load) and enters the first room
// (game_start) through set_room_table and room_goto / gotome.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/room/tile_index.h"

namespace engine {

// Room ids are 0 to room_idmax - 1; the room index has one entry per id.
inline constexpr int room_idmax = 36;

// {id, object, x, y}, ascending id.
using PlacedInstanceRecord = std::int32_t[4];
// {tile id, background, left, top, depth, height, width, x, y}
// (TileRecord, tile_index.h).

struct ViewRecord {
  std::int32_t visible = 0;  // any non-zero value is visible
  std::int32_t xview = 0, yview = 0, wview = 640, hview = 480;
  std::int32_t xport = 0, yport = 0, wport = 640, hport = 480;
  std::int32_t object = -1;  // followed object index, -1 none
  std::int32_t hborder = 32, vborder = 32;
  std::int32_t hspeed = -1, vspeed = -1;  // -1 no limit
};

struct BackgroundRecord {
  std::int32_t visible = 0, foreground = 0, index = -1, x = 0, y = 0, hspeed = 0, vspeed = 0,
               htiled = 1, vtiled = 1, stretch = 0;
};

struct roomstruct {
  std::int32_t id = 0;
  std::int32_t order = 0;
  std::string name;
  std::string caption;
  std::int32_t background_color = 0;
  std::uint8_t background_showcolor = 1;
  void (*creation_code)() = nullptr;
  std::int32_t width = 500, height = 500;
  std::int32_t speed = 30;
  std::int32_t views_enabled = 1;
  ViewRecord views[8];
  BackgroundRecord backgrounds[8];
  std::int32_t instance_count = 0;
  const PlacedInstanceRecord* instances = nullptr;
  std::int32_t tile_count = 0;
  const TileRecord* tiles = nullptr;

  // Enters this room at once, inside whatever event is running: `room` takes
  // the id; every instance in ascending id order gets its room end event and
  // is destroyed (instances made meanwhile too); the settings, tiles, views
  // and window size are applied and key and button states cleared; the
  // placed instances are made without events in record order; in the game's
  // first room their game start events run; then their create events, then
  // the creation code. Walks and with-blocks in progress stop.
  void gotome() const;
};

// A view as the engine keeps it while the room runs (positions are real, the
// follow rule moves them).
struct View {
  bool visible = false;
  double xview = 0, yview = 0, wview = 640, hview = 480;
  int xport = 0, yport = 0, wport = 640, hport = 480;
  int object = -1;
  int hborder = 32, vborder = 32, hspeed = -1, vspeed = -1;
};

struct TileLayer {
  int depth = 0;
  std::vector<const TileRecord*> tiles;  // table order
  TileIndex index;                       // of `tiles`, for the views
  std::vector<int> backgrounds;          // what its tiles show, each once
};

// The running room's variables.
struct RoomState {
  int room = -1;  // id of the current room, -1 before the first
  bool entered_any = false;
  int entering = 0;  // nesting guard
  std::string room_caption;
  int room_width = 500, room_height = 500, room_speed = 30;
  int background_color = 0;
  bool background_showcolor = true;
  BackgroundRecord backgrounds[8];
  bool view_enabled = false;
  View views[8];
  std::vector<TileLayer> tile_layers;  // highest depth first
  std::string shown_caption;           // what the window shows
  int window_width = 0, window_height = 0;
  const roomstruct* by_id[room_idmax] = {};
  std::vector<const roomstruct*> by_order;
};

RoomState& room_state();
inline int room_width() { return room_state().room_width; }
inline int room_height() { return room_state().room_height; }
inline View& view(int k) { return room_state().views[k >= 0 && k < 8 ? k : 0]; }
// Back to before the first room (tests).
void room_reset();

// Indexes a room table by id (0 to room_idmax - 1) and by order.
void set_room_table(const roomstruct* records, int count);
const roomstruct* room_by_id(int id);
const roomstruct* room_by_order(int order);

// The current room id; assigning it changes the room at once. An id without
// a record is reported through the error line and ignored.
int room();
void room_goto(int id);

// After every event phase: mouse_x/mouse_y through the views, the previous
// pointer values, and the window caption from room_caption (set only when it
// changed).
void update_globals();
// Room coordinates of a window pixel: through the first visible view whose
// port holds it, else view 0; without views the window pixel itself.
void window_to_room(int window_x, int window_y, double& room_x, double& room_y);

// Moves a view after its followed object: borders limited to half the view,
// speeds limited when not -1, the view kept inside the room.
void view_follow(View& view);

// Draws every visible view: follow, clear to the background colour when
// shown, backgrounds, then depth layers from highest to lowest (the layer's
// tiles that meet the view, then its instances' draw events).
void screen_redraw();

}  // namespace engine
