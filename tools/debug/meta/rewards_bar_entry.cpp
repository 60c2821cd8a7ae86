/*
 * Draws the weekly rewards bar's state, then a field that queues animals and two buttons that act
 * on the window's timer. Adding raises only the profile's pending amount; a detached task then has
 * the home page's bar play the increase once the menu has closed. An action that goes through
 * returns Close at once, and any other draw returns Nothing.
 */
#include "tools/debug/meta/rewards_bar_entry.hpp"

#include "core/localization/countdown_text.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "game/meta/home/ui_base_home_page.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_meta_manager.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_timer.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_view.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

using namespace GUITools;
using namespace Zovavod;

DebugEntryResult RewardsBarEntry::Draw(Utilities::Prefs&) {
  const RewardsProgressBarTimer& timer = _manager.Timer();
  // A negative timer value counts as zero, so no part of the time below goes negative. For 93784
  // seconds the row reads 1d 02:03:04.
  const int64_t seconds = std::max<int64_t>(timer.CurrentValue(), 0);
  const size_t stages = _config.ConfigData.ProgressBarStages.size();
  DrawReadOnlyField("Stage:", fmt::format("{} of {}{}", _profile.CurrentStageIndex + 1, stages,
                                          _profile.IsCompleted ? ", completed" : ""));
  DrawReadOnlyField("Progress:",
                    fmt::format("{}/{}, {} pending", _profile.CurrentProgress,
                                _manager.CurrentProgressBarStage().StageTargetAmount, _profile.AmountToAdd));
  DrawReadOnlyField("Window:", fmt::format("{}, {}d {:02}:{:02}:{:02} {}", _manager.IsActive() ? "shown" : "hidden",
                                           seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60,
                                           _profile.IsActive ? "left" : "to the opening"));
  if (DrawTextFieldWithButton("Add animals:", _animals, "Add", 85)) {
    // Text that is not a whole number above zero is ignored, and the menu stays open.
    if (const auto animals = Strings::Parse<int>(_animals); animals && *animals > 0) {
      // New animals join those still pending, up to MostSavedCount.
      _profile.AmountToAdd = std::min(_profile.AmountToAdd + *animals, int(Core::MostSavedCount));
      FillNow().Forget();
      return DebugEntryResult::Close;
    }
  }
  const int pressed = ButtonRow({"End the window now", "Start on the first stage"});
  if (pressed == 0) {
    _manager.Timer().FinishTimer();
    return DebugEntryResult::Close;
  }
  if (pressed == 1) {
    _manager.ResetProgressBarTimer();
    return DebugEntryResult::Close;
  }
  return DebugEntryResult::Nothing;
}

Task<> RewardsBarEntry::FillNow() {
  co_await DelayFrames(3);
  // Looked up after the wait, so it is the page current by then. Without a screen, a home page or
  // a bar on it, nothing plays.
  auto* screen = _farm.TryResolve<IMainScreen>();
  auto* page = screen ? dynamic_cast<UIBaseHomePage*>(screen->CurrentPage()) : nullptr;
  if (auto* bar = page ? page->FindPart<BaseRewardsProgressBarView>() : nullptr)
    co_await bar->PlayIncreaseProgress(/*withAnimationEffect=*/true);
}

}  // namespace Kelvane::Tools
