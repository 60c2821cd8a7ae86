/*
 * Sets up the data folder, the process-wide current host and the services around it, and passes on
 * what happens to the app. Construction resolves and locks the folder before preferences are
 * opened in it. Later, focus changes, deep links and the quit reach subscribers through subjects,
 * and preferences are saved on a pause and on quitting.
 */
#include "engine/host/host.hpp"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/log.hpp"
#include "engine/host/allocator.hpp"
#include "engine/host/desktop_java_bridge.hpp"
#include "engine/host/files.hpp"
#include "engine/host/stack_trace.hpp"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;

Host* currentHost = nullptr;

fs::path DefaultDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "zovavod";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zovavod";
  throw IoError("Neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

HostOptions WithFolders(HostOptions options) {
  options.DataFolder = fs::absolute(options.DataFolder.empty() ? DefaultDataFolder() : options.DataFolder);
  if (options.AssetFolder.empty()) options.AssetFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";

  std::error_code failure;
  fs::create_directories(options.DataFolder, failure);
  // create_directories also succeeds for a folder that already exists, even a read-only one, so
  // write access is checked separately.
  if (!failure && access(options.DataFolder.c_str(), W_OK) != 0) failure.assign(errno, std::generic_category());
  if (failure) throw IoError(fmt::format("Cannot save to {}: {}", options.DataFolder.string(), failure.message()));
  return options;
}

bool IsWebOrMail(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

// Members are initialized in the order of their declaration, which matters here: DataFolder needs
// the options, the lock must come before the preferences, and JournalOf needs the journal map.
Host::Host(HostOptions options)
    : _options(WithFolders(std::move(options))),
      _lock(_options.DataFolder),
      _previous(currentHost),
      _preferences(DataFolder() / "preferences.json"),
      _java(std::make_unique<DesktopJavaBridge>(*this)),
      _haptics(std::make_unique<DesktopHaptics>(JournalOf("haptics"))) {
  Allocator::KeepLargeBlocksApart();
  Log::SetStackTraceSource(&OwnStackTrace);
  for (size_t channel = 0; channel < _stackTraces.size(); ++channel)
    _stackTraces[channel] = Log::GetStackTraceLogType(static_cast<LogChannel>(channel));
  currentHost = this;
}

// Gives back the log's settings and the host that was current before, so nested hosts must end in
// the reverse order of their creation.
Host::~Host() {
  for (size_t channel = 0; channel < _stackTraces.size(); ++channel)
    Log::SetStackTraceLogType(static_cast<LogChannel>(channel), _stackTraces[channel]);
  currentHost = _previous;
}

IJavaBridge& Host::Java() { return *_java; }

TovrikPlugin::StandIn& Host::MarketingPlugin() { return _java->MarketingPlugin(); }

bool Host::Exists() { return currentHost != nullptr; }

Host& Host::Current() {
  if (!currentHost) throw NullReferenceError("There is no host");
  return *currentHost;
}

std::string Host::DeviceId() {
  constexpr std::string_view Key = "Host.DeviceId";
  if (!_preferences.HasKey(Key)) {
    std::random_device entropy;
    // Four 32-bit numbers of eight hex digits each make 32 characters. Saving at once keeps the id
    // the same on the next run.
    _preferences.SetString(Key, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    _preferences.Save();
  }
  return _preferences.GetString(Key);
}

double Host::ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The kernel gives the figure in kilobytes: 204800 becomes 200. Without such a line the result
    // is 0.
    if (double kilobytes = 0; word == "VmRSS:" && status >> kilobytes) return kilobytes / 1024;
  }
  return 0;
}

int Host::FreeDiskMegabytes() const {
  if (_freeDiskMegabytes) return *_freeDiskMegabytes;
  // Shifting by 20 turns bytes into megabytes, and the cap keeps a huge disk within an int.
  return int(std::min<uintmax_t>(fs::space(DataFolder()).available >> 20, INT_MAX));
}

Journal& Host::JournalOf(std::string_view name) {
  // A map's entries stay where they are when others are added, so references handed out earlier,
  // such as the one in DesktopHaptics, remain valid.
  if (const auto found = _journals.find(name); found != _journals.end()) return found->second;
  return _journals.emplace(name, DataFolder() / "journal" / fmt::format("{}.jsonl", name)).first->second;
}

void Host::OpenUrl(const std::string& url) {
  JournalOf("links").Write({{"url", url}});
  if (!_options.OpensLinks || !IsWebOrMail(url)) return;
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

void Host::Share(const std::string& text, const fs::path& file) {
  JournalOf("share").Write({{"text", text}, {"file", file.string()}});
}

std::string Host::Clipboard() const {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return _clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Host::SetClipboard(const std::string& text) {
  _clipboard = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

void Host::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Host::SetFocused(bool focused) {
  // The flag changes before anyone is told, so subscribers already see the new state; a repeated
  // value raises nothing.
  if (std::exchange(_focused, focused) == focused) return;
  if (focused) {
    _pauseChanged.OnNext(false);
    _focusChanged.OnNext(true);
  } else {
    _focusChanged.OnNext(false);
    _pauseChanged.OnNext(true);
    // Saved last, to include what subscribers stored while handling the pause.
    _preferences.Save();
  }
}

void Host::OpenDeepLink(std::string url) {
  // Stored before the event, so LastDeepLink is current for subscribers and for code that looks
  // later.
  _lastDeepLink = url;
  _deepLinkOpened.OnNext(url);
}

void Host::AnnounceQuit() {
  if (std::exchange(_quitAnnounced, true)) return;
  _quitting.OnNext();
  _preferences.Save();
}

}  // namespace Kelvane
