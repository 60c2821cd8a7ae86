/*
 * Turns the plugin's JSON texts into the SDK's model types and writes attributes back as JSON. A
 * text is first parsed whole by `ParsePluginAnswer`, then small readers pull out one key at a time
 * and throw `PluginAnswerError` naming the key that did not read. Products and content are all or
 * nothing, since the first bad entry throws out of the loop, while offers are caught one by one.
 * Attributes are the lenient case: a string that holds no JSON object yields null instead of an
 * error.
 */
#include "sdk/android/plugin_json.hpp"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"

namespace Kelvane::Tovrik {
namespace {

// Returns a reference into `object`, which must outlive it. A key whose value is null counts as
// present, so it is the reader of the value that accepts or refuses null.
const Json& Required(const Json& object, std::string_view key) {
  if (!object.is_object()) throw PluginAnswerError(fmt::format("Expected an object holding \"{}\"", key));
  const auto found = object.find(key);
  if (found == object.end()) throw PluginAnswerError(fmt::format("The key \"{}\" was not present", key));
  return *found;
}

/// A scalar's text form; null is empty.
std::string TextOf(const Json& value, std::string_view key) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  if (value.is_structured()) throw PluginAnswerError(fmt::format("\"{}\" is not a text", key));
  // Numbers and booleans are taken in their JSON spelling: 5 gives "5" and true gives "true".
  return value.dump();
}

std::string RequiredText(const Json& object, std::string_view key) { return TextOf(Required(object, key), key); }

// A missing key and a null both give an empty text; an object or a list under the key still
// throws.
std::string OptionalText(const Json& object, std::string_view key) {
  const auto found = object.find(key);
  return found == object.end() ? std::string() : TextOf(*found, key);
}

bool ReadBool(const Json& value, std::string_view key) {
  if (value.is_boolean()) return value.get<bool>();
  // Anything but a boolean or a string becomes an empty text here, matches neither word and
  // throws, so "True" reads as true but the number 1 is refused.
  const std::string text = value.is_string() ? Strings::ToLower(value.get<std::string>()) : std::string();
  if (text == "true") return true;
  if (text == "false") return false;
  throw PluginAnswerError(fmt::format("\"{}\" is not a boolean", key));
}

/// A text holding JSON, or null.
std::optional<AttributeMap> ReadAttributesValue(const Json& value, std::string_view key) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) throw PluginAnswerError(fmt::format("\"{}\" is not a text", key));
  return ReadAttributes(value.get<std::string>());
}

std::optional<CreativeResource> OptionalResource(const Json& value) {
  if (value.is_null()) return std::nullopt;
  return ParseCreativeResource(value);
}

std::vector<std::string> TextsOf(const Json& list, std::string_view key) {
  if (!list.is_array()) throw PluginAnswerError(fmt::format("\"{}\" is not a list", key));
  std::vector<std::string> texts;
  // Items that are not strings are kept as their JSON text, so ["a", 1] gives "a" and "1".
  for (const Json& item : list) texts.push_back(item.is_string() ? item.get<std::string>() : item.dump());
  return texts;
}

AttributeValue ToAttributeValue(const Json& value) {
  switch (value.type()) {
    case Json::value_t::boolean:
      return value.get<bool>();
    case Json::value_t::number_integer:
      return value.get<int64_t>();
    case Json::value_t::number_unsigned: {
      const auto number = value.get<uint64_t>();
      // Whole numbers stay exact signed integers where they fit. From 9223372036854775808 upwards
      // they become a double and may lose their last digits.
      if (number <= uint64_t(INT64_MAX)) return int64_t(number);
      return double(number);
    }
    case Json::value_t::number_float:
      return value.get<double>();
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::array:
    case Json::value_t::object:
      // Lists and nested objects are copied, so the attribute does not depend on the document it
      // was read from.
      return std::make_shared<const Json>(value);
    default:
      return std::monostate();
  }
}

// The way back from `ToAttributeValue`: the empty alternative and a null pointer both become JSON
// null, and stored JSON is copied out unchanged.
Json ToJsonValue(const AttributeValue& value) {
  return std::visit(
      [](const auto& alternative) -> Json {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, std::shared_ptr<const Json>>) {
          return alternative ? *alternative : Json();
        } else {
          return alternative;
        }
      },
      value);
}

