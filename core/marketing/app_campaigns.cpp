/*
 * Wraps the SDK's campaigns as campaigns with products by copying the origin's name, type and
 * screen. A promotion gets one made product, while a deep link shares its bonus's list.
 */
#include "core/marketing/app_campaigns.hpp"

namespace Kelvane::Core {

// The origin must not be null. Destination reads through the Origin member, which is declared
// first, because the parameter is already moved from.
PromoProduct::PromoProduct(std::shared_ptr<const Tovrik::PromoCampaign> origin)
    : Origin(std::move(origin)), Destination(Origin->Destination) {
  ProductID = Destination.Type == Tovrik::DestinationType::Application ? "promo.application" : "promo.link";
  Context = Origin->Screen.Attributes;
}

PromotionCampaign::PromotionCampaign(std::shared_ptr<const Tovrik::PromoCampaign> origin)
    : Origin(std::move(origin)), Destination(Origin->Destination) {
  Type = Origin->Type;
  Name = Origin->Name;
  Screen = Origin->Screen;
  Products.push_back(std::make_shared<PromoProduct>(Origin));
}

DeepLinkCampaign::DeepLinkCampaign(std::shared_ptr<const Tovrik::BonusCampaign> origin, std::string deeplink)
    : Origin(std::move(origin)), Deeplink(std::move(deeplink)) {
  Type = Tovrik::CampaignType::Bonus;
  if (!Origin) return;
  Name = Origin->Name;
  Screen = Origin->Screen;
  Products = Origin->Products;
}

}  // namespace Kelvane::Core
