#pragma once

#include <chrono>
#include <optional>

#include "engine/base/math.hpp"

namespace Kelvane {

/// Colours are premultiplied everywhere, so `Alpha` also adds light: give the colour no alpha.
enum class Blend { Opaque, Alpha };
enum class Depth { Ignore, Test, TestAndWrite };

/// Everything that a draw depends on besides its shader, geometry and target.
struct DrawState {
  Blend Blending = Blend::Alpha;
  Depth DepthUse = Depth::Ignore;
  /// Front faces are clockwise on the screen.
  bool CullBackFaces = false;
  /// Until the depth is cleared, draws with this mark touch no pixel twice.
  bool OncePerPixel = false;
  /// Off, a draw only tests and writes depth.
  bool WritesColor = true;
  /// In pixels of the target.
  std::optional<Rect> Scissor;
};

struct DrawStatistics {
  int DrawCalls = 0;
  int Triangles = 0;
  /// Spent inside the graphics driver, which is where a software rasteriser does its work.
  std::chrono::nanoseconds DriverTime{0};
};

/// The state of the graphics context.
namespace Gpu {

void Apply(const DrawState& state);
/// Fills the bound target.
void Clear(Color color);
void ClearDepth();
/// Waits until all that was asked for has been drawn, as presenting a frame does.
void Finish();
bool IsSoftware();

/// Counts since they were last reset.
DrawStatistics& Statistics();

/// The target that draws go to at its making, the window or a picture, which it binds again as it ends.
class KeptTarget {
 public:
  KeptTarget();
  KeptTarget(const KeptTarget&) = delete;
  KeptTarget& operator=(const KeptTarget&) = delete;
  ~KeptTarget();

 private:
  int _framebuffer = 0;
  int _viewport[4] = {};
};

/// Books its lifetime as driver time; one made inside another's lifetime books nothing more.
class DriverCall {
 public:
  DriverCall() : _isOutermost(depth++ == 0) {}
  DriverCall(const DriverCall&) = delete;
  DriverCall& operator=(const DriverCall&) = delete;
  ~DriverCall() {
    --depth;
    if (_isOutermost) Statistics().DriverTime += std::chrono::steady_clock::now() - _start;
  }

 private:
  static inline int depth = 0;
  bool _isOutermost;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace Gpu
}  // namespace Kelvane
