#pragma once

namespace Kelvane {

/// Owns one object of the graphics context. It is made at first use, so that a run that never draws needs no
/// context, and made again if the context has been replaced since.
class GpuObject {
 public:
  enum class Kind { Texture, Program, Buffer, VertexArray, Framebuffer, Renderbuffer };

  explicit GpuObject(Kind kind) : _kind(kind) {}
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject() { Release(); }

  /// Makes the object if there is none, and says whether it did.
  bool Create();
  void Release();
  unsigned Name() const { return _name; }
  /// Whether it has been made in the context that is current now.
  bool IsCurrent() const;

 private:
  Kind _kind;
  unsigned _name = 0;
  int _context = 0;
};

}  // namespace Kelvane
