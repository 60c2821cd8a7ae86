#include "engine/host/window.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/host/screen.hpp"
#include "engine/host/shared_library.hpp"

#if __has_feature(address_sanitizer)
/// Mesa leaves some of its set-up unfreed, and has been unloaded by the time LeakSanitizer looks for its name.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }
#endif

namespace Kelvane {
namespace {

constexpr float WidestAspect = 3.f / 4.f;
constexpr float ShareOfDesktop = 0.9f;
constexpr IVec2 SmallestWindow{216, 384};

int contextsMade = 0;
/// Read by the thread that draws while another may be opening a window.
std::atomic<int> currentContext = 0;

[[noreturn]] void Fail(std::string_view what) { throw Error(fmt::format("{}: {}", what, SDL_GetError())); }

IVec2 SizeForDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::DefaultSize;
  const Vec2 phone = Screen::DefaultSize;
  return glm::round(phone * (static_cast<float>(desktop.h) * ShareOfDesktop / phone.y));
}

std::string NameOf(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key == SDLK_AC_BACK ? SDLK_ESCAPE : key);
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name;
}

/// Called by Xlib, in place of ending the program, once the connection to the display is lost. Xlib's calls on it
/// return at once from then on.
void OnDisplayLost(Display*, void* lost) {
  if (lost) *static_cast<bool*>(lost) = true;
}

/// Xlib's own handler, which ends the program, is called before the display's exit handler; this one returns.
int OnConnectionError(Display*) { return 0; }

/// Has Xlib call `OnDisplayLost` when the connection to that display is lost. Without libX11 1.7, which brought exit
/// handlers, the program ends as before. SDL has loaded the library already.
void WatchConnection(Display* display, bool* lost) {
  try {
    static const SharedLibrary xlib("libX11.so.6");
    xlib.Find<decltype(::XSetIOErrorExitHandler)>("XSetIOErrorExitHandler")(display, OnDisplayLost, lost);
    xlib.Find<decltype(::XSetIOErrorHandler)>("XSetIOErrorHandler")(OnConnectionError);
  } catch (const Error&) {
  }
}

}  // namespace

Window::Window(const WindowOptions& options, bool aside)
    : _fillsWidth(options.FillsWidth), _offscreen(options.Offscreen) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (options.Offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  try {
    Open(options, aside);
  } catch (...) {
    Close();
    throw;
  }
  if (aside) {
    // The thread that takes the window over makes the context its own.
    SDL_GL_MakeCurrent(_window, nullptr);
    return;
  }
  currentContext = ++contextsMade;
}

void Window::Adopt() {
  if (SDL_GL_MakeCurrent(_window, _context) != 0) Fail("The graphics context cannot be taken over");
  currentContext = ++contextsMade;
  if (!_offscreen) FitScreen();
}

WindowOpening::WindowOpening(WindowOptions options)
    : _opener([this, options = std::move(options)] {
        try {
          _window.reset(new Window(options, /*aside=*/true));
        } catch (...) {
          _failure = std::current_exception();
        }
        // SDL keeps its last error and current context for each thread, which this one leaves behind.
        SDL_TLSCleanup();
      }) {}

WindowOpening::~WindowOpening() {
  if (_opener.joinable()) _opener.join();
}

std::unique_ptr<Window> WindowOpening::Take() {
  if (_opener.joinable()) _opener.join();
  if (_failure) std::rethrow_exception(_failure);
  _window->Adopt();
  return std::move(_window);
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options, bool aside) {
  // Without a display SDL falls back to a driver that shows nothing; take that only from whoever asked for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw Error("There is no display to open a window on");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  const IVec2 size = options.Offscreen ? IVec2{1} : options.Size.value_or(SizeForDesktop());
  _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) Fail("The window cannot be opened");
  _context = SDL_GL_CreateContext(_window);
  if (!_context) Fail("OpenGL ES 3 is not available");
  if (options.Offscreen) return;

  SDL_SetWindowMinimumSize(_window, SmallestWindow.x, SmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  WatchDisplay();
  // The screen is the game's, and the thread that takes the window over fits it.
  if (!aside) FitScreen();
}

void Window::WatchDisplay() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  WatchConnection(info.info.x11.display, &_displayLost);
}

void Window::Close() {
  currentContext = 0;
  // Whatever speaks to a lost display ends the program, and the server has let go of the window already.
  if (_displayLost) return;
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::CurrentContext() { return currentContext; }

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  if (_displayLost) {
    if (!std::exchange(_quitSent, true)) {
      Log::Warning("The connection to the display is lost; the game saves and quits");
      events.emplace_back(QuitEvent{});
    }
    return events;
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event)) events.push_back(std::move(*translated));
  }
  FitScreen();
  return events;
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED; }

void Window::Present() {
  if (!_displayLost) SDL_GL_SwapWindow(_window);
}

void Window::FitScreen() {
  SDL_GL_GetDrawableSize(_window, &_pixels.x, &_pixels.y);
  const int widest = _fillsWidth ? _pixels.x : static_cast<int>(static_cast<float>(_pixels.y) * WidestAspect);
  const int width = std::min(_pixels.x, widest);
  _screenCorner = {(_pixels.x - width) / 2, 0};
  Screen::Resize({width, _pixels.y});
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return std::nullopt;
      PointerEvent pointer = TranslateMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                                            {event.button.x, event.button.y});
      pointer.Secondary = event.button.button == SDL_BUTTON_RIGHT;
      return pointer;
    }
    case SDL_MOUSEMOTION:
      return TranslateMouse(PointerPhase::Move, {event.motion.x, event.motion.y});
    case SDL_FINGERDOWN:
      return TranslateTouch(PointerPhase::Down, event);
    case SDL_FINGERMOTION:
      return TranslateTouch(PointerPhase::Move, event);
    case SDL_FINGERUP:
      return TranslateTouch(PointerPhase::Up, event);
    case SDL_MOUSEWHEEL:
      return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return KeyEvent{NameOf(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0};
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
      return std::nullopt;
    case SDL_QUIT:
      return QuitEvent{};
    default:
      return std::nullopt;
  }
}

PointerEvent Window::TranslateMouse(PointerPhase phase, IVec2 point) const {
  IVec2 points;
  SDL_GetWindowSize(_window, &points.x, &points.y);
  return {phase, ToScreen((Vec2(point) + 0.5f) / Vec2(points))};
}

PointerEvent Window::TranslateTouch(PointerPhase phase, const SDL_Event& event) {
  const std::optional<std::int64_t> id = event.tfinger.fingerId;
  auto finger = std::ranges::find(_fingers, id);
  if (finger == _fingers.end()) finger = std::ranges::find(_fingers, std::optional<std::int64_t>());
  if (finger == _fingers.end()) finger = _fingers.emplace(finger);
  *finger = phase == PointerPhase::Up ? std::nullopt : id;
  return {phase, ToScreen({event.tfinger.x, event.tfinger.y}), static_cast<int>(finger - _fingers.begin())};
}

Vec2 Window::ToScreen(Vec2 shareOfWindow) const {
  return Vec2{shareOfWindow.x, 1 - shareOfWindow.y} * Vec2(_pixels) - Vec2(_screenCorner);
}

}  // namespace Kelvane
