/*
 * Plays the ad library and its header bidding inside the app, with delays and panels in place of a
 * real network. Requests are written to the "ads" journal, and ad results come back as events
 * posted to the frame loop. A full-screen ad passes from Load through the loaded set to Show,
 * which uses it up. The banner instead has a wanted state that one coroutine brings the panel to.
 * The scripted outcome steers loads, shows and the banner, and stays in force until the next
 * Script call.
 */
#include "core/ads/placeholder/placeholder_ad_network.hpp"

#include <nlohmann/json.hpp>

#include "core/ads/placeholder/placeholder_ad_panel.hpp"
#include "core/ads/placeholder/placeholder_banner.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/device/device_type.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/event_system.hpp"

namespace Kelvane::Core {
namespace {

/// How long the network takes to start and to fill a request.
constexpr float StartSeconds = 0.3f;
constexpr float LoadSeconds = 0.5f;
/// When a player who closes early does.
constexpr float EarlyCloseSeconds = 1;
/// A phone's screen density is its dots per inch over this.
constexpr float BaseDpi = 160;

// The ordered JSON type keeps keys as they were inserted, so "call" stays first in an entry.
void Note(nlohmann::ordered_json entry) { Host::Current().JournalOf("ads").Write(entry); }

}  // namespace

void DescribeEnum(Enum<PlaceholderAdNetwork::Outcome>& values) {
  using enum PlaceholderAdNetwork::Outcome;
  values.Add(Fill, "Fill", {}, "fill").Add(NoFill, "NoFill", {}, "no-fill");
  values.Add(DisplayFailure, "DisplayFailure", {}, "display-failure").Add(EarlyClose, "EarlyClose", {}, "early-close");
}

void DescribeEnum(Enum<AdFormat>& values) {
  using enum AdFormat;
  values.Add(Banner, "Banner").Add(Interstitial, "Interstitial").Add(Rewarded, "Rewarded");
}

PlaceholderAdNetwork::PlaceholderAdNetwork(Named<IPanelOf<PlaceholderAdPanel>, Ids::PlaceholderAdId> adPanel,
                                           Named<IPanelOf<PlaceholderBanner>, Ids::PlaceholderBannerId> bannerPanel,
                                           IPlatformNavigationStack& navigationStack)
    : _adPanel(adPanel), _bannerPanel(bannerPanel), _navigationStack(navigationStack) {}

// The outcome is read when a load or show reaches its decision, not when it was requested. A load
// already waiting its half second therefore still follows a change made here.
void PlaceholderAdNetwork::Script(Outcome outcome) {
  _outcome = outcome;
  Note({{"call", "Script"}, {"outcome", WireNameOf(outcome)}});
  // Ads loaded earlier go too, so IsReady turns false at once. The other outcomes leave them in
  // place.
  if (outcome == Outcome::NoFill) _loaded.clear();
}

// An ad counts as showing before its panel has been loaded, so the panel can still be null here;
// the result is then 0.
float PlaceholderAdNetwork::Remaining() const {
  const PlaceholderAdPanel* panel = _adPanel.GetPanel();
  return _showing && panel ? panel->Remaining() : 0;
}

// Listeners run from the frame loop, not inside the call that caused the event. The weak pointer
// drops events that outlive this object. It also means the object must be owned by a shared_ptr,
// since otherwise the pointer is empty and no event is delivered.
void PlaceholderAdNetwork::Post(AdEvent event) {
  FrameLoop::Post([this, alive = weak_from_this(), event = std::move(event)] {
    if (!alive.expired()) _events.OnNext(event);
  });
}

// Revenue stays 0 and "undefined" in this record; ShowAd fills in the real figures on a copy. For
// a rewarded ad the creative id is "placeholder-Rewarded".
AdInfo PlaceholderAdNetwork::InfoOf(AdFormat format, const std::string& adUnitId, const std::string& placement) const {
  return {.AdUnitId = adUnitId,
          .NetworkName = "Placeholder",
          .NetworkPlacement = NameOf(format),
          .CreativeId = "placeholder-" + NameOf(format),
          .Placement = placement,
          .RevenuePrecision = "undefined",
          .Revenue = 0};
}

void PlaceholderAdNetwork::SetVerboseLogging(bool enabled) { Note({{"call", "SetVerboseLogging"}, {"on", enabled}}); }
// Records only whether a key was given, so the key itself stays out of the journal.
void PlaceholderAdNetwork::SetSdkKey(const std::string& key) { Note({{"call", "SetSdkKey"}, {"set", !key.empty()}}); }
void PlaceholderAdNetwork::SetUserId(const std::string& id) { Note({{"call", "SetUserId"}, {"id", id}}); }
void PlaceholderAdNetwork::SetMuted(bool muted) { Note({{"call", "SetMuted"}, {"muted", muted}}); }
void PlaceholderAdNetwork::SetExtraParameter(const std::string& key, const std::string& value) {
  Note({{"call", "SetExtraParameter"}, {"key", key}, {"value", value}});
}
void PlaceholderAdNetwork::SetHasUserConsent(bool consent) {
  Note({{"call", "SetHasUserConsent"}, {"consent", consent}});
}
void PlaceholderAdNetwork::SetTargetingKeywords(std::optional<std::vector<std::string>> keywords) {
  // No keywords at all is written as null, which keeps it distinct from an empty list.
  Note({{"call", "SetTargetingKeywords"}, {"keywords", keywords ? nlohmann::ordered_json(*keywords) : nullptr}});
}

void PlaceholderAdNetwork::Initialize(std::function<void(MediationConfiguration)> initialized) {
  Note({{"call", "Initialize"}});
  StartUp(std::move(initialized)).Forget();
}

Task<> PlaceholderAdNetwork::StartUp(std::function<void(MediationConfiguration)> initialized) {
  co_await Delay(StartSeconds, Clock::Unscaled);
  // Set before the callback runs, so code called from it already finds the library started.
  _initialized = true;
  if (initialized) initialized({.CountryCode = Host::Current().Device().Country});
}

bool PlaceholderAdNetwork::IsTablet() const { return DeviceTypeChecker::IsTablet(); }
// A screen of 320 dots per inch gives a density of 2.
float PlaceholderAdNetwork::ScreenDensity() const { return Screen::Dpi() / BaseDpi; }

void PlaceholderAdNetwork::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                  const std::string& value) {
  Note({{"call", "SetLocalExtraParameter"}, {"unit", adUnitId}, {"key", key}, {"value", value}});
}

