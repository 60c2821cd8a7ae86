/*
 * Owns the render target that a video's picture lives in, made and dropped by `SetTargetSize`; the
 * other methods read from it and give zero or null without one.
 */
#include "engine/render/video_player.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/gpu/render_target.hpp"

namespace Kelvane {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Bases<Component>();
  type.Property("TargetSize", &VideoPlayer::TargetSize, &VideoPlayer::SetTargetSize);
}

void VideoPlayer::SetTargetSize(IVec2 size) {
  size = glm::clamp(size, 0, Camera::MostTargetPixels);
  // Setting the same size again keeps the target and what was drawn into it.
  if (size == TargetSize()) return;
  _target =
      size.x > 0 && size.y > 0 ? std::make_shared<RenderTarget>(size, RenderTargetOptions{.HasDepth = true}) : nullptr;
}

IVec2 VideoPlayer::TargetSize() const { return _target ? _target->Size() : IVec2{0}; }

std::shared_ptr<Texture> VideoPlayer::TargetTexture() const { return _target ? _target->Picture() : nullptr; }

}  // namespace Kelvane
