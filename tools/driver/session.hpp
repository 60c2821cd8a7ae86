#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/base/date_time.hpp"
#include "engine/host/screen.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/host/window.hpp"
#include "engine/runtime/engine.hpp"
#include "tools/driver/frame_statistics.hpp"

namespace Kelvane::Core {
class BindableTypes;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// The driver's own services and sections, which the build lists in Development builds.
void ListDriverBindableTypes(Core::BindableTypes& types);

struct SessionOptions {
  /// Empty for a new temporary folder.
  std::filesystem::path DataFolder;
  IVec2 Size = Screen::DefaultSize;
  /// That of the device.
  std::string Language = "en";
  std::uint64_t Seed = 1;
  std::optional<DateTime> Utc;
  /// Starts with the progress of a player who has come to this level.
  std::optional<int> Level;
  /// Plays this level document as a preview.
  std::filesystem::path LevelFile;
  /// Opens the level editor on this folder of level files, which a relative path finds in the data folder;
  /// development builds only.
  std::filesystem::path LevelEditorFolder;
  /// Otherwise only photographs are drawn.
  bool Draws = true;
  /// The clock keeps time with the frames as a screen that refreshes sixty times a second would: each frame moves it
  /// by the refreshes that the one before it took. Otherwise each frame moves it by one refresh.
  bool KeepsTime = false;
  /// Those of a development build.
  bool HasDebugTools = true;
  /// The player accepts the privacy consent and the ad platform's consent form as soon as either shows; otherwise
  /// they wait for the script.
  bool AnswersConsent = true;
  /// The host reports the editor, as a development build run on the desktop may.
  bool Editor = false;
  /// Binds after the game's installers, and may replace what they bound.
  std::function<void(Container&)> Install;
};

/// The whole game without a window, on a clock that moves only when told. The game starts when it is first needed.
class Session {
 public:
  explicit Session(SessionOptions options);

  /// Changes hold from the next start of the game.
  SessionOptions& Options() { return _options; }
  std::filesystem::path DataFolder() const;
  ManualClock& Clock() { return _clock; }
  Engine& Game();
  /// Ends the game as closing the window does. What needs it next starts it again, on the same data folder.
  void Quit();

  void RunFrames(int count);
  void RunSeconds(float seconds);
  /// Says whether the condition came true in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  /// These take screen coordinates, and run the frames that the gesture lasts.
  void Tap(Vec2 point);
  /// With the mouse's other button, when `secondary`.
  /// Held, the button stays down at `to` until `Release`.
  void Swipe(Vec2 from, Vec2 to, bool secondary = false, bool held = false);
  void Release(Vec2 at, bool secondary = false);
  void PressKey(const std::string& key);

  Bitmap Photograph();
  FrameStatistics& Statistics() { return _statistics; }
  /// Every error and unobserved failure that has been logged.
  std::vector<std::string> Errors() const;
  void ForgetErrors();
  /// Forgets the errors logged so far that the test takes for what it caused itself.
  void ForgetErrors(const std::function<bool(const std::string&)>& expected);

 private:
  void Start();
  void InstallTools(Container& container);
  void NeedGraphics();

  SessionOptions _options;
  TemporaryFolder _temporaryFolder;
  ManualClock _clock;
  FrameStatistics _statistics;
  TimeSpan _lastFrame = ManualClock::Frame;
  mutable std::mutex _errorsLock;
  std::vector<std::string> _errors;
  Disposable _logHook;
  std::unique_ptr<Window> _graphics;
  std::optional<Engine> _engine;
  /// The document of the level file, read at each start.
  std::optional<std::string> _preview;
};

/// Between the driver's pixels, which count from the top left, and the screen's. It is its own inverse.
inline Vec2 FlipY(Vec2 point) { return {point.x, static_cast<float>(Screen::Size().y) - point.y}; }

}  // namespace Kelvane::Tools
