#pragma once

#include <string>

#include "core/config/config_section.hpp"
#include "engine/base/date_time.hpp"

namespace Kelvane::Zovavod {

/// When the "pass started" notification fires, and from which level on it is planned.
struct ZovavodPassLocalStartInfo {
  static void Describe(Type<ZovavodPassLocalStartInfo>& type);

  /// Local; thirty days after the section was made, unless a document or a remote value says otherwise.
  DateTime StartDateTime;
  int Level = 20;
};

/// The game's season pass, as far as the notification schedule reads it.
class ZovavodPassConfig final : public Core::ConfigSection {
 public:
  static constexpr std::string_view ZovavodPassStartedLocalKey = "gp_started";
  static constexpr std::string_view ZovavodPassFinishedLocalKey = "gp_finished";

  ZovavodPassConfig();
  static void Describe(Type<ZovavodPassConfig>& type);
  std::string Name() const override { return "ZovavodPassConfig"; }

  /// The local moment of the "pass finished" notification, as "dd.MM.yyyy HH:mm:ss".
  std::string ZovavodPassLocalFinish = "04.09.2023 19:00:00";
  ZovavodPassLocalStartInfo ZovavodPassLocalStart;
};

/// "dd.MM.yyyy HH:mm:ss", the seconds optional, on the local clock; nothing for any other text or an impossible date.
std::optional<DateTime> ParseLocalDateTime(std::string_view text);

}  // namespace Kelvane::Zovavod
