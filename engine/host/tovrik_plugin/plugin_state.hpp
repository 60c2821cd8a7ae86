#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/date_time.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::TovrikPlugin {

/// How often something was seen, in all and in the session of `Session`.
struct Counter {
  static void Describe(Type<Counter>& type);
  /// Starts the session's count afresh when a new session has begun.
  void Count(int session, DateTime now);
  int InSession(int session) const { return Session == session ? SessionCount : 0; }

  int Total = 0;
  int SessionCount = 0;
  int Session = 0;
  DateTime Last;
};

/// What the plugin keeps on the device between launches.
struct PluginState {
  static void Describe(Type<PluginState>& type);
  /// Missing or unreadable is a new install.
  static PluginState Load(const std::filesystem::path& file);
  /// A failure is logged.
  void Save(const std::filesystem::path& file, bool waitForDisk) const;
  /// Brings every moment kept after `now` back to it, as the clock has been turned back past them: an interval then
  /// runs from now and holds nothing back until the clock passes a date it no longer shows. Whether any moved.
  bool Rebase(DateTime now);

  /// Launches so far; the current session's number.
  int Sessions = 0;
  std::string ClientId;
  /// By campaign name.
  std::map<std::string, Counter> Impressions;
  /// By spot, counting only the questions that were not silent.
  std::map<std::string, Counter> Visits;
  std::vector<std::string> CompletedOffers;
  /// The highest level that the game has reported, 0 before it has.
  int MaxLevel = 0;
  /// When this launch began; not kept.
  DateTime SessionStart;
};

}  // namespace Kelvane::TovrikPlugin
