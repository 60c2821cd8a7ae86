#pragma once

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Collections {

/// The configuration, the service that runs the generators and the handler of purchases' card payouts, for the whole
/// run of the app.
void BindCollectionsLibrary(Container& container);

}  // namespace Kelvane::Collections
