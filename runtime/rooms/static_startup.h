// The program's start-up data, built once in a fixed order before the first
// room: the global-variable instance, the placeholder instance, the shared
// dummy, the room records, the font table and the script table. Each piece
// is made on first use, so no order of static initialisers matters; this
// call makes them all, in that order. Calling it again does nothing.
#pragma once

namespace engine {

void static_startup();

}  // namespace engine
