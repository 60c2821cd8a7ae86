#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_queue.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/screen_painter.hpp"

namespace Kelvane {

class Camera;
class Drawable;

/// Draws the main camera, its stack and the overlays into a frame of the screen's size, leaving out what lies under an
/// overlay that covers the screen, after the cameras that draw into pictures of their own. There is one at a time, and
/// it touches the graphics context only when asked to draw.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  ~Renderer();

  /// The screen as it is now, blurred; null in a run that does not draw.
  static std::shared_ptr<Texture> CaptureBlurred(const BlurOptions& options = {});

  /// Photographs the screen as it is now into a PNG file, which the game itself may ask for; false in a run that
  /// does not draw. Throws IoError.
  static bool CaptureScreenshot(const std::filesystem::path& file);

  /// The same of the frame before this one, which saves drawing it again; null unless that frame showed the world.
  static std::shared_ptr<Texture> BlurLastFrame();
  /// The frame before this one as it was drawn; null unless that frame showed the world.
  static std::shared_ptr<Texture> CopyLastFrame();

  /// What the next frame can do before there is a graphics context: the overlays' pictures read, their texts laid
  /// out and their glyphs drawn. It touches no context.
  static void PaintAhead();
  RenderTarget& DrawFrame();
  /// A frame at its best: smooth, and with every portrait in it.
  Bitmap Photograph();
  /// What DrawFrame drew last.
  RenderTarget& Frame() { return *_frame; }

  /// Smooths the edges of the world, under the cameras that do. Scenery, portraits and the interface are smooth either
  /// way.
  bool Multisampling = true;

 private:
  /// What the camera sees of the scenery: its picture, or what to draw of it with the world; neither when there is
  /// none.
  struct Scenery {
    RenderTarget* Picture = nullptr;
    std::vector<Drawable*> Live;
  };

  void DrawBase(const Camera& camera);
  void DrawStacked(const Camera& camera);
  /// Its world and its overlays, in one pass.
  void DrawIntoPicture(const Camera& camera);
  Scenery SceneryOf(const Camera& camera, const RenderView& view);
  void Paint(const std::vector<Drawable*>& drawables, const Lighting& lighting);

  DrawQueue _queue;
  ScreenPainter _screen;
  std::optional<RenderTarget> _frame;
  std::optional<std::int64_t> _frameNumber;
  std::optional<RenderTarget> _samples;
  std::optional<RenderTarget> _scenery;
  /// Stands for all that the picture of the scenery was made from.
  std::size_t _sceneryDigest = 0;
  /// Since the scenery last changed; a start counts as a long rest.
  int _framesSceneryHeld = 100;
  /// Whether the scenery was drawn with the world in the last frame, leaving its picture behind.
  bool _sceneryLive = false;
};

}  // namespace Kelvane
