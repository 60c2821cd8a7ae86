/*
 * Shows the campaign SDK's limits and drives its environment, campaign requests, debug parameters
 * and analytics settings. Nothing but a notice is drawn until the SDK has a platform. Debug
 * parameters live in two places that must change together: the campaigns, which hold the typed
 * value, and _debugParamsHistory, which holds the text as entered and feeds the list on the page.
 * The analytics fields are kept in the preferences and reach the SDK only through Apply, which
 * also records what was applied.
 */
#include "tools/debug/pages/tovrik_entry.hpp"

#include <fmt/format.h>

#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/host/host.hpp"
#include "libs/utilities/prefs.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/tovrik/debug_tovrik_analytics_service.hpp"

namespace Kelvane::Tools {

using namespace GUITools;
using Tovrik::TovrikManager;

namespace {

constexpr float SmallButton = 80;
// Each analytics setting has two keys: the value being edited, and the value last applied, which
// DrawAnalytics compares to decide whether Apply has anything to do.
constexpr std::string_view GroupSizeKey = DebugTovrikAnalyticsService::TovrikAnalyticsGroupSize;
constexpr std::string_view SyncIntervalKey = DebugTovrikAnalyticsService::TovrikAnalyticsSyncInterval;
constexpr std::string_view GroupSizeAppliedKey = DebugTovrikAnalyticsService::TovrikAnalyticsGroupSizeCurrent;
constexpr std::string_view SyncIntervalAppliedKey = DebugTovrikAnalyticsService::TovrikAnalyticsSyncIntervalCurrent;

// Takes the spot by value, since the coroutine outlives the call and the field it came from can be
// edited meanwhile. The wait puts the request on a later frame than the press, which itself asks
// the menu to close.
Task<> RequestNextFrame(Core::TovrikService* tovrik, std::string spot) {
  co_await NextFrame();
  co_await tovrik->RequestCampaign(spot);
}

/// A field that keeps only whole numbers, or nothing.
void DrawIntegerPreference(std::string_view label, std::string_view key, Utilities::Prefs& prefs) {
  std::string text = prefs.GetString(key, "1");
  // Text that does not parse is not stored, so the next draw shows the last stored value again.
  // Empty text is stored, to let the field be cleared before typing a new number.
  if (DrawTextField(label, text) && (text.empty() || Strings::Parse<int>(text))) prefs.SetString(key, text);
}

}  // namespace

// The first type that fits wins, so the order matters: "1" becomes an integer and not a number
// with decimals, "2.5" a double and "True" a bool. Anything else stays a string, passed on with
// its spaces, as only the comparison with the two words uses the trimmed form.
Core::SpotValue TovrikEntry::ParseValue(const std::string& text) {
  if (const auto integer = Strings::Parse<int>(text)) return *integer;
  if (const auto number = Strings::Parse<double>(text)) return *number;
  const std::string_view word = Strings::Trim(text);
  if (Strings::EqualsIgnoringCase(word, "true")) return true;
  if (Strings::EqualsIgnoringCase(word, "false")) return false;
  return text;
}

void TovrikEntry::SetDebugParam(const std::string& spot, const std::string& key, const std::string& value) {
  // Keeps the raw text, not the parsed value, so that DrawCampaigns can compare it with what
  // stands in the field. Setting the same key again replaces its value.
  _debugParamsHistory[spot][key] = value;
  _campaigns.SetParam(spot, key, ParseValue(value));
}

void TovrikEntry::ClearDebugParams() {
  // The history tells which parameters to take out of the campaigns, so it is cleared only after
  // the loop.
  for (const auto& [spot, parameters] : _debugParamsHistory)
    for (const auto& [key, value] : parameters) _campaigns.RemoveParam(spot, key);
  _debugParamsHistory.clear();
}

DebugEntryResult TovrikEntry::Draw(Utilities::Prefs& prefs) {
  if (!TovrikManager::Platform()) {
    Label("The SDK has not started");
    return DebugEntryResult::Nothing;
  }
  DrawLimits();
  {
    const Disposable section = BeginSection();
    if (Button("Reset config")) TovrikManager::ResetAndForceUpdate();
  }
  DebugEntryResult result = DrawEnvironment();
  // Both parts are drawn whatever the first one returned. If both ask for something, the
  // campaigns' result wins; their Nothing does not erase a Restart from the environment.
  if (const DebugEntryResult campaigns = DrawCampaigns(); campaigns != DebugEntryResult::Nothing) result = campaigns;
  DrawAnalytics(prefs);
  return result;
}

void TovrikEntry::DrawLimits() {
  const Disposable section = BeginSection();
  const Tovrik::Limits limits = TovrikManager::Limits();
  DrawReadOnlyField("Global Interval", fmt::format("{}", limits.GlobalInterval));
  DrawReadOnlyField("Sessions Interval", fmt::format("{}", limits.SessionsInterval));
  DrawReadOnlyField("Interstitial Interval", fmt::format("{}", limits.InterstitialInterval));
  DrawReadOnlyField("Reward Interstitial Interval", fmt::format("{}", limits.RewardInterstitialInterval));
  DrawReadOnlyField("Impressions Per Session", fmt::format("{}", limits.ImpressionsPerSession));
  DrawReadOnlyField("Interstitials Per Session", fmt::format("{}", limits.InterstitialsPerSession));
}

DebugEntryResult TovrikEntry::DrawEnvironment() {
  const Disposable section = BeginSection();
  using Tovrik::Environment;
  const Environment environment = _profile.Env.Value();
  Label(fmt::format("Environment: {}", environment == Environment::Production ? "Production" : "Staging"));
  if (Button("Switch", SmallButton))
    _profile.Env.Set(environment == Environment::Production ? Environment::Staging : Environment::Production);
  SameRow();
  if (Button("Sync", SmallButton)) TovrikManager::Sync();
  SameRow();
  // The last control of the section, so returning early skips no drawing. Only this button asks
  // for a restart; Switch and Sync leave the page as it is.
  if (!Button("Reset", SmallButton)) return DebugEntryResult::Nothing;
  TovrikManager::Reset();
  return DebugEntryResult::Restart;
}

DebugEntryResult TovrikEntry::DrawCampaigns() {
  const Disposable section = BeginSection();
  DebugEntryResult result = DebugEntryResult::Nothing;
  DrawTextField("Event Name", _debugEventName);
  {
    // A request needs a spot name, so the button is disabled while the field is empty.
    const Disposable disabled = BeginDisabled(_debugEventName.empty());
    if (Button("Request Campaign")) {
      result = DebugEntryResult::Close;
      RequestNextFrame(&_tovrik, _debugEventName).Forget();
    }
  }
  DrawTextField("Param Key", _debugParam.first);
  DrawTextField("Param Value", _debugParam.second);
  // Looked up with find, because operator[] would add an empty spot to the history for each name
  // typed.
  const auto spot = _debugParamsHistory.find(_debugEventName);
  // With "level" set to "3" for the spot "start", the same three fields disable the button, and
  // changing the value to "4" enables it again.
  const bool alreadySet = spot != _debugParamsHistory.end() && spot->second.contains(_debugParam.first) &&
                          spot->second.at(_debugParam.first) == _debugParam.second;
  {
    const Disposable disabled = BeginDisabled(_debugEventName.empty() || _debugParam.first.empty() || alreadySet);
    if (Button("Set debug param")) SetDebugParam(_debugEventName, _debugParam.first, _debugParam.second);
  }
  // Erasing inside the loops would invalidate the iterators they stand on, so the press is noted
  // here and the history changed afterwards. The pair holds copies, which stay valid when the
  // map's own strings are destroyed.
  std::optional<std::pair<std::string, std::string>> removed;
  for (const auto& [name, parameters] : _debugParamsHistory) {
    for (const auto& [key, value] : parameters) {
      const Disposable id = BeginId(name + "/" + key);
      Label(fmt::format("Spot: {} Param: {} Value: {}", name, key, value));
      SameRow();
      if (Button("Remove", SmallButton)) {
        _campaigns.RemoveParam(name, key);
        removed = {name, key};
      }
    }
  }
  if (removed) {
    auto& parameters = _debugParamsHistory[removed->first];
    parameters.erase(removed->second);
    // A spot left without parameters is dropped too, so the history holds only spots with
    // something set.
    if (parameters.empty()) _debugParamsHistory.erase(removed->first);
  }
  if (Button("Clear all debug params")) ClearDebugParams();
  return result;
}

void TovrikEntry::DrawAnalytics(Utilities::Prefs& prefs) {
  const Disposable section = BeginSection();
  Label("Tovrik Analytics");
  DrawIntegerPreference("Group Size", GroupSizeKey, prefs);
  DrawIntegerPreference("Sync Interval", SyncIntervalKey, prefs);
  // Read back after the fields are drawn, so an edit made in this pass already counts for the
  // Apply button below.
  const std::string groupSize = prefs.GetString(GroupSizeKey, "1");
  const std::string syncInterval = prefs.GetString(SyncIntervalKey, "1");
  const bool applied =
      groupSize == prefs.GetString(GroupSizeAppliedKey) && syncInterval == prefs.GetString(SyncIntervalAppliedKey);
  {
    // Empty text must keep Apply disabled: the parsed values are dereferenced below without a
    // check, and the fields store nothing else that fails to parse.
    const Disposable disabled = BeginDisabled(groupSize.empty() || syncInterval.empty() || applied);
    if (Button("Apply")) {
      prefs.SetString(GroupSizeAppliedKey, groupSize);
      prefs.SetString(SyncIntervalAppliedKey, syncInterval);
      // Writes the preferences out before the SDK is told of the new values.
      Host::Current().Preferences().Save();
      TovrikManager::TweakAnalyticsConfig(*Strings::Parse<int>(groupSize), *Strings::Parse<int>(syncInterval));
    }
  }
  if (Button("Reset")) {
    prefs.SetString(GroupSizeKey, "1");
    prefs.SetString(SyncIntervalKey, "1");
    // The applied keys are deleted rather than set to "1", so the preferences no longer record any
    // applied value, while the fields go back to their default.
    prefs.DeleteKey(GroupSizeAppliedKey);
    prefs.DeleteKey(SyncIntervalAppliedKey);
    Host::Current().Preferences().Save();
    TovrikManager::ResetAnalyticsConfig();
  }
}

}  // namespace Kelvane::Tools
