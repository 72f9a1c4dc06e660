/*
 * Makes an OpenGL context with no window and a framebuffer of a fixed size, so that a GlRenderer
 * can draw and its pixels can be read back. Opening goes in stages (display, context, entry
 * points, framebuffer), each resting on the one before, and gives an object only when all of them
 * succeed. Rendering and reading back then use whichever context and framebuffer are current, so
 * both rely on the bindings that opening leaves in place.
 */
#include "engine/render/gl/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glew.h>

#include <algorithm>

namespace engine {

struct OffscreenGl::State {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  GLuint framebuffer = 0, colour = 0;

  // Also cleans up after an open that stopped halfway: what still has its initial value was not
  // made and is skipped. The GL objects go first, as deleting them needs the context, and the
  // display last.
  ~State() {
    if (context != EGL_NO_CONTEXT) {
      if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
      if (colour) glDeleteRenderbuffers(1, &colour);
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display, context);
    }
    if (display != EGL_NO_DISPLAY) eglTerminate(display);
  }
};

namespace {

// Mesa's display that needs no window system.
EGLDisplay surfaceless_display() {
  // An extension function, so it is looked up at run time; a null result becomes EGL_NO_DISPLAY,
  // which open reports as a failure.
  auto get = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!get) return EGL_NO_DISPLAY;
  return get(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<OffscreenGl> OffscreenGl::open(int width, int height, std::string& failure) {
  if (width <= 0 || height <= 0) {
    failure = "offscreen GL: the framebuffer needs a size";
    return nullptr;
  }
  auto s = std::make_unique<State>();
  s->display = surfaceless_display();
  EGLint major = 0, minor = 0;
  if (s->display == EGL_NO_DISPLAY || !eglInitialize(s->display, &major, &minor)) {
    failure = "offscreen GL: no surfaceless EGL display (Mesa's libEGL)";
    return nullptr;
  }
  const EGLint config_wanted[] = {
      EGL_SURFACE_TYPE,    EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
      EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (!eglBindAPI(EGL_OPENGL_API) ||
      !eglChooseConfig(s->display, config_wanted, &config, 1, &configs))
    configs = 0;
  // A successful choice can still match no configuration, hence the count. With none, the context
  // stays EGL_NO_CONTEXT and the next test stops before eglMakeCurrent.
  if (configs > 0) s->context = eglCreateContext(s->display, config, EGL_NO_CONTEXT, nullptr);
  if (s->context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(s->display, EGL_NO_SURFACE, EGL_NO_SURFACE, s->context)) {
    failure = "offscreen GL: cannot make an OpenGL context";
    return nullptr;
  }
  // The context's entry points; GLEW then looks for an X display for its GLX
  // part, which nothing here needs.
  const GLenum loaded = glewInit();
  if ((loaded != GLEW_OK && loaded != GLEW_ERROR_NO_GLX_DISPLAY) || !glGenFramebuffers) {
    failure = "offscreen GL: framebuffer objects are missing";
    return nullptr;
  }
  glGenFramebuffers(1, &s->framebuffer);
  glGenRenderbuffers(1, &s->colour);
  glBindRenderbuffer(GL_RENDERBUFFER, s->colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s->colour);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    failure = "offscreen GL: the framebuffer is incomplete";
    return nullptr;
  }
  glDrawBuffer(GL_COLOR_ATTACHMENT0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  return std::unique_ptr<OffscreenGl>(new OffscreenGl(width, height, std::move(s)));
}

OffscreenGl::OffscreenGl(int width, int height, std::unique_ptr<State> state)
    : width_(width), height_(height), state_(std::move(state)) {}

OffscreenGl::~OffscreenGl() = default;

// The renderer gets the size but no hold on the context, so this object must outlive its drawing.
std::unique_ptr<GlRenderer> OffscreenGl::make_renderer() const {
  return std::make_unique<GlRenderer>(width_, height_);
}

// Quads a renderer has gathered but not yet sent are not in the result; end its frame first.
std::vector<std::uint8_t> OffscreenGl::read_pixels() const {
  const std::size_t stride = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> bottom_up(stride * height_), rows(stride * height_);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  // GL's first row is the bottom one. With a height of 3, row 0 of the result comes from GL row 2,
  // and row 2 from GL row 0.
  for (int r = 0; r < height_; ++r)
    std::copy_n(bottom_up.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - r) * stride), stride,
                rows.begin() + static_cast<std::ptrdiff_t>(r * stride));
  return rows;
}

}  // namespace engine
