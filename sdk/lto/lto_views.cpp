#include "sdk/lto/lto_views.hpp"

#include "engine/render/gpu/texture.hpp"
#include "engine/ui/graphics/image.hpp"

namespace Kelvane::Tovrik {

void LtoView::Describe(Type<LtoView>& type) { type.Bases<Component>(); }

void LtoTextureView::Describe(Type<LtoTextureView>& type) {
  type.Bases<LtoView>();
  type.Field("_rawImage", &LtoTextureView::_rawImage);
}

void LtoTextureView::PrepareAsset() {
  if (Image* image = _rawImage.Get()) {
    image->RawTexture = _content ? _content->Value() : nullptr;
    image->SetEnabled(false);
  }
}

void LtoTextureView::Show() {
  Image* image = _rawImage.Get();
  if (!image) return;
  image->SetEnabled(true);
  // The image keeps the picture's proportions inside its rectangle, which is what a fitter would do.
  image->KeepAspect = true;
  if (const std::shared_ptr<Texture>& texture = image->RawTexture; texture && texture->Size().y > 0)
    _aspectRatio = float(texture->Size().x) / float(texture->Size().y);
}

void LtoTextureView::ReleaseContent() {
  if (Image* image = _rawImage.Get()) {
    image->RawTexture = nullptr;
    image->SetEnabled(false);
  }
  LtoViewOf::ReleaseContent();
}

}  // namespace Kelvane::Tovrik
