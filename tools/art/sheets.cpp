// Review sheets: every sprite with its frames, origin and box marked; every
// tile set with its cell grid and a small composed scene; each layered
// character composited in every row and facing.
#include "tools/art/sheets.h"

#include "tools/art/draw.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace art {
namespace {

struct Entry {
    bool sprite = true;
    int id = 0;
    std::string name;
    int frames = 1, width = 0, height = 0, xo = 0, yo = 0, l = 0, t = 0, r = 0, b = 0;
    std::string png;
    cairo_surface_t* image = nullptr;
};

std::map<std::string, Entry> read_manifest(const std::filesystem::path& dir) {
    std::map<std::string, Entry> out;
    std::ifstream in(dir / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string kind;
        s >> kind;
        Entry e;
        if (kind == "sprite") {
            s >> e.id >> e.name >> e.frames >> e.width >> e.height >> e.xo >> e.yo >> e.l >> e.t >> e.r >> e.b >> e.png;
        } else {
            e.sprite = false;
            s >> e.id >> e.name >> e.width >> e.height >> e.png;
        }
        e.image = cairo_image_surface_create_from_png((dir / e.png).c_str());
        out[e.name] = e;
    }
    return out;
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j * 8 < h; ++j)
        for (int i = 0; i * 8 < w; ++i) {
            cairo_rectangle(cr, x + i * 8, y + j * 8, std::min(8.0, w - i * 8), std::min(8.0, h - j * 8));
            set(cr, (i + j) % 2 ? rgb(96, 100, 96) : rgb(120, 124, 120));
            cairo_fill(cr);
        }
}

bool is_layer(const std::string& n) {
    for (const char* p : {"spr_hood_", "spr_robe", "spr_shoes_", "spr_beltrope_", "spr_bodymalewhite_",
                          "spr_bodyskeleton_", "spr_redgloweyes_", "spr_armorhands_"})
        if (n.rfind(p, 0) == 0) return true;
    return false;
}

