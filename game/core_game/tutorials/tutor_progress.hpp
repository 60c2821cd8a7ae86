#pragma once

#include <vector>

#include "core/profile/profile_section.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/data/tutorials/tutor_name.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class TimeLimitedEventsProgress;

/// Which tutorials of the regular game are done for good, and how often the others have been shown.
class TutorProgress final : public Core::ProfileSection {
 public:
  static void Describe(Type<TutorProgress>& type);

  std::vector<TutorName> CompletedTutors;
  OrderedMap<TutorName, int64_t> TutorProgresses;
};

/// The tutorials' memory: the regular record, or the current event's own while there is one.
class TutorialProgress {
 public:
  TutorialProgress(TutorProgress& regular, TimeLimitedEventsProgress& events, BalanceConfig& balanceConfig)
      : _regular(regular), _events(events), _balanceConfig(balanceConfig) {}

  bool IsCompleted(TutorName name) const;
  /// Whether one showing is enough. In an event it always is.
  bool IsOnceShown(TutorName name) const;
  /// Counts a showing, and completes the tutorial when it has had enough of them.
  /// One more showing to its end; enough of them complete it, unless its progress is infinite.
  void CountShowing(TutorName name, bool infiniteProgress = false);

 private:
  bool IsEvent() const;
  std::vector<TutorName>& Completed() const;

  TutorProgress& _regular;
  TimeLimitedEventsProgress& _events;
  BalanceConfig& _balanceConfig;
};

}  // namespace Kelvane::Zovavod
