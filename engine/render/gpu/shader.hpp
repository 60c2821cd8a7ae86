#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/base/math.hpp"
#include "engine/render/gpu/gpu_object.hpp"

namespace Kelvane {

/// A GLSL ES 3.0 program, compiled at its first use. The sources leave out the version and precision lines.
/// A varying marked `PER_SAMPLE` has a multisampled target shaded at every sample, where the GPU can do that.
/// Where the driver allows, linked programs are kept as binaries, which a later run loads instead of compiling.
class Shader {
 public:
  Shader(std::string vertexSource, std::string fragmentSource);
  /// A binary that still waits to be kept is let go: a later run compiles the program again.
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// For every shader from now on; empty keeps none. A binary is named by the driver and the sources, and one that
  /// is damaged, stale or refused is compiled again and replaced.
  static void KeepBinariesIn(std::filesystem::path folder);
  /// Writes the binaries of the programs compiled since the last call. They wait for it, once a frame, so that the
  /// frame that needed them is not kept waiting for the disk too.
  static void KeepNewBinaries();

  /// Makes it the program that draws, and whose uniforms `Set` stores. Throws with the compiler's message.
  void Use();
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, Vec2 value);
  void Set(const char* uniform, Vec3 value);
  void Set(const char* uniform, Vec4 value);
  void Set(const char* uniform, std::span<const Vec4> values);
  void Set(const char* uniform, const Mat4& value);

 private:
  void Link();
  void Compile();
  bool LoadBinary(const std::filesystem::path& file, const std::string& key, std::uint64_t sources);
  void SaveBinary(const std::filesystem::path& file, const std::string& key, std::uint64_t sources);
  int Locate(const char* uniform) const;

  struct UnkeptBinary {
    std::filesystem::path File;
    std::string Key;
    std::uint64_t Sources = 0;
    int Context = 0;
  };

  std::string _vertexSource;
  std::string _fragmentSource;
  GpuObject _program{GpuObject::Kind::Program};
  std::optional<UnkeptBinary> _unkept;
};

}  // namespace Kelvane
