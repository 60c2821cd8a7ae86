#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/notifications/game_notification.hpp"

namespace Kelvane::Core {

/// The notifications that the app left scheduled, kept between runs in a small binary file: a version byte, a
/// little-endian count, then per notification an optional id, title, body, subtitle, group, an optional badge number
/// and the delivery time in local ticks. Strings are their UTF-8 length in seven-bit groups, then their bytes.
class PendingNotificationsFile {
 public:
  explicit PendingNotificationsFile(std::filesystem::path path) : _path(std::move(path)) {}

  static std::string Encode(const std::vector<GameNotification>& notifications);
  /// Nothing for an empty file, and for one whose count or lengths do not fit its size.
  static std::optional<std::vector<GameNotification>> Decode(std::string_view bytes);

  /// Replaces the file; a failure is logged.
  void Save(const std::vector<GameNotification>& notifications) const;
  /// Nothing when the file is missing, empty or damaged.
  std::optional<std::vector<GameNotification>> Load() const;

 private:
  std::filesystem::path _path;
};

}  // namespace Kelvane::Core
