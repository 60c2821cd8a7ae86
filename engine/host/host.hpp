#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.hpp"
#include "engine/host/attitude_sensor.hpp"
#include "engine/host/device_info.hpp"
#include "engine/host/folder_lock.hpp"
#include "engine/host/haptics.hpp"
#include "engine/host/java_bridge.hpp"
#include "engine/host/journal.hpp"
#include "engine/host/preference_store.hpp"
#include "engine/host/tovrik_plugin/plugin_host.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane {

class DesktopJavaBridge;
namespace TovrikPlugin {
class StandIn;
}  // namespace TovrikPlugin

/// What the game runs on: the phone, or the desktop editor of a Development build.
enum class RuntimePlatform { Android, Editor };

struct HostOptions {
  /// Empty for `$XDG_DATA_HOME/zovavod`.
  std::filesystem::path DataFolder;
  /// Empty for `assets` beside the executable.
  std::filesystem::path AssetFolder;
  DeviceInfo Device;
  /// Whether links reach the desktop's browser. They are journalled either way.
  bool OpensLinks = false;
  /// Reports the editor in place of the phone, so that vendors' libraries emulate themselves.
  bool Editor = false;
};

/// The phone that the game believes it runs on. A program makes one before anything else, and its window or driver
/// tells it what happens to the app. Main thread only.
class Host final : public TovrikPlugin::IPluginHost {
 public:
  /// Becomes the current host for as long as it lives, and holds the data folder for this process. Throws IoError when
  /// the data folder cannot be written or another process holds it.
  explicit Host(HostOptions options = {});
  Host(const Host&) = delete;
  ~Host() override;

  static Host& Current();
  static bool Exists();

  RuntimePlatform Platform() const { return _options.Editor ? RuntimePlatform::Editor : RuntimePlatform::Android; }
  const DeviceInfo& Device() const { return _options.Device; }
  /// Random, made once for a data folder.
  std::string DeviceId() override;

  const std::filesystem::path& DataFolder() const override { return _options.DataFolder; }
  const std::filesystem::path& AssetFolder() const override { return _options.AssetFolder; }
  /// The memory that the program takes up.
  static double ResidentMegabytes();
  int FreeDiskMegabytes() const;
  /// Pretends that so much is free; nothing returns to the truth.
  void OverrideFreeDiskMegabytes(std::optional<int> megabytes) { _freeDiskMegabytes = megabytes; }

  PreferenceStore& Preferences() { return _preferences; }
  /// `<data>/journal/<name>.jsonl`
  Journal& JournalOf(std::string_view name) override;
  IJavaBridge& Java();
  /// The marketing plugin that the Java bridge plays, whose campaigns document the driver and the placeholder store
  /// read.
  TovrikPlugin::StandIn& MarketingPlugin();
  IHaptics& Haptics() { return *_haptics; }
  /// Another motor, or none: a device without one, say.
  void SetHaptics(std::unique_ptr<IHaptics> haptics) { _haptics = std::move(haptics); }
  IAttitudeSensor& AttitudeSensor() { return *_attitudeSensor; }
  void SetAttitudeSensor(std::unique_ptr<IAttitudeSensor> sensor) { _attitudeSensor = std::move(sensor); }

  bool IsNetworkReachable() const { return _networkReachable; }
  void SetNetworkReachable(bool reachable) { _networkReachable = reachable; }

  /// Hands a web or mail address to the system, and notes it in the journal "links".
  void OpenUrl(const std::string& url) override;
  /// The share sheet, with a text or a file. On the desktop it is a line in the journal "share".
  void Share(const std::string& text, const std::filesystem::path& file = {});
  /// The desktop's clipboard; without a window, one of the host's own.
  std::string Clipboard() const;
  void SetClipboard(const std::string& text);
  void KeepScreenAwake(bool awake);

  bool IsFocused() const { return _focused; }
  /// As on a phone, losing focus is followed by a pause, and a resume comes before focus returns.
  void SetFocused(bool focused);
  Observable<bool> OnFocusChanged() override { return _focusChanged; }
  Observable<bool> OnPauseChanged() { return _pauseChanged; }

  /// The link that started the app or last reached it; empty when there was none.
  const std::string& LastDeepLink() const { return _lastDeepLink; }
  void OpenDeepLink(std::string url);
  Observable<std::string> OnDeepLink() { return _deepLinkOpened; }

  /// Asks the program to end after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  /// Called by the program before it takes the game down. Only the first call counts.
  void AnnounceQuit();
  Observable<> OnQuitting() { return _quitting; }

 private:
  HostOptions _options;
  FolderLock _lock;
  Host* _previous;
  /// What the log kept of stacks before: an app's choice of them ends with its host.
  std::array<StackTraceLogType, static_cast<size_t>(LogChannel::Exception) + 1> _stackTraces{};
  PreferenceStore _preferences;
  std::map<std::string, Journal, std::less<>> _journals;
  std::unique_ptr<DesktopJavaBridge> _java;
  std::unique_ptr<IHaptics> _haptics;
  std::unique_ptr<IAttitudeSensor> _attitudeSensor = std::make_unique<AccelerometerAttitude>();

  std::optional<int> _freeDiskMegabytes;
  std::string _lastDeepLink;
  std::string _clipboard;
  bool _networkReachable = true;
  bool _focused = true;
  bool _quitRequested = false;
  bool _quitAnnounced = false;

  Subject<bool> _focusChanged;
  Subject<bool> _pauseChanged;
  Subject<std::string> _deepLinkOpened;
  Subject<> _quitting;
};

}  // namespace Kelvane
