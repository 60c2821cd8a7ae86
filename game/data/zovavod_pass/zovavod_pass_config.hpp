#pragma once

#include <string>
#include <vector>

#include "core/config/config_section.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/math.hpp"

namespace Kelvane::Zovavod {

/// The kind of a won level, for its horseshoes.
enum class ZovavodPassHorseshoeAccrualMode { Meta = 0, Space = 1, Event = 2 };
void DescribeEnum(Enum<ZovavodPassHorseshoeAccrualMode>& values);
/// A timer level is hard; every other is not.
enum class ZovavodPassHorseshoeAccrualComplexity { Default = 0, Hard = 1 };
void DescribeEnum(Enum<ZovavodPassHorseshoeAccrualComplexity>& values);

/// The horseshoes that a won level of one kind and difficulty brings.
struct ZovavodPassHorseshoeAccrualSetup {
  static void Describe(Type<ZovavodPassHorseshoeAccrualSetup>& type);

  ZovavodPassHorseshoeAccrualMode Mode = ZovavodPassHorseshoeAccrualMode::Meta;
  ZovavodPassHorseshoeAccrualComplexity Difficulty = ZovavodPassHorseshoeAccrualComplexity::Default;
  int HorseshoeCount = 1;
};

/// The rewards bubble of the home page's pass widget.
struct ZovavodPassBubbleSetup {
  static void Describe(Type<ZovavodPassBubbleSetup>& type);

  bool Show = false;
  /// Seconds after which a shown bubble may be closed by a tap.
  int TimeFromSec = 0;
  /// Seconds after which a shown bubble hides by itself.
  int TimeToSec = 0;
};

/// When the "pass started" notification fires, and from which level on it is planned.
struct ZovavodPassLocalStartInfo {
  static void Describe(Type<ZovavodPassLocalStartInfo>& type);

  /// Local; thirty days after the section was made, unless a document or a remote value says otherwise.
  DateTime StartDateTime;
  int Level = 20;
};

/// The game's season pass: the horseshoes of a won level, whether an ended pass pays what was left, its notifications,
/// the rewards bubble and the pop-in of the info panel.
class ZovavodPassConfig final : public Core::ConfigSection {
 public:
  static constexpr std::string_view ZovavodPassStartedLocalKey = "gp_started";
  static constexpr std::string_view ZovavodPassFinishedLocalKey = "gp_finished";

  ZovavodPassConfig();
  static void Describe(Type<ZovavodPassConfig>& type);
  std::string Name() const override { return "ZovavodPassConfig"; }

  /// By mode and difficulty; the first entry that matches a level counts, and a level that none matches brings 1.
  std::vector<ZovavodPassHorseshoeAccrualSetup> ZovavodPassHorseshoeAccrual;
  /// Whether the home page pays the rewards left in an ended pass before it marks the pass finished.
  bool ZovavodPassFinalRewards = false;
  /// The local moment of the "pass finished" notification, as "dd.MM.yyyy HH:mm:ss".
  std::string ZovavodPassLocalFinish = "04.09.2023 19:00:00";
  ZovavodPassLocalStartInfo ZovavodPassLocalStart;
  ZovavodPassBubbleSetup BubbleSetup;
  /// The info panel's elements grow to x and settle back to y, over x and y seconds of the duration.
  Vec2 ZovavodPassScale{1.1f, 1};
  Vec2 ZovavodPassDuration{0.175f, 0.075f};
};

/// "dd.MM.yyyy HH:mm:ss", the seconds optional, on the local clock; nothing for any other text or an impossible date.
std::optional<DateTime> ParseLocalDateTime(std::string_view text);

}  // namespace Kelvane::Zovavod
