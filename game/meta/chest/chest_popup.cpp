/*
 * Runs the chest popup as several tasks that meet through the chest's states. `Initialize` starts
 * `Open`, which leads from the flight to the spread rewards, while `SetContinue` starts either the
 * claim flow or the continue flow, which waits for those rewards. Both flows end through
 * `HideChest`, which closes the popup once the rewards have flown. `SetRewards` must come before
 * `SetContinue`, because the presence of cards decides the flow. The colour classes at the end
 * swap the chest's three pictures for those of a document.
 */
#include "game/meta/chest/chest_popup.hpp"

#include "core/audio/audio_service.hpp"
#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/json.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/meta/collections/popups/card_views.hpp"
#include "game/popups/claim/continue_button_popup.hpp"

namespace Kelvane::Zovavod {

void ChestPopup::Describe(Type<ChestPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_openButton", &ChestPopup::_openButton);
  type.Field("_openText", &ChestPopup::_openText);
  type.Field("_openDescriptionKey", &ChestPopup::_openDescriptionKey);
  type.Field("_chestAnimation", &ChestPopup::_chestAnimation);
  type.Field("_rewardPointsSource", &ChestPopup::_rewardPointsSource);
  type.Field("_rewardViewSource", &ChestPopup::_rewardViewSource);
  type.Field("_cardPointsSource", &ChestPopup::_cardPointsSource);
  type.Field("_touchLocker", &ChestPopup::_touchLocker);
}

void ChestPopup::Construct(const CollectionsContentProvider& collectionsContent,
                           const Core::CommonConfig& commonConfig) {
  _collectionsContent = &collectionsContent;
  _commonConfig = &commonConfig;
}

void ChestPopup::SetStartConditions(Vec2 point, ChestAnimationPlacement placement) {
  _chestAnimation->SetChestStartConditions(point, placement);
}

// Uses the providers set by `Construct`, so that must have run. The card points source may be
// null, unlike the reward sources, which are dereferenced.
void ChestPopup::SetRewards(const std::vector<BonusRewardData>& rewards) {
  const CollectionCardViews cardViews(*_collectionsContent, *_commonConfig, *_localizer);
  const RewardRows rows =
      BuildRewardRows(rewards, *_rewardPointsSource, *_rewardViewSource, _cardPointsSource.Get(), &cardViews);
  _chestAnimation->Initialize(rows.Rewards, rows.Cards, rows.MaxCards);
}

void ChestPopup::Initialize() {
  BaseGenericPopup::Initialize();
  if (_openText) _openText->SetText(_localizer->Translate(_openDescriptionKey));
  if (_openButton) _openButton->GetNode().SetActive(false);
  if (_touchLocker) _touchLocker->SetActive(false);
  // Not awaited: `Open` itself waits until the panel is shown, so the rest of the setup is not
  // held up.
  Open().Forget();
}

void ChestPopup::DeInitialize() {
  // The forwarding handler captures `this`, so it is cut before the base tears the popup down.
  _forwarding.Dispose();
  BaseGenericPopup::DeInitialize();
}

// Sees only states sent after the call, so callers take the task first and then start what leads
// to the state.
Task<> ChestPopup::WaitForChest(ChestAnimationState state) const {
  return WaitForValue(_chestAnimation->StateChanged(), state);
}

Task<> ChestPopup::Open() {
  co_await WaitForValue(State(), Core::PanelState::Show);
  const Task<> landed = WaitForChest(ChestAnimationState::IdleStarted);
  _chestAnimation->FlyChest();
  Audio().PlaySound(MetaVfxSounds::ShowChest).Forget();
  co_await landed;

  // The button appears only after the landing, so a tap cannot open the chest in flight.
  _openButton->GetNode().SetActive(true);
  _openButton->Interactable = true;
  Audio().PlaySound(MetaVfxSounds::ShakeChest).Forget();
  co_await First(_openButton->OnClick());

  // Hidden before the chest opens, so that one chest takes one tap.
  _openButton->GetNode().SetActive(false);
  const Task<> opened = WaitForChest(ChestAnimationState::Opened);
  _chestAnimation->ShowChest();
  Audio().PlaySound(MetaVfxSounds::OpenChest).Forget();
  co_await opened;
  // Not awaited, as the flow started by `SetContinue` picks up from the `RewardsShowed` state.
  _chestAnimation->Show().Forget();
}

void ChestPopup::SetContinue(Ref<ContinueButtonPopup> popup, std::function<void()> onContinueClicked) {
  if (_chestAnimation->HasCards()) {
    ClaimFlow(popup, std::move(onContinueClicked)).Forget();
  } else {
    ContinueFlow(popup, std::move(onContinueClicked)).Forget();
  }
}

Task<> ChestPopup::ClaimFlow(Ref<ContinueButtonPopup> popup, std::function<void()> onContinueClicked) {
  const Task<> showed = WaitForChest(ChestAnimationState::RewardsShowed);
  const Task<> claimed = First(popup->ClaimClicked());
  co_await showed;
  popup->ShowClaimButton().Forget();
  co_await claimed;
  popup->HideClaimButton();
  // The chest goes first; its rewards stay, and the cards come out of their icon.
  ShowCardsWhenHidden(popup, std::move(onContinueClicked)).Forget();
  // Started second, so that `ShowCardsWhenHidden` is already waiting for `Hidden` when the chest
  // leaves. This task then stays pending through the whole card display, until the `Move` at the
  // end of that flow reports the rewards as flown.
  HideChest().Forget();
}

Task<> ChestPopup::ShowCardsWhenHidden(Ref<ContinueButtonPopup> popup, std::function<void()> onContinueClicked) {
  co_await WaitForChest(ChestAnimationState::Hidden);
  co_await _chestAnimation->ShowCards();
  const Task<> continued = First(popup->ContinueClicked());
  popup->ShowContinueButton().Forget();
  co_await continued;
  // The buttons' popup may have gone during the wait, so it is checked before use.
  if (popup) popup->Hide();
  if (onContinueClicked) onContinueClicked();
  // Switched on once Continue is pressed and left on, as only the flights and the closing remain.
  if (_touchLocker) _touchLocker->SetActive(true);
  // The cards fly first and the other rewards after them. `Move` ends with the state that lets
  // `HideChest` close the popup, so starting it earlier could close the popup on flying cards.
  co_await _chestAnimation->MoveCards();
  _chestAnimation->Move().Forget();
}

Task<> ChestPopup::ContinueFlow(Ref<ContinueButtonPopup> popup, std::function<void()> onContinueClicked) {
  // Both are listened for from the start, so that neither can be missed.
  const Task<> showed = WaitForChest(ChestAnimationState::RewardsShowed);
  const Task<> continued = First(popup->ContinueClicked());
  co_await showed;
  popup->ShowContinueButton().Forget();
  co_await continued;

  // Both waits are made before `HideChest` fires the animator, since the clip's events may follow
  // at once.
  const Task<> startHiding = WaitForChest(ChestAnimationState::StartHiding);
  const Task<> hidden = WaitForChest(ChestAnimationState::Hidden);
  if (_touchLocker) _touchLocker->SetActive(true);
  HideChest().Forget();
  // Runs while the chest is starting to leave, before the rewards fly, so the caller can prepare
  // for their arrival.
  if (onContinueClicked) onContinueClicked();
  co_await startHiding;
  if (popup) popup->Hide();
  co_await hidden;
  // The rewards set off only when the chest is out of sight; their arrival resumes `HideChest`.
  _chestAnimation->Move().Forget();
}

// Sends the chest away but does not move the rewards: it finishes only after a flow calls `Move`.
// The forwarding is set up first, so that the first arrival is passed on too.
Task<> ChestPopup::HideChest() {
  _forwarding = _chestAnimation->RewardFlied().Subscribe([this] { _rewardItemFlied.OnNext(); });
  const Task<> flied = WaitForChest(ChestAnimationState::RewardsFliedToButton);
  Audio().PlaySound(MetaVfxSounds::HideChest).Forget();
  _chestAnimation->OutChest();
  co_await flied;
  HideWithResult({Core::Popup::Result::Close});
}

void ChestParts::Describe(Type<ChestParts>& type) {
  type.Field("TopClosedPart", &ChestParts::TopClosedPart);
  type.Field("BottomPart", &ChestParts::BottomPart);
  type.Field("TopOpenedPart", &ChestParts::TopOpenedPart);
}

std::shared_ptr<ChestColorsContainer> ChestColorsContainer::Load(Assets& assets, const std::string& address) {
  auto container = std::make_shared<ChestColorsContainer>();
  // An address such as `chests/colors` reads the file `chests/colors.json`.
  container->_data = FromJson<std::map<ChestColor, ChestParts>>(assets.ReadFile(address + ".json"), JsonMode::Exact);
  return container;
}

// The pointer leads into the container's own map, so it is valid only as long as the container
// lives.
const ChestParts* ChestColorsContainer::GetParts(ChestColor color) const {
  const auto found = _data.find(color);
  return found == _data.end() ? nullptr : &found->second;
}

void ChestColorizer::Describe(Type<ChestColorizer>& type) {
  type.Bases<Component>();
  type.Field("_chestTopClosedPart", &ChestColorizer::_chestTopClosedPart);
  type.Field("_chestBottomPart", &ChestColorizer::_chestBottomPart);
  type.Field("_chestTopOpenedPart", &ChestColorizer::_chestTopOpenedPart);
  type.Field("_colorsContainer", &ChestColorizer::_colorsContainer);
}

// The lookup comes before any picture is touched, so a missing container or colour never leaves a
// chest half painted. Each image is optional.
void ChestColorizer::SetColor(ChestColor color) {
  const ChestParts* parts = _colorsContainer ? _colorsContainer->GetParts(color) : nullptr;
  if (!parts) return;
  if (_chestTopClosedPart) _chestTopClosedPart->SetSprite(parts->TopClosedPart);
  if (_chestBottomPart) _chestBottomPart->SetSprite(parts->BottomPart);
  if (_chestTopOpenedPart) _chestTopOpenedPart->SetSprite(parts->TopOpenedPart);
}

void ColoredChestPopup::Describe(Type<ColoredChestPopup>& type) {
  type.Bases<ChestPopup>();
  type.Field("_colorizer", &ColoredChestPopup::_colorizer);
}

// Without a colorizer the chest keeps the pictures of its template.
void ColoredChestPopup::SetColor(ChestColor color) {
  if (_colorizer) _colorizer->SetColor(color);
}

}  // namespace Kelvane::Zovavod
