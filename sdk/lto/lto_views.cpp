/*
 * Puts a loaded creative on screen in steps: the content is set, PrepareAsset attaches it while
 * still hidden, and Show reveals it. The two picture views give a texture to an Image, the
 * template view moves a ready node under its holder, and the bundle view instantiates the bundle's
 * main object and forwards the later steps to the inner view that fits it. PrepareAsset has to run
 * before Show, which relies on the texture or inner view left by it. Scene objects are looked up
 * through their Ref in each method and tested before use.
 */
#include "sdk/lto/lto_views.hpp"

#include "engine/base/log.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/bundle/bundled_creative.hpp"
#include "sdk/bundle/creative_bundle.hpp"

namespace Kelvane::Tovrik {

void LtoView::Describe(Type<LtoView>& type) { type.Bases<Component>(); }

void LtoTextureView::Describe(Type<LtoTextureView>& type) {
  type.Bases<LtoView>();
  type.Field("_rawImage", &LtoTextureView::_rawImage);
}

namespace {

// The casts come before the division, so 1080 by 1920 gives 0.5625 with its fraction kept. A
// missing texture or a height of 0 gives 0 instead of a division by zero.
float AspectOf(const Image& image) {
  const std::shared_ptr<Texture>& texture = image.RawTexture;
  return texture && texture->Size().y > 0 ? float(texture->Size().x) / float(texture->Size().y) : 0;
}

}  // namespace

void LtoTextureView::PrepareAsset() {
  if (Image* image = _rawImage.Get()) {
    // Without content the image gets a null texture, for which AspectOf later returns 0.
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
  _aspectRatio = AspectOf(*image);
}

void LtoTextureView::ReleaseContent() {
  if (Image* image = _rawImage.Get()) {
    // The image drops its texture before the base class disposes the cache handle, so it no longer
    // uses the content once that reference is gone.
    image->RawTexture = nullptr;
    image->SetEnabled(false);
  }
  LtoViewOf::ReleaseContent();
}

void LtoRenderTextureView::Describe(Type<LtoRenderTextureView>& type) {
  type.Bases<LtoView>();
  type.Field("_rawImage", &LtoRenderTextureView::_rawImage);
}

void LtoRenderTextureView::SetContent(Zestro::BundledCreative& content) { _content = &content; }

void LtoRenderTextureView::PrepareAsset() {
  Zestro::BundledCreative* content = _content.Get();
  // This comes before RenderTexture is read below, so the image gets the texture as it stands
  // after initialization.
  if (content) content->Initialize();
  if (Image* image = _rawImage.Get()) {
    image->RawTexture = content ? content->RenderTexture() : nullptr;
    image->SetEnabled(false);
  }
}

void LtoRenderTextureView::Show() {
  Image* image = _rawImage.Get();
  if (!image) return;
  image->SetEnabled(true);
  image->KeepAspect = true;
  _aspectRatio = AspectOf(*image);
}

void LtoRenderTextureView::ReleaseContent() {
  if (Image* image = _rawImage.Get()) {
    image->RawTexture = nullptr;
    image->SetEnabled(false);
  }
}

void LtoTemplateView::Describe(Type<LtoTemplateView>& type) {
  type.Bases<LtoView>();
  type.Field("_parent", &LtoTemplateView::_parent);
}

void LtoTemplateView::SetContent(Zestro::BundledTemplate& content) { _content = &content; }

void LtoTemplateView::PrepareAsset() {
  Zestro::BundledTemplate* content = _content.Get();
  RectTransform* parent = _parent.Get();
  if (!content || !parent) return;
  Node& node = content->GetNode();
  node.SetParent(parent->GetNode(), false);
  // Whatever its authored anchors and size, the layout covers the holder exactly.
  RectTransform& rect = node.GetOrAddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});
  // An authored scale of 0.5 would otherwise leave half of the holder's width and height
  // uncovered.
  node.SetLocalScale(Vec3(1));
  node.SetActive(false);
}

void LtoTemplateView::Show() {
  if (Zestro::BundledTemplate* content = _content.Get()) content->GetNode().SetActive(true);
}

void LtoBundleView::Describe(Type<LtoBundleView>& type) {
  type.Bases<LtoView>();
  type.Field("_ltoRenderTextureView", &LtoBundleView::_ltoRenderTextureView);
  type.Field("_ltoTemplateView", &LtoBundleView::_ltoTemplateView);
}

void LtoBundleView::PrepareAsset() {
  // Either level can be empty: no handle was set, or the handle holds a null bundle. Both end the
  // method before an instance is made.
  const std::shared_ptr<const CreativeBundle>* bundle = _content ? &_content->Value() : nullptr;
  if (!bundle || !*bundle) return;
  Node* root = _instanceParent.Get();
  if (!root) root = &GetNode();
  Node& instance = Instantiate((*bundle)->MainObject(), *root);
  _instance = instance;
  // BundledCreative is tried first, so an object with both components goes to the render texture
  // view. A component counts only if its inner view is assigned too.
  if (auto* creative = instance.GetComponent<Zestro::BundledCreative>(); creative && _ltoRenderTextureView) {
    _ltoRenderTextureView->SetContent(*creative);
    _currentView = _ltoRenderTextureView.Get();
  } else if (auto* layout = instance.GetComponent<Zestro::BundledTemplate>(); layout && _ltoTemplateView) {
    _ltoTemplateView->SetContent(*layout);
    _currentView = _ltoTemplateView.Get();
  } else {
    Log::Error("Content isn't suitable for display as lto");
  }
  if (LtoView* current = _currentView.Get()) current->PrepareAsset();
}

void LtoBundleView::Show() {
  LtoView* current = _currentView.Get();
  if (!current) return;
  current->GetNode().SetActive(true);
  current->Show();
}

void LtoBundleView::ReleaseContent() {
  // The order runs from user to source: the inner view lets go of the texture, the instance is
  // destroyed, and only then is the reference to the bundle it was copied from disposed.
  if (LtoView* current = _currentView.Get()) current->ReleaseContent();
  if (Node* instance = _instance.Get()) instance->Destroy();
  _instance = nullptr;
  LtoViewOf::ReleaseContent();
}

}  // namespace Kelvane::Tovrik
