/*
 * Describes the tracking records to the engine's type system by pairing a text name with a pointer
 * to each member, so generic code can reach the fields without knowing the struct. Both ad network
 * records build on IAdsImpression and add fields of their own.
 */
#include "sdk/model/tracking_records.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Tovrik {

void IAdsImpression::Describe(Type<IAdsImpression>& type) {
  type.Field("Mediation", &IAdsImpression::Mediation);
  // The described name differs from the member's: Id is known as UnitId.
  type.Field("UnitId", &IAdsImpression::Id);
  type.Field("Network", &IAdsImpression::Network);
}

void ApplovinAdsImpression::Describe(Type<ApplovinAdsImpression>& type) {
  // The base is named because its three fields are not repeated here.
  type.Bases<IAdsImpression>();
  type.Field("ImpressionId", &ApplovinAdsImpression::ImpressionId);
  type.Field("Revenue", &ApplovinAdsImpression::Revenue);
  type.Field("Precision", &ApplovinAdsImpression::Precision);
}

void IronSourceAdsImpression::Describe(Type<IronSourceAdsImpression>& type) {
  using Self = IronSourceAdsImpression;
  type.Bases<IAdsImpression>();
  type.Field("AdUnit", &Self::AdUnit);
  type.Field("InstanceName", &Self::InstanceName);
  type.Field("Revenue", &Self::Revenue);
  type.Field("Precision", &Self::Precision);
  type.Field("Ab", &Self::Ab);
  type.Field("AuctionId", &Self::AuctionId);
  type.Field("SegmentName", &Self::SegmentName);
  type.Field("LifetimeRevenue", &Self::LifetimeRevenue);
  // Here the two names differ in case only, EncryptedCPM against EncryptedCpm, which matters to an
  // exact lookup.
  type.Field("EncryptedCPM", &Self::EncryptedCpm);
}

void BonusInfo::Describe(Type<BonusInfo>& type) {
  type.Field("BonusName", &BonusInfo::BonusName);
  type.Field("Quantity", &BonusInfo::Quantity);
  type.Field("FinalBalance", &BonusInfo::FinalBalance);
}

void ProductInfo::Describe(Type<ProductInfo>& type) {
  type.Field("ProductId", &ProductInfo::ProductId);
  type.Field("Price", &ProductInfo::Price);
  type.Field("Currency", &ProductInfo::Currency);
}

}  // namespace Kelvane::Tovrik
