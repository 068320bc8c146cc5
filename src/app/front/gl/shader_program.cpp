/*
 * Builds shader programs from source text and sets their matrix uniforms. build() compiles both
 * stages, links them and only then replaces the program held, so a failed build leaves the earlier
 * one usable. Failures are thrown with the driver's log after the GL objects made so far are
 * deleted.
 */
#include "app/front/gl/shader_program.h"

#include <stdexcept>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace gallows::front {
namespace {

GLuint compile(const char* label, GLenum stage, const char* source) {
  const GLuint shader = gl::CreateShader(stage);
  // GLSL wants the version line first, so it is put in front here and the sources must not carry
  // their own.
  const char* sources[] = {"#version 330 core\n", source};
  gl::ShaderSource(shader, 2, sources, nullptr);
  gl::CompileShader(shader);
  GLint ok = 0;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so the text is terminated even when the driver reports no log.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    gl::GetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    gl::DeleteShader(shader);
    throw std::runtime_error(std::string("shader ") + label +
                             (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + text.data());
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_ != 0 && gl::loaded()) gl::DeleteProgram(program_);
}

void ShaderProgram::build(const char* label, const char* vertex_source, const char* fragment_source,
                          std::initializer_list<std::pair<GLuint, const char*>> attributes) {
  const GLuint vertex = compile(label, GL_VERTEX_SHADER, vertex_source);
  GLuint fragment = 0;
  try {
    fragment = compile(label, GL_FRAGMENT_SHADER, fragment_source);
  } catch (...) {
    gl::DeleteShader(vertex);
    throw;
  }
  const GLuint program = gl::CreateProgram();
  gl::AttachShader(program, vertex);
  gl::AttachShader(program, fragment);
  // Locations take effect only at the next link, so they are bound before it.
  for (const auto& [location, name] : attributes) gl::BindAttribLocation(program, location, name);
  gl::LinkProgram(program);
  // Attached shaders are only marked for deletion and go with the program.
  gl::DeleteShader(vertex);
  gl::DeleteShader(fragment);
  GLint ok = 0;
  gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    gl::GetProgramInfoLog(program, sizeof text, nullptr, text);
    gl::DeleteProgram(program);
    throw std::runtime_error(std::string("shader ") + label + " does not link: " + text);
  }
  if (program_ != 0) gl::DeleteProgram(program_);
  program_ = program;
}

// Uniforms go to the program in use, so call use() first. GL_FALSE because glm already stores
// matrices by column, as OpenGL expects.
void ShaderProgram::set(const char* name, const Mat4& m) const {
  gl::UniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace gallows::front
