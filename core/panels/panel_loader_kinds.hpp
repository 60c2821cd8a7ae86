#pragma once

#include "core/panels/panel_loader.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class Template;
}  // namespace Kelvane

namespace Kelvane::Core {

/// Makes a fresh instance of a template for every showing.
class PanelLoaderFromAssets : public PanelLoader {
 public:
  PanelLoaderFromAssets(Utilities::AssetReference reference, std::optional<PanelParent> parent, PanelOptions options);

 protected:
  std::string GetLocationName() const override { return "(Assets) " + _assetReference.Address; }
  bool Load() override;
  Node& Instantiate(Node& parent, Container& container) override;
  void Destroy(Node& instance) override { instance.Destroy(); }
  void Unload() override { _originalAsset.reset(); }

  Utilities::AssetReference _assetReference;

 private:
  std::shared_ptr<const Template> _originalAsset;
};

/// The path of a built-in template. Every asset is built in, so it is an address like any other.
struct ResourceRef {
  /// Null when there is no asset of that type at the path.
  template <class T>
  std::shared_ptr<const T> Load() const {
    return Utilities::AssetReference(Path, {}).TryLoad<T>();
  }

  std::string Path;
};

class PanelLoaderFromResources : public PanelLoaderFromAssets {
 public:
  PanelLoaderFromResources(const ResourceRef& ref, std::optional<PanelParent> parent, PanelOptions options)
      : PanelLoaderFromAssets(Utilities::AssetReference(ref.Path), std::move(parent), options) {}

 protected:
  std::string GetLocationName() const override { return "(Resources) " + _assetReference.Address; }
};

/// Shows a panel that stands in a scene, which also injects it.
class PanelLoaderFromScene : public PanelLoader {
 public:
  PanelLoaderFromScene(Ref<Panel> panel, PanelOptions options);

 protected:
  std::string GetLocationName() const override {
    return "(Scene) " + (_instance ? _instance->GetNode().Name() : "null");
  }
  bool Load() override { return static_cast<bool>(_instance); }
  Node& Instantiate(Node& parent, Container& container) override;
  void Destroy(Node& instance) override { instance.SetActive(false); }
  void Unload() override;

 private:
  void MoveUnder(Node& parent) const;

  Ref<Panel> _instance;
  Ref<Node> _originalRoot;
};

/// A kind of loader for one class of panel.
template <class TPanel, class Kind>
class TypedPanelLoader final : public Kind, public IPanelOf<TPanel> {
 public:
  using Kind::Kind;
  static void Describe(Type<TypedPanelLoader>& type) { type.template Bases<PanelLoader, IPanelOf<TPanel>>(); }

  const TypeInfo& PanelType() const override { return TypeOf<TPanel>(); }
};

}  // namespace Kelvane::Core
