#pragma once
// A linked vertex + fragment shader pair. Needs a current GL context for its whole life. Sources
// come without a version line: Build puts the one of the platform's GLSL dialect in front.

#include <string>
#include <string_view>

#include "app/desktop/GlHeaders.h"

namespace desktop {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// Compiles and links; false with the driver's message in `error` (named by `label`).
  bool Build(std::string_view label, const char* vertexSource, const char* fragmentSource,
             std::string& error);
  /// Makes the program current.
  void Use() const { glUseProgram(program_); }
  /// Location of a uniform (-1 when the driver dropped it, which GL ignores on set).
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  GLuint Id() const { return program_; }

 private:
  GLuint program_ = 0;
};

}  // namespace desktop
