#include "tools/driver/session.hpp"

#include "core/app/bootstrapper.hpp"
#include "engine/async/worker.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/strings.hpp"
#include "engine/host/files.hpp"
#include "engine/render/renderer.hpp"
#include "game/starter/boot.hpp"
#include "game/starter/zovavod_app.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tools/debug/debug_installer.hpp"
#include "tools/driver/consent_answerer.hpp"
#include "tools/driver/head_start.hpp"
#include "tools/levels/level_files.hpp"
#if ZOVAVOD_DEVELOPMENT
#include "tools/level_editor/level_editor_installer.hpp"
#endif

namespace Kelvane::Tools {
namespace {

constexpr float FramesPerSecond = 60;
constexpr int SwipeFrames = 6;

/// An empty document would read as no preview at all, and the game would play the player's level instead.
std::string ReadPreview(const std::filesystem::path& file) {
  std::string text = LevelFiles::ReadText(file);
  if (Strings::IsBlank(text)) throw IoError(fmt::format("{} is empty, so it is no level", file.string()));
  return text;
}

/// A frame is shown at the first refresh after it is done.
TimeSpan RefreshesOf(TimeSpan frame) {
  const TimeSpan::rep refreshes = (frame.count() + ManualClock::Frame.count() - 1) / ManualClock::Frame.count();
  return ManualClock::Frame * std::max<TimeSpan::rep>(refreshes, 1);
}

}  // namespace

Session::Session(SessionOptions options) : _options(std::move(options)) {
  if (!_options.LevelFile.empty()) ReadPreview(_options.LevelFile);
  if (_options.Utc) _clock.SetUtc(*_options.Utc);
  _logHook = Log::AddHook([this](LogChannel channel, std::string_view message) {
    if (channel == LogChannel::Info || channel == LogChannel::Warning) return;
    const std::lock_guard lock(_errorsLock);
    _errors.emplace_back(message);
  });
}

std::filesystem::path Session::DataFolder() const {
  return _options.DataFolder.empty() ? _temporaryFolder.Path() : _options.DataFolder;
}

Engine& Session::Game() {
  if (!_engine) Start();
  return *_engine;
}

void Session::Start() {
  // First, so that a file that is no level leaves no half-started game behind.
  _preview = _options.LevelFile.empty() ? std::nullopt : std::optional(ReadPreview(_options.LevelFile));
  Screen::Resize(_options.Size);
  Random::Seed(_options.Seed);
  // On the manual clock a picture decoded off the frame comes in the next frame, whatever the machine's speed.
  OffFrameWorkWaits = !_options.KeepsTime;
  // The graphics context opens while the game builds its first scene and paints what of its first frame needs none.
  std::optional<WindowOpening> opening;
  if (_options.Draws && !_graphics) opening.emplace(WindowOptions{.Offscreen = true});
  Tovrik::TovrikManager::Shutdown();
  _engine.emplace(
      _clock,
      HostOptions{.DataFolder = DataFolder(), .Device = {.Language = _options.Language}, .Editor = _options.Editor});
  // The marketing SDK lasts as long as the process on a phone; here each start of the game gets its own.
  _engine->AtEnd(Tovrik::TovrikManager::Shutdown);
  _engine->IsDrawing = _options.Draws;
  Zovavod::Boot([this](Container& container) { InstallTools(container); });
  if (opening) {
    Renderer::PaintAhead();
    _graphics = opening->Take();
  }
  _engine->GetRenderer().Multisampling = _options.Draws && !Gpu::IsSoftware();
}

void Session::InstallTools(Container& container) {
#if ZOVAVOD_DEVELOPMENT
  ListDriverBindableTypes(Core::Bootstrapper::TypesToBindAtStart());
#endif
  if (_options.HasDebugTools) InstallDevelopmentTools(container);
  // Only once, so that a later start finds the progress that has been made since.
  if (const auto level = std::exchange(_options.Level, std::nullopt)) container.Bind<HeadStart>(*level).NonLazy();
  if (_preview) container.BindValue(Zovavod::LevelPreview{*_preview});
#if ZOVAVOD_DEVELOPMENT
  if (!_options.LevelEditorFolder.empty()) InstallLevelEditor(container, DataFolder() / _options.LevelEditorFolder);
#endif
  if (_options.AnswersConsent) container.Bind<ConsentAnswerer>().Also<IInitializable>().NonLazy();
  if (_options.Install) _options.Install(container);
}

void Session::NeedGraphics() {
  if (!_graphics) _graphics = std::make_unique<Window>(WindowOptions{.Offscreen = true});
}

void Session::Quit() { _engine.reset(); }

void Session::RunFrames(int count) {
  Engine& engine = Game();
  for (int frame = 0; frame < count; ++frame) {
    _clock.Advance(_options.KeepsTime ? RefreshesOf(_lastFrame) : ManualClock::Frame);
    const auto start = std::chrono::steady_clock::now();
    _statistics.Measure([&] {
      engine.Step();
      if (engine.IsDrawing) Gpu::Finish();
    });
    _lastFrame = std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now() - start);
  }
}

void Session::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * FramesPerSecond)); }

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
  Game();
  for (int framesLeft = RoundToInt(seconds * FramesPerSecond); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    RunFrames(1);
  }
  return true;
}

void Session::Tap(Vec2 point) {
  for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
    Game().Push(PointerEvent{phase, point});
    RunFrames(1);
  }
}

void Session::Swipe(Vec2 from, Vec2 to, bool secondary, bool held) {
  for (int frame = 0; frame <= SwipeFrames; ++frame) {
    const Vec2 point = Lerp(from, to, static_cast<float>(frame) / SwipeFrames);
    Game().Push(PointerEvent{
        .Phase = frame == 0 ? PointerPhase::Down : PointerPhase::Move, .Position = point, .Secondary = secondary});
    RunFrames(1);
  }
  if (!held) Release(to, secondary);
}

void Session::Release(Vec2 at, bool secondary) {
  Game().Push(PointerEvent{.Phase = PointerPhase::Up, .Position = at, .Secondary = secondary});
  RunFrames(1);
}

void Session::PressKey(const std::string& key) {
  // "left ctrl+z" holds the first while it presses the second.
  const std::vector<std::string> keys = Strings::Split(key, '+');
  for (const std::string& name : keys) Game().Push(KeyEvent{name, true});
  RunFrames(1);
  for (const std::string& name : keys | std::views::reverse) Game().Push(KeyEvent{name, false});
  RunFrames(1);
}

Bitmap Session::Photograph() {
  NeedGraphics();
  return Game().GetRenderer().Photograph();
}

std::vector<std::string> Session::Errors() const {
  const std::lock_guard lock(_errorsLock);
  return _errors;
}

void Session::ForgetErrors() {
  const std::lock_guard lock(_errorsLock);
  _errors.clear();
}

void Session::ForgetErrors(const std::function<bool(const std::string&)>& expected) {
  const std::lock_guard lock(_errorsLock);
  std::erase_if(_errors, expected);
}

}  // namespace Kelvane::Tools
