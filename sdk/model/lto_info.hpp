#pragma once

#include <string>

#include "engine/base/date_time.hpp"
#include "sdk/model/creatives.hpp"

namespace Kelvane::Tovrik {

/// One limited-time offer.
struct LtoInfo {
  /// Takes the window and the badge; the name and the spot stay.
  void TakeUpdatesFrom(const LtoInfo& other);
  std::string ToString() const;
  /// Tells this showing of the offer from any other.
  std::string GetOfferKey() const;
  friend bool operator==(const LtoInfo&, const LtoInfo&) = default;

  std::string CampaignName;
  /// Where the game shows the badge.
  std::string Spot;
  DateTime StartTime;
  DateTime EndTime;
  LtoBadgeCreative BadgeCreative;
  /// Named by an update whose entry for it did not read: the offer keeps the state that it had before, or is not added.
  bool Unreadable = false;
};

}  // namespace Kelvane::Tovrik
