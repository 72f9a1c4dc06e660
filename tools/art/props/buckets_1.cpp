// Buckets, empty and full.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// The table is built on the first call, and the same object is returned afterwards.
const PropSet& buckets_1() {
  static const PropSet table = {
      {"bucket", [](cairo_t* cr, Rng&) { bucket(cr, 16, 16, 10, false); }},
      {"bucket_water", [](cairo_t* cr, Rng&) { bucket(cr, 16, 16, 10, true); }},
      {"buckets",
       [](cairo_t* cr, Rng&) {
         // The full bucket is drawn second, so it covers the empty one where they overlap.
         bucket(cr, 11, 18, 8, false);
         bucket(cr, 21, 13, 8, true);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
