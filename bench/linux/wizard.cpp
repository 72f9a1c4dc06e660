/*
 * Writes the player object's position and health directly, scaling grid points to the current
 * room, so the room must be entered first.
 */
#include "bench/linux/wizard.h"

#include "engine/room/room.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_player.h"

namespace bench_linux {

void place_the_wizard(double x, double y) {
  engine::object_locals& wizard = engine::glaccess(engine::OBJ_obj_player::object);
  wizard.x = x;
  wizard.y = y;
}

void keep_the_wizard_alive() {
  engine::with(engine::OBJ_obj_player::object,
               [] { engine::varaccess_health_current(-1) = engine::variant(1e9); });
}

void put_the_wizard_on(const WizardGrid& grid, int k) {
  const int width = engine::room_width(), height = engine::room_height();
  const int column = k % grid.columns, row = k / grid.columns;
  // Points are cell centres: in a 3000 x 4000 room with a 12 by 16 grid and margin 150, k = 13
  // gives (487.5, 496.875).
  place_the_wizard(grid.margin + (column + 0.5) * (width - 2 * grid.margin) / grid.columns,
                   grid.margin + (row + 0.5) * (height - 2 * grid.margin) / grid.rows);
  keep_the_wizard_alive();
}

}  // namespace bench_linux
