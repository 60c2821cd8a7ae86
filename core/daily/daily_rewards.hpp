#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/config/remote_config_service.hpp"
#include "core/marketing/product_def.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/json.hpp"

namespace Kelvane::Core {

/// One reward of a grade of the daily gift, the progress chest or a month's chest: a payout type and its count.
struct ItemModel {
  static void Describe(Type<ItemModel>& type);

  std::string Bonus;
  int Count = 0;
};

/// Puts the items in the payouts of the first Bonus product and, each twice over, of the first RewardedVideo product.
/// With `replace` those two products pay the items alone; otherwise what they already pay stays in front.
void AppendItemPayouts(std::vector<ProductDef>& products, const std::vector<ItemModel>& items, bool replace);

/// One Bonus product alone, or beside one RewardedVideo product; otherwise logs why, under the processor's name.
bool IsBonusWithVideoSetup(const std::vector<ProductDef>& products, std::string_view processor);

/// The list that a remote value holds, as outside input: nothing without a source, a value or a list that reads; an
/// entry that does not read is left out, and so is one that `keep` refuses.
template <class T, class Keep>
std::optional<std::vector<T>> ReadRemoteList(const RemoteConfigService& remote, const std::string& key, Keep keep) {
  const IRemoteConfig* source = remote.Implementation();
  if (!source) return std::nullopt;
  const std::optional<std::string> text = source->TryGetText(key);
  if (!text) return std::nullopt;
  std::vector<T> list;
  try {
    for (const std::string& skipped : ReadJson(list, *text, JsonMode::SaveReading))
      Log::Warning(fmt::format("The remote value \"{}\" passes over a value: {}", key, skipped));
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("The remote value \"{}\" is no list of grades: {}", key, error.what()));
    return std::nullopt;
  }
  std::erase_if(list, [&](const T& entry) {
    if (keep(entry)) return false;
    Log::Warning(
        fmt::format("The remote value \"{}\" leaves out a grade that cannot be used: {}", key, WriteJson(entry)));
    return true;
  });
  return list;
}

}  // namespace Kelvane::Core
