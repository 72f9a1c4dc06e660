#include "engine/render/gl/picture_program.h"

#include <GL/glew.h>

namespace engine {

namespace {

// The fixed pipeline's transform and texture coordinates.
constexpr const char* vertex_source = R"(
varying vec2 texel;
void main() {
  gl_Position = ftransform();
  texel = gl_MultiTexCoord0.xy;
}
)";

constexpr const char* fragment_source = R"(
uniform sampler2D picture;
varying vec2 texel;
void main() { gl_FragColor = texture2D(picture, texel); }
)";

unsigned compiled(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  glDeleteShader(shader);
  return 0;
}

// The linked program, 0 when it does not build.
unsigned linked() {
  const GLuint vertex = compiled(GL_VERTEX_SHADER, vertex_source);
  const GLuint fragment = compiled(GL_FRAGMENT_SHADER, fragment_source);
  GLuint program = 0;
  if (vertex && fragment) {
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      glDeleteProgram(program);
      program = 0;
    }
  }
  // A linked program keeps what it needs of them.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  return program;
}

}  // namespace

PictureProgram::PictureProgram() {
  if (!GLEW_VERSION_2_0) return;
  program_ = linked();
  glGetError();  // a failed build leaves nothing for the next check to see
}

PictureProgram::~PictureProgram() {
  if (program_) glDeleteProgram(program_);
}

}  // namespace engine