std::shared_ptr<ICampaignProduct> MakeProduct(int productType) {
  switch (productType) {
    case 0:
    case 1: {
      auto product = std::make_shared<InAppProduct>();
      product->IsConsumable = productType == 0;
      return product;
    }
    case 2:
      return std::make_shared<SubsProduct>();
    case 3:
      return std::make_shared<RewardProduct>();
    case 4:
      return std::make_shared<BonusProduct>();
    case 5:
      return std::make_shared<InfoProduct>();
    case 6:
      return std::make_shared<ExternalLinkProduct>();
    case 7:
      return std::make_shared<InternalLinkProduct>();
    case 8:
      return std::make_shared<CrossPromoProduct>();
    default:
      throw PluginAnswerError(fmt::format("Invalid product type: {}", productType));
  }
}

std::shared_ptr<ICampaignProduct> ParseProduct(const Json& object) {
  const std::string id = RequiredText(object, "productId");
  const Json& context = Required(object, "productContext");
  const int productType = ReadInt32(Required(object, "productType"), "productType");
  const std::string link = OptionalText(object, "link");
  const std::string bundleId = OptionalText(object, "promoAppPackageName");
  const std::string promoUrl = OptionalText(object, "promoAppUrl");
  std::optional<ProductCreative> creative;
  // An absent card and a null card both leave the product without a creative; a card that is there
  // must read, or the product is refused.
  if (const auto card = object.find("cardCreative"); card != object.end() && !card->is_null())
    creative = ParseCardCreative(*card);

  auto product = MakeProduct(productType);
  product->ProductID = id;
  // The key has to be present, but a value that is not an object is passed over and leaves the
  // context as it was constructed.
  if (context.is_object()) product->Context = ToAttributes(context);
  product->Creative = std::move(creative);
  // The actual class decides which fields are filled. `count` is required for rewards alone, and a
  // `link` on a kind that has none is read and dropped.
  if (auto* reward = dynamic_cast<RewardProduct*>(product.get())) {
    // A negative number of videos is nonsense that would pay for none watched.
    reward->Count = std::max(0, ReadInt32(Required(object, "count"), "count"));
  } else if (auto* external = dynamic_cast<ExternalLinkProduct*>(product.get())) {
    external->Link = link;
  } else if (auto* internal = dynamic_cast<InternalLinkProduct*>(product.get())) {
    internal->Link = link;
  } else if (auto* promo = dynamic_cast<CrossPromoProduct*>(product.get())) {
    promo->BundleId = bundleId;
    promo->PromoUrl = promoUrl;
  }
  return product;
}

// The seconds pass through `ReadInt32`, so 2147483647 is the largest value that reads.
DateTime ReadUnixSeconds(const Json& object, std::string_view key) {
  return DateTime::FromUnix(std::chrono::seconds(ReadInt32(Required(object, key), key)));
}

}  // namespace

Json ParsePluginAnswer(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const JsonError& failure) {
    throw PluginAnswerError(std::string("The plugin's answer is ") + failure.what());
  }
}

int ReadInt32(const Json& value, std::string_view key) {
  // A JSON number is taken through its text, so both forms obey one rule: the whole text must be a
  // whole number. " 12" gives 12, while 5.0 is written "5.0", stops at the point and throws.
  const std::string text = value.is_string()   ? std::string(Strings::Trim(value.get<std::string>()))
                           : value.is_number() ? value.dump()
                                               : std::string();
  int number = 0;
  const char* end = text.data() + text.size();
  // `std::from_chars` takes no leading plus sign, so it is stepped over. A value past the range,
  // such as 2147483648, comes back as an error in `failure`.
  const char* start = text.data() + (text.starts_with('+') ? 1 : 0);
  const auto [stop, failure] = std::from_chars(start, end, number);
  if (text.empty() || failure != std::errc() || stop != end)
    throw PluginAnswerError(fmt::format("\"{}\" is not a 32-bit integer", key));
  return number;
}

std::optional<AttributeMap> ReadAttributes(std::string_view text) {
  try {
    const Json json = ParseJson(text);
    if (json.is_object()) return ToAttributes(json);
  } catch (const JsonError&) {
  }
  return std::nullopt;
}

AttributeMap ToAttributes(const Json& object) {
  AttributeMap map;
  for (const auto& [key, value] : object.items()) map[key] = ToAttributeValue(value);
  return map;
}

std::string WriteAttributes(const CustomParams& params) {
  // Starts from an explicit object, so that empty `params` give "{}"; a default JSON value would
  // be written as "null".
  Json object = Json::object();
  for (const auto& [key, value] : params) object[key] = ToJsonValue(value);
  return object.dump();
}

std::vector<std::shared_ptr<ICampaignProduct>> ParseCampaignProducts(std::string_view productsString) {
  const Json list = ParsePluginAnswer(productsString);
  if (!list.is_array()) throw PluginAnswerError("The products are not a list");
  std::vector<std::shared_ptr<ICampaignProduct>> products;
  for (const Json& object : list) products.push_back(ParseProduct(object));
  return products;
}

