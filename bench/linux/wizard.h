// The wizard moved about a room for the figures and the frame hashes: put on
// a point, kept from dying, and walked over a grid of points so the view
// crosses all of the room in turn.
#pragma once

namespace bench_linux {

void place_the_wizard(double x, double y);
void keep_the_wizard_alive();

// Points `margin` pixels in from each side of the room, `columns` by `rows`,
// taken row by row.
struct WizardGrid {
  int columns, rows, margin;
  int points() const { return columns * rows; }
};

// The wizard put on point `k` of the grid over the room it is in, and kept
// alive there.
void put_the_wizard_on(const WizardGrid& grid, int k);

}  // namespace bench_linux
