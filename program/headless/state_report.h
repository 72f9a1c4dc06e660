// What tamberlow-headless shows of the game's state after its last step:
// a dump of every live instance, or one hash of everything, so two runs can
// be compared line by line or at a glance.
#pragma once

#include <string>

#include "engine/value/variant.h"

namespace engine {

// One line per live instance in id order, "<id> <object> x=<x> y=<y>" and
// " <local>=<value>" for every assigned element of its locals (in name
// order; an element of a table as <local>[<i>]= or <local>[<i>,<j>]=, the
// plain value being element 0), then "room <name> step <steps>".
std::string state_dump(int steps);

// "state <16 hex digits>": a hash of the room (id, name, where its views
// look) and of every live instance's
// id, object, position, built-in fields and locals (assigned elements, and
// never-assigned ones whose number part was moved).
std::string state_hash();

// A value as the dump writes it: a number in the shortest form that reads
// back to the same double, a string in double quotes with \" \\ \n \t and
// \xHH for other control bytes, a never-assigned value as "unset".
std::string dump_value(const variant& value);

}  // namespace engine
