#include "sdk/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "sdk/lto/lto_views.hpp"
#include "sdk/presenter/canvas_safe_area.hpp"
#include "sdk/presenter/presenters.hpp"
#include "sdk/presenter/tovrik_presenter.hpp"

namespace Kelvane::Tovrik {

void RegisterSdkComponents(ComponentRegistry& registry) {
  if (registry.Find("TovrikPresenter")) return;
  registry.Add<TovrikPresenter, TexturePresenter, LtoTextureView>();
  // The utility library has a safe area of the same short name.
  registry.AddAs<CanvasSafeArea>("TovrikCanvasSafeArea");
}

}  // namespace Kelvane::Tovrik
