#pragma once

#include <set>
#include <string>

#include "engine/base/ordered_map.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {

/// The saved progress of one creative bundle: an endless promo chain or a wheel offer.
struct BundleDataModel {
  static void Describe(Type<BundleDataModel>& type);

  std::string Spot;
  std::string ScreenId;
  /// The showing of the offer that the record belongs to; empty in records kept before it was.
  std::string OfferKey;
  OrderedMap<std::string, ReactiveProperty<int>> ConsumablesCounter;
  /// Its entries in `CommonProfile::RewardedProducts`.
  std::set<std::string> RewardCounterIds;
  ReactiveProperty<int> Progress;
  int CurrentStep = 0;
  /// The stages of an endless offer's bar that are paid, whatever sizes the offer gives them later; -1 until a stage's
  /// payout counts them, when the progress tells how many were.
  int PaidStages = -1;

  /// Whether the record is of that showing of its offer; one kept before records named theirs is of any.
  bool IsOf(const std::string& offerKey) const { return OfferKey.empty() || OfferKey == offerKey; }
};

/// The mark in `CommonProfile::DoneOnce` of a showing of an offer that the game has completed, kept in the write that
/// clears its record: a marketing plugin that could not keep the completion would offer it whole again.
inline std::string CompletedOfferMark(const std::string& offerKey) { return "offer_completed/" + offerKey; }

/// What older versions saved in place of a `BundleDataModel`.
struct EndlessPromoDataResult {
  static void Describe(Type<EndlessPromoDataResult>& type);

  std::string Spot;
  std::string ScreenId;
  std::set<std::string> Products;
  int Progress = 0;
};

}  // namespace Kelvane::Core
