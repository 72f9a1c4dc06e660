// The game's drawing operations. Each turns its arguments into renderer calls
// on the platform's renderer; the drawing state (colour, alpha, font,
// alignment, blend mode) is kept until changed.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/value/variant.h"

namespace engine {

// Whether what is drawn shows anywhere. Where it does not (the headless
// game), a draw event need only leave the state that drawing leaves.
bool drawing_is_shown();

// Drawing state.
void draw_set_color(Colour colour);  // keeps the current alpha
void draw_set_alpha(double alpha);
void draw_set_font(int font);
void draw_set_halign(int align);     // 0 left, 1 centred
void draw_set_valign(int align);     // 0 top, 1 centred
void draw_set_blend_mode(int mode);  // 0 normal, 1 additive
Colour draw_get_color();
double draw_get_alpha();
int draw_get_font();
int draw_get_halign();
int draw_get_valign();
int draw_get_blend_mode();
// Back to white, alpha 1, font_standard, left/top, normal blend (start of game).
void draw_reset_state();

Colour make_color_rgb(double red, double green, double blue);
Colour make_color_hsv(double hue, double saturation, double value);

// Sprites: the frame is taken modulo the sprite's frame count; a sprite id
// without a picture draws nothing. None of these changes the drawing state.
void draw_sprite(int sprite, double frame, double x, double y);
// Several sprites in a row at one frame and place (a character's layers),
// each drawn as draw_sprite draws it.
void draw_sprites(const int* sprites, int count, double frame, double x, double y);
void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                     double angle, Colour colour, double alpha);
void draw_sprite_ext_rotscale(int sprite, double frame, double x, double y, double xscale,
                              double yscale, double angle, Colour colour, double alpha);
void draw_sprite_part(int sprite, double frame, double left, double top, double width,
                      double height, double x, double y);
void draw_sprite_part_ext(int sprite, double frame, double left, double top, double width,
                          double height, double x, double y, double xscale, double yscale,
                          Colour colour, double alpha);
// A rectangle of a background picture at (x, y), unscaled (tiles).
void draw_background_part(int background, double left, double top, double width, double height,
                          double x, double y);

// Many such rectangles in a row (a layer of tiles), each drawn exactly as
// draw_background_part draws it, with the picture looked up once for a run
// of the same background and the renderer found once. Nothing may change
// the drawing state or the pictures while one is in use.
class BackgroundParts {
 public:
  void draw(int background, double left, double top, double width, double height, double x,
            double y);

 private:
  int background_ = -1;  // the last one looked up
  int texture_ = -1;     // its texture; negative: it draws nothing
  Renderer* renderer_ = nullptr;
  bool shows_ = true;  // the renderer's shows_drawing
};

// Drops every picture's texture handle so the next draw uploads it again
// (after the renderer has been replaced).
void draw_forget_textures();

int sprite_get_width(int sprite);
int sprite_get_height(int sprite);
int sprite_get_number(int sprite);
int sprite_get_xoffset(int sprite);
int sprite_get_yoffset(int sprite);
bool sprite_exists(int sprite);

// Text in the current font, colour, alpha and alignment; "\n" breaks lines.
void draw_text(double x, double y, const std::string& text);
void draw_text_ext(double x, double y, const std::string& text, double separation, double width);
void draw_text_ext_part(double x, double y, const std::string& text, double separation,
                        double width, double scroll, double height);
double string_width(const std::string& text);
double string_height(const std::string& text);
double string_width_ext(const std::string& text, double separation, double width);
double string_height_ext(const std::string& text, double separation, double width);

// The same for a game value: a string as it is, a number as toString gives
// it. The const char* forms keep literals unambiguous.
std::string text_of(const variant& value);
void draw_text(double x, double y, const variant& text);
void draw_text(double x, double y, const char* text);
void draw_text_ext(double x, double y, const variant& text, double separation, double width);
void draw_text_ext(double x, double y, const char* text, double separation, double width);
void draw_text_ext_part(double x, double y, const variant& text, double separation, double width,
                        double scroll, double height);
void draw_text_ext_part(double x, double y, const char* text, double separation, double width,
                        double scroll, double height);
double string_width(const variant& text);
double string_width(const char* text);
double string_height(const variant& text);
double string_height(const char* text);
double string_width_ext(const variant& text, double separation, double width);
double string_width_ext(const char* text, double separation, double width);
double string_height_ext(const variant& text, double separation, double width);
double string_height_ext(const char* text, double separation, double width);

// Primitives in the current colour and alpha.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
void draw_line(double x1, double y1, double x2, double y2);
void draw_point(double x, double y);
void draw_circle_color(double x, double y, double radius, Colour inner, Colour outer, bool outline);

}  // namespace engine
