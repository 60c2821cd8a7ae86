#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/creatives/bundle_creative_panel.hpp"
#include "core/creatives/creative_panel.hpp"
#include "engine/assets/assets.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/offers/boosters_promo_views.hpp"
#include "game/offers/boosters_setup.hpp"

namespace Kelvane {
class Button;
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
class PriceList;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class PopupsController;

/// A promo inside a game popup (pause, win, tasks). It never grants: a tap raises the buy click with the campaign's
/// first product. When that step fails, the host popup steps aside for the error panel and comes back when it closes;
/// Retry takes the offer again.
class BasePromoPanel : public Core::CreativePanel {
 public:
  static void Describe(Type<BasePromoPanel>& type);
  void Construct(Core::AudioService& audioService, Core::ILocalizer& localizer, PopupsController& popupsController,
                 Core::PriceList& prices);

  void SetNoInternetState() override;
  void SetErrorState() override;
  void SetDeclinedState() override;

  /// The offer was tapped. A tap while the panel hides, or while the previous one is still sounding, does nothing.
  Task<> OnPromoClicked();
  /// A promo of a popup's slot asked for anywhere else is refused.
  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;

 protected:
  void Initialize() override;
  void DeInitialize() override;
  /// Sets up the offer buttons' label: the price of a store product as the store reports it, the "get" text of
  /// anything else.
  void SetButtonLabel(Text* label);
  /// The buttons that take the offer, subscribed from initialisation to de-initialisation.
  virtual std::vector<Button*> OfferButtons() const = 0;

  Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audioService = nullptr;
  PopupsController* _popupsController = nullptr;
  Core::PriceList* _prices = nullptr;
  DisposableSet _disposables;

 private:
  Task<> HandleError(bool isNoInternet);
  bool _clicking = false;
  Disposable _price;
};

/// One or two boosters with their amounts, for a price or a video: the one-booster view for one, the two-boosters view
/// for more, which shows the first two.
class PromoBoostersPanel final : public BasePromoPanel {
 public:
  static void Describe(Type<PromoBoostersPanel>& type);

 protected:
  void ArgumentsUpdated() override;
  std::vector<Button*> OfferButtons() const override { return {_button.Get()}; }

 private:
  Ref<Button> _button;
  Ref<Text> _buttonLabel;
  /// Shown for rewarded-video offers.
  Ref<Node> _adText;
  Ref<Boosters::OneBoosterPromoView> _oneBoosterView;
  Ref<Boosters::TwoBoostersPromoView> _twoBoosterView;
  Asset<BoostersSetup> _boostersSetup;
};

/// The remove-ads offer.
class PromoNoAdsPanel final : public BasePromoPanel {
 public:
  static void Describe(Type<PromoNoAdsPanel>& type);

 protected:
  void ArgumentsUpdated() override;
  std::vector<Button*> OfferButtons() const override { return {_button.Get()}; }

 private:
  Ref<Button> _button;
  Ref<Text> _buttonLabel;
  Ref<Node> _adText;
  Ref<Text> _noAdsText;
  std::string _noAds = "settings.screen.remove.ads.zovavod";
};

/// The icon and text of one event mode in its promo.
struct TimeLimitedEventPromoData {
  static void Describe(Type<TimeLimitedEventPromoData>& type);

  TimeLimitedEventType EventType = TimeLimitedEventType::Wildwest;
  std::string Icon;
  std::string LocKey;
};

/// The promo looks of the event modes.
struct TimeLimitedEventsPromoSetup {
  static void Describe(Type<TimeLimitedEventsPromoSetup>& type);

  const TimeLimitedEventPromoData* FindData(TimeLimitedEventType eventType) const;
  /// None when the id names no event.
  const TimeLimitedEventPromoData* FindData(std::string_view eventId) const;

  std::vector<TimeLimitedEventPromoData> Setup;
};

/// An event mode with its icon and text. A campaign whose first payout names a mode without a look fails to prepare.
class PromoTLEPanel final : public BasePromoPanel {
 public:
  static void Describe(Type<PromoTLEPanel>& type);

  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;

 protected:
  void ArgumentsUpdated() override;
  std::vector<Button*> OfferButtons() const override { return {_button.Get(), _tryButton.Get()}; }

 private:
  const TimeLimitedEventPromoData* DataFor(const std::vector<Core::ProductDef>& products) const;

  Ref<Button> _button;
  Ref<Image> _icon;
  Ref<Text> _text;
  Ref<Button> _tryButton;
  Ref<Text> _buttonText;
  TimeLimitedEventsPromoSetup _tleSetup;
  std::string _buttonTextKey = "zovavod.modes.screen.promo.try.button";
};

/// The game's bundle creative: a card generator's payout shows as the "collection_cards" item with its cards.
class CustomBundleCreativePanel final : public Core::BundleCreativePanel {
 public:
  static void Describe(Type<CustomBundleCreativePanel>& type);
  void Construct(AppliedRewardsProvider& rewardsProvider);

 protected:
  std::pair<std::string, int> FilterProductData(std::string type, int amount) override;

 private:
  AppliedRewardsProvider* _rewardsProvider = nullptr;
};

}  // namespace Kelvane::Zovavod
