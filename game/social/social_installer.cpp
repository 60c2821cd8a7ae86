/*
 * Binds the social configuration section and two classes with the container's default settings,
 * naming no interface and forcing no creation.
 */
#include "game/social/social_installer.hpp"

#include "core/app/bindings.hpp"
#include "game/social/social_config.hpp"
#include "game/social/social_service.hpp"

namespace Kelvane::Zovavod {

void BindSocial(Container& container) {
  Core::BindConfigSection<SocialConfig>(container);
  container.Bind<SocialService>();
  container.Bind<GoogleConsent>();
}

}  // namespace Kelvane::Zovavod