// One sheet of sprites, each on a row: name, frames (checkered), origin cross
// in cyan and box in magenta; big sprites shown at half size.
void sprite_sheet(const std::vector<const Entry*>& list, const std::filesystem::path& path) {
    const int W = 1500;
    std::vector<double> heights;
    double total = 10;
    for (const Entry* e : list) {
        double sc = e->width >= 200 ? 0.5 : (e->width <= 40 && e->height <= 48 ? 2 : 1);
        heights.push_back(std::max(20.0, e->height * sc) + 22);
        total += heights.back();
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, static_cast<int>(total));
    cairo_t* cr = cairo_create(s);
    set(cr, rgb(40, 42, 48));
    cairo_paint(cr);
    double y = 10;
    for (size_t k = 0; k < list.size(); ++k) {
        const Entry* e = list[k];
        double sc = e->width >= 200 ? 0.5 : (e->width <= 40 && e->height <= 48 ? 2 : 1);
        char label[256];
        std::snprintf(label, sizeof label, "%d %s  %dx%d  %d fr  origin (%d,%d)  box %d..%d x %d..%d", e->id,
                      e->name.c_str(), e->width, e->height, e->frames, e->xo, e->yo, e->l, e->r, e->t, e->b);
        text(cr, label, 10, y + 13, 12, false, rgb(230, 230, 230), Align::left);
        int shown = std::min(e->frames, 17);
        double x = 10;
        for (int i = 0; i < shown && x < W - 20; ++i) {
            int f = e->frames <= 17 ? i : i * e->frames / shown;
            double fy = y + 18;
            checker(cr, x, fy, e->width * sc, e->height * sc);
            cairo_save(cr);
            cairo_translate(cr, x, fy);
            cairo_scale(cr, sc, sc);
            cairo_set_source_surface(cr, e->image, -f * e->width, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_rectangle(cr, 0, 0, e->width, e->height);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_rectangle(cr, x + e->l * sc + 0.5, fy + e->t * sc + 0.5, (e->r - e->l + 1) * sc - 1,
                            (e->b - e->t + 1) * sc - 1);
            set(cr, rgb(255, 60, 255), 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            double ox = x + e->xo * sc, oy = fy + e->yo * sc;
            set(cr, rgb(0, 255, 255));
            cairo_move_to(cr, ox - 4, oy + 0.5);
            cairo_line_to(cr, ox + 5, oy + 0.5);
            cairo_move_to(cr, ox + 0.5, oy - 4);
            cairo_line_to(cr, ox + 0.5, oy + 5);
            cairo_stroke(cr);
            x += e->width * sc + 6;
        }
        y += heights[k];
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// --- characters ------------------------------------------------------------------

struct Layer {
    std::string part;
    Rgb tint;
};

// Draws the layers of one character, tinted per channel like the game's
// blend colour, at 2x with nearest filtering.
void composite(cairo_t* cr, const std::map<std::string, Entry>& m, const std::vector<Layer>& layers,
               const std::string& row, const std::string& facing, int frame, double x, double y, double sc) {
    for (const Layer& L : layers) {
        std::string name = "spr_" + L.part + "_" + row + "_" + facing;
        auto it = m.find(name);
        if (it == m.end()) continue;
        const Entry& e = it->second;
        int f = frame % e.frames;
        cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
        cairo_t* t = cairo_create(tmp);
        cairo_set_source_surface(t, e.image, -f * e.width, 0);
        cairo_paint(t);
        cairo_destroy(t);
        cairo_surface_flush(tmp);
        for (int py = 0; py < e.height; ++py)
            for (int px = 0; px < e.width; ++px) {
                Pixel p = get_pixel(tmp, px, py);
                if (p.a <= 0) continue;
                put_pixel(tmp, px, py, {p.r * L.tint.r, p.g * L.tint.g, p.b * L.tint.b, p.a});
            }
        cairo_surface_mark_dirty(tmp);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, sc, sc);
        cairo_set_source_surface(cr, tmp, -e.xo, -e.yo);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(tmp);
    }
}

void character_sheet(const std::map<std::string, Entry>& m, const std::string& who, const std::vector<Layer>& layers,
                     const std::vector<std::string>& rows, const std::filesystem::path& path) {
    const double sc = 2;
    const int cell = 128;
    const char* facings[4] = {"up", "left", "down", "right"};
    int cols = 8;
    int H = static_cast<int>(rows.size()) * 4 * cell + 40;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell + 120, H);
    cairo_t* cr = cairo_create(s);
    set(cr, rgb(88, 150, 60));
    cairo_paint(cr);
    text(cr, who, 10, 24, 18, true, rgb(255, 255, 255), Align::left);
    int r = 0;
    for (const std::string& row : rows)
        for (const char* f : facings) {
            double y0 = 40 + r * cell;
            text(cr, row + " " + f, 8, y0 + cell / 2.0, 13, true, rgb(255, 255, 255), Align::left);
            auto clock = m.find("spr_hood_" + row + "_up");
            int frames = clock == m.end() ? 1 : clock->second.frames;
            for (int k = 0; k < frames; ++k) {
                double gx = 120 + k * cell + cell / 2.0, gy = y0 + cell / 2.0 + 25 * sc;  // ground point
                // the team mark under the unit, as the game draws it
                auto team = m.find("spr_team_0");
                if (team != m.end()) {
                    cairo_save(cr);
                    cairo_translate(cr, gx, gy);
                    cairo_scale(cr, sc, sc);
                    cairo_set_source_surface(cr, team->second.image, -team->second.xo, -team->second.yo);
                    cairo_paint(cr);
                    cairo_restore(cr);
                }
                composite(cr, m, layers, row, f, k, gx, gy - 25 * sc, sc);
                set(cr, rgb(255, 255, 0));
                cairo_rectangle(cr, gx - 1, gy - 1, 2, 2);
                cairo_fill(cr);
            }
            ++r;
        }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// --- tiles ---------------------------------------------------------------------------

void tileset_sheet(const Entry& e, const std::filesystem::path& path) {
    const double sc = 2;
    int W = static_cast<int>(e.width * sc) + 20, H = static_cast<int>(e.height * sc) + 40;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(s);
    set(cr, rgb(40, 42, 48));
    cairo_paint(cr);
    text(cr, e.name + "  " + std::to_string(e.width) + "x" + std::to_string(e.height), 10, 20, 14, true,
         rgb(230, 230, 230), Align::left);
    checker(cr, 10, 30, e.width * sc, e.height * sc);
    cairo_save(cr);
    cairo_translate(cr, 10, 30);
    cairo_scale(cr, sc, sc);
    cairo_set_source_surface(cr, e.image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    set(cr, rgb(255, 255, 255), 0.25);
    cairo_set_line_width(cr, 1);
    for (int x = 0; x <= e.width; x += 32) {
        cairo_move_to(cr, 10 + x * sc + 0.5, 30);
        cairo_line_to(cr, 10 + x * sc + 0.5, 30 + e.height * sc);
    }
    for (int y = 0; y <= e.height; y += 32) {
        cairo_move_to(cr, 10, 30 + y * sc + 0.5);
        cairo_line_to(cr, 10 + e.width * sc, 30 + y * sc + 0.5);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// A small scene from the edge sets (piece m = N + 2E + 4S + 8W at col m % 4,
// row m / 4), to judge how the pieces join.
void scene(const std::map<std::string, Entry>& m, const std::vector<std::pair<std::string, std::vector<std::string>>>& layers,
           const std::string& base, Rgb void_colour, const std::filesystem::path& path) {
    const int cols = 16, rows = 12;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * 32, rows * 32);
    cairo_t* cr = cairo_create(s);
    set(cr, void_colour);
    cairo_paint(cr);
    auto draw_cell = [&](const Entry& e, int sx, int sy, int dx, int dy) {
        cairo_set_source_surface(cr, e.image, dx * 32 - sx * 32, dy * 32 - sy * 32);
        cairo_rectangle(cr, dx * 32, dy * 32, 32, 32);
        cairo_fill(cr);
    };
    if (!base.empty()) {
        const Entry& b = m.at(base);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) draw_cell(b, ((x * 7 + y * 3) % 4 == 0) ? (x + y) % 3 : 3, (x * 7 + y * 3) % 4 == 0 ? 4 : 3, x, y);
    }
    for (const auto& [bg, grid] : layers) {
        const Entry& e = m.at(bg);
        auto at = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < cols && y < rows && grid[y][x] != '.';
        };
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                if (!at(x, y)) continue;
                int k = (at(x, y - 1) ? 1 : 0) + (at(x + 1, y) ? 2 : 0) + (at(x, y + 1) ? 4 : 0) + (at(x - 1, y) ? 8 : 0);
                draw_cell(e, k % 4, k / 4, x, y);
            }
    }
    cairo_destroy(cr);
    // shown at 2x
    cairo_surface_t* big = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * 64, rows * 64);
    cairo_t* c2 = cairo_create(big);
    cairo_scale(c2, 2, 2);
    cairo_set_source_surface(c2, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c2), CAIRO_FILTER_NEAREST);
    cairo_paint(c2);
    cairo_destroy(c2);
    cairo_surface_write_to_png(big, path.c_str());
    cairo_surface_destroy(big);
    cairo_surface_destroy(s);
}

}  // namespace

