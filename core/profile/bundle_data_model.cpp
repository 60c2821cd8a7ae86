/*
 * Names the saved fields of a bundle's progress record and of the older record it replaced, with
 * ranges for the newer one's numbers. The older form stays described because
 * CommonProfile::MigrateBundles turns it into the newer.
 */
#include "core/profile/bundle_data_model.hpp"

#include <limits>

#include "core/profile/profile_section.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {

void BundleDataModel::Describe(Type<BundleDataModel>& type) {
  type.Field("Spot", &BundleDataModel::Spot);
  type.Field("ScreenId", &BundleDataModel::ScreenId);
  type.Field("OfferKey", &BundleDataModel::OfferKey);
  type.Field("ConsumablesCounter", &BundleDataModel::ConsumablesCounter).Range(0, MostSavedCount);
  type.Field("RewardCounterIds", &BundleDataModel::RewardCounterIds);
  // A wheel's taken sectors and an independent bundle's taken products are bits, one each.
  type.Field("Progress", &BundleDataModel::Progress).Range(0, std::numeric_limits<int>::max());
  type.Field("CurrentStep", &BundleDataModel::CurrentStep).Range(0, std::numeric_limits<int>::max());
  // A record starts at -1, so a lower bound of 0 would shut out its starting value.
  type.Field("PaidStages", &BundleDataModel::PaidStages).Range(-1, MostSavedCount);
}

// On migration Progress becomes CurrentStep and Products becomes RewardCounterIds.
void EndlessPromoDataResult::Describe(Type<EndlessPromoDataResult>& type) {
  type.Field("Spot", &EndlessPromoDataResult::Spot);
  type.Field("ScreenId", &EndlessPromoDataResult::ScreenId);
  type.Field("Products", &EndlessPromoDataResult::Products);
  type.Field("Progress", &EndlessPromoDataResult::Progress);
}

}  // namespace Kelvane::Core
