#pragma once

#include <functional>

#include "core/common/ad_results.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"

namespace Kelvane::Core {

class IAdsMediator;

/// Waits for a full-screen ad under a time-out of game time, asking the mediator again after every failed attempt.
namespace AdsMediator {

Task<AdLoadResult> LoadRewardVideoAsync(IAdsMediator& mediator, float timeout, CancellationToken token = {});
Task<AdLoadResult> LoadInterVideoAsync(IAdsMediator& mediator, float timeout, CancellationToken token = {});
/// `Loaded` as soon as an attempt is; `Timeout` after `timeout` seconds; `Canceled` when the token or the mediator
/// is. An attempt that fails without waiting is followed by a frame's pause, so the game goes on while nothing fills.
Task<AdLoadResult> LoadVideoAsync(std::function<Task<AdLoadResult>()> repeater, float timeout, CancellationToken token);

}  // namespace AdsMediator
}  // namespace Kelvane::Core
