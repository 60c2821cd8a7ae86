#pragma once

namespace Kelvane {
class Container;
}

namespace Kelvane::Zovavod {

/// The farm's content and the state of its shown location, for the whole run of the app.
void BindMetaData(Container& container);

}  // namespace Kelvane::Zovavod
