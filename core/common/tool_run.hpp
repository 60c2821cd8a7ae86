#pragma once

namespace Kelvane::Core {

/// Bound in the app by a development tool that runs in place of the game, such as the level editor: the start asks
/// the player for no consent, and the first module runs no campaign of its own accord.
struct ToolRun {};

}  // namespace Kelvane::Core
