#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/marketing/campaign_runner.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane::Core {

/// A campaign runner whose answers a test writes down beforehand.
class ScriptedCampaigns final : public ICampaignRunner {
 public:
  /// A spot has a campaign while it has outcomes left. Each run takes one, which may wait, pay out or throw.
  using Outcome = std::function<Task<CampaignResult>()>;
  void Script(const std::string& spot, Outcome outcome) { _outcomes[spot].push_back(std::move(outcome)); }
  void Script(const std::string& spot, CampaignResult result) {
    Script(spot, [result] { return FromResult(result); });
  }

  bool AnyCampaignInProgress() const override { return !_running.IsCompleted(); }

  std::optional<CampaignHandle> CampaignFor(const std::string& spot, const SpotParameters& parameters, bool) override {
    Asked.push_back(spot);
    LastParameters[spot] = parameters;
    if (_outcomes[spot].empty()) return std::nullopt;
    return CampaignHandle{spot, std::make_shared<Tovrik::RewardedVideoCampaign>(), parameters};
  }

  Task<CampaignResult> RunCampaign(CampaignHandle handle, CancellationToken token) override {
    Tokens[handle.Placement] = token;
    std::deque<Outcome>& outcomes = _outcomes[handle.Placement];
    if (outcomes.empty()) return FromResult(CampaignResult::None);
    const Outcome outcome = std::move(outcomes.front());
    outcomes.pop_front();
    const Task<CampaignResult> run = outcome();
    _running = run;
    return run;
  }

  std::vector<std::string> Asked;
  std::map<std::string, SpotParameters> LastParameters;
  /// The cancellation that the last run at each spot was given.
  std::map<std::string, CancellationToken> Tokens;

 private:
  std::map<std::string, std::deque<Outcome>> _outcomes;
  Task<> _running;
};

}  // namespace Kelvane::Core
