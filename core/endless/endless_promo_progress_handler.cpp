/*
 * Keeps an offer's stage bar in step with the progress in its saved record. Construction reads the
 * stages and their rewards, jumps the bar to the saved score and subscribes to both the record and
 * the panel. A change of the score then asks the creative for leave, plays the sound and moves the
 * panel; the panel reports the stage it leaves, which starts that stage's reward show and puts the
 * next reward on the tooltip. The record is read here and never written.
 */
#include "core/endless/endless_promo_progress_handler.hpp"

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/endless/endless_promo_constants.hpp"
#include "core/endless/endless_promo_progress_panel.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/scene/node.hpp"
#include "sdk/bundle/product_places.hpp"

namespace Kelvane::Core {

namespace {

// Runs inside the constructor's initializer list, to produce `_bonusProduct`. The campaign and the
// stage list must therefore stay declared before that member, or this would work on members not
// yet constructed.
ProductDef BuildStages(EndlessPromoProgressPanel& panel, EndlessPromoStageListData& stages,
                       const Tovrik::ICampaignWithProducts& campaign) {
  panel.Initialize();
  // The stages come first: `InitializeProducts` gives rewards to the entries already in the list,
  // and with an empty list it would match none.
  stages.InitializeStages(campaign);
  return stages.InitializeProducts(campaign);
}

}  // namespace

EndlessPromoProgressHandler::EndlessPromoProgressHandler(IEndlessPromoProgressHooks& presenter,
                                                         EndlessPromoProgressPanel& panel,
                                                         std::shared_ptr<const Tovrik::ICampaignWithProducts> campaign,
                                                         AudioService& audioService, CommonProfile& commonProfile)
    : _endlessPromoPresenter(presenter),
      _endlessPromoProgressPanel(panel),
      _mixedCampaign(std::move(campaign)),
      _audioService(audioService),
      _commonProfile(commonProfile),
      _bonusProduct(BuildStages(panel, _endlessPromoStageListData, *_mixedCampaign)) {
  InitializeProperties();
}

EndlessPromoProgressHandler::~EndlessPromoProgressHandler() { Dispose(); }

void EndlessPromoProgressHandler::Dispose() {
  *_alive = false;
  _cancellationTokenSource.Cancel();
  _disposers.Clear();
}

void EndlessPromoProgressHandler::InitializeProperties() {
  const std::optional<std::string> resultId = CampaignExtensions::TryGetResultIdAttribute(*_mixedCampaign);
  if (!resultId || !_commonProfile.BundleInfo) return;
  const auto found = _commonProfile.BundleInfo->find(*resultId);
  if (found == _commonProfile.BundleInfo->end()) return;
  BundleDataModel& record = found->second;

  // The jump comes before the tooltip, which is chosen by the `CurrentStage` that the jump leaves
  // on the panel.
  UpdateProgressVisual(record.Progress.Value(), /*isForce=*/true).Forget();
  // With every stage full the bar shows the last one, and so does its tooltip.
  if (const EndlessPromoStageData* stage =
          _endlessPromoStageListData.ShownStage(_endlessPromoProgressPanel->CurrentStage()))
    _endlessPromoPresenter.SetRewardTooltip(_endlessPromoProgressPanel->RewardTooltip(), *stage).Forget();

  _disposers.Add(_endlessPromoProgressPanel->OnFillStage().Subscribe([this](int stage) {
    RunFill(stage).Forget();
    const auto& stages = _endlessPromoStageListData.Stages;
    // With three stages, leaving stage 0 shows the reward of stage 1; leaving stage 2 finds no
    // next one and the tooltip keeps the last reward.
    if (stage + 1 >= 0 && static_cast<size_t>(stage + 1) < stages.size())
      _endlessPromoPresenter.SetRewardTooltip(_endlessPromoProgressPanel->RewardTooltip(), stages[stage + 1]).Forget();
  }));
  _disposers.Add(record.Progress.Changes().Subscribe(
      [this](int value) { UpdateProgressVisual(value, /*isForce=*/false).Forget(); }));
}

void EndlessPromoProgressHandler::UpdateProductPlace(Tovrik::IProductPlaceView& place,
                                                     const ProductDef& product) const {
  Node* root = place.Root();
  auto* elements = root ? root->GetComponent<Zestro::UniversalElementsContainer>() : nullptr;
  EndlessPromoTooltipItem* tooltip = nullptr;
  if (!elements || !elements->TryGetElement(EndlessPromoConstants::CurrencyTooltip, tooltip) || !tooltip) return;
  const std::optional<int> points = IntAttribute(product.Context, EndlessPromoConstants::ProgressBarPoints);
  // The icon comes from the panel, so the tooltip is hidden as well once the panel has gone.
  if (!points || !_endlessPromoProgressPanel) {
    tooltip->Hide();
    return;
  }
  tooltip->Show();
  tooltip->SetData(_endlessPromoProgressPanel->CurrencySprite(), static_cast<float>(*points));
}

Task<> EndlessPromoProgressHandler::RunFill(int stage) {
  const auto& stages = _endlessPromoStageListData.Stages;
  // The panel reports the whole part of its position, which on a full bar equals the stage count:
  // moving back from 3.0 with three stages reports 3, which has no rewards.
  if (stage < 0 || static_cast<size_t>(stage) >= stages.size()) co_return;
  // Held by the coroutine itself, since the handler may be destroyed during the wait and `_alive`
  // with it.
  const std::shared_ptr<bool> alive = _alive;
  _isFillInProgress = true;
  co_await _endlessPromoPresenter.OnProgressStageFill(stages[stage].Payouts, _cancellationTokenSource.Token());
  if (*alive) _isFillInProgress = false;
}

Task<> EndlessPromoProgressHandler::UpdateProgressVisual(int score, bool isForce) {
  const std::shared_ptr<bool> alive = _alive;
  // Raised before the creative is asked, so `IsInProgress` also covers the time it makes the bar
  // wait.
  _isBarInProgress = true;
  if (!isForce) {
    const bool wait = co_await _endlessPromoPresenter.TryWaitBeforeProgressBar();
    if (!*alive) co_return;
    // A refused movement is not lost: the score is a total, not a step, so the next change moves
    // the bar the whole way.
    if (!wait) {
      _isBarInProgress = false;
      co_return;
    }
    _audioService.PlaySound(CommonSounds::ProgressBarMove).Forget();
  }
  if (EndlessPromoProgressPanel* panel = _endlessPromoProgressPanel.Get())
    co_await panel->SetProgress(ClampedProgress(score), _endlessPromoStageListData.Stages, isForce);
  if (*alive) _isBarInProgress = false;
}

}  // namespace Kelvane::Core
