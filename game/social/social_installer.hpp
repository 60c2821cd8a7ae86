#pragma once

namespace Kelvane {
class Container;
}

namespace Kelvane::Zovavod {

/// `SocialConfig`, `SocialService` and `GoogleConsent`, for the whole app.
void BindSocial(Container& container);

}  // namespace Kelvane::Zovavod