// Full-screen ads

void PlaceholderAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
  Note({{"call", "Load"}, {"format", NameOf(format)}, {"unit", adUnitId}});
  LoadAd(format, adUnitId).Forget();
}

// The unit id is taken by value because the coroutine goes on after Load has returned, when a
// reference could be dangling. The wait uses the unscaled clock, so a load also finishes while the
// game's time is stopped.
Task<> PlaceholderAdNetwork::LoadAd(AdFormat format, std::string adUnitId) {
  co_await Delay(LoadSeconds, Clock::Unscaled);
  if (_outcome == Outcome::NoFill) {
    Post({.What = AdEvent::Kind::LoadFailed,
          .Format = format,
          .AdUnitId = adUnitId,
          .Error = {.Code = 204, .Message = "No fill"}});
    co_return;
  }
  // Entered before the event is posted, so a listener that asks IsReady on Loaded gets true.
  _loaded.insert({format, adUnitId});
  Post({.What = AdEvent::Kind::Loaded, .Format = format, .AdUnitId = adUnitId, .Info = InfoOf(format, adUnitId, "")});
}

bool PlaceholderAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
  return _loaded.contains({format, adUnitId});
}

void PlaceholderAdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  Note({{"call", "Show"}, {"format", NameOf(format)}, {"unit", adUnitId}, {"placement", placement}});
  ShowAd(format, adUnitId, placement).Forget();
}

