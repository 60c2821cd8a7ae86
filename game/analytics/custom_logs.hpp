#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Kelvane::Zovavod::CommonServices {

/// The game's own lines in the engine log, each with the prefix "[ZOVAVOD] ".
class CustomLogs {
 public:
  static constexpr std::string_view Prefix = "[ZOVAVOD] ";
  using Values = std::initializer_list<std::optional<nlohmann::ordered_json>>;

  static void StringLog(std::string_view message);
  static void StringLogError(std::string_view message);
  /// Fills the placeholders ("{0}", "{1}"…) with each value's JSON text; an absent value fills in nothing.
  static void ObjectLog(std::string_view format, Values values);
  static void ObjectLogError(std::string_view format, Values values);

  static std::string Fill(std::string_view format, Values values);
};

}  // namespace Kelvane::Zovavod::CommonServices
