/*
 * Defines the interface through which the game asks for ads, and an implementation that has none
 * to give. The game states its wish for a banner in one property and reads from another whether
 * the banner is up, while guards hold it off for a time. Videos are loaded and shown by separate
 * calls, whose tasks carry the outcome. The implementation without ads answers loads and shows at
 * once with a failure, so callers need no special case for it.
 */
#pragma once

#include <functional>
#include <string>

#include "core/ads/ad_results.hpp"
#include "engine/async/task.hpp"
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

  // Handed out writable: the game sets its wish here, while IsBannerActive can only be read.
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
  // The placement and the callbacks are taken by value, as the show can go on after the caller's
  // own copies are gone.
  virtual Task<AdShowResult> ShowRewardedVideoAsync(std::string placement, ShowCallbacks callbacks) = 0;
  virtual Task<AdShowResult> ShowInterVideoAsync(std::string placement, ShowCallbacks callbacks) = 0;
};

/// The mediator of an app without an ad network: no banner and no video, ever.
class NoAds final : public IAdsMediator {
 public:
  // A working property although nothing in this class reacts to it, so the game can set its wish
  // as with any mediator.
  ReactiveProperty<bool>& IsBannerRequired() override { return _bannerRequired; }
  ReadOnlyReactiveProperty<bool> IsBannerActive() const override { return _bannerActive; }
  Observable<AdShowResult> OnBannerEvent() const override { return {}; }
  Observable<AdImpression> OnBannerClicked() const override { return {}; }
  int BannerHeight() const override { return 0; }
  Color BannerBackgroundColor() const override { return _bannerBackground; }
  // The colour is kept although nothing draws it, so whoever sets it reads the same one back.
  void SetBannerBackgroundColor(Color color) override { _bannerBackground = color; }
  Color BannerCloseColor() const override { return {}; }
  // No count is kept, as there is no banner to hold off.
  Disposable TemporaryDisableBanner() override { return {}; }
  void RefreshBanner() override {}

  bool IsRewardedVideoReady() const override { return false; }
  bool IsInterVideoReady() const override { return false; }
  Task<AdLoadResult> LoadRewardVideoAsync() override { return FailToLoad(); }
  Task<AdLoadResult> LoadInterVideoAsync() override { return FailToLoad(); }
  Task<AdShowResult> ShowRewardedVideoAsync(std::string, ShowCallbacks) override {
    // NotReady agrees with the two ready queries, which answer false.
    return FromResult(AdShowResult::NotReady());
  }
  Task<AdShowResult> ShowInterVideoAsync(std::string, ShowCallbacks) override {
    return FromResult(AdShowResult::NotReady());
  }

 private:
  // The task is already completed. LoadVideoAsync notices that it did not wait and pauses a frame
  // between attempts, so with this mediator it keeps asking until its time-out or a cancellation.
  static Task<AdLoadResult> FailToLoad() { return FromResult(AdLoadResult::MediatorError("There is no ad network")); }

  ReactiveProperty<bool> _bannerRequired;
  ReactiveProperty<bool> _bannerActive;
  Color _bannerBackground;
};

}  // namespace Kelvane::Core
