// Draws through OpenGL 1.1 into the current context. Pictures share a few
// large textures (TexturePages); quads, glyphs, tiles, rectangles and lines
// gather in client-side vertex arrays and go out with one glDrawArrays for
// each run of equal texture, blending and primitive, sent when the next
// drawing needs other state, a view begins, the port is cleared or the frame
// ends. Unfiltered texels and a ring round each picture give the pixels a
// texture per picture gave, and a quad whose source reaches past its picture
// still shows the picture padded to a power of two and repeated. Where a
// pixel's centre falls on the edge between two texels, rounding picks one,
// and it rounds differently on a shared texture: such quads (turned ones,
// scaled ones, ones at half pixels) are drawn from the picture's texture of
// its own, exactly as before. Views are
// orthographic projections of their area onto their port, y growing
// downward. A quad that shows only opaque pixels at full alpha in the normal
// blend mode is drawn with blending off: the same pixels, for much less work
// under software GL. Unturned quads go out as two triangles each, in draws
// of at most 20 quads, the shape in which Mesa's software renderer takes
// them for rectangles, and those of pictures drawn white (or in a colour of
// 0s and 255s) through a picture program, which it fills row by row.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/picture_programs.h"
#include "engine/render/gl/texture_pages.h"
#include "engine/render/renderer.h"

namespace engine {

// Loads the GL entry points once per process; false when that fails.
bool initialise_gl_entry_points();

// How the renderer sends its drawing: batched on shared pages, or each
// drawing by itself with a texture per picture, through the fixed pipeline,
// whole and as GL quads (what the batches are compared with).
enum class Batching { on, off };

// Whether unturned pictures drawn white (or in a colour of 0s and 255s) go
// through the picture programs (ARB_fragment_program) or, like everything
// else, the fixed pipeline (what the programs are compared with).
enum class Programs { when_available, never };

// A vertex's colour and opacity as GL takes them.
struct Rgba {
  std::uint8_t r, g, b, a;
};

// What a frame cost GL.
struct FrameCounts {
  int draws = 0;          // runs of drawing sent, each in one or a few glDrawArrays
  int draw_calls = 0;     // glDrawArrays calls
  int program_quads = 0;  // quads drawn through a picture program
  // Window pixels that textured quads cover (their boxes, inside the port),
  // drawn with blending and without.
  double blended_pixels = 0, opaque_pixels = 0;
  int texture_binds = 0;  // glBindTexture for drawing
};

class GlRenderer final : public Renderer {
 public:
  GlRenderer(int window_width, int window_height, Batching batching = Batching::on,
             Programs programs = Programs::when_available);
  ~GlRenderer() override;

  void set_window_size(int width, int height);

  int create_texture(int width, int height, const std::uint8_t* rgba) override;
  int create_texture_from(int width, int height, const std::uint8_t* rgba,
                          PixelsAgain again) override;
  void begin_room() override;
  void begin_view(int port_x, int port_y, int port_w, int port_h, double view_x, double view_y,
                  double view_w, double view_h) override;
  void clear(Colour colour) override;
  void set_blend_mode(int mode) override;
  void draw_quad(int texture, const TexturedQuad& quad, Colour colour, double alpha) override;
  void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour,
                      double alpha) override;
  void draw_line(double x1, double y1, double x2, double y2, Colour colour, double alpha) override;
  void draw_point(double x, double y, Colour colour, double alpha) override;
  void draw_circle(double x, double y, double radius, Colour inner, Colour outer,
                   double alpha) override;
  void end_frame() override;

  // The back buffer's pixels, RGBA rows from the top of the window (what is
  // gathered is drawn first).
  std::vector<std::uint8_t> read_pixels(int x, int y, int width, int height);

  // The frame last ended; the pages the pictures are on, and the pictures
  // with a texture of their own.
  const FrameCounts& last_frame() const { return last_frame_; }
  int page_count() const { return pictures_.page_count(); }
  // How much of the pages' texels pictures take, 0 to 1.
  double page_fill() const;
  int own_texture_count() const { return pictures_.own_texture_count(); }
  // Time spent so far placing pictures let go at a new room on pages again.
  double placing_again_ms() const { return pictures_.placing_again_ns() / 1e6; }
  // For tests: see TexturePages::set_upload_check.
  void set_upload_check(void (*check)()) { pictures_.set_upload_check(check); }
  // Whether pictures go through the picture programs.
  bool uses_programs() const { return use_programs_; }

 private:
  // What a run of vertices shares: texture 0 for none; program 0 for the
  // fixed pipeline.
  struct RunState {
    unsigned texture = 0;
    bool blending = true;
    unsigned primitive = 0;
    unsigned program = 0;
    bool operator==(const RunState&) const = default;
  };
  void begin_run(const RunState& state);
  void vertex(double x, double y, double u, double v, Rgba colour);
  // `pair`: as two triangles, which the software renderer takes for one
  // rectangle when the quad lies along the axes.
  void textured_quad(const TextureSpot& spot, const TexturedQuad& quad, Rgba colour, bool blending,
                     unsigned program, bool pair);
  double port_pixels(const TexturedQuad& quad) const;
  unsigned program_for(Rgba colour) const;
  bool meets_texel_edges(const TexturedQuad& quad) const;
  void untextured_quad(double left, double top, double right, double bottom, Rgba colour);
  void send();
  void apply(const RunState& state);

  int window_width_, window_height_;
  Batching batching_;
  PicturePrograms programs_;
  bool use_programs_;
  TexturePages pictures_;
  int blend_mode_ = 0;
  // The current view: room point (x, y) is window point
  // (port_x + (x - view_x) * scale_x, port_y + (y - view_y) * scale_y).
  struct ViewMapping {
    int port_x = 0, port_y = 0, port_w = 1, port_h = 1;
    double view_x = 0, view_y = 0, scale_x = 1, scale_y = 1;
  } view_;

  RunState run_;
  std::vector<float> positions_, texels_;
  std::vector<Rgba> colours_;
  std::vector<TexturedQuad> pieces_;

  // What GL was last told; texture ~0u when unknown.
  unsigned bound_ = ~0u;
  bool texturing_ = false;
  bool blending_ = true;
  unsigned program_ = 0;
  FrameCounts frame_, last_frame_;
};

}  // namespace engine
