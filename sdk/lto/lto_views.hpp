#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "sdk/storage/bundle_storage.hpp"
#include "sdk/storage/texture_storage.hpp"

namespace Kelvane {
class Image;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Zestro {
class BundledCreative;
class BundledTemplate;
}  // namespace Kelvane::Zestro

namespace Kelvane::Tovrik {

/// What an offer's badge shows of its creative. The registry prepares it once; the badge shows it and releases it
/// before destroying its node.
class LtoView : public Component {
 public:
  static void Describe(Type<LtoView>& type);

  virtual void PrepareAsset() = 0;
  virtual void Show() = 0;
  virtual void ReleaseContent() = 0;
};

/// A view that holds one cache reference to its loaded content, and lets it go on release.
template <class TContent>
class LtoViewOf : public LtoView {
 public:
  void SetContent(ContentHandle<TContent> content) { _content.emplace(std::move(content)); }
  const ContentHandle<TContent>* Content() const { return _content ? &*_content : nullptr; }
  void ReleaseContent() override {
    if (_content) _content->Dispose();
  }

 protected:
  std::optional<ContentHandle<TContent>> _content;
};

/// A picture creative, or the spot's shipped default picture, fitted to its own proportions.
class LtoTextureView final : public LtoViewOf<std::shared_ptr<Texture>> {
 public:
  static void Describe(Type<LtoTextureView>& type);

  void PrepareAsset() override;
  void Show() override;
  void ReleaseContent() override;
  /// The picture's width over its height once shown; 0 before.
  float AspectRatio() const { return _aspectRatio; }

 private:
  Ref<Image> _rawImage;
  float _aspectRatio = 0;
};

/// A bundle's creative that draws itself into a picture of its own, shown like a picture.
class LtoRenderTextureView final : public LtoView {
 public:
  static void Describe(Type<LtoRenderTextureView>& type);

  void SetContent(Zestro::BundledCreative& content);
  void PrepareAsset() override;
  void Show() override;
  void ReleaseContent() override;
  float AspectRatio() const { return _aspectRatio; }

 private:
  Ref<Image> _rawImage;
  Ref<Zestro::BundledCreative> _content;
  float _aspectRatio = 0;
};

/// A bundle's ready-made layout, stretched over the badge's holder.
class LtoTemplateView final : public LtoView {
 public:
  static void Describe(Type<LtoTemplateView>& type);

  void SetContent(Zestro::BundledTemplate& content);
  void PrepareAsset() override;
  void Show() override;
  void ReleaseContent() override {}

 private:
  Ref<RectTransform> _parent;
  Ref<Zestro::BundledTemplate> _content;
};

/// A creative bundle: a copy of its main object, shown through whichever inner view suits it.
class LtoBundleView final : public LtoViewOf<std::shared_ptr<const CreativeBundle>> {
 public:
  static void Describe(Type<LtoBundleView>& type);

  void PrepareAsset() override;
  void Show() override;
  void ReleaseContent() override;
  /// The inner view in use, or none when the bundle suits neither.
  LtoView* CurrentView() const { return _currentView.Get(); }
  Node* Instance() const { return _instance.Get(); }
  /// Where `PrepareAsset` makes the copy: beside the SDK's overlay rather than inside its canvas. Without one, under
  /// the view itself.
  void SetInstanceParent(Node* parent) { _instanceParent = parent; }

 private:
  Ref<LtoRenderTextureView> _ltoRenderTextureView;
  Ref<LtoTemplateView> _ltoTemplateView;
  Ref<Node> _instanceParent;
  Ref<Node> _instance;
  Ref<LtoView> _currentView;
};

}  // namespace Kelvane::Tovrik
