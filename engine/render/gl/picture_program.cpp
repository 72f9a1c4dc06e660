/*
 * Loads a single ARB fragment program when constructed and deletes it when destroyed; program_
 * stays 0 if the extension is absent or GL reports an error on loading.
 */
#include "engine/render/gl/picture_program.h"

#include <GL/glew.h>

#include <cstring>

namespace engine {

namespace {

constexpr const char* source =
    "!!ARBfp1.0\n"
    "TEX result.color, fragment.texcoord[0], texture[0], 2D;\n"
    "END\n";

}  // namespace

PictureProgram::PictureProgram() {
  if (!GLEW_ARB_fragment_program) return;
  GLuint name = 0;
  glGenProgramsARB(1, &name);
  glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, name);
  glProgramStringARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB,
                     static_cast<GLsizei>(std::strlen(source)), source);
  GLint error_at = 0;
  glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &error_at);
  // GL sets the error position to -1 when the whole string was accepted, since 0 would mean
  // trouble at the first byte.
  if (glGetError() != GL_NO_ERROR || error_at != -1) {
    glDeleteProgramsARB(1, &name);
    return;
  }
  program_ = name;
}

PictureProgram::~PictureProgram() {
  if (program_) glDeleteProgramsARB(1, &program_);
}

}  // namespace engine
