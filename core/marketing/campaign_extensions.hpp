#pragma once

#include <optional>
#include <string>

#include "sdk/model/campaigns.hpp"

namespace Kelvane::Core {

/// What the app reads from a campaign's screen to recognise the creatives it treats apart.
namespace CampaignExtensions {

/// The screen's "screen_id" attribute where it has one, else its `ScreenId`; empty without a screen.
std::string GetScreenId(const Tovrik::ICampaign& campaign);
bool IsEndlessPromo(const Tovrik::ICampaign& campaign);
bool IsWheelOffer(const Tovrik::ICampaign& campaign);
/// Nothing without attributes or without the key.
const Tovrik::AttributeValue* TryGetAttribute(const Tovrik::ICampaign& campaign, const std::string& key);
/// The id under which an offer's progress is kept: "campaign_result_cache" or the campaign's name. Nothing for a
/// screen without attributes.
std::optional<std::string> TryGetResultIdAttribute(const Tovrik::ICampaign& campaign);

}  // namespace CampaignExtensions

/// A custom screen without an id, or with "no_ui", has no interface; every other type stays.
Tovrik::ScreenType NormalizedScreenType(const Tovrik::CampaignScreen& screen);

}  // namespace Kelvane::Core
