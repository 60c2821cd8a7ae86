/*
 * Draws the debug menu whenever the gui calls back while the input lock is held. Initialize must
 * run first: it registers the draw callback and starts following the modules, whose containers
 * Entries combines with the app's into one sorted list of pages. A page answers with a
 * DebugEntryResult, which DrawDebugEntries turns into closing, restarting or quitting. The scroll
 * position and the weights toggle are kept in the menu's prefs, the shake setting in the host's
 * preferences.
 */
#include "tools/debug/debug_menu.hpp"

#include <filesystem>
#include <optional>

#include <imgui.h>

#include "core/common/ads_mediator.hpp"
#include "core/common/user_info.hpp"
#include "core/modules/module_history.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/host/host.hpp"
#include "engine/input/event_system.hpp"
#include "libs/utilities/collections.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using Core::AudioState;

constexpr std::string_view KeyDetectShakeEnabled = "Debug.DetectShakeEnabled";
constexpr float ResetWidth = 85;

/// The stored shake setting of the running host, kept from its first read.
struct ShakeCache {
  std::filesystem::path Owner;
  std::optional<bool> Enabled;
};

// The data folder stands for the host: when another host is running, the kept value is dropped and
// read anew. Returning a reference lets the callers fill the cache in place.
std::optional<bool>& CachedShake() {
  static ShakeCache cache;
  if (cache.Owner != Host::Current().DataFolder()) cache = {Host::Current().DataFolder(), std::nullopt};
  return cache.Enabled;
}

void DrawMuteToggle(const std::string& label, ReactiveProperty<AudioState>& setting) {
  // A temporary mute hides the toggle, so that a press cannot replace it with a lasting choice.
  if (setting.Value() == AudioState::TemporaryMuted) return;
  bool muted = setting.Value() == AudioState::Muted;
  if (DrawToggle(label, muted)) setting.Set(muted ? AudioState::Muted : AudioState::Enabled);
}

}  // namespace

DebugMenu::DebugMenu(Container& app, ImmediateGui& gui, Core::UserInfo& userInfo, Core::CommonProfile& profile,
                     Core::IModuleHistory& moduleHistory, IAppReloader& reloader)
    : _app(app),
      _gui(gui),
      _userInfo(userInfo),
      _profile(profile),
      _moduleHistory(moduleHistory),
      _reloader(reloader) {}

void DebugMenu::Initialize() {
  _subscriptions +=
      _moduleHistory.OnModuleLoaded().Subscribe([this](Container* module) { _modules.push_back(module); });
  // A module leaves the list when it unloads, so that Entries does not resolve from a container
  // that is gone.
  _subscriptions +=
      _moduleHistory.OnModuleUnloaded().Subscribe([this](Container* module) { std::erase(_modules, module); });
  _subscriptions += _gui.Add([this] { Draw(); });
}

void DebugMenu::Open() {
  if (!IsOpen()) _inputLock = EventSystem::Current().Lock();
}

bool DebugMenu::DetectShakeEnabled() {
  std::optional<bool>& cached = CachedShake();
  if (!cached) cached = Host::Current().Preferences().GetInt(KeyDetectShakeEnabled) != 0;
  return *cached;
}

void DebugMenu::SetDetectShakeEnabled(bool enabled) {
  std::optional<bool>& cached = CachedShake();
  // An empty cache equals neither true nor false, so a call before the first read always writes
  // the value.
  if (cached == enabled) return;
  Host::Current().Preferences().SetInt(KeyDetectShakeEnabled, enabled);
  cached = enabled;
}

std::vector<IDebugEntry*> DebugMenu::Entries() const {
  std::vector<IDebugEntry*> entries;
  const auto collect = [&](Container* container) {
    for (IDebugEntry* entry : container->ResolveAll<IDebugEntry>()) {
      if (!Utilities::Contains(entries, entry)) entries.push_back(entry);
    }
  };
  std::ranges::for_each(_modules, collect);
  collect(&_app);
  // Modules were collected before the app, and the stable sort keeps that order for equal weights:
  // module pages at 1 and 0.1 and an app page at 1 come out as 0.1, the module's 1, the app's 1.
  std::ranges::stable_sort(entries, {}, &IDebugEntry::SortingWeight);
  return entries;
}

