#include "engine/render/portrait.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_queue.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/lighting.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane {
namespace {

constexpr float DepthRange = 20;

using Unpainted = Roster<Portrait>;

}  // namespace

void PortraitDocument::Describe(Type<PortraitDocument>& type) {
  type.Field("Model", &PortraitDocument::Model);
  type.Field("Turn", &PortraitDocument::Turn);
  type.Field("Focus", &PortraitDocument::Focus);
  type.Field("Width", &PortraitDocument::Width);
  type.Field("Pixels", &PortraitDocument::Pixels);
}

Portrait::Portrait(const PortraitDocument& document, int skin)
    : _document(document),
      _shapes(document.Model->RestingShapes(skin)),
      _target(IVec2(document.Pixels), {.TextureSampling = Sampling::Mipmapped}) {
  Unpainted::Join(*this);
}

Portrait::~Portrait() { Unpainted::Leave(*this); }

void Portrait::PaintPending(DrawQueue& queue) {
  while (!Unpainted::All().empty()) {
    Portrait& portrait = *Unpainted::All().front();
    Unpainted::Leave(portrait);
    portrait.Paint(queue);
  }
}

void Portrait::Paint(DrawQueue& queue) {
  const float half = _document.Width / 2;
  const Mat4 eye = glm::translate(Mat4(1), _document.Focus) * glm::mat4_cast(_document.Turn);
  queue.Begin({eye, glm::orthoLH_NO(-half, half, -half, half, -DepthRange, DepthRange), _target.Size()});
  for (const Shape& shape : _shapes) queue.Add(shape, Mat4(1));

  RenderTarget easel(_target.Size(), {.HasDepth = true, .Multisampled = true});
  easel.Bind();
  Gpu::Clear({0, 0, 0, 0});
  queue.Paint({});
  easel.CopyTo(_target);
}

}  // namespace Kelvane
