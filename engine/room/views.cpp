/*
 * Moves a view after the instance it follows and converts window pixels to room coordinates
 * through the views. Both use the view rectangles as they stand, so the mouse position
 * update_globals stores depends on where view_follow last left the view.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/instance/instance_store.h"
#include "engine/platform/platform.h"
#include "engine/room/room.h"

namespace engine {

void view_follow(View& view) {
  if (view.object < 0) return;
  object_basic* followed = fetch_instance_by_int(view.object);
  if (!followed) return;
  const auto& p = static_cast<const object_planar&>(*followed);
  const RoomState& s = room_state();
  // Capped at half the view so the two edge tests cannot pull against each other: a border of 400
  // in a 640-wide view acts as 320 and keeps the target centred.
  const double hborder = std::min<double>(view.hborder, view.wview / 2);
  const double vborder = std::min<double>(view.vborder, view.hview / 2);
  double x = view.xview, y = view.yview;
  if (p.x - hborder < x)
    x = p.x - hborder;
  else if (p.x + hborder > x + view.wview)
    x = p.x + hborder - view.wview;
  if (p.y - vborder < y)
    y = p.y - vborder;
  else if (p.y + vborder > y + view.hview)
    y = p.y + vborder - view.hview;
  // A negative speed means no limit, and zero holds this axis still. From xview 100 with hspeed 4,
  // a wanted 130 becomes 104; the room limits below still override this.
  if (view.hspeed >= 0) x = std::clamp(x, view.xview - view.hspeed, view.xview + view.hspeed);
  if (view.vspeed >= 0) y = std::clamp(y, view.yview - view.vspeed, view.yview + view.vspeed);
  // Kept inside the room (a room smaller than the view keeps it at 0).
  x = std::max(0.0, std::min(x, s.room_width - view.wview));
  y = std::max(0.0, std::min(y, s.room_height - view.hview));
  view.xview = x;
  view.yview = y;
}

void window_to_room(int wx, int wy, double& rx, double& ry) {
  const RoomState& s = room_state();
  if (!s.view_enabled) {
    rx = wx;
    ry = wy;
    return;
  }
  // A point outside every visible port goes through view 0, even a hidden one; where ports
  // overlap, the first wins.
  const View* through = &s.views[0];
  for (const View& view : s.views) {
    if (view.visible && wx >= view.xport && wx < view.xport + view.wport && wy >= view.yport &&
        wy < view.yport + view.hport) {
      through = &view;
      break;
    }
  }
  // A 640-wide view in a 320-wide port gives 2, so 10 pixels into the port is 20 room units.
  const double sx = through->wport > 0 ? through->wview / through->wport : 1;
  const double sy = through->hport > 0 ? through->hview / through->hport : 1;
  rx = through->xview + (wx - through->xport) * sx;
  ry = through->yview + (wy - through->yport) * sy;
}

void update_globals() {
  InputState& in = input();
  // Saved before window_to_room overwrites the current position.
  in.mouse_xprevious = in.mouse_x;
  in.mouse_yprevious = in.mouse_y;
  platform().pointer_position(in.window_x, in.window_y);
  window_to_room(in.window_x, in.window_y, in.mouse_x, in.mouse_y);
  RoomState& s = room_state();
  if (s.room_caption != s.shown_caption) {
    s.shown_caption = s.room_caption;
    platform().set_caption(s.shown_caption);
  }
}

}  // namespace engine
