// Help pictures, shown on the parchment scroll in the middle of the view:
// the real keys and mouse buttons with labels in the game's font. Centred
// origins; at most 380 x 272 so the scroll stays inside the view and clear
// of the minimap.
#include "tools/art/art.h"
#include "tools/art/draw.h"

#include <cmath>
#include <string>

namespace art {
namespace {

// Shared by the help pictures except the menu keys, which have their own size. Positions written
// as kW minus something mirror the left half.
constexpr int kW = 352, kH = 240;

// Draws a dark body and a lighter face on top. The face is inset 3 px at the sides, 2 at the top
// and 6 at the bottom, so the strip left below reads as the front of the key.
void keycap(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
            bool lit = false, double size = 15) {
  contact_shadow(cr, x + w / 2 + 2, y + h + 1, w / 2 + 3, 4, 0.35);
  rounded_rect(cr, x, y, w, h, 5);
  fill_lit(cr, rgb(120, 110, 100), rgb(60, 52, 48), rgb(36, 28, 24), x, y, x + w, y + h, 1.5);
  rounded_rect(cr, x + 3, y + 2, w - 6, h - 8, 4);
  Rgb top = lit ? rgb(255, 236, 170) : rgb(246, 240, 228);
  Rgb bottom = lit ? rgb(230, 190, 90) : rgb(200, 192, 178);
  fill_lit(cr, top, bottom, rgb(90, 80, 70), x, y, x, y + h, 1.0);
  // The y passed is a baseline, so it is set below the middle by a share of the size: a 38 px cap
  // with size 15 puts it 22.3 px under the top, which centres capitals on the raised face.
  text(cr, label, x + w / 2, y + h / 2 + size * 0.22, size, true, pal::ink);
}

// Points up at angle 0. Since y grows downwards, positive angles turn clockwise: a quarter turn
// points right, a negative one left.
void arrow_glyph(cairo_t* cr, double cx, double cy, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, -7);
  cairo_line_to(cr, 6, 1);
  cairo_line_to(cr, 2, 1);
  cairo_line_to(cr, 2, 6);
  cairo_line_to(cr, -2, 6);
  cairo_line_to(cr, -2, 1);
  cairo_line_to(cr, -6, 1);
  cairo_close_path(cr);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

void arrow_cap(cairo_t* cr, double x, double y, double angle) {
  keycap(cr, x, y, 38, 38, "");
  // At 16 and not the cap's middle of 19, because the face sits higher than the cap as a whole.
  arrow_glyph(cr, x + 19, y + 16, angle);
}

// A mouse seen from above; `which` is -1 (left button lit), 1 (right) or 0.
void mouse(cairo_t* cr, double cx, double cy, int which) {
  contact_shadow(cr, cx + 3, cy + 40, 26, 6, 0.35);
  cairo_move_to(cr, cx - 24, cy - 10);
  cairo_curve_to(cr, cx - 24, cy - 38, cx + 24, cy - 38, cx + 24, cy - 10);
  cairo_line_to(cr, cx + 24, cy + 14);
  cairo_curve_to(cr, cx + 24, cy + 46, cx - 24, cy + 46, cx - 24, cy + 14);
  cairo_close_path(cr);
  fill_lit(cr, rgb(236, 232, 224), rgb(150, 144, 136), rgb(40, 34, 30), cx - 24, cy - 38, cx + 24,
           cy + 46, 2);
  // Takes the values -1 and 1 so that it can be compared directly with `which`; passing 0 matches
  // neither and leaves both buttons plain.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx, cy - 31);
    if (s < 0)
      cairo_curve_to(cr, cx - 14, cy - 31, cx - 22, cy - 24, cx - 22, cy - 8);
    else
      cairo_curve_to(cr, cx + 14, cy - 31, cx + 22, cy - 24, cx + 22, cy - 8);
    cairo_line_to(cr, cx, cy - 8);
    cairo_close_path(cr);
    if (which == s)
      fill_outlined(cr, rgb(255, 200, 70), rgb(40, 34, 30), 1.5);
    else
      fill_outlined(cr, rgb(220, 214, 204), rgb(40, 34, 30), 1.5);
  }
  // The wheel comes last so that it covers the seam between the two buttons.
  rounded_rect(cr, cx - 2.5, cy - 26, 5, 12, 2.5);
  fill_outlined(cr, rgb(90, 84, 80), rgb(40, 34, 30), 1);
}

void small_icon(cairo_t* cr, const std::string& icon, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  // Treats the icon as drawn on a 256 unit square: size 64 scales by 0.25, and the shift above
  // then centres it on (cx, cy).
  cairo_scale(cr, size / 256, size / 256);
  draw_spell_icon(cr, icon);
  cairo_restore(cr);
}

void title(cairo_t* cr, const std::string& t) {
  text(cr, t, kW / 2.0, 26, 21, true, pal::ink);
  set(cr, pal::parchment_burnt, 0.6);
  cairo_set_line_width(cr, 1.5);
  // The rule reaches 120 px to each side of the middle, from x 56 to 296.
  cairo_move_to(cr, kW / 2.0 - 120, 36);
  cairo_line_to(cr, kW / 2.0 + 120, 36);
  cairo_stroke(cr);
}

void draw_movement(cairo_t* cr) {
  title(cr, "Walking");
  // W A S D
  double x = 22, y = 62;
  // Caps 40 px wide at steps of 44 leave gaps of 4 px. W stands above S as on the keyboard.
  keycap(cr, x + 44, y, 40, 38, "W");
  keycap(cr, x, y + 44, 40, 38, "A");
  keycap(cr, x + 44, y + 44, 40, 38, "S");
  keycap(cr, x + 88, y + 44, 40, 38, "D");
  text(cr, "or", 172, y + 58, 15, false, pal::ink);
  double ax = 196;
  // The same layout as the letters, in the same order: up, left, down, right.
  arrow_cap(cr, ax + 44, y, 0);
  arrow_cap(cr, ax, y + 44, -M_PI / 2);
  arrow_cap(cr, ax + 44, y + 44, M_PI);
  arrow_cap(cr, ax + 88, y + 44, M_PI / 2);
  text(cr, "walk", kW / 2.0, 166, 15, false, pal::ink);
  mouse(cr, 70, 200, 0);
  text(cr, "the wizard faces", 112, 196, 15, false, pal::ink, Align::left);
  text(cr, "the mouse pointer", 112, 214, 15, false, pal::ink, Align::left);
}

// The left button's label and icon are centred on x 56 and the right button's on kW - 56 (296), so
// the two halves mirror each other about the mouse.
void draw_spell_help(cairo_t* cr, const std::string& name, const std::string& key,
                     const std::string& left, const std::string& left_icon,
                     const std::string& right, const std::string& right_icon) {
  title(cr, name);
  keycap(cr, 24, 54, 44, 42, key, true, 20);
  text(cr, "choose the spell", 80, 80, 15, false, pal::ink, Align::left);
  // Neither button is lit, because the picture explains both at once.
  mouse(cr, kW / 2.0, 170, 0);
  // left button
  small_icon(cr, left_icon, 56, 160, 64);
  text(cr, left, 56, 212, 14, true, pal::ink);
  small_icon(cr, right_icon, kW - 56, 160, 64);
  text(cr, right, kW - 56, 212, 14, true, pal::ink);
  set(cr, pal::ink, 0.8);
  cairo_set_line_width(cr, 2);
  // Both pointer lines form one path, with the second move starting a separate piece, so a single
  // stroke draws them. They start 4 px clear of the 64 px icons and end on the mouse's buttons.
  cairo_move_to(cr, 92, 150);
  cairo_line_to(cr, kW / 2.0 - 14, 140);
  cairo_move_to(cr, kW - 92, 150);
  cairo_line_to(cr, kW / 2.0 + 14, 140);
  cairo_stroke(cr);
  text(cr, "left button", 56, 230, 12, false, pal::ink);
  text(cr, "right button", kW - 56, 230, 12, false, pal::ink);
}

void draw_escape(cairo_t* cr) {
  title(cr, "Leaving");
  // Half of the cap's 72 px width is taken off the middle to centre it.
  keycap(cr, kW / 2.0 - 36, 78, 72, 56, "Esc", true, 22);
  text(cr, "back to the menu", kW / 2.0, 176, 17, false, pal::ink);
}

void draw_text_help(cairo_t* cr) {
  title(cr, "Talking");
  // The margin of 46 on both sides leaves a box 260 px wide, centred under the title.
  rounded_rect(cr, 46, 52, kW - 92, 46, 6);
  fill_outlined(cr, rgb(250, 244, 228), pal::parchment_burnt, 1.5);
  text(cr, "Words appear in a box like this.", kW / 2.0, 80, 14, false, pal::ink);
  keycap(cr, kW / 2.0 - 90, 120, 180, 44, "Space", true, 18);
  text(cr, "read on faster", kW / 2.0, 196, 17, false, pal::ink);
}

// Positions are plain numbers for a 320 x 96 picture and do not follow kW or kH.
void draw_menu_keys(cairo_t* cr) {
  double y = 10;
  arrow_cap(cr, 14, y, 0);
  arrow_cap(cr, 56, y, M_PI);
  // x 54 is the middle between the centres of the two arrow caps, 33 and 75.
  text(cr, "choose", 54, y + 70, 16, true, pal::ink);
  keycap(cr, 170, y, 136, 38, "Space", true, 16);
  text(cr, "confirm", 238, y + 70, 16, true, pal::ink);
}

}  // namespace

