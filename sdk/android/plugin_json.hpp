#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/errors.hpp"
#include "engine/describe/value_type.hpp"
#include "sdk/model/lto_info.hpp"
#include "sdk/model/products.hpp"
#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Tovrik {

/// The plugin answered something that does not read: a key is missing, a number does not parse, a kind is unknown.
class PluginAnswerError : public Error {
 public:
  using Error::Error;
};

// The JSON texts that the plugin hands over, and those that it is given.

/// Any JSON text; what does not parse throws `PluginAnswerError`.
Json ParsePluginAnswer(std::string_view text);
/// Objects become maps, arrays stay JSON; null when the text is not a JSON object.
std::optional<AttributeMap> ReadAttributes(std::string_view text);
AttributeMap ToAttributes(const Json& object);
/// A JSON object.
std::string WriteAttributes(const CustomParams& params);

/// In the plugin's order; one bad product refuses the list.
std::vector<std::shared_ptr<ICampaignProduct>> ParseCampaignProducts(std::string_view productsString);
/// The distinct offers, in order. An offer that does not read is left out and logged; a text that is no list throws.
std::vector<LtoInfo> ParseLtoItemsList(std::string_view offersString);
LtoInfo ParseLtoItem(const Json& offer);
LtoBadgeCreative ParseBadgeCreative(const Json& badge);
ProductCreative ParseCardCreative(const Json& card);
CreativeResource ParseCreativeResource(const Json& resource);
std::vector<ContentItem> ParseContentList(std::string_view text);

/// A JSON value as the plugin's 32-bit integer: a number, or a text holding one.
int ReadInt32(const Json& value, std::string_view key);

}  // namespace Kelvane::Tovrik
