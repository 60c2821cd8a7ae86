/*
 * Declares the registration call; a forward declaration suffices for the reference parameter.
 */
#pragma once

namespace Kelvane {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Kelvane
