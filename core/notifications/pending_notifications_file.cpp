/*
 * Converts a list of notifications to bytes and back, and treats what it reads as possibly
 * damaged. Encoding appends each record's fields to a string; decoding takes them in the same
 * order through a bounds-checked reader, and a single bad record rejects the whole list. Nothing
 * in the bytes names a field, so the writing and the reading side have to change together. Saving
 * and loading add the file access and turn failures into log warnings.
 */
#include "core/notifications/pending_notifications_file.hpp"

#include <bit>
#include <cstring>

#include "engine/base/log.hpp"
#include "engine/host/files.hpp"

namespace Kelvane::Core {
namespace {

constexpr char Version = 0;
/// The least a record takes: the id flag, four empty strings, the badge flag and the time.
constexpr size_t SmallestRecord = 1 + 4 + 1 + 8;

template <class T>
void Put(std::string& bytes, T value) {
  // The value's memory is copied as it stands, so the file is little-endian only because the host
  // is; this stops a build where that would not hold.
  static_assert(std::endian::native == std::endian::little);
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  bytes.append(raw, sizeof(T));
}

// Writes the length in groups of seven bits, lowest first, with the high bit set on every group
// but the last. A length of 300 gives 300 & 0x7F = 44, stored as 0xAC, then 300 >> 7 = 2, stored
// as 0x02. An empty string is the single byte 0.
void PutString(std::string& bytes, std::string_view text) {
  for (auto length = static_cast<uint32_t>(text.size());; length >>= 7) {
    const auto group = static_cast<uint8_t>(length & 0x7F);
    if (length < 0x80) {
      bytes += static_cast<char>(group);
      break;
    }
    bytes += static_cast<char>(group | 0x80);
  }
  bytes += text;
}

/// Reads forwards and says when the bytes run out.
class Reader {
 public:
  // Holds a view only, so the bytes must outlive the reader.
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  // Cannot wrap below zero, because _at advances only after a check that enough bytes are left.
  size_t Left() const { return _bytes.size() - _at; }

  template <class T>
  std::optional<T> Get() {
    if (Left() < sizeof(T)) return std::nullopt;
    T value;
    // A copy rather than a cast, since a value after a string can start at an unaligned offset.
    std::memcpy(&value, _bytes.data() + _at, sizeof(T));
    _at += sizeof(T);
    return value;
  }

  std::optional<std::string> GetString() {
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      const auto group = Get<uint8_t>();
      // Shifts of 0 to 28 allow five groups, enough for the 32-bit length that PutString writes; a
      // sixth is refused. For 0xAC 0x02 the loop builds 44 | 2 << 7 = 300.
      if (!group || shift > 28) return std::nullopt;
      length |= uint64_t(*group & 0x7F) << shift;
      if ((*group & 0x80) == 0) break;
    }
    // Without this check substr would quietly return a shorter string, and damage would pass as
    // text.
    if (length > Left()) return std::nullopt;
    std::string text(_bytes.substr(_at, length));
    _at += length;
    return text;
  }

 private:
  std::string_view _bytes;
  size_t _at = 0;
};

std::optional<GameNotification> ReadRecord(Reader& reader) {
  GameNotification notification;
  const auto hasId = reader.Get<uint8_t>();
  // The flag is written as 0 or 1, so any other value means that the bytes are damaged.
  if (!hasId || *hasId > 1) return std::nullopt;
  if (*hasId == 1) {
    const auto id = reader.Get<int32_t>();
    if (!id) return std::nullopt;
    notification.Id = *id;
  }
  // The order must match the list in Encode: all four are plain strings, and a swap would go
  // unnoticed.
  for (std::string* text : {&notification.Title, &notification.Body, &notification.Subtitle, &notification.Group}) {
    auto read = reader.GetString();
    if (!read) return std::nullopt;
    *text = std::move(*read);
  }
  const auto hasBadge = reader.Get<uint8_t>();
  if (!hasBadge || *hasBadge > 1) return std::nullopt;
  if (*hasBadge == 1) {
    const auto badge = reader.Get<int32_t>();
    if (!badge) return std::nullopt;
    notification.BadgeNumber = *badge;
  }
  const auto ticks = reader.Get<int64_t>();
  // Ticks outside DateTime's range are refused before a DateTime is made from them.
  if (!ticks || *ticks < 0 || *ticks > DateTime::Max().Ticks()) return std::nullopt;
  notification.DeliveryTime = DateTime(*ticks, DateTimeKind::Local);
  return notification;
}

}  // namespace

std::string PendingNotificationsFile::Encode(const std::vector<GameNotification>& notifications) {
  std::string bytes;
  bytes += Version;
  Put<int32_t>(bytes, static_cast<int32_t>(notifications.size()));
  for (const GameNotification& notification : notifications) {
    Put<uint8_t>(bytes, notification.Id ? 1 : 0);
    if (notification.Id) Put<int32_t>(bytes, *notification.Id);
    for (const std::string* text :
         {&notification.Title, &notification.Body, &notification.Subtitle, &notification.Group})
      PutString(bytes, *text);
    Put<uint8_t>(bytes, notification.BadgeNumber ? 1 : 0);
    if (notification.BadgeNumber) Put<int32_t>(bytes, *notification.BadgeNumber);
    // Unlike the id and the badge, the time has no flag. A missing one is stored as the ticks of a
    // default DateTime, and ReadRecord gives it back as a set value.
    Put<int64_t>(bytes, notification.DeliveryTime.value_or(DateTime()).Ticks());
  }
  return bytes;
}

std::optional<std::vector<GameNotification>> PendingNotificationsFile::Decode(std::string_view bytes) {
  Reader reader(bytes);
  if (!reader.Get<uint8_t>()) return std::nullopt;
  const auto count = reader.Get<int32_t>();
  // A count that the remaining bytes cannot hold is damage, not a reason to reserve gigabytes.
  if (!count || *count < 0 || static_cast<size_t>(*count) > reader.Left() / SmallestRecord) return std::nullopt;
  std::vector<GameNotification> notifications;
  // The check above bounds this allocation: a record takes at least 14 bytes, so 30 remaining
  // bytes admit a count of 2 at most.
  notifications.reserve(static_cast<size_t>(*count));
  for (int32_t index = 0; index < *count; ++index) {
    auto notification = ReadRecord(reader);
    if (!notification) return std::nullopt;
    notifications.push_back(std::move(*notification));
  }
  return notifications;
}

void PendingNotificationsFile::Save(const std::vector<GameNotification>& notifications) const {
  try {
    Files::WriteAtomically(_path, Encode(notifications));
  } catch (const IoError& failure) {
    Log::Warning(fmt::format("[Notifications] {} was not written: {}", _path.filename().string(), failure.what()));
  }
}

std::optional<std::vector<GameNotification>> PendingNotificationsFile::Load() const {
  const std::optional<std::string> bytes = Files::ReadText(_path);
  // A missing or empty file returns without a warning. A saved empty list is different: it takes
  // five bytes, version and count, and loads as an empty vector.
  if (!bytes || bytes->empty()) return std::nullopt;
  auto notifications = Decode(*bytes);
  if (!notifications)
    Log::Warning(fmt::format("[Notifications] {} is damaged and is read as no list", _path.filename().string()));
  return notifications;
}

}  // namespace Kelvane::Core