void DebugMenu::Draw() {
  if (!IsOpen()) return;
  const Disposable window = BeginWindow("Debug menu", ImmediateGui::SafeArea(BannerHeight()));
  {
    const Disposable scrolling = BeginScrollView("Pages", 1);
    // The kept position is restored on the first frame only; storing on that frame too would
    // overwrite it with the scroll from before the restore.
    if (ImGui::IsWindowAppearing()) {
      ImGui::SetScrollY(_prefs.GetVector2("ScrollPosition").y);
    } else {
      _prefs.SetVector2("ScrollPosition", {0, ImGui::GetScrollY()});
    }
    DrawGeneralTab();
    DrawInitTab();
    DrawDebugEntries();
  }
  DrawBottomRow();
}

int DebugMenu::BannerHeight() const {
  // The banner stands at the bottom of the safe area unless the player has bought the game without ads.
  auto* ads = _app.TryResolve<Core::IAdsMediator>();
  auto* wallet = _app.TryResolve<Core::Wallet>();
  // No mediator means no banner, while a missing wallet counts as no purchase.
  if (!ads || (wallet && wallet->NonConsumables.Get(Core::NonConsumableType::NoAds).Value())) return 0;
  return ads->BannerHeight();
}

void DebugMenu::DrawGeneralTab() {
  const Disposable section = BeginSection("General");
  FieldLabel("User ID");
  if (Button("Copy")) Host::Current().SetClipboard(_userInfo.Id);
  Label(_userInfo.Id);
  DrawReadOnlyField("Country Code:", _userInfo.CountryCode.Value());
  const auto session = _userInfo.Session();
  DrawReadOnlyField("Session:", session ? std::to_string(session->Value()) : "");

  {
    // What is typed in it is not kept: the answer changes only by the question or by Reset.
    std::string gdpr = NameOf(_profile.Gdpr.Value());
    // Keeps 85 free for the Reset button; the block ends the reservation before that button is
    // drawn.
    const Disposable room = LeaveRoomAtTheEnd(ResetWidth);
    DrawTextField("Gdpr: ", gdpr);
  }
  SameRow();
  if (Button("Reset", ResetWidth)) _profile.Gdpr.Set(Core::GdprState::NotAsked);
  DrawReadOnlyField("Att: ", NameOf(_profile.Att.Value()));
  DrawReadOnlyField("Google Consent: ", NameOf(_profile.GoogleConsent.Value()));

  DrawToggle("Successfully Skip Ads", _profile.SkipAds);
  DrawMuteToggle("Music muted", _profile.Music);
  DrawMuteToggle("Sounds muted", _profile.Sounds);
  DrawToggle("Vibrations enabled", _profile.Vibrations);
}

void DebugMenu::DrawInitTab() {
  const auto services = _app.ResolveAll<Core::Service>();
  // The section disappears once all services are ready. While one of three is not, all three are
  // listed.
  if (std::ranges::all_of(services, Core::IsReady, &Core::Service::State)) return;
  const Disposable section = BeginSection("Initialization");
  for (const Core::Service* service : services) {
    FieldLabel(fmt::format("{}:", Reflect(*service).Type.Name()));
    Label(NameOf(service->State()));
  }
}

DebugEntryResult DebugMenu::DrawEntry(IDebugEntry& entry) {
  const Disposable id = BeginId(entry.Name());
  const Disposable section = BeginSection(entry.Foldable() ? "" : entry.Name());
  const std::string title = _showWeights ? fmt::format("{} ({})", entry.Name(), entry.SortingWeight()) : entry.Name();
  // A foldable page is drawn only when IsFolded returns true; a page that does not fold skips that
  // call and is drawn each time.
  return entry.Foldable() && !IsFolded(title, _prefs) ? DebugEntryResult::Nothing : entry.Draw(_prefs);
}

void DebugMenu::DrawDebugEntries() {
  for (IDebugEntry* entry : Entries()) {
    const DebugEntryResult result = DrawEntry(*entry);
    if (result == DebugEntryResult::Restart) _reloader.ReloadApp();
    if (result == DebugEntryResult::Quit) Host::Current().RequestQuit();
    // Close ends the loop, so the pages after this one are not drawn in this frame; the other
    // results let it go on.
    if (result == DebugEntryResult::Close) return Close();
  }
}

void DebugMenu::DrawBottomRow() {
  const float width = ShareOfRow(3);
  if (Button("Close", width)) Close();
  SameRow();
  if (Button("Restart", width)) _reloader.ReloadApp();
  SameRow();
  if (DrawToggle("Wights", _showWeights)) _prefs.SetBool("ShowWeights", _showWeights);
}

}  // namespace Kelvane::Tools
