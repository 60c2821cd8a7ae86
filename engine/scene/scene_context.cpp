/*
 * Creates a scene's container and fills it in a fixed order: the first callback, the installers on
 * this node, the last callback, then Start.
 */
#include "engine/scene/scene_context.hpp"

#include "engine/scene/scene.hpp"

namespace Kelvane {

Container& SceneContext::Run(Container* parent, const InstallFunction& first, const InstallFunction& last) {
  Scene& scene = GetNode().GetScene();
  const Scope::Entry entry(scene.GetScope());
  // Throws if the scene already has a container, so Run works once per scene.
  Container& container = scene.CreateContainer(parent);
  scene.Root().Inject(container);
  if (first) first(container);
  for (Installer* installer : GetNode().GetComponents<Installer>()) installer->InstallBindings(container);
  if (last) last(container);
  container.Start();
  return container;
}

Container& SceneContext::GetContainer() const {
  Container* container = GetNode().GetScene().GetContainer();
  if (!container) throw NullReferenceError("The scene context has not run");
  return *container;
}

}  // namespace Kelvane
