#pragma once

namespace Kelvane {

class Engine;
class Window;

/// Steps the engine sixty times a second, with the window's input and into the window, until the app is to quit.
void RunInWindow(Engine& engine, Window& window);

}  // namespace Kelvane
