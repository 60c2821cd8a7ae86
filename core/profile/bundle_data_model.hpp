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
  OrderedMap<std::string, ReactiveProperty<int>> ConsumablesCounter;
  /// Its entries in `CommonProfile::RewardedProducts`.
  std::set<std::string> RewardCounterIds;
  ReactiveProperty<int> Progress;
  int CurrentStep = 0;
};

/// What older versions saved in place of a `BundleDataModel`.
struct EndlessPromoDataResult {
  static void Describe(Type<EndlessPromoDataResult>& type);

  std::string Spot;
  std::string ScreenId;
  std::set<std::string> Products;
  int Progress = 0;
};

}  // namespace Kelvane::Core
