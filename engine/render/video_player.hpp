#pragma once

#include <memory>

#include "engine/scene/component.hpp"

namespace Kelvane {

class RenderTarget;
class Texture;

/// Where a video is shown: the picture that its frames go into, which an image of the interface may show. The engine
/// decodes no video, so the picture holds only what is drawn into it otherwise.
class VideoPlayer final : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);

  /// A picture of that many pixels, at most `Camera::MostTargetPixels` a side; {0, 0} has none.
  void SetTargetSize(IVec2 size);
  IVec2 TargetSize() const;
  /// Null while it has none.
  std::shared_ptr<Texture> TargetTexture() const;
  RenderTarget* Target() const { return _target.get(); }

 private:
  std::shared_ptr<RenderTarget> _target;
};

}  // namespace Kelvane