// Runs one full-screen ad from start to finish. A refused show posts DisplayFailed alone.
// Otherwise the order is Displayed, RevenuePaid, ReceivedReward if earned, then Hidden, with
// Clicked wherever the player presses.
Task<> PlaceholderAdNetwork::ShowAd(AdFormat format, std::string adUnitId, std::string placement) {
  const AdInfo info = InfoOf(format, adUnitId, placement);
  const auto fail = [&](std::string message) {
    Post({.What = AdEvent::Kind::DisplayFailed,
          .Format = format,
          .AdUnitId = adUnitId,
          .Info = info,
          .Error = {.Code = -23, .Message = std::move(message)}});
  };
  std::string failure;
  // The checks run in rising priority and the last one that applies names the failure. With
  // DisplayFailure scripted and nothing loaded, the message is "No ad is loaded for the unit".
  if (_outcome == Outcome::DisplayFailure) failure = "The ad could not be displayed";
  // Erasing both tests for the ad and uses it up, so another show needs another load.
  if (_loaded.erase({format, adUnitId}) == 0) failure = "No ad is loaded for the unit";
  if (_showing) failure = "Another ad is showing";
  if (!failure.empty()) {
    fail(std::move(failure));
    co_return;
  }

  // Set before the first wait, so a second Show that arrives while the panel is loading is
  // refused.
  _showing = true;
  // Must be read before the scale is set to 0, or the game would stay frozen afterwards. Only one
  // ad runs at a time, so this is never the 0 set by another ad.
  const float scale = Time::Scale();
  Time::SetScale(0);
  const Disposable backKey = _navigationStack.Block();
  // Undone by a destructor, so the game's time comes back however the coroutine ends, by an
  // exception too.
  const Disposable restore([this, scale] {
    _showing = false;
    Time::SetScale(scale);
  });
  const Ref<PlaceholderAdPanel> panel = co_await _adPanel.LoadPanel();
  // The ad plays over the whole app: it takes presses even while the game blocks its own.
  const Disposable input = EventSystem::Current().TakeOver(panel->GetNode());
  const bool rewarded = format == AdFormat::Rewarded;
  const float seconds = rewarded ? RewardedSeconds : InterstitialSeconds;
  // The click handler holds copies of what it needs and checks that the network still exists, as a
  // press comes long after this call.
  panel->Prepare(rewarded, seconds, [this, alive = weak_from_this(), format, adUnitId, info] {
    if (alive.expired()) return;
    Note({{"call", "Clicked"}, {"format", NameOf(format)}, {"unit", adUnitId}});
    Post({.What = AdEvent::Kind::Clicked, .Format = format, .AdUnitId = adUnitId, .Info = info});
  });
  co_await panel->ShowAsync();
  Post({.What = AdEvent::Kind::Displayed, .Format = format, .AdUnitId = adUnitId, .Info = info});
  // A copy carries the revenue, so the other events of this ad keep the plain record.
  AdInfo paid = info;
  paid.RevenuePrecision = "exact";
  paid.Revenue = rewarded ? RewardedRevenue : InterstitialRevenue;
  Post({.What = AdEvent::Kind::RevenuePaid, .Format = format, .AdUnitId = adUnitId, .Info = paid});

  // Left empty, the ad is not told to close early. Under EarlyClose it closes after 1 second.
  std::optional<float> closesAfter;
  if (_outcome == Outcome::EarlyClose) closesAfter = EarlyCloseSeconds;
  const bool watched = co_await panel->Play(closesAfter);
  // Posted ahead of Hidden, so a listener knows by the time the ad closes whether the reward was
  // earned. Interstitials never post it.
  if (watched && rewarded) {
    Post({.What = AdEvent::Kind::ReceivedReward, .Format = format, .AdUnitId = adUnitId, .Info = info});
  }
  // Tested again because the ad has been playing since the panel was last used.
  if (panel) co_await panel->HideAsync();
  Note({{"call", "Hidden"}, {"format", NameOf(format)}, {"unit", adUnitId}, {"watched", watched}});
  Post({.What = AdEvent::Kind::Hidden, .Format = format, .AdUnitId = adUnitId, .Info = info});
}

// Banner

void PlaceholderAdNetwork::CreateBanner(const std::string& adUnitId) {
  Note({{"call", "CreateBanner"}, {"unit", adUnitId}});
  // Only remembers the unit; nothing appears until ShowBanner. There is one banner, so a second
  // call replaces the first unit.
  _banner = adUnitId;
}

void PlaceholderAdNetwork::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                   const std::string& value) {
  Note({{"call", "SetBannerExtraParameter"}, {"unit", adUnitId}, {"key", key}, {"value", value}});
}

void PlaceholderAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  Note({{"call", "SetBannerBackgroundColor"}, {"unit", adUnitId}, {"alpha", color.A}});
}

void PlaceholderAdNetwork::ShowBanner(const std::string& adUnitId) {
  Note({{"call", "ShowBanner"}, {"unit", adUnitId}});
  if (adUnitId != _banner) return;
  // Records what is wanted and leaves the work to FollowBanner, which may already be running.
  _bannerShown = true;
  FollowBanner().Forget();
}

