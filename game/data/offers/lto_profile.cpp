/*
 * Keeps the keys of viewed offers in the profile and announces an offer when it is first marked; a
 * repeat neither saves nor announces.
 */
#include "game/data/offers/lto_profile.hpp"

#include <algorithm>

namespace Kelvane::Zovavod {

void LtoProfile::Describe(Type<LtoProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("AlreadyViewedOffers", &LtoProfile::AlreadyViewedOffers);
  type.Field("ShowEmailCollectorLto", &LtoProfile::ShowEmailCollectorLto);
}

void LtoProfile::SectionLoaded() { SubscribeOn(ShowEmailCollectorLto); }

bool LtoProfile::IsViewed(const Tovrik::LtoInfo& offer) const {
  return std::ranges::find(AlreadyViewedOffers, GetOfferKey(offer)) != AlreadyViewedOffers.end();
}

void LtoProfile::SetAsViewed(const Tovrik::LtoInfo& offer) {
  if (IsViewed(offer)) return;
  // Stored before the announcement, so a subscriber that asks IsViewed() already gets true.
  AlreadyViewedOffers.push_back(GetOfferKey(offer));
  Save();
  _ltoViewed.OnNext(offer);
}

}  // namespace Kelvane::Zovavod
