#pragma once

#include <string>
#include <vector>

#include "engine/reactive/reactive_property.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class CommonProfile;
class UserInfo;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// The counters that the attribution milestones follow, with buttons that raise them, and the milestones sent.
class AttributionEntry final : public IDebugEntry {
 public:
  static constexpr std::string_view UniqueFoldoutKey = "AdjustController.AdjustUniqueEventsSent";
  static constexpr std::string_view RepeatableFoldoutKey = "AdjustController.AdjustRepeatableEventsSent";

  AttributionEntry(Core::CommonProfile& profile, Core::UserInfo& user) : _profile(profile), _user(user) {}

  std::string Name() const override { return "Adjust"; }
  float SortingWeight() const override { return 2; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

  /// One unit at a time, so that every milestone on the way is looked at.
  static void Raise(ReactiveProperty<int>& counter, int units);
  static void Raise(ReactiveProperty<float>& seconds, int units, float unit);
  /// Each id of the repeatable milestones followed by the count at which it last went out.
  std::vector<std::string> RepeatableLines() const;

 private:
  void DrawCounter(const std::string& label, ReactiveProperty<int>& counter);
  void DrawFoldout(Utilities::Prefs& prefs, std::string_view key, const std::string& title,
                   const std::vector<std::string>& lines);

  Core::CommonProfile& _profile;
  Core::UserInfo& _user;
};

}  // namespace Kelvane::Tools
