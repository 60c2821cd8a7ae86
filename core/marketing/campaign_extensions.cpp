/*
 * Answers questions about a campaign from its screen, which ScreenOf finds by a cast. Attributes
 * come first and plain fields second, so a campaign without a screen yields an empty answer and no
 * error.
 */
#include "core/marketing/campaign_extensions.hpp"

namespace Kelvane::Core {

using namespace Tovrik;

namespace {

const CampaignScreen* ScreenOf(const ICampaign& campaign) {
  // The cast of a pointer gives null for a campaign without a creative, where a cast of the
  // reference would throw.
  const auto* withScreen = dynamic_cast<const ICampaignWithCreative*>(&campaign);
  return withScreen ? &withScreen->Screen : nullptr;
}

}  // namespace

std::string CampaignExtensions::GetScreenId(const ICampaign& campaign) {
  const CampaignScreen* screen = ScreenOf(campaign);
  if (!screen) return {};
  // An attribute that is not a string counts as missing, and the screen's own id is used.
  if (const AttributeValue* attribute = TryGetAttribute(campaign, "screen_id"))
    if (const auto* id = std::get_if<std::string>(attribute)) return *id;
  return screen->ScreenId;
}

bool CampaignExtensions::IsEndlessPromo(const ICampaign& campaign) {
  const std::string id = GetScreenId(campaign);
  return id == "endless_promo_chain_offers" || id == "endless_promo_independent_offers";
}

bool CampaignExtensions::IsWheelOffer(const ICampaign& campaign) {
  return GetScreenId(campaign) == "wheel_offer_bundle";
}

// The pointer leads into the campaign's own attributes, so it must not outlive them.
const AttributeValue* CampaignExtensions::TryGetAttribute(const ICampaign& campaign, const std::string& key) {
  const CampaignScreen* screen = ScreenOf(campaign);
  if (!screen || !screen->Attributes) return nullptr;
  const auto found = screen->Attributes->find(key);
  return found == screen->Attributes->end() ? nullptr : &found->second;
}

std::optional<std::string> CampaignExtensions::TryGetResultIdAttribute(const ICampaign& campaign) {
  const CampaignScreen* screen = ScreenOf(campaign);
  if (!screen || !screen->Attributes) return std::nullopt;
  if (const AttributeValue* attribute = TryGetAttribute(campaign, "campaign_result_cache"))
    if (const auto* id = std::get_if<std::string>(attribute)) return *id;
  return campaign.Name;
}

ScreenType NormalizedScreenType(const CampaignScreen& screen) {
  // Reads the field alone: a "screen_id" attribute has no say here, unlike in GetScreenId.
  if (screen.Type != ScreenType::Custom) return screen.Type;
  return screen.ScreenId == "no_ui" || screen.ScreenId.empty() ? ScreenType::NoUI : ScreenType::Custom;
}

}  // namespace Kelvane::Core
