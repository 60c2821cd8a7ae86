#include "core/profile/bundle_data_model.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Core {

void BundleDataModel::Describe(Type<BundleDataModel>& type) {
  type.Field("Spot", &BundleDataModel::Spot);
  type.Field("ScreenId", &BundleDataModel::ScreenId);
  type.Field("ConsumablesCounter", &BundleDataModel::ConsumablesCounter);
  type.Field("RewardCounterIds", &BundleDataModel::RewardCounterIds);
  type.Field("Progress", &BundleDataModel::Progress);
  type.Field("CurrentStep", &BundleDataModel::CurrentStep);
}

void EndlessPromoDataResult::Describe(Type<EndlessPromoDataResult>& type) {
  type.Field("Spot", &EndlessPromoDataResult::Spot);
  type.Field("ScreenId", &EndlessPromoDataResult::ScreenId);
  type.Field("Products", &EndlessPromoDataResult::Products);
  type.Field("Progress", &EndlessPromoDataResult::Progress);
}

}  // namespace Kelvane::Core
