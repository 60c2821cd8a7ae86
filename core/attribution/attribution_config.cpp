/*
 * Pairs every setting and milestone of the section with the text name it goes by, so that the type
 * description can reach the member through a pointer. No value is set here: the defaults stay in
 * the member initialisers of the class. A milestone is registered as one whole field, and what
 * lies inside it, such as its id, its value and its tokens, is described separately by the event
 * type's own `Describe`. A member added to the class needs its line here too, or the description
 * does not know it.
 */
#include "core/attribution/attribution_config.hpp"

namespace Kelvane::Core {

void AttributionConfig::Describe(Type<AttributionConfig>& type) {
  using Self = AttributionConfig;
  // Names the base, so that the described type is tied to `ConfigSection` as well as to its own
  // fields.
  type.Bases<ConfigSection>();
  // The quoted name and the member pointer are independent of each other. Renaming the member
  // alone keeps the described name, while changing the text changes the name that the description
  // offers.
  type.Field("IronSourceAdQualityGPS", &Self::IronSourceAdQualityGPS);
  type.Field("IronSourceAdQualityIOS", &Self::IronSourceAdQualityIOS);
  type.Field("EnableAdjustLogging", &Self::EnableAdjustLogging);
  type.Field("AdjustAppGPS", &Self::AdjustAppGPS);
  type.Field("AdjustAppIOS", &Self::AdjustAppIOS);
  type.Field("MistplayIOSToken", &Self::MistplayIOSToken);
  type.Field("MistplayGPSToken", &Self::MistplayGPSToken);
  // The number in a name is only part of the name. The count that matters is the event's
  // `DesiredValue`, so a `SessionNumber5` given a `DesiredValue` of 7 would still be found under
  // the name `SessionNumber5`.
  type.Field("SessionNumber5", &Self::SessionNumber5);
  type.Field("SessionNumber10", &Self::SessionNumber10);
  type.Field("SessionNumber20", &Self::SessionNumber20);
  type.Field("SessionNumber30", &Self::SessionNumber30);
  type.Field("SessionNumber40", &Self::SessionNumber40);
  type.Field("SessionNumber50", &Self::SessionNumber50);
  type.Field("SessionNumber60", &Self::SessionNumber60);
  type.Field("SessionNumber70", &Self::SessionNumber70);
  type.Field("SessionNumber80", &Self::SessionNumber80);
  type.Field("SessionNumber90", &Self::SessionNumber90);
  type.Field("SessionNumber100", &Self::SessionNumber100);
  type.Field("SessionTime5", &Self::SessionTime5);
  type.Field("SessionTime10", &Self::SessionTime10);
  type.Field("SessionTime20", &Self::SessionTime20);
  type.Field("SessionTime30", &Self::SessionTime30);
  type.Field("SessionTime40", &Self::SessionTime40);
  type.Field("SessionTime50", &Self::SessionTime50);
  type.Field("SessionTime60", &Self::SessionTime60);
  type.Field("SessionTime90", &Self::SessionTime90);
  type.Field("SessionTime120", &Self::SessionTime120);
  type.Field("SessionTime150", &Self::SessionTime150);
  type.Field("SessionTime180", &Self::SessionTime180);
  type.Field("SessionTime210", &Self::SessionTime210);
  type.Field("SessionTime240", &Self::SessionTime240);
  type.Field("SessionTime270", &Self::SessionTime270);
  type.Field("SessionTime300", &Self::SessionTime300);
  type.Field("SessionTime330", &Self::SessionTime330);
  type.Field("SessionTime360", &Self::SessionTime360);
  type.Field("SessionTime390", &Self::SessionTime390);
  type.Field("SessionTime420", &Self::SessionTime420);
  type.Field("SessionTime450", &Self::SessionTime450);
  type.Field("SessionTime480", &Self::SessionTime480);
  // These two stand for an answer and not for a count, yet they are ordinary events and are
  // registered in the same way.
  type.Field("AttPermissionAllowed", &Self::AttPermissionAllowed);
  type.Field("AttPermissionNotAllowed", &Self::AttPermissionNotAllowed);
  type.Field("PurchasesMade2", &Self::PurchasesMade2);
  type.Field("PurchasesMade3", &Self::PurchasesMade3);
  type.Field("PurchasesMade5", &Self::PurchasesMade5);
  type.Field("PurchasesMade7", &Self::PurchasesMade7);
  type.Field("PurchasesMade10", &Self::PurchasesMade10);
  type.Field("PurchasesMade12", &Self::PurchasesMade12);
  type.Field("PurchasesMade15", &Self::PurchasesMade15);
  // What limits these four to the first day is the `Day0` flag inside the event, not the ending of
  // the name.
  type.Field("Rewarded10VideosD0", &Self::Rewarded10VideosD0);
  type.Field("Rewarded5VideosD0", &Self::Rewarded5VideosD0);
  type.Field("Inter10VideosD0", &Self::Inter10VideosD0);
  type.Field("Inter5VideosD0", &Self::Inter5VideosD0);
  type.Field("Rewarded5Videos", &Self::Rewarded5Videos);
  type.Field("Rewarded10Videos", &Self::Rewarded10Videos);
  type.Field("Rewarded15Videos", &Self::Rewarded15Videos);
  type.Field("Rewarded20Videos", &Self::Rewarded20Videos);
  type.Field("Rewarded25Videos", &Self::Rewarded25Videos);
  type.Field("Rewarded30Videos", &Self::Rewarded30Videos);
  type.Field("Rewarded40Videos", &Self::Rewarded40Videos);
  type.Field("Rewarded50Videos", &Self::Rewarded50Videos);
  type.Field("Rewarded70Videos", &Self::Rewarded70Videos);
  type.Field("Rewarded100Videos", &Self::Rewarded100Videos);
  type.Field("AdImpression5", &Self::AdImpression5);
  type.Field("AdImpression10", &Self::AdImpression10);
  type.Field("AdImpression20", &Self::AdImpression20);
  type.Field("AdImpression30", &Self::AdImpression30);
  type.Field("AdImpression40", &Self::AdImpression40);
  type.Field("AdImpression50", &Self::AdImpression50);
  type.Field("AdImpression60", &Self::AdImpression60);
  type.Field("AdImpression70", &Self::AdImpression70);
  type.Field("AdImpression80", &Self::AdImpression80);
  type.Field("AdImpression90", &Self::AdImpression90);
  type.Field("AdImpression100", &Self::AdImpression100);
}

}  // namespace Kelvane::Core
