/*
 * Defines what the game can ask of its ads, whichever mediator serves them. Interstitials and
 * rewarded videos are tasks that end in a result record, whose state tells how they went. The
 * banner is steered through properties and reports through streams.
 */
#pragma once

#include <functional>
#include <string>

#include "core/common/ad_results.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {

/// The game's one entry for the banner, interstitials and rewarded videos.
class IAdsMediator {
 public:
  /// Either may be empty.
  struct ShowCallbacks {
    std::function<void(const AdImpression&)> Displayed;
    std::function<void(const AdImpression&)> Clicked;
  };

  virtual ~IAdsMediator() = default;

  // Writable, unlike IsBannerActive: callers say here whether a banner is wanted, and read there
  // whether one is active.
  virtual ReactiveProperty<bool>& IsBannerRequired() = 0;
  virtual ReadOnlyReactiveProperty<bool> IsBannerActive() const = 0;
  virtual Observable<AdShowResult> OnBannerEvent() const = 0;
  virtual Observable<AdImpression> OnBannerClicked() const = 0;
  /// Pixels.
  virtual int BannerHeight() const = 0;
  virtual Color BannerBackgroundColor() const = 0;
  virtual void SetBannerBackgroundColor(Color color) = 0;
  virtual Color BannerCloseColor() const = 0;
  /// No banner is shown while any such guard is held.
  virtual Disposable TemporaryDisableBanner() = 0;
  virtual void RefreshBanner() = 0;

  virtual bool IsRewardedVideoReady() const = 0;
  virtual bool IsInterVideoReady() const = 0;
  virtual Task<AdLoadResult> LoadRewardVideoAsync() = 0;
  virtual Task<AdLoadResult> LoadInterVideoAsync() = 0;
  // The placement and the callbacks come by value, so an implementation written as a coroutine
  // keeps its own copies while suspended.
  virtual Task<AdShowResult> ShowRewardedVideoAsync(std::string placement, ShowCallbacks callbacks) = 0;
  virtual Task<AdShowResult> ShowInterVideoAsync(std::string placement, ShowCallbacks callbacks) = 0;
};

}  // namespace Kelvane::Core
