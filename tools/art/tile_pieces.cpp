// Tile pieces by background and piece name: ground edge sets, grass lips,
// void-side walls, props; extra ground variants in spare cells.
#include "tools/art/tile_pieces.h"

#include "tools/art/tile_grounds.h"
#include "tools/art/tile_props.h"

#include <algorithm>
#include <string>

namespace art {

using tiles::Ground;
using tiles::Sides;

void draw_piece(cairo_surface_t* cell, const Piece& piece) {
    std::string name = piece.name;
    int variant = 0;
    if (auto hash = name.find('#'); hash != std::string::npos) {
        variant = std::stoi(name.substr(hash + 1));
        name = name.substr(0, hash);
    }
    Ground g;
    bool has_ground = tiles::ground_of(piece.background, g);
    auto paint = [&](auto&& f) { tiles::paint_pixels(cell, f); };

    if (piece.background == "bkg_grass_1" && name.rfind("lip_", 0) == 0 && name != "lip_none") {
        Sides s = tiles::sides_of(name.substr(4));
        paint([&](double x, double y) { return tiles::lip_pixel(s, x, y); });
    } else if (piece.background == "bkg_mountains_1" && name.rfind("void_open_", 0) == 0) {
        Sides s = tiles::sides_of(name.substr(10));
        paint([&](double x, double y) { return tiles::void_wall_pixel(s, x, y); });
    } else if (has_ground && piece.background != "bkg_crypt_1" && (name == "full" || name.rfind("open_", 0) == 0)) {
        Sides s = name == "full" ? Sides{} : tiles::sides_of(name.substr(5));
        paint([&](double x, double y) { return tiles::edge_pixel(g, s, x, y, variant); });
    } else if (!tiles::draw_prop(cell, piece.background, name)) {
        // a piece nobody has drawn yet still shows its set's ground, or a stone
        if (has_ground) paint([&](double x, double y) { return tiles::edge_pixel(g, Sides{}, x, y, variant); });
        else tiles::draw_unknown_prop(cell);
    }
}

std::vector<Piece> default_pieces(const std::string& background) {
    std::vector<Piece> p;
    if (background == "bkg_floor_1") {
        for (int k = 0; k < 16; ++k)
            p.push_back({background, k % 4, k / 4, k == 0 ? "full" : "full#" + std::to_string(k), "wooden floor"});
    } else {
        p.push_back({background, 0, 0, "full", ""});
    }
    return p;
}

void add_ground_variants(const std::string& background, std::vector<Piece>& pieces) {
    if (background == "bkg_mountains_1") {
        // walls fading into the void: the edge set's 16 masks, beside it
        const char* letters = "nesw";
        for (int m = 0; m < 15; ++m) {
            std::string open;
            for (int bit = 0; bit < 4; ++bit)
                if (!(m & (1 << bit))) open += letters[bit];
            pieces.push_back({background, 4 + m % 4, m / 4, "void_open_" + open, "wall fading into the void"});
        }
    }
    Ground g;
    if (!tiles::ground_of(background, g) || background == "bkg_crypt_1" || background == "bkg_floor_1") return;
    bool has_full = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.name == "full"; });
    if (!has_full) return;
    int rows = 0;
    for (const Piece& p : pieces) rows = std::max(rows, p.row + 1);
    for (int k = 1; k <= 3; ++k) pieces.push_back({background, k - 1, rows, "full#" + std::to_string(k), "variant"});
}

}  // namespace art
