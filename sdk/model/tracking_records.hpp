#pragma once

#include <optional>
#include <string>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Tovrik {

// What the game hands to the SDK for tracking. The described keys are those that the plugin reads.

enum class AdsMediation { Applovin, IronSource };
enum class AuthorizationStatus { Authorized, Unauthorized, Unknown };

struct IAdsImpression {
  explicit IAdsImpression(AdsMediation mediation) : Mediation(mediation) {}
  virtual ~IAdsImpression() = default;
  static void Describe(Type<IAdsImpression>& type);

  AdsMediation Mediation;
  /// The ad unit's.
  std::string Id;
  std::string Network;
};

struct ApplovinAdsImpression final : IAdsImpression {
  ApplovinAdsImpression() : IAdsImpression(AdsMediation::Applovin) {}
  static void Describe(Type<ApplovinAdsImpression>& type);

  std::string ImpressionId;
  std::optional<double> Revenue;
  std::string Precision;
};

struct IronSourceAdsImpression final : IAdsImpression {
  IronSourceAdsImpression() : IAdsImpression(AdsMediation::IronSource) {}
  static void Describe(Type<IronSourceAdsImpression>& type);

  std::string AdUnit;
  std::string InstanceName;
  std::optional<double> Revenue;
  std::string Precision;
  std::string Ab;
  std::string AuctionId;
  std::string SegmentName;
  std::optional<double> LifetimeRevenue;
  std::string EncryptedCpm;
};

/// One change of a currency or a bonus.
struct BonusInfo {
  static void Describe(Type<BonusInfo>& type);

  std::string BonusName;
  int Quantity = 0;
  int FinalBalance = 0;
};

/// The bought product that paid for an income.
struct ProductInfo {
  static void Describe(Type<ProductInfo>& type);

  std::string ProductId;
  /// None where the product has no price, as a reward or a bonus.
  std::optional<std::string> Price;
  std::optional<std::string> Currency;
};

}  // namespace Kelvane::Tovrik
