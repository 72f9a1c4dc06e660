/*
 * Forces each start-up table into being once; the flag is set before the calls, so a nested call
 * returns immediately.
 */
#include "runtime/rooms/static_startup.h"

#include "runtime/objects.h"
#include "runtime/rooms/font_table.h"
#include "runtime/rooms/room_records.h"
#include "runtime/rooms/script_table.h"

namespace engine {

void static_startup() {
  static bool done = false;
  if (done) return;
  done = true;
  ENGINE_global_instance();
  ldummy();
  dummy_0();
  grd_rooms();
  rawfontdata();
  callable_scripts();
}

}  // namespace engine
