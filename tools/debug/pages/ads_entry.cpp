/*
 * Shows the mediator's readiness and banner state, and starts test shows of both video kinds.
 * Until the mediator's service is ready only a notice is drawn, so nothing below that check runs
 * earlier. The test shows run as detached tasks while the menu closes.
 */
#include "tools/debug/pages/ads_entry.hpp"

#include "core/ads/max_mediator.hpp"
#include "core/common/engine_events_facade.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

DebugEntryResult AdsEntry::Draw(Utilities::Prefs&) {
  if (_mediator.Service::State() != Core::ServiceState::Ready) {
    Label("Max SDK still initializing");
    return DebugEntryResult::Nothing;
  }
  Label(fmt::format("Is Rewarded Video Ready: {}", _mediator.IsRewardedVideoReady()));
  Label(fmt::format("Is Interstitial Video Ready: {}", _mediator.IsInterVideoReady()));
  Label("Country Code: " + _mediator.Configuration().CountryCode);
  Label(fmt::format("Banner Height: {}", _mediator.BannerHeight()));
  bool required = _mediator.IsBannerRequired().Value();
  // The toggle edits a local copy, which is written back only when it was changed.
  if (DrawToggleField("Is Banner Required", required, 155)) _mediator.IsBannerRequired().Set(required);
  Label(fmt::format("Temporary Deactivation: {}", _mediator.BannerDeactivations().Value()));
  SameRow();
  // Drops all the holds at once, however many there are.
  if (Button("Release", 75)) _mediator.BannerDeactivations().Set(0);
  bool active = _mediator.IsBannerActive().Value();
  // For display: the copy is not written back.
  DrawToggleField("Is Banner Active", active, 155);

  switch (ButtonRow({"Show Rewarded", "Show Inter", "Show Debugger"})) {
    case 0:
      TestShow(/*rewarded=*/true).Forget();
      return DebugEntryResult::Close;
    case 1:
      TestShow(/*rewarded=*/false).Forget();
      return DebugEntryResult::Close;
    case 2:
      _mediator.ShowMediationDebugger();
      return DebugEntryResult::Close;
    default:
      return DebugEntryResult::Nothing;
  }
}

Task<> AdsEntry::TestShow(bool rewarded) {
  // Held until the coroutine ends, so it spans both the loading and the show, and is let go on the
  // early return too.
  const Disposable events = _engineEvents.DisablePauseAndFocusEvents();
  const Core::AdLoadResult loaded =
      co_await (rewarded ? _mediator.LoadRewardVideoAsync() : _mediator.LoadInterVideoAsync());
  // Without a loaded ad nothing is shown.
  if (loaded.State != Core::AdLoadState::Loaded) co_return;
  if (rewarded) {
    co_await _mediator.ShowRewardedVideoAsync("debug", {});
  } else {
    co_await _mediator.ShowInterVideoAsync("debug", {});
  }
}

}  // namespace Kelvane::Tools
