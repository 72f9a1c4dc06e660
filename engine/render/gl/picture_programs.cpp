/*
 * Loads two ARB fragment programs and keeps them as a pair: after construction both names are
 * nonzero or both are 0. The constructor that takes sources does the work, passing each source
 * through loaded(), which leaves the program it accepted bound.
 */
#include "engine/render/gl/picture_programs.h"

#include <GL/glew.h>

#include <cstring>

namespace engine {

namespace {

constexpr const char* plain_source =
    "!!ARBfp1.0\n"
    "TEX result.color, fragment.texcoord[0], texture[0], 2D;\n"
    "END\n";

constexpr const char* tinted_source =
    "!!ARBfp1.0\n"
    "TEMP texel;\n"
    "TEX texel, fragment.texcoord[0], texture[0], 2D;\n"
    "MUL result.color, texel, fragment.color;\n"
    "END\n";

// The program's name, 0 when GL refuses it.
unsigned loaded(const char* source) {
  GLuint name = 0;
  glGenProgramsARB(1, &name);
  glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, name);
  glProgramStringARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB,
                     static_cast<GLsizei>(std::strlen(source)), source);
  GLint error_at = 0;
  glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &error_at);
  if (glGetError() == GL_NO_ERROR && error_at == -1) return name;
  glDeleteProgramsARB(1, &name);
  return 0;
}

}  // namespace

PicturePrograms::PicturePrograms() : PicturePrograms(plain_source, tinted_source) {}

PicturePrograms::PicturePrograms(const char* plain, const char* tinted) {
  if (!GLEW_ARB_fragment_program) return;
  plain_ = loaded(plain);
  tinted_ = loaded(tinted);
  // One refusal drops both: with plain_ 5 and tinted_ 0, program 5 is deleted and both fields
  // become 0, so the destructor does not delete it a second time.
  if (ready()) return;
  if (plain_) glDeleteProgramsARB(1, &plain_);
  if (tinted_) glDeleteProgramsARB(1, &tinted_);
  plain_ = tinted_ = 0;
}

PicturePrograms::~PicturePrograms() {
  if (plain_) glDeleteProgramsARB(1, &plain_);
  if (tinted_) glDeleteProgramsARB(1, &tinted_);
}

}  // namespace engine
