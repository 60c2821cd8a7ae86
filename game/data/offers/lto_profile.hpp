#pragma once

#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "engine/reactive/subject.hpp"
#include "sdk/model/lto_info.hpp"

namespace Kelvane::Zovavod {

/// The home screen's offers that the player has opened, kept for good by their showing's key.
class LtoProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<LtoProfile>& type);

  static std::string GetOfferKey(const Tovrik::LtoInfo& offer) { return offer.GetOfferKey(); }
  bool IsViewed(const Tovrik::LtoInfo& offer) const;
  /// Adds the offer's key once, and announces it then.
  void SetAsViewed(const Tovrik::LtoInfo& offer);
  Observable<Tovrik::LtoInfo> OnLtoViewed() const { return _ltoViewed; }

  std::vector<std::string> AlreadyViewedOffers;
  ReactiveProperty<bool> ShowEmailCollectorLto{true};

 private:
  void SectionLoaded() override;

  Subject<Tovrik::LtoInfo> _ltoViewed;
};

}  // namespace Kelvane::Zovavod
