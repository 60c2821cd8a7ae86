#pragma once

#include <string>
#include <vector>

#include "core/marketing/product_def.hpp"

namespace Kelvane::Core {

/// One stage of an endless offer's progress bar.
struct EndlessPromoStageData {
  explicit EndlessPromoStageData(int target) : Target(target) {}

  /// Points that fill it, counted from the end of the stage before.
  const int Target;
  /// Empty when it pays one item; else the type of the chest or bundle that it pays.
  std::string Type;
  std::vector<PayoutDef> Payouts;
};

/// The stages of an endless offer, in order.
struct EndlessPromoStageListData {
  std::vector<EndlessPromoStageData> Stages;

  /// The targets from the screen's "stages"; throws `ArgumentError` when it is missing or no object. A missing
  /// "stage_k" is logged and left out.
  void InitializeStages(const Tovrik::ICampaign& campaign);
  /// Each stage's payouts from the campaign's first product, which must be a bonus product with exactly one payout
  /// per stage; throws otherwise. Gives that product.
  ProductDef InitializeProducts(const Tovrik::ICampaignWithProducts& campaign);

  /// The bar's position for a score: the index of the stage being filled plus its fill; the number of stages once
  /// every stage is full.
  float ClampedProgress(int score) const;
  /// The number of stages that a score fills.
  int FilledStages(int score) const;
  /// The stage that the bar shows at a position: the one being filled, or the last when all are full.
  const EndlessPromoStageData* ShownStage(int currentStage) const;
};

}  // namespace Kelvane::Core
