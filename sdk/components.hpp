#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Tovrik {

/// The classes that the SDK's overlay template and creative bundles name. Adding them twice does nothing.
void RegisterSdkComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Tovrik
