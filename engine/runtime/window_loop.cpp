/*
 * Runs the game in a window: each pass queues the window's events, steps one frame, shows it
 * unless the window is minimized, and sleeps until the next is due.
 */
#include "engine/runtime/window_loop.hpp"

#include <chrono>
#include <thread>

#include "engine/host/screen.hpp"
#include "engine/host/window.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/runtime/engine.hpp"

namespace Kelvane {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::nanoseconds FrameTime() {
  const int rate = Screen::TargetFrameRate();
  return std::chrono::nanoseconds(std::chrono::seconds(1)) / (rate > 0 ? rate : 60);
}

}  // namespace

void RunInWindow(Engine& engine, Window& window) {
  Renderer& renderer = engine.GetRenderer();
  renderer.Multisampling = !Gpu::IsSoftware();

  for (auto due = Clock::now(); !Host::Current().IsQuitRequested(); std::this_thread::sleep_until(due)) {
    for (InputEvent& event : window.PollEvents()) engine.Push(std::move(event));
    engine.IsDrawing = !window.IsMinimized();
    Gpu::Statistics() = {};
    engine.Step();
    if (engine.IsDrawing) {
      renderer.Frame().CopyToWindow(window.ScreenCorner());
      window.Present();
    }

    // Counting from the last due time keeps late wake-ups from adding up, and the bound at now
    // keeps a slow frame from being followed by a burst.
    due = std::max<Clock::time_point>(due + FrameTime(), Clock::now());
  }
}

}  // namespace Kelvane
