/*
 * Loads the image or bundle of an offer, instantiates the matching view template and returns the
 * view prepared but not yet shown. GetLto awaits storage and picks the view class by resource
 * type, while GetDefaultLto loads a picture named after the spot without awaiting. Both end in
 * BuildView, which takes over the content handle and gives it to the view that it creates.
 */
#include <type_traits>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/base/errors.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "sdk/lto/lto_views.hpp"
#include "sdk/tovrik_manager.hpp"

// Turning an offer's badge creative into a prepared view under the badge.

namespace Kelvane::Tovrik {
namespace {

constexpr std::string_view TextureViewPath = "templates/tovrik/lto_texture_view";
constexpr std::string_view BundleViewPath = "templates/tovrik/lto_bundle_view";

/// None for content that did not load, or for a missing template or parent, whose handle is then let go.
template <class TView, class THandle>
Ref<LtoView> BuildView(std::string_view path, THandle handle, Node* parent) {
  if (!handle.Value()) return nullptr;
  if (!parent || !Assets::Current().Exists(path)) {
    handle.Dispose();
    return nullptr;
  }
  Node& node = Instantiate(path, *parent);
  auto* view = node.GetComponent<TView>();
  if (!view) {
    // The new node is destroyed before the throw, so a wrong template leaves nothing behind under
    // the parent.
    node.Destroy();
    throw Error(fmt::format("{}: the template's root has no view of its kind", path));
  }
  // The content and the instance parent have to be set before PrepareAsset, which reads both.
  view->SetContent(std::move(handle));
  // The overlay's parent, the SDK's host object.
  if constexpr (std::is_same_v<TView, LtoBundleView>) view->SetInstanceParent(TovrikManager::Root());
  view->PrepareAsset();
  return view;
}

}  // namespace

Task<Ref<LtoView>> TovrikManager::Lto::GetLto(std::shared_ptr<LtoInfo> offer, Ref<Node> parent,
                                              CancellationToken cancellation) {
  const std::optional<CreativeResource>& resource = offer->BadgeCreative.Resource;
  if (!resource) co_return nullptr;
  switch (resource->Type) {
    case CreativeResource::ArtifactType::Image: {
      TextureHandle handle = co_await Storage::LoadImage(resource->Url, -1, cancellation);
      // The parent is resolved after the await, so BuildView sees it as it is once loading has
      // ended, and a null one makes it dispose the handle.
      co_return BuildView<LtoTextureView>(TextureViewPath, std::move(handle), parent.Get());
    }
    case CreativeResource::ArtifactType::Bundle: {
      BundleHandle handle = co_await Storage::LoadBundle(resource->Url, -1, cancellation);
      co_return BuildView<LtoBundleView>(BundleViewPath, std::move(handle), parent.Get());
    }
  }
  throw ArgumentError(fmt::format("Don't have LtoRenderer for {} (Parameter 'offer')", NameOf(resource->Type)));
}

Ref<LtoView> TovrikManager::Lto::GetDefaultLto(const LtoInfo& offer, Node& parent) {
  // A spot named "shop" loads default_spot_shop.png.
  return BuildView<LtoTextureView>(
      TextureViewPath, Storage::LoadImageFromStreamingAssets(fmt::format("default_spot_{}.png", offer.Spot)), &parent);
}

}  // namespace Kelvane::Tovrik
