/*
 * Ties the engine's parts to the frame loop: queued input is handled in the input phase, and the
 * renderer draws in the draw phase while `IsDrawing` is set.
 */
#include "engine/runtime/engine.hpp"

#include "engine/async/time.hpp"
#include "engine/base/errors.hpp"
#include "engine/components.hpp"
#include "engine/input/input.hpp"
#include "engine/input/tilt.hpp"
#include "engine/render/gpu/shader.hpp"

namespace Kelvane {

Engine::Engine(const IClock& clock, HostOptions hostOptions)
    : _host(std::move(hostOptions)), _loop(clock), _assets(_host.AssetFolder()) {
  RegisterEngineComponents(_world->Registry());
  Tilt::Reset();
  Shader::KeepBinariesIn(_host.DataFolder() / "cache/programs");
  _phases.Add(_loop.Every(FramePhase::Input, [this] {
    Shader::KeepNewBinaries();
    TakeInput();
  }));
  _phases.Add(_loop.Every(FramePhase::Draw, [this] {
    if (IsDrawing) _renderer.DrawFrame();
  }));
}

Engine::~Engine() {
  _host.AnnounceQuit();
  // The phase callbacks use this engine, so they go before the world does; the world is reset by
  // hand because the ends must run after it.
  _phases.Clear();
  _world.reset();
  for (const auto& end : _ends) RunAndLogFailure(end);
  Tilt::Reset();
  Shader::KeepBinariesIn({});
}

void Engine::TakeInput() {
  Input::BeginFrame();
  // The queue is emptied first, so an event pushed during handling waits for the next frame.
  for (const InputEvent& event : std::exchange(_events, {})) {
    _eventSystem.Handle(event);
    if (const auto* focus = std::get_if<FocusEvent>(&event)) _host.SetFocused(focus->HasFocus);
    if (std::holds_alternative<QuitEvent>(event)) _host.RequestQuit();
  }
  Tilt::Update(Time::UnscaledDelta());
}

}  // namespace Kelvane
