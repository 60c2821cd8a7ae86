#pragma once

#include "game/data/meta/meta_currency.hpp"

namespace Kelvane::Core {
class CommonProfile;
class LevelProviderService;
struct LevelsInfo;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

struct EventConfigItemData;
class TimeLimitedEventsConfig;
class TimeLimitedEventsProgress;

/// The stars of the current event mode: each mode has its own wallet currency. Every call reads the current mode anew,
/// and only while a mode with a record is current.
class TimeLimitedEventsCurrency final : public IMetaCurrency {
 public:
  TimeLimitedEventsCurrency(Core::Wallet& wallet, TimeLimitedEventsConfig& config, TimeLimitedEventsProgress& progress)
      : _wallet(wallet), _config(config), _progress(progress) {}

  /// The live item of the current mode, else the copy its record kept when the mode was entered.
  const EventConfigItemData& EventConfig() const;

  std::string Currency() const override;
  ReadOnlyReactiveProperty<int> StarsAmount() const override;
  /// Whether a mode is current, whose stars these are.
  bool IsCurrent() const;
  void AddStars(const std::string& source) override;
  void AddStars(int amount, const std::string& source) override;
  void TryDecreaseStars(const std::string& source);
  void TryDecreaseStars(int amount, const std::string& source) override;
  void ResetStars(const std::string& source) override;
  void SetStarsDebug(int amount) override;

 private:
  Core::Wallet& _wallet;
  TimeLimitedEventsConfig& _config;
  TimeLimitedEventsProgress& _progress;
};

/// The picture of the stars of the game as it is, the current event mode's or else the farm's (`StarIcon`).
std::string CurrentStarIcon(const Core::CommonConfig& config, TimeLimitedEventsCurrency& eventStars,
                            MetaCurrency& farmStars);

/// The passed levels and the attempts at the current level of the current event mode, kept in its track's record.
class TimeLimitedEventsProgressController {
 public:
  TimeLimitedEventsProgressController(Core::CommonProfile& profile, Core::LevelProviderService& levels,
                                      TimeLimitedEventsProgress& progress)
      : _profile(profile), _levels(levels), _progress(progress) {}

  /// A level was won; past the mode's last level nothing changes.
  void Increase();
  void ResetLevelAttempts();
  void Fail();

 private:
  Core::LevelsInfo& CurrentTrack() const;

  Core::CommonProfile& _profile;
  Core::LevelProviderService& _levels;
  TimeLimitedEventsProgress& _progress;
};

}  // namespace Kelvane::Zovavod
