/*
 * Works out each section's mean save interval anew on every draw, and can delete the profile's
 * files and quit.
 */
#include "tools/debug/pages/profile_entry.hpp"

#include "core/saves/profile_service.hpp"
#include "engine/host/files.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

DebugEntryResult ProfileEntry::Draw(Utilities::Prefs&) {
  // Longest interval first; a multimap keeps sections whose means are equal.
  std::multimap<double, std::string, std::greater<>> intervals;
  for (const auto& [section, times] : _profiles.SaveTimeHistory()) {
    // Saves at 0, 4 and 10 seconds give (10 - 0) / 2 = 5. Fewer than two saves have no interval
    // and show 0.
    const double mean = times.size() < 2 ? 0 : TotalSeconds(times.back() - times.front()) / double(times.size() - 1);
    intervals.emplace(mean, section->Name());
  }
  {
    const Disposable section = BeginSection("Average time between sections saving");
    for (const auto& [seconds, name] : intervals) DrawReadOnlyField(name, fmt::format("{:.2f}", seconds));
  }

  if (!Button("Clear profile")) return DebugEntryResult::Nothing;
  // Turned off before the files go, so that a save on quitting does not write them back.
  _profiles.IsSaveAllowed = false;
  for (const auto& file : Files::List(Core::ProfileService::ProfilesDirectory())) std::filesystem::remove(file);
  return DebugEntryResult::Quit;
}

}  // namespace Kelvane::Tools
