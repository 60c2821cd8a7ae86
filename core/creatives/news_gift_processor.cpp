#include "core/creatives/news_gift_processor.hpp"

#include "core/profile/common_profile.hpp"

namespace Kelvane::Core {

bool NewsGiftProcessor::IsTaken(const CommonProfile& profile, const ProductDef& product) {
  return product.Source == ProductSource::Bonus && profile.TakenNewsGifts.contains(product.Id);
}

Task<> NewsGiftProcessor::ProcessPurchase(CreativePanel&, const ProductDef& product, const Tovrik::ICampaign&,
                                          CampaignResult result) {
  if (result != CampaignResult::Applied || product.Source != ProductSource::Bonus) return {};
  // The gift's payout is in the wallet of this same section and not yet written.
  _profile.TakenNewsGifts.insert(product.Id);
  _profile.Save(/*immediately=*/true);
  return {};
}

}  // namespace Kelvane::Core
