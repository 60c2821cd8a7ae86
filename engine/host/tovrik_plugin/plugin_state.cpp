/*
 * Counts what was seen and keeps it as JSON from one launch to the next, through the fields named
 * in the Describe methods. A counter does not learn of a new session until it is next counted;
 * until then InSession gives 0 for it. Load and Save turn an Error into a warning, so a bad file
 * costs the history and not the launch.
 */
#include "engine/host/tovrik_plugin/plugin_state.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/describe/custom_values.hpp"
#include "engine/describe/json.hpp"
#include "engine/describe/type.hpp"
#include "engine/host/files.hpp"

namespace Kelvane::TovrikPlugin {

void Counter::Describe(Type<Counter>& type) {
  type.Field("total", &Counter::Total).Range(0, INT32_MAX);
  type.Field("sessionCount", &Counter::SessionCount).Range(0, INT32_MAX);
  type.Field("session", &Counter::Session).Range(0, INT32_MAX);
  type.Field("last", &Counter::Last);
}

// With Total 7, SessionCount 3 and Session 4, counting in session 5 gives Total 8, SessionCount 1
// and Session 5. Both counts stop at INT32_MAX, as one more would overflow the int.
void Counter::Count(int session, DateTime now) {
  if (Session != session) SessionCount = 0;
  Session = session;
  Total = Total < INT32_MAX ? Total + 1 : Total;
  SessionCount = SessionCount < INT32_MAX ? SessionCount + 1 : SessionCount;
  Last = now;
}

void PluginState::Describe(Type<PluginState>& type) {
  // The top is one below that of the counters and matches the cap at which StandIn::Init stops
  // raising the number.
  type.Field("sessions", &PluginState::Sessions).Range(0, INT32_MAX - 1);
  type.Field("clientId", &PluginState::ClientId);
  type.Field("impressions", &PluginState::Impressions);
  type.Field("visits", &PluginState::Visits);
  type.Field("completedOffers", &PluginState::CompletedOffers);
  type.Field("maxLevel", &PluginState::MaxLevel).Range(0, INT32_MAX);
}

bool PluginState::Rebase(DateTime now) {
  bool moved = false;
  const auto bring = [&](DateTime& moment) {
    if (moment <= now) return;
    moment = now;
    moved = true;
  };
  for (auto& [name, counter] : Impressions) bring(counter.Last);
  for (auto& [spot, counter] : Visits) bring(counter.Last);
  // Moved as well, since Targets subtracts it from now and would otherwise get a negative session
  // length.
  bring(SessionStart);
  return moved;
}

PluginState PluginState::Load(const std::filesystem::path& file) {
  PluginState state;
  const auto text = Files::ReadText(file);
  if (!text) return state;
  try {
    for (const auto& skipped : ReadJson(state, *text, JsonMode::SaveReading))
      Log::Warning(fmt::format("{}: {}", file.string(), skipped));
  } catch (const Error& failure) {
    Log::Warning(fmt::format("{} is unreadable and starts afresh: {}", file.string(), failure.what()));
    // Drops whatever was read before the failure, so no half-filled state is used.
    state = {};
  }
  return state;
}

void PluginState::Save(const std::filesystem::path& file, bool waitForDisk) const {
  try {
    if (waitForDisk) {
      Files::WriteAtomically(file, WriteJson(*this));
    } else {
      Files::Replace(file, WriteJson(*this));
    }
  } catch (const Error& failure) {
    Log::Warning(fmt::format("Cannot keep {}: {}", file.string(), failure.what()));
  }
}

}  // namespace Kelvane::TovrikPlugin