void add_help_art(SpriteBook& book) {
  // Registers a single-frame picture of the shared size with its origin in the middle, (176, 120).
  // The inner lambda keeps its own copy of f, so the entry stays usable after this function
  // returns.
  auto help = [&](const char* name, std::function<void(cairo_t*)> f) {
    book[name] = {
        1, kW, kH, kW / 2, kH / 2, Box{0, 0, kW - 1, kH - 1}, [f](cairo_t* cr, int) { f(cr); }};
  };
  help("spr_keys_movement", draw_movement);
  // draw_spell_help needs its texts and icon names, so a lambda binds them to fit the one-argument
  // form that help takes.
  help("spr_keys_orb", [](cairo_t* cr) {
    draw_spell_help(cr, "Energy orb", "1", "energy orb", "spr_icon_energy_orb", "fire orb",
                    "spr_icon_energy_orb_fire");
  });
  help("spr_keys_spikes", [](cairo_t* cr) {
    draw_spell_help(cr, "Spikes", "2", "spikes", "spr_icon_spikes", "ice spikes",
                    "spr_icon_spikes_ice");
  });
  help("spr_keys_slimes", [](cairo_t* cr) {
    draw_spell_help(cr, "Slimes", "3", "green slime", "spr_icon_slime_green", "red slime",
                    "spr_icon_slime_red");
  });
  help("spr_keys_escape", draw_escape);
  help("spr_keys_text", draw_text_help);
  // Entered directly because its size differs. The box ends at 319 and 95, the last column and row
  // of the picture.
  book["spr_keys_menu"] = {
      1, 320, 96, 160, 48, Box{0, 0, 319, 95}, [](cairo_t* cr, int) { draw_menu_keys(cr); }};
}

}  // namespace art