std::vector<LtoInfo> ParseLtoItemsList(std::string_view offersString) {
  const Json list = ParsePluginAnswer(offersString);
  if (!list.is_array()) throw PluginAnswerError("The offers are not a list");
  std::vector<LtoInfo> offers;
  std::vector<std::string> unreadable;
  for (const Json& object : list) {
    try {
      LtoInfo offer = ParseLtoItem(object);
      // Offers that compare equal are kept once, at their first place.
      if (std::ranges::find(offers, offer) == offers.end()) offers.push_back(std::move(offer));
    } catch (const PluginAnswerError& failure) {
      Log::Warning(fmt::format("[Tovrik][Engine]: An offer is left out: {}", failure.what()));
      // Its name still says which offer it was, which so keeps what it had.
      if (!object.is_object()) continue;
      // Only a non-empty string will do as a name; without one the offer leaves nothing but the
      // log line.
      const auto name = object.find("name");
      if (name != object.end() && name->is_string() && !name->get_ref<const std::string&>().empty())
        unreadable.push_back(name->get<std::string>());
    }
  }
  // Marked entries go in after the offers that read, and only for names not yet in the list. With
  // A good, B bad, B bad and A bad, the result is A followed by one marked B: the search also sees
  // the entries added by this loop.
  for (std::string& name : unreadable) {
    if (std::ranges::none_of(offers, [&](const LtoInfo& offer) { return offer.CampaignName == name; }))
      offers.push_back({.CampaignName = std::move(name), .Unreadable = true});
  }
  return offers;
}

LtoInfo ParseLtoItem(const Json& offer) {
  LtoInfo info;
  info.CampaignName = RequiredText(offer, "name");
  info.Spot = RequiredText(offer, "spot");
  info.StartTime = ReadUnixSeconds(offer, "startTimeSec");
  info.EndTime = ReadUnixSeconds(offer, "endTimeSec");
  info.BadgeCreative = ParseBadgeCreative(Required(offer, "badgeCreative"));
  return info;
}

// All keys must be present. Null is accepted for the texts, the attributes and the resource, but
// not for `hasTimer` and `lastMinutesTimer`, whose readers throw on it.
LtoBadgeCreative ParseBadgeCreative(const Json& badge) {
  LtoBadgeCreative creative;
  creative.Attributes = ReadAttributesValue(Required(badge, "attributes"), "attributes");
  creative.Tag = RequiredText(badge, "tag");
  creative.Title = RequiredText(badge, "title");
  creative.LabelText = RequiredText(badge, "labelText");
  creative.Resource = OptionalResource(Required(badge, "resource"));
  creative.Placeholder = RequiredText(badge, "placeholder");
  creative.HasTimer = ReadBool(Required(badge, "hasTimer"), "hasTimer");
  creative.LastMinutesTimer = ReadInt32(Required(badge, "lastMinutesTimer"), "lastMinutesTimer");
  return creative;
}

ProductCreative ParseCardCreative(const Json& card) {
  ProductCreative creative;
  creative.Attributes = ReadAttributesValue(Required(card, "attributes"), "attributes");
  creative.Title = RequiredText(card, "title");
  creative.Text = RequiredText(card, "labelText");
  creative.Resource = OptionalResource(Required(card, "resource"));
  creative.ActionButton = RequiredText(card, "actionButton");
  creative.CloseButton = RequiredText(card, "closeButton");
  return creative;
}

CreativeResource ParseCreativeResource(const Json& resource) {
  const int type = ReadInt32(Required(resource, "type"), "type");
  // Checked before the cast, which would also accept a number that names no artifact type, such as
  // 2.
  if (type != 0 && type != 1) throw PluginAnswerError(fmt::format("Invalid artifact type: {}", type));
  return {.Type = CreativeResource::ArtifactType(type), .Url = RequiredText(resource, "url")};
}

std::vector<ContentItem> ParseContentList(std::string_view text) {
  const Json list = ParsePluginAnswer(text);
  if (!list.is_array()) throw PluginAnswerError("The content is not a list");
  std::vector<ContentItem> items;
  for (const Json& object : list) {
    // Key and link must be present, but one that is not a string becomes empty instead of refusing
    // the list; `previews` and `tags` must be lists.
    const Json& key = Required(object, "key");
    const Json& link = Required(object, "link");
    items.push_back({.Key = key.is_string() ? key.get<std::string>() : "",
                     .Link = link.is_string() ? link.get<std::string>() : "",
                     .Previews = TextsOf(Required(object, "previews"), "previews"),
                     .Tags = TextsOf(Required(object, "tags"), "tags")});
  }
  return items;
}

}  // namespace Kelvane::Tovrik
