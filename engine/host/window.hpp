#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/input_event.hpp"

struct SDL_Window;
union SDL_Event;

namespace Kelvane {

struct WindowOptions {
  std::string Title;
  /// Without one, the window is a phone's shape and fits the desktop.
  std::optional<IVec2> Size;
  /// Only a graphics context, which needs no display. It leaves `Screen` alone.
  bool Offscreen = false;
  /// The screen takes the whole window, however wide, as a desktop tool's does; otherwise it is at most 3:4.
  bool FillsWidth = false;
};

/// The desktop window with its OpenGL ES 3 context. There is one at a time.
class Window {
 public:
  /// Throws when there is no display, or no context to be had.
  explicit Window(const WindowOptions& options) : Window(options, /*aside=*/false) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// A number that no earlier context had, or 0 while there is no window.
  static int CurrentContext();

  /// What happened since the last call. Also keeps `Screen` at the window's size. Once the display has gone away, as
  /// when its server ends, a quit, as for a signal to end.
  std::vector<InputEvent> PollEvents();
  /// Where the screen's bottom left corner is in the window, which is letterboxed when wider than 3:4.
  IVec2 ScreenCorner() const { return _screenCorner; }
  bool IsMinimized() const;
  void Present();

 private:
  friend class WindowOpening;

  /// Aside, the window is opened on a thread of its own and handed over by `Adopt`.
  Window(const WindowOptions& options, bool aside);
  /// On the thread that takes the window over: makes its context current there, and fits the screen to it.
  void Adopt();
  void Open(const WindowOptions& options, bool aside);
  void Close();
  void FitScreen();
  /// Has the connection to an X display end in `_displayLost` rather than in the end of the program.
  void WatchDisplay();
  std::optional<InputEvent> Translate(const SDL_Event& event);
  PointerEvent TranslateMouse(PointerPhase phase, IVec2 point) const;
  PointerEvent TranslateTouch(PointerPhase phase, const SDL_Event& event);
  Vec2 ToScreen(Vec2 shareOfWindow) const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  IVec2 _pixels{0};
  IVec2 _screenCorner{0};
  bool _fillsWidth = false;
  bool _displayLost = false;
  bool _quitSent = false;
  bool _offscreen = false;
  /// The system's ids of the fingers that are down, by finger number.
  std::vector<std::optional<std::int64_t>> _fingers;
};

/// Opens a window on a thread of its own while the caller builds what needs no graphics, such as its first scene.
/// Until `Take`, no context counts as current, so that anything that would draw meanwhile fails at once.
class WindowOpening {
 public:
  explicit WindowOpening(WindowOptions options);
  WindowOpening(const WindowOpening&) = delete;
  WindowOpening& operator=(const WindowOpening&) = delete;
  ~WindowOpening();

  /// Waits for the window, which then belongs to the calling thread, with its context current there. Throws what
  /// opening it threw.
  std::unique_ptr<Window> Take();

 private:
  std::unique_ptr<Window> _window;
  std::exception_ptr _failure;
  /// Last, so that what it writes is made before it starts.
  std::thread _opener;
};

}  // namespace Kelvane
