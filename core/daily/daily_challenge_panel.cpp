/*
 * Runs the daily challenge popup through a show: it sets up or refreshes two views, follows the
 * service's day and month changes, then starts a detached wait that offers a ready chest. The
 * views are optional references, so each use checks them first. Construct must have run before
 * Initialize, which uses the service at once.
 */
#include "core/daily/daily_challenge_panel.hpp"

#include "core/daily/daily_challenge_calendar.hpp"
#include "core/daily/daily_challenge_progress.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Core {

void DailyChallengePanel::Describe(Type<DailyChallengePanel>& type) {
  type.Bases<Popup>();
  type.Field("_calendar", &DailyChallengePanel::_calendar);
  type.Field("_chestProgress", &DailyChallengePanel::_chestProgress);
}

void DailyChallengePanel::Construct(Named<DailyChallengeProcessor, "daily_challenge_chest"> processor,
                                    DailyChallengeService& service, DailyChallengeProfile& profile,
                                    ILocalizer& localizer) {
  _processor = processor.Get();
  _service = &service;
  _profile = &profile;
  _localizer = &localizer;
}

void DailyChallengePanel::Initialize() {
  Popup::Initialize();
  // The views are set up at the first show alone. Later shows keep them and only refresh, as days
  // may have been passed in between.
  if (!_viewsReady) {
    if (_calendar) _calendar->Initialize();
    if (_chestProgress) _chestProgress->Initialize();
    _viewsReady = true;
  } else {
    OnChanged();
  }
  KeepWhileShown(_service->OnDayChanged().Subscribe([this] { OnChanged(); }));
  KeepWhileShown(_service->OnMonthChanged().Subscribe([this](bool) { OnChanged(); }));
  ClaimChest();
}

void DailyChallengePanel::DeInitialize() { Popup::DeInitialize(); }

void DailyChallengePanel::OnChanged() {
  if (_calendar) _calendar->Invalidate();
  if (_chestProgress) _chestProgress->UpdateProgress();
}

void DailyChallengePanel::ClaimChest() {
  // The task is detached, so Initialize returns without waiting for the popup to finish showing.
  if (GetNode().IsActive()) ClaimChestOnceShown().Forget();
}

Task<> DailyChallengePanel::ClaimChestOnceShown() {
  co_await WaitUntil([this] { return State().Value() != PanelState::Showing; });
  // The wait also ends when the popup leaves Showing for another state, such as being closed
  // early, so the state is checked again before a chest is offered.
  if (State().Value() == PanelState::Show && GetNode().IsActive()) co_await _processor->GetGiftIfAvailable();
}

Button* DailyChallengePanel::GetPlayButton() const { return _calendar ? _calendar->GetPlayButton() : nullptr; }

}  // namespace Kelvane::Core
