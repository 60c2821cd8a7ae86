/*
 * Compiles GLSL programs, or loads them from binaries that were kept earlier. `Use` links whenever
 * the program object is newly made: `Link` tries `LoadBinary`, falls back to `Compile`, and then
 * queues the shader in a list that all shaders share, which `KeepNewBinaries` empties through
 * `SaveBinary`. A shader is in that list while its `_unkept` record is set. `Set` writes to the
 * program in use, so `Use` must come before it.
 */
#include "engine/render/gpu/shader.hpp"

#include <array>
#include <charconv>
#include <fstream>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/base/fingerprint.hpp"
#include "engine/base/log.hpp"
#include "engine/host/files.hpp"
#include "engine/host/window.hpp"
#include "engine/render/gpu/gpu.hpp"

namespace Kelvane {
namespace {

// The version must come before anything else in a shader, and `#line` restarts the count so that
// the compiler's remarks go by the lines of the source alone. `Link` fingerprints this text too,
// so a change here gives the binaries new names.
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
  // Success is not asked for here: a stage that failed makes the link fail, and `Compile` then
  // reports the remarks of both stages.
  glCompileShader(shader);
  std::array<char, 2048> remarks{};
  glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return remarks.data();
}

std::filesystem::path& BinaryFolder() {
  static std::filesystem::path folder;
  return folder;
}

/// A binary is only good for the driver that made it.
std::string DriverKey() {
  std::string key;
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    key += text ? text : "";
    // The bar keeps the parts distinct: without it, "ab" and "c" would give the same key as "a"
    // and "bc".
    key += '|';
  }
  return key;
}

/// Those whose binaries wait to be kept.
std::vector<Shader*>& Unkept() {
  static std::vector<Shader*> shaders;
  return shaders;
}

bool DriverSavesBinaries() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

/// A cached binary: a first line naming the format, the sources' fingerprint, the binary's and the driver key, then
/// the bytes. Only a binary that is whole reaches the driver, so the file needs no flushing to the disk.
constexpr std::string_view BinaryMagic = "zovavod program 1";

std::string BinaryHeader(GLenum format, std::uint64_t sources, std::string_view binary, const std::string& key) {
  return fmt::format("{} {:08x} {} {} {}\n", BinaryMagic, format, FingerprintText(sources),
                     FingerprintText(Fingerprint(binary)), key);
}

}  // namespace

void Shader::KeepBinariesIn(std::filesystem::path folder) { BinaryFolder() = std::move(folder); }

void Shader::KeepNewBinaries() {
  for (Shader* shader : std::exchange(Unkept(), {})) {
    const UnkeptBinary binary = *std::exchange(shader->_unkept, std::nullopt);
    // A program of a context that has since been closed has nothing left to give.
    if (binary.Context != Window::CurrentContext()) continue;
    const Gpu::DriverCall call;
    shader->SaveBinary(binary.File, binary.Key, binary.Sources);
  }
}

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

Shader::~Shader() {
  // The list holds bare pointers, so a shader that goes must strike itself off, or
  // `KeepNewBinaries` would follow a dead one.
  if (_unkept) std::erase(Unkept(), this);
}

void Shader::Use() {
  if (_program.Create()) Link();
  glUseProgram(_program.Name());
}

void Shader::Link() {
  const Gpu::DriverCall call;
  if (BinaryFolder().empty() || !DriverSavesBinaries()) return Compile();
  const std::string key = DriverKey();
  const std::uint64_t sources = Fingerprint(_fragmentSource, Fingerprint(_vertexSource, Fingerprint(Preamble)));
  const auto file = BinaryFolder() / (FingerprintText(Fingerprint(key, sources)) + ".program");
  if (LoadBinary(file, key, sources)) return;
  Compile();
  // A shader compiled again in a new context before its binary was kept is listed already; only
  // its record is replaced, so that the context in it matches the program.
  if (!_unkept) Unkept().push_back(this);
  _unkept = UnkeptBinary{.File = file, .Key = key, .Sources = sources, .Context = Window::CurrentContext()};
}

bool Shader::LoadBinary(const std::filesystem::path& file, const std::string& key, std::uint64_t sources) {
  const auto contents = Files::ReadText(file);
  if (!contents) return false;
  // The format comes first, at a fixed place; the rest of the header must then match exactly.
  const std::size_t formatAt = BinaryMagic.size() + 1;
  const std::size_t headerEnd = contents->find('\n');
  // The magic is 17 characters long, so the format's eight digits stand at 18 to 25, and the line
  // end is accepted from 27 on. A shorter line is refused before the digits are read.
  if (headerEnd == std::string::npos || headerEnd <= formatAt + 8) return false;
  GLenum format = 0;
  std::from_chars(contents->data() + formatAt, contents->data() + formatAt + 8, format, 16);
  const std::string_view binary = std::string_view(*contents).substr(headerEnd + 1);
  // Building the header again from what was read checks everything at once: a cut or altered
  // binary gives another fingerprint, and another driver another key.
  if (contents->substr(0, headerEnd + 1) != BinaryHeader(format, sources, binary, key)) return false;

  const GLuint program = _program.Name();
  glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
  // A format that the driver does not know raises an error, which is cleared here so that no later
  // check takes it for its own.
  while (glGetError() != GL_NO_ERROR) {
  }
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return true;
  // Refused, say after a driver update that kept its name: start from a fresh program.
  Log::Warning(fmt::format("{}: the driver refused the cached program; compiling it", file.string()));
  _program.Release();
  _program.Create();
  return false;
}

void Shader::SaveBinary(const std::filesystem::path& file, const std::string& key, std::uint64_t sources) {
  const GLuint program = _program.Name();
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::string binary(length, '\0');
  GLenum format = 0;
  glGetProgramBinary(program, length, &length, &format, binary.data());
  binary.resize(length);
  // Written beside and renamed, so that another run reads the old file or the new, never a part.
  std::filesystem::path draft = file;
  draft += ".draft";
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  {
    std::ofstream out(draft, std::ios::binary | std::ios::trunc);
    out << BinaryHeader(format, sources, binary, key) << binary;
    if (!out.flush()) failure = std::make_error_code(std::errc::io_error);
  }
  // The block above has closed the draft by now. A failure so far, from making the folder to the
  // flush, skips the rename and so leaves an older file as it was.
  if (!failure) std::filesystem::rename(draft, file, failure);
  if (failure) {
    std::filesystem::remove(draft, failure);
    Log::Warning(fmt::format("{}: the compiled program is not kept", file.string()));
  }
}

void Shader::Compile() {
  const GLuint program = _program.Name();
  // The hint counts only for a link that follows it.
  if (!BinaryFolder().empty()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  const auto vertexRemarks = Attach(program, GL_VERTEX_SHADER, _vertexSource);
  const auto fragmentRemarks = Attach(program, GL_FRAGMENT_SHADER, _fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;

  std::array<char, 2048> remarks{};
  glGetProgramInfoLog(program, remarks.size(), nullptr, remarks.data());
  // Without the release, the next `Use` would find a program already made and draw with one that
  // never linked; this way it compiles and throws again.
  _program.Release();
  throw Error(fmt::format("A shader does not compile.\nVertex: {}\nFragment: {}\nLink: {}", vertexRemarks,
                          fragmentRemarks, remarks.data()));
}

// A name that the program does not use gives -1, which the glUniform calls ignore, so a caller may
// set uniforms that a shader leaves out.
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
