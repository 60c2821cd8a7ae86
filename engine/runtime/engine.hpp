#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/host/host.hpp"
#include "engine/host/input_event.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane {

/// Everything that a game runs on, from its host to its renderer. Whoever owns it, the window or the driver, hands it
/// input and steps it.
class Engine {
 public:
  Engine(const IClock& clock, HostOptions hostOptions);
  Engine(const Engine&) = delete;
  /// Tells the game that the app is quitting, then takes it down, then runs the ends, and last the host goes.
  ~Engine();

  /// To run once the game has gone, after its last save, while the host still stands: the end of what the game
  /// started beside the engine, which the game may call until then.
  void AtEnd(std::function<void()> end) { _ends.push_back(std::move(end)); }

  /// It takes effect at the start of the next frame.
  void Push(InputEvent event) { _events.push_back(std::move(event)); }
  /// Runs one frame.
  void Step() { _loop.Step(); }

  Renderer& GetRenderer() { return _renderer; }

  /// Whether frames are drawn, which needs a Window. The game runs alike either way.
  bool IsDrawing = true;

 private:
  void TakeInput();

  Host _host;
  FrameLoop _loop;
  Assets _assets;
  Renderer _renderer;
  EventSystem _eventSystem;
  std::optional<World> _world{std::in_place};
  std::vector<InputEvent> _events;
  DisposableSet _phases;
  std::vector<std::function<void()>> _ends;
};

}  // namespace Kelvane
