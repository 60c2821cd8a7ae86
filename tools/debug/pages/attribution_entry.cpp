/*
 * Draws the counters with a row of step buttons each, then the milestones already sent in two
 * foldouts. A press gives an index into Steps, and the counter is raised by that many single
 * units. The play time appears twice, in seconds and in minutes, but both rows change the same
 * property. Whether a foldout is open is kept in the prefs.
 */
#include "tools/debug/pages/attribution_entry.hpp"

#include <fmt/format.h>

#include "core/common/user_info.hpp"
#include "core/profile/common_profile.hpp"
#include "libs/utilities/prefs.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

namespace {

// The buttons are made in this order, so a pressed index is also the index here: 2 means +10.
constexpr int Steps[] = {1, 5, 10, 50};

/// "+1", "+5"… ; the index of the one pressed, or -1.
int StepButtons() {
  std::vector<std::string> labels;
  for (const int step : Steps) labels.push_back(fmt::format("+{}", step));
  return ButtonRow(labels);
}

}  // namespace

void AttributionEntry::Raise(ReactiveProperty<int>& counter, int units) {
  for (int unit = 0; unit < units; ++unit) counter.Set(counter.Value() + 1);
}

// Five units of 60 set the property five times and add 300 seconds in all.
void AttributionEntry::Raise(ReactiveProperty<float>& seconds, int units, float unit) {
  for (int step = 0; step < units; ++step) seconds.Set(seconds.Value() + unit);
}

std::vector<std::string> AttributionEntry::RepeatableLines() const {
  std::vector<std::string> lines;
  for (const auto& [id, value] : _profile.AdjustRepeatableEventsSent) lines.push_back(fmt::format("{}: {}", id, value));
  return lines;
}

void AttributionEntry::DrawCounter(const std::string& label, ReactiveProperty<int>& counter) {
  // The rows have buttons with the same labels, so each row's id keeps them apart.
  const Disposable id = BeginId(label);
  DrawReadOnlyField(label, std::to_string(counter.Value()));
  if (const int pressed = StepButtons(); pressed >= 0) Raise(counter, Steps[pressed]);
}

void AttributionEntry::DrawFoldout(Utilities::Prefs& prefs, std::string_view key, const std::string& title,
                                   const std::vector<std::string>& lines) {
  // The qualified name is needed: the member of the same name hides the imported one. The title
  // holds the count, so it can be read while folded.
  const bool open = GUITools::DrawFoldout(fmt::format("{} ({})", title, lines.size()), prefs.GetBool(key));
  prefs.SetBool(key, open);
  if (!open) return;
  for (const std::string& line : lines) Label(line);
}

DebugEntryResult AttributionEntry::Draw(Utilities::Prefs& prefs) {
  DrawReadOnlyField("Support new events", _profile.AdjustSupportNewEvents ? "Yes" : "No");

  // The marketing SDK counts the sessions; the buttons count more until it counts its next one.
  if (const auto session = _user.Session()) {
    const Disposable id = BeginId("session");
    DrawReadOnlyField("Current Session", std::to_string(session->Value()));
    if (const int pressed = StepButtons(); pressed >= 0) {
      // Counted one by one, as Raise does for the other counters.
      for (int step = 0; step < Steps[pressed]; ++step) _user.CountSession();
    }
  } else {
    // With no session counter there is nothing to raise, so the buttons are left out.
    DrawReadOnlyField("Current Session", "-");
  }

  {
    const Disposable id = BeginId("seconds");
    DrawReadOnlyField("Total Play Time (sec)", fmt::format("{:.0f}", _profile.TotalPlayTime.Value()));
    if (const int pressed = StepButtons(); pressed >= 0) Raise(_profile.TotalPlayTime, Steps[pressed], 1);
  }
  {
    const Disposable id = BeginId("minutes");
    DrawReadOnlyField("Total Play Time (min)", fmt::format("{:.1f}", _profile.TotalPlayTime.Value() / 60));
    // The property holds seconds, so +5 here adds 300 of them; 90 seconds show as 1.5.
    if (const int pressed = StepButtons(); pressed >= 0) Raise(_profile.TotalPlayTime, Steps[pressed], 60);
  }
  DrawCounter("Rewarded Video Shown", _profile.RewardedVideoCounter);
  DrawCounter("Inter Video Shown", _profile.InterVideoCounter);
  // Summed on each draw from the two counters above, so it has no buttons of its own.
  DrawReadOnlyField("Total Ads Impressions",
                    std::to_string(_profile.RewardedVideoCounter.Value() + _profile.InterVideoCounter.Value()));

  const std::vector<std::string> unique(_profile.AdjustUniqueEventsSent.begin(), _profile.AdjustUniqueEventsSent.end());
  DrawFoldout(prefs, UniqueFoldoutKey, "Unique Events Sent", unique);
  DrawFoldout(prefs, RepeatableFoldoutKey, "Repeatable Events Sent", RepeatableLines());
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