int write_sheets(const std::string& art_dir) {
    std::filesystem::path dir(art_dir);
    auto m = read_manifest(dir);
    if (m.empty()) {
        std::fprintf(stderr, "art: no manifest in %s\n", art_dir.c_str());
        return 1;
    }
    std::filesystem::path out = dir / "sheets";
    std::filesystem::create_directories(out);

    std::vector<const Entry*> layers, others;
    for (auto& [name, e] : m) {
        if (!e.sprite) continue;
        (is_layer(name) ? layers : others).push_back(&e);
    }
    auto by_id = [](const Entry* a, const Entry* b) { return a->id < b->id; };
    std::sort(layers.begin(), layers.end(), by_id);
    std::sort(others.begin(), others.end(), by_id);
    for (size_t page = 0; page * 25 < others.size(); ++page) {
        std::vector<const Entry*> part(others.begin() + page * 25,
                                       others.begin() + std::min(others.size(), (page + 1) * 25));
        sprite_sheet(part, out / ("sprites_" + std::to_string(page + 1) + ".png"));
    }
    for (size_t page = 0; page * 25 < layers.size(); ++page) {
        std::vector<const Entry*> part(layers.begin() + page * 25,
                                       layers.begin() + std::min(layers.size(), (page + 1) * 25));
        sprite_sheet(part, out / ("layers_" + std::to_string(page + 1) + ".png"));
    }

    const Rgb white = rgb(255, 255, 255), green = rgb(0, 128, 0), red = rgb(255, 32, 32);
    character_sheet(m, "player",
                    {{"bodymalewhite", white}, {"shoes", white}, {"robe", white}, {"robepants", white},
                     {"hood", white}, {"beltrope", white}},
                    {"stand", "walk", "spellcast"}, out / "character_player.png");
    character_sheet(m, "skeleton", {{"bodyskeleton", white}}, {"stand", "walk", "spellcast", "slash"},
                    out / "character_skeleton.png");
    character_sheet(m, "lich lord",
                    {{"bodyskeleton", white}, {"shoes", green}, {"robe", green}, {"robepants", green},
                     {"hood", green}, {"beltrope", red}, {"redgloweyes", white}},
                    {"stand", "walk", "spellcast"}, out / "character_lichlord.png");

    for (auto& [name, e] : m)
        if (!e.sprite) tileset_sheet(e, out / ("tiles_" + name + ".png"));

    const std::vector<std::string> meadow = {
        "................", "..######........", ".#########......", ".##########.....", "..#########..###",
        "...#######..####", "....####...#####", "...........#####", "..###......####.", ".#####......##..",
        ".#####..........", "..###..........."};
    const std::vector<std::string> pond = {
        "................", "................", "................", "......##........", ".....####.......",
        ".....####.......", "......##........", "................", "................", "................",
        "................", "................"};
    const std::vector<std::string> cliff = {
        "................", "................", "................", "................", "................",
        "................", "................", "..........###...", ".........#####..", ".........####...",
        "................", "................"};
    scene(m, {{"bkg_grass_1", meadow}, {"bkg_water_1", pond}, {"bkg_mountains_1", cliff}}, "bkg_dirt_1",
          rgb(0, 0, 0), out / "scene_chapter1.png");
    const std::vector<std::string> floor = {
        "################", "################", "################", "################", "################",
        "################", "################", "################", "################", "################",
        "################", "################"};
    const std::vector<std::string> cave = {
        "................", "..#########.....", ".############...", ".#############..", "..############..",
        "..#######...###.", "..######....###.", "...######..####.", "...############.", "....##########..",
        ".....#######....", "................"};
    const std::vector<std::string> lava = {
        "................", "................", "................", "................", "................",
        "........###.....", ".......####.....", "........##......", "................", "................",
        "................", "................"};
    const std::vector<std::string> walls = {
        "####............", "###.............", "##..............", "................", "................",
        "................", "................", "................", "................", "................",
        "..............##", ".............###"};
    scene(m, {{"bkg_floor_2", floor}, {"bkg_dirt_night_1", cave}, {"bkg_lava_1", lava}, {"bkg_mountains_1", walls}},
          "", rgb(50, 33, 37), out / "scene_chapter2.png");
    for (auto& [name, e] : m)
        if (e.image) cairo_surface_destroy(e.image);
    return 0;
}

}  // namespace art