void PlaceholderAdNetwork::HideBanner(const std::string& adUnitId) {
  Note({{"call", "HideBanner"}, {"unit", adUnitId}});
  if (adUnitId != _banner) return;
  _bannerShown = false;
  FollowBanner().Forget();
}

void PlaceholderAdNetwork::DestroyBanner(const std::string& adUnitId) {
  Note({{"call", "DestroyBanner"}, {"unit", adUnitId}});
  if (adUnitId == _banner) _banner.clear();
}

// Brings the panel to the wanted state, checking again after each wait. If HideBanner comes while
// the panel is still appearing, its own call returns at once, and the running loop then sees a
// shown panel that is not wanted and hides it.
Task<> PlaceholderAdNetwork::FollowBanner() {
  // Lets one loop run at a time, so two never show and hide the same panel at once. The flag is
  // cleared when that loop ends.
  if (std::exchange(_followingBanner, true)) co_return;
  const Disposable done([this] { _followingBanner = false; });
  while (_bannerPanel.IsShowing() != _bannerShown) {
    if (!_bannerShown) {
      // The panel exists here: the states differ and hidden is wanted, so it must be showing.
      co_await _bannerPanel.GetPanel()->HideAsync();
      continue;
    }
    // Copied because the banner's unit may change during the waits below, and the event should
    // name the unit this pass began with.
    const std::string unit = _banner;
    if (_outcome == Outcome::NoFill) {
      // Gives up the wish to show, so the wanted state matches the hidden panel until ShowBanner
      // is called again.
      _bannerShown = false;
      Post({.What = AdEvent::Kind::LoadFailed,
            .Format = AdFormat::Banner,
            .AdUnitId = unit,
            .Error = {.Code = 204, .Message = "No fill"}});
      co_return;
    }
    const Ref<PlaceholderBanner> panel = co_await _bannerPanel.LoadPanel();
    // At density 2 this is 100 pixels on a phone and 180 on a tablet.
    panel->SetHeight(ScreenDensity() * (IsTablet() ? 90.f : 50.f));
    co_await panel->ShowAsync();
    Post({.What = AdEvent::Kind::Loaded,
          .Format = AdFormat::Banner,
          .AdUnitId = unit,
          .Info = InfoOf(AdFormat::Banner, unit, "")});
  }
}

void PlaceholderAdNetwork::ShowDebugger() { Note({{"call", "ShowDebugger"}}); }

// Header bidding

void PlaceholderAdNetwork::Initialize(const std::string& appId) {
  // This overload takes an app id and starts header bidding; the one taking a callback starts the
  // ad library. It does not touch the started flag.
  Note({{"call", "PrebidInitialize"}, {"app", appId}});
}
void PlaceholderAdNetwork::UseMediation() { Note({{"call", "PrebidUseMediation"}}); }
void PlaceholderAdNetwork::SetLogging(bool enabled) { Note({{"call", "PrebidSetLogging"}, {"on", enabled}}); }
void PlaceholderAdNetwork::SetTestMode(bool enabled) { Note({{"call", "PrebidSetTestMode"}, {"on", enabled}}); }

void PlaceholderAdNetwork::RequestBanner(int width, int height, const std::string& slotId, Callbacks callbacks) {
  Note({{"call", "PrebidRequestBanner"}, {"width", width}, {"height", height}, {"slot", slotId}});
  // The answer is posted, so it comes after the request has returned; the slot id is copied to
  // last until then. Bids ignore the scripted outcome and always succeed: slot "a" gets
  // "placeholder-bid:a".
  FrameLoop::Post([callbacks = std::move(callbacks), slotId] {
    if (callbacks.Succeeded) callbacks.Succeeded("placeholder-bid:" + slotId);
  });
}

void PlaceholderAdNetwork::RequestVideo(int width, int height, const std::string& slotId, Callbacks callbacks) {
  Note({{"call", "PrebidRequestVideo"}, {"width", width}, {"height", height}, {"slot", slotId}});
  FrameLoop::Post([callbacks = std::move(callbacks), slotId] {
    if (callbacks.Succeeded) callbacks.Succeeded("placeholder-bid:" + slotId);
  });
}

}  // namespace Kelvane::Core
