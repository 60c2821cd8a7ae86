#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Tovrik {

/// The classes that the SDK's overlay template names. Adding them twice does nothing.
void RegisterSdkComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Tovrik
