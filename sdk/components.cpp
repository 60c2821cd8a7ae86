/*
 * Fills a component registry with the SDK's classes, then tells CreativeBundle which of those
 * names bundles may use. The two steps are separate: registering a class makes it known by name,
 * while the allow list at the end covers just the classes meant for bundles. A class added for
 * bundles therefore needs an entry in both places, spelled the same.
 */
#include "sdk/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "sdk/bundle/arc_layout_group.hpp"
#include "sdk/bundle/bundle_localization.hpp"
#include "sdk/bundle/bundled_creative.hpp"
#include "sdk/bundle/creative_bundle.hpp"
#include "sdk/bundle/product_places.hpp"
#include "sdk/bundle/render_texture_color_cleaner.hpp"
#include "sdk/lto/lto_views.hpp"
#include "sdk/presenter/canvas_safe_area.hpp"
#include "sdk/presenter/presenters.hpp"
#include "sdk/presenter/tovrik_presenter.hpp"

namespace Kelvane::Tovrik {

void RegisterSdkComponents(ComponentRegistry& registry) {
  // One name stands for the whole set, which works because the set is added in a single pass.
  if (registry.Find("TovrikPresenter")) return;
  registry.Add<TovrikPresenter, TexturePresenter, BundlePresenter, LtoTextureView, LtoBundleView, LtoRenderTextureView,
               LtoTemplateView>();
  // The utility library has a safe area of the same short name.
  registry.AddAs<CanvasSafeArea>("TovrikCanvasSafeArea");

  // What creative bundles carry, under the names that their documents use.
  registry.AddAs<Zestro::BundledTemplate>("Zestro.BundledTemplate");
  registry.AddAs<Zestro::BundledCreative>("Zestro.BundledCreative");
  registry.AddAs<Zestro::CreativeControls>("Zestro.CreativeControls");
  registry.AddAs<Zestro::UniversalElementsContainer>("Zestro.UniversalElementsContainer");
  registry.Add<ArcLayoutGroup, RenderTextureColorCleaner>();
  // These share short class names with the Zestro group above, so the prefix is what keeps the two
  // families apart.
  registry.AddAs<BundledTemplate>("Tovrik.BundledTemplate");
  registry.AddAs<BundledCreative>("Tovrik.BundledCreative");
  registry.AddAs<CreativeControls>("Tovrik.CreativeControls");
  registry.AddAs<ProductItemView>("Tovrik.ProductItemView");
  registry.AddAs<ProductPlaceView>("Tovrik.ProductPlaceView");
  registry.AddAs<ProductsContainer>("Tovrik.ProductsContainer");
  registry.AddAs<BundleLocalization>("Tovrik.BundleLocalization");
  registry.AddAs<BundleLocalizationCache>("Tovrik.BundleLocalizationCache");
  // The presenters, the LTO views and the safe area are left out: they are registered but not
  // allowed here.
  for (const char* name :
       {"Zestro.BundledTemplate", "Zestro.BundledCreative", "Zestro.CreativeControls",
        "Zestro.UniversalElementsContainer", "ArcLayoutGroup", "RenderTextureColorCleaner", "Tovrik.BundledTemplate",
        "Tovrik.BundledCreative", "Tovrik.CreativeControls", "Tovrik.ProductItemView", "Tovrik.ProductPlaceView",
        "Tovrik.ProductsContainer", "Tovrik.BundleLocalization", "Tovrik.BundleLocalizationCache"})
    CreativeBundle::Allow(name);
}

}  // namespace Kelvane::Tovrik
