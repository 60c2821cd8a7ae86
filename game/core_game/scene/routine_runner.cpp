/*
 * Filters the host's focus changes down to the false values and its pause changes to the true
 * ones, then drops the value itself.
 */
#include "game/core_game/scene/routine_runner.hpp"

#include "engine/host/host.hpp"

namespace Kelvane::Zovavod {

Observable<> RoutineRunner::OnFocus() const {
  return Host::Current().OnFocusChanged().Where(std::logical_not()).AsUnit();
}

Observable<> RoutineRunner::OnPause() const { return Host::Current().OnPauseChanged().Where(std::identity()).AsUnit(); }

Observable<> RoutineRunner::OnQuit() const { return Host::Current().OnQuitting(); }

}  // namespace Kelvane::Zovavod
