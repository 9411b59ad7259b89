/*
 * Compiles two shader sources, links them and keeps the resulting GL program until it is replaced
 * or the object is destroyed. Each failure path frees the GL objects made so far and reports the
 * driver's log under the caller's label.
 */
#include "app/desktop/ShaderProgram.h"

#include <vector>

namespace desktop {
namespace {

// The sources are written in the common part of GLSL 3.30 and GLSL ES 3.00; only the version
// line and the default precisions differ.
#ifdef __EMSCRIPTEN__
constexpr const char* kDialect = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
constexpr const char* kDialect = "#version 330 core\n";
#endif

GLuint Compile(GLenum type, const char* source, std::string& log) {
  const GLuint shader = glCreateShader(type);
  // Two strings spare a concatenation; the dialect goes first because GLSL accepts #version only
  // ahead of the code. The null lengths below mean both are zero-terminated.
  const char* parts[] = {kDialect, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so the text is a valid empty string when the driver has no log.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  log = text.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view label, const char* vertexSource,
                          const char* fragmentSource, std::string& error) {
  std::string log;
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
  if (!vs) {
    error = std::string(label) + " vertex shader: " + log;
    return false;
  }
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
  if (!fs) {
    glDeleteShader(vs);
    error = std::string(label) + " fragment shader: " + log;
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them here and frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    error = std::string(label) + " link: " + text.data();
    glDeleteProgram(program);
    return false;
  }
  // The old program is dropped only after the new one has linked; a failed rebuild leaves the
  // previous one in use.
  if (program_) glDeleteProgram(program_);
  program_ = program;
  return true;
}

}  // namespace desktop
