#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/front/gl/gl_api.h"
#include "platform/core/math.h"

namespace gallows::front {

// A linked vertex + fragment program. Attribute locations are bound by name before
// linking, so every vertex layout can use fixed attribute numbers.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Throws std::runtime_error with the compiler's log when a stage does not build: the
  // shaders are part of the program, so that is a fault of the build, not of game data.
  void build(const char* label, const char* vertex_source, const char* fragment_source,
             std::initializer_list<std::pair<GLuint, const char*>> attributes);

  void use() const { gl::UseProgram(program_); }
  GLint uniform(const char* name) const { return gl::GetUniformLocation(program_, name); }
  void set(const char* name, int value) const { gl::Uniform1i(uniform(name), value); }
  void set(const char* name, float value) const { gl::Uniform1f(uniform(name), value); }
  void set(const char* name, const Vec2& v) const { gl::Uniform2f(uniform(name), v.x, v.y); }
  void set(const char* name, const Vec3& v) const { gl::Uniform3f(uniform(name), v.x, v.y, v.z); }
  void set(const char* name, const Vec4& v) const {
    gl::Uniform4f(uniform(name), v.x, v.y, v.z, v.w);
  }
  void set(const char* name, const Mat4& m) const;

 private:
  GLuint program_ = 0;
};

}  // namespace gallows::front
