// The props of each tile set: a table from piece name to its drawing, one
// table (and one file) per set.
#pragma once

#include "tools/art/noise.h"

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

namespace art::tiles::props {

// Draws one piece into a fresh 32 x 32 cell; the randomness is seeded by
// the piece's full name, so a variant ("#k") draws from a seed of its own.
using Prop = std::function<void(cairo_t*, Rng&)>;
using PropSet = std::map<std::string, Prop>;

const PropSet& grass_1();
const PropSet& dirt_night_1();
const PropSet& lavarock_1();
const PropSet& mountains_1();
const PropSet& grass_2();
const PropSet& watergrass_1();
const PropSet& misc_1();
const PropSet& misc_2();
const PropSet& rocks();
const PropSet& reed_1();
const PropSet& flowers_2();
const PropSet& water_2();
const PropSet& crypt_1();
const PropSet& mushrooms_1();
const PropSet& fish_farming_1();
const PropSet& cabinets_1();
const PropSet& furniture_1();
const PropSet& buckets_1();
const PropSet& scrolls();

// The water grass's reed rims ("rim_<sides>", variants "#k"), drawn from
// the piece's full name.
void watergrass_rim(cairo_t* cr, const std::string& name);

}  // namespace art::tiles::props
