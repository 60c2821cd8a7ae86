#include "game/meta/popups/meta_popups_installer.hpp"

#include "engine/assets/assets.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"

namespace Kelvane::Zovavod {

void MetaPopupsInstaller::InstallBindings(Container& container) {
  InstallCommonPanels(container, PopupModules::Meta);
  // The stars that the tasks popup spends fly from the counter to the task.
  container.BindValue(*Assets::Current().Load<FlyAnimationConfigsContainer>("meta/FlyAnimationConfigs"));
  container.Bind<FlyingElementsAnimator>().As<IFlyingElementsAnimator>();
  HandOverProvider(container, std::make_shared<BasePopupsProvider>(container, PopupModules::Meta));
}

}  // namespace Kelvane::Zovavod
