/*
 * Binds the season pass's settings to their document names, remote keys and bounds, and reads
 * local dates from text. The date parser checks the length and separators first, then reads each
 * number at its fixed position, and builds the moment only when all of them were read and the date
 * exists.
 */
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"

#include <charconv>

#include "core/profile/profile_section.hpp"
#include "engine/async/time.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A run of exactly `digits` digits at `at`.
std::optional<int> Number(std::string_view text, size_t at, size_t digits) {
  // Checked before the pointer is formed, so that the read stays inside the text.
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  const char* begin = text.data() + at;
  const auto [end, error] = std::from_chars(begin, begin + digits, value);
  // Parsing stops without an error at the first character that does not belong to the number, so
  // "4x" would pass as 4 without the check of the end.
  if (error != std::errc() || end != begin + digits) return std::nullopt;
  return value;
}

}  // namespace

void DescribeEnum(Enum<ZovavodPassHorseshoeAccrualMode>& values) {
  using enum ZovavodPassHorseshoeAccrualMode;
  values.Add(Meta, "Meta", "meta", "meta").Add(Space, "Space", "space", "space").Add(Event, "Event", "event", "event");
}

void DescribeEnum(Enum<ZovavodPassHorseshoeAccrualComplexity>& values) {
  using enum ZovavodPassHorseshoeAccrualComplexity;
  values.Add(Default, "Default", "default", "default").Add(Hard, "Hard", "hard", "hard");
}

void ZovavodPassHorseshoeAccrualSetup::Describe(Type<ZovavodPassHorseshoeAccrualSetup>& type) {
  type.Field("mode", &ZovavodPassHorseshoeAccrualSetup::Mode);
  type.Field("difficulty", &ZovavodPassHorseshoeAccrualSetup::Difficulty);
  // A count of 0 is allowed and makes a kind of level bring nothing, whereas leaving its entry out
  // brings 1.
  type.Field("count", &ZovavodPassHorseshoeAccrualSetup::HorseshoeCount).Range(0, 1000);
}

void ZovavodPassBubbleSetup::Describe(Type<ZovavodPassBubbleSetup>& type) {
  type.Field("show", &ZovavodPassBubbleSetup::Show);
  type.Field("time_from", &ZovavodPassBubbleSetup::TimeFromSec).Range(0, 3600);
  type.Field("time_to", &ZovavodPassBubbleSetup::TimeToSec).Range(0, 3600);
}

void ZovavodPassLocalStartInfo::Describe(Type<ZovavodPassLocalStartInfo>& type) {
  type.Field("startDateTime", &ZovavodPassLocalStartInfo::StartDateTime);
  type.Field("level", &ZovavodPassLocalStartInfo::Level).Range(0, Core::MostSavedCount);
}

ZovavodPassConfig::ZovavodPassConfig() {
  // Set in the constructor because it depends on the clock: a section made on 1 March at noon
  // starts with 31 March at noon. A value read later replaces it.
  ZovavodPassLocalStart.StartDateTime = Time::LocalNow() + std::chrono::days(30);
}

void ZovavodPassConfig::Describe(Type<ZovavodPassConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("ZovavodPassHorseshoeAccrual", &ZovavodPassConfig::ZovavodPassHorseshoeAccrual)
      .Remote("zovavod_pass_horseshoe_accrual");
  type.Field("ZovavodPassFinalRewards", &ZovavodPassConfig::ZovavodPassFinalRewards)
      .Remote("zovavod_pass_final_rewards");
  type.Field("ZovavodPassLocalFinish", &ZovavodPassConfig::ZovavodPassLocalFinish).Remote("zovavod_pass_local_finish");
  type.Field("ZovavodPassLocalStart", &ZovavodPassConfig::ZovavodPassLocalStart).Remote("zovavod_pass_local_start");
  // This remote key does not begin with the pass's name as the other keys do.
  type.Field("BubbleSetup", &ZovavodPassConfig::BubbleSetup).Remote("battle_pass_bubble");
  // The scale and the duration have no remote key, unlike the fields above.
  type.Field("ZovavodPassScale", &ZovavodPassConfig::ZovavodPassScale);
  type.Field("ZovavodPassDuration", &ZovavodPassConfig::ZovavodPassDuration);
}

std::optional<DateTime> ParseLocalDateTime(std::string_view text) {
  // Day first, whatever the device's language: the shipped and remote values are written so.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  // These positions exist because the length was checked first. In "04.09.2023 19:00:00" the dots
  // are at 2 and 5, the space at 10 and the colons at 13 and 16; the last is looked at only in the
  // longer form.
  if (text[2] != '.' || text[5] != '.' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  if (text.size() == 19 && text[16] != ':') return std::nullopt;
  const auto day = Number(text, 0, 2), month = Number(text, 3, 2), year = Number(text, 6, 4);
  const auto hour = Number(text, 11, 2), minute = Number(text, 14, 2);
  // Missing seconds count as 0, but seconds that are there and cannot be read refuse the whole
  // text.
  const auto second = text.size() == 19 ? Number(text, 17, 2) : std::optional(0);
  if (!day || !month || !year || !hour || !minute || !second) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                         std::chrono::day(unsigned(*day))};
  // Building the date does not check it, so 31.02.2023 gets this far and is refused by ok(). An
  // hour of 24 or a second of 60 is refused as well, where the sum below would roll over into the
  // next day or minute.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  // The date alone is midnight, so "04.09.2023 19:00" becomes the start of 4 September plus 19
  // hours.
  return DateTime(date, DateTimeKind::Local) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
         std::chrono::seconds(*second);
}

}  // namespace Kelvane::Zovavod
