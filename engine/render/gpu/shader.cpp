#include "engine/render/gpu/shader.hpp"

#include <array>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/render/gpu/gpu.hpp"

namespace Kelvane {
namespace {

constexpr const char* Preamble = R"(#version 300 es
#ifdef GL_OES_shader_multisample_interpolation
#extension GL_OES_shader_multisample_interpolation : enable
#define PER_SAMPLE sample
#else
#define PER_SAMPLE
#endif
precision highp float;
#line 1
)";

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const std::array sources{Preamble, source.c_str()};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  std::array<char, 2048> remarks{};
  glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return remarks.data();
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

void Shader::Use() {
  if (_program.Create()) Link();
  glUseProgram(_program.Name());
}

void Shader::Link() {
  const Gpu::DriverCall call;
  const GLuint program = _program.Name();
  const auto vertexRemarks = Attach(program, GL_VERTEX_SHADER, _vertexSource);
  const auto fragmentRemarks = Attach(program, GL_FRAGMENT_SHADER, _fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;

  std::array<char, 2048> remarks{};
  glGetProgramInfoLog(program, remarks.size(), nullptr, remarks.data());
  _program.Release();
  throw Error(fmt::format("A shader does not compile.\nVertex: {}\nFragment: {}\nLink: {}", vertexRemarks,
                          fragmentRemarks, remarks.data()));
}

int Shader::Locate(const char* uniform) const { return glGetUniformLocation(_program.Name(), uniform); }

void Shader::Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }

void Shader::Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }

void Shader::Set(const char* uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }

void Shader::Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }

void Shader::Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }

void Shader::Set(const char* uniform, std::span<const Vec4> values) {
  if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Shader::Set(const char* uniform, const Mat4& value) {
  glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace Kelvane
