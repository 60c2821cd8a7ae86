/*
 * Draws the event cells of the areas page, their bars and locked bubble, the offer cell and the
 * two header cells. An event cell keeps a copy of its record; Setup or UpdateData replaces it, and
 * UpdateItemView then derives the state, the visible buttons, the bars and the grey tint from it.
 * Clicks leave through subjects, so opening, buying and playing are up to the subscribers. Setup
 * has to come first, because it supplies the services the cell reads and makes the click
 * subscriptions.
 */
#include "game/meta/areas/event_items.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/meta/common/grayscale.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/meta/home/buttons/button_glow_animation.hpp"

namespace Kelvane::Zovavod {

void EventFreeLevelsBar::Describe(Type<EventFreeLevelsBar>& type) {
  type.Bases<Component>();
  type.Field("_description", &EventFreeLevelsBar::_description);
}

// An inactive bar is switched off and keeps its old text, so the text is rewritten each time the
// bar is activated.
void EventFreeLevelsBar::SetProgress(const AreasPageEventItemData& itemData, const Core::ILocalizer& localizer,
                                     bool isActive) {
  GetNode().SetActive(isActive);
  if (!isActive || !_description) return;
  // The word for "levels" is translated first with the count, so that it can take the right plural
  // form, and then goes into the sentence as its second argument. With 3 levels left the sentence
  // receives 3 and the word form for 3.
  const std::string word = localizer.Translate(LevelKey, itemData.PreviewLevels);
  _description->SetText(localizer.Translate(DescriptionKey, itemData.PreviewLevels, word));
}

void EventProgressBar::Describe(Type<EventProgressBar>& type) {
  type.Bases<Component>();
  type.Field("_progressBar", &EventProgressBar::_progressBar);
  type.Field("_description", &EventProgressBar::_description);
}

void EventProgressBar::SetProgress(int done, int total, const Core::ILocalizer& localizer, bool isActive) {
  GetNode().SetActive(isActive);
  if (!isActive) return;
  if (_description) _description->SetText(localizer.Translate(DescriptionKey));
  if (!_progressBar) return;
  // The casts keep the fraction that integer division would drop: 3 of 8 gives 0.375 beside the
  // text 3/8. A total of 0 gives an empty bar instead of a division by zero. The ratio is not
  // clamped here, but UpdateProgressBars activates the bar only while done is below total.
  _progressBar->SetProgress(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0, false);
  _progressBar->SetText(fmt::format("{0}/{1}", done, total));
}

void LimitedTimeModeBar::Describe(Type<LimitedTimeModeBar>& type) {
  type.Bases<Component>();
  type.Field("_descriptionKey", &LimitedTimeModeBar::_descriptionKey);
  type.Field("_description", &LimitedTimeModeBar::_description);
}

// The text key is a described field here, unlike the constant keys of the other two bars.
void LimitedTimeModeBar::Initialize(const Core::ILocalizer& localizer, bool isActive) {
  GetNode().SetActive(isActive);
  if (isActive && _description) _description->SetText(localizer.Translate(_descriptionKey));
}

void EventLockedBubble::Describe(Type<EventLockedBubble>& type) {
  type.Bases<Component>();
  type.Field("_texts", &EventLockedBubble::_texts);
  type.Field("_expandWidthToMaxLayout", &EventLockedBubble::_expandWidthToMaxLayout);
}

void EventLockedBubble::Setup(const std::string& text) {
  for (const Ref<Text>& label : _texts)
    if (label) label->SetText(text);
  // The width follows the text, so the resize comes after the labels are written.
  UpdateRect();
}

void EventLockedBubble::UpdateRect() {
  // Nothing is resized while the bubble's node is inactive.
  if (_expandWidthToMaxLayout && GetNode().IsActive()) _expandWidthToMaxLayout->ForceReSize();
}

void UIAreasPageEventItem::Describe(Type<UIAreasPageEventItem>& type) {
  type.Bases<Component>();
  type.Field("_content", &UIAreasPageEventItem::_content);
  type.Field("_defaultState", &UIAreasPageEventItem::_defaultState);
  type.Field("_doneState", &UIAreasPageEventItem::_doneState);
  type.Field("_areaNameText", &UIAreasPageEventItem::_areaNameText);
  type.Field("_areaDoneNameText", &UIAreasPageEventItem::_areaDoneNameText);
  type.Field("_areaPriceText", &UIAreasPageEventItem::_areaPriceText);
  type.Field("_previewImage", &UIAreasPageEventItem::_previewImage);
  type.Field("_playGlowAnimation", &UIAreasPageEventItem::_playGlowAnimation);
  type.Field("_progressBar", &UIAreasPageEventItem::_progressBar);
  type.Field("_freeLevelsBar", &UIAreasPageEventItem::_freeLevelsBar);
  type.Field("_limitedTimeModeBar", &UIAreasPageEventItem::_limitedTimeModeBar);
  type.Field("_viewButtonView", &UIAreasPageEventItem::_viewButtonView);
  type.Field("_playButtonView", &UIAreasPageEventItem::_playButtonView);
  type.Field("_buyButtonView", &UIAreasPageEventItem::_buyButtonView);
  type.Field("_viewButton", &UIAreasPageEventItem::_viewButton);
  type.Field("_playButton", &UIAreasPageEventItem::_playButton);
  type.Field("_buyButton", &UIAreasPageEventItem::_buyButton);
  type.Field("_getLocalizeKey", &UIAreasPageEventItem::_getLocalizeKey);
  type.Field("_grayscaleGroup", &UIAreasPageEventItem::_grayscaleGroup);
  type.Field("_lockedBubble", &UIAreasPageEventItem::_lockedBubble);
  type.Field("_levelLockedView", &UIAreasPageEventItem::_levelLockedView);
  type.Field("_lockIndicator", &UIAreasPageEventItem::_lockIndicator);
  type.Field("_lockedButton", &UIAreasPageEventItem::_lockedButton);
}

// Can be called again on the same cell with a new record. The services are taken from the first
// call only and kept as pointers, so they must outlive the cell.
void UIAreasPageEventItem::Setup(const Core::ILocalizer& localizer, const AreasPageEventItemData& itemData,
                                 const TimeLimitedEventsProgress& progress, TasksController*,
                                 const LocationsConfigProvider& locationsConfigProvider,
                                 Core::AudioService& audioService) {
  // Without this guard, each further Setup would add another set of subscriptions and one click
  // would be published several times.
  if (!_isInitialized) {
    _localizer = &localizer;
    _timeLimitedEventsProgress = &progress;
    _locationsConfigProvider = &locationsConfigProvider;
    _audioService = &audioService;
    if (_grayscaleGroup) _grayscaleGroup->Setup();
    if (_lockedButton) _buttonDisposables += _lockedButton->OnClick().Subscribe([this] { OnLockedClick(true); });
    if (_viewButton) _buttonDisposables += _viewButton->OnClick().Subscribe([this] { _viewClicked.OnNext(this); });
    if (_playButton) _buttonDisposables += _playButton->OnClick().Subscribe([this] { _playClicked.OnNext(this); });
    if (_buyButton) _buttonDisposables += _buyButton->OnClick().Subscribe([this] { _buyClicked.OnNext(this); });
    _isInitialized = true;
  }
  // The record is stored first because everything below reads it from the member.
  _itemData = itemData;
  if (_playGlowAnimation) _playGlowAnimation->GetNode().SetActive(_itemData.IsGlowEffect);
  ShowLockedBubble(_itemData.IsLockedTutorial);
  UpdateItemView();
}

// Redraws from a new record but, unlike Setup, leaves the locked bubble's text and visibility as
// they are.
void UIAreasPageEventItem::UpdateData(const AreasPageEventItemData& itemData) {
  _itemData = itemData;
  if (_playGlowAnimation) _playGlowAnimation->GetNode().SetActive(_itemData.IsGlowEffect);
  UpdateItemView();
}

// The order matters: UpdateView computes _state, and the other two steps read it.
void UIAreasPageEventItem::UpdateItemView() {
  UpdateView();
  UpdateState();
  UpdateGrayscaleState();
}

// The event id is the key to both the saved progress and the location's setup. An event without
// progress counts 0 done, and one without a setup counts 0 in total.
std::pair<int, int> UIAreasPageEventItem::TasksDoneAndTotal() const {
  int done = 0;
  int total = 0;
  const std::string& id = _itemData.EventId;
  // The presence check comes first because at() requires the key to exist.
  if (_timeLimitedEventsProgress && _timeLimitedEventsProgress->HasEventProgress(id))
    done = static_cast<int>(_timeLimitedEventsProgress->Progressions.at(id).CurrentLocation.CompletedTasks.size());
  if (_locationsConfigProvider)
    if (const LocationsSource* source = _locationsConfigProvider->EventsLocationsSource())
      if (const LocationSetup* setup = source->GetLocationSetup(id)) total = static_cast<int>(setup->Tasks.size());
  return {done, total};
}

void UIAreasPageEventItem::UpdateView() {
  if (_areaNameText) _areaNameText->SetText(_itemData.AreaName);
  if (_areaDoneNameText) _areaDoneNameText->SetText(_itemData.AreaName);
  // An empty Preview leaves the current sprite in place.
  if (_previewImage && !_itemData.Preview.empty()) _previewImage->SetSprite(_itemData.Preview);
  const auto [done, total] = TasksDoneAndTotal();
  // The finished flag alone is not enough: a finished event with 5 of 8 tasks done is still drawn
  // as Locked or Progress. Completed is tested before Locked, so a finished event with all its
  // tasks done shows as completed even if its record is locked.
  if (_itemData.IsFinished && done >= total)
    _state = UIMainScreenAreasPageItemState::Completed;
  else if (_itemData.IsLocked)
    _state = UIMainScreenAreasPageItemState::Locked;
  else
    _state = UIMainScreenAreasPageItemState::Progress;
  const bool completed = _state == UIMainScreenAreasPageItemState::Completed;
  if (_doneState) _doneState->SetActive(completed);
  if (_defaultState) _defaultState->SetActive(!completed);
}

void UIAreasPageEventItem::UpdateState() {
  const bool locked = _state == UIMainScreenAreasPageItemState::Locked;
  // A plain lock waits for no level, neither to unlock nor to restore. Such a mode with no preview
  // levels gets the buy button and the lock; with preview levels it gets the play button instead.
  // A locked mode with UnlockLevel 12 and no preview levels shows only the level lock.
  const bool plainLock = locked && _itemData.UnlockLevel <= 0 && _itemData.RestoreLevel < 1;
  if (_buyButtonView) _buyButtonView->SetActive(plainLock && !_itemData.HasPreviewLevels);
  if (_playButtonView)
    _playButtonView->SetActive(_state == UIMainScreenAreasPageItemState::Progress ||
                               (locked && _itemData.HasPreviewLevels));
  if (_levelLockedView)
    _levelLockedView->SetActive(locked && (_itemData.UnlockLevel > 0 || _itemData.RestoreLevel > 0));
  // The lock stands beside the buy button: a mode that its free levels leave playable is not locked.
  if (_lockIndicator) _lockIndicator->SetActive(plainLock && !_itemData.HasPreviewLevels);
  if (_viewButtonView) _viewButtonView->SetActive(_state == UIMainScreenAreasPageItemState::Completed);
  UpdateProgressBars();
}

void UIAreasPageEventItem::UpdateGrayscaleState() {
  if (!_grayscaleGroup) return;
  _grayscaleGroup->Setup();
  // Only a wait for an unlock level greys the cell; a mode locked by RestoreLevel alone keeps its
  // colours.
  const bool grey = _state == UIMainScreenAreasPageItemState::Locked && _itemData.UnlockLevel > 0;
  _grayscaleGroup->SetGrayscale(grey ? 1.f : 0.f);
}

void UIAreasPageEventItem::OnEnable() {
  // The tint is applied again whenever the cell is enabled. Before Setup there is no record to
  // take it from.
  if (_isInitialized) UpdateGrayscaleState();
}

// Picks the bar for the current progress. A mode that waits for a level shows none of the three.
// As long as PreviewLevels is above 0 only when HasPreviewLevels is set, at most one bar is
// active.
void UIAreasPageEventItem::UpdateProgressBars() {
  if (!_localizer) return;
  const auto [done, total] = TasksDoneAndTotal();
  const bool plain = _itemData.UnlockLevel <= 0 && _itemData.RestoreLevel <= 0;
  const bool locked = _state == UIMainScreenAreasPageItemState::Locked;
  // The mode offered free levels and none are left. Take a locked mode with 8 tasks and none done:
  // with 3 free levels left it shows the free levels bar, and at 0 left the progress bar with 0/8
  // takes over. Once 2 tasks are done it shows 2/8, however many free levels remain.
  const bool usedUp = locked && _itemData.HasPreviewLevels && _itemData.PreviewLevels == 0;
  if (_freeLevelsBar)
    _freeLevelsBar->SetProgress(_itemData, *_localizer, plain && done == 0 && locked && _itemData.PreviewLevels > 0);
  if (_limitedTimeModeBar)
    _limitedTimeModeBar->Initialize(
        *_localizer, plain && done == 0 && locked && _itemData.IsLimitedMode && !_itemData.HasPreviewLevels);
  if (_progressBar)
    _progressBar->SetProgress(
        done, total, *_localizer,
        plain && done < total && (done > 0 || _state == UIMainScreenAreasPageItemState::Progress || usedUp));
}

void UIAreasPageEventItem::SetPrice(bool isShowPrice, const std::string& price) {
  if (!_areaPriceText) return;
  // Without a price to show, the label carries the translated fallback text. Before Setup there is
  // no localizer, and the label is then left empty.
  _areaPriceText->SetText(isShowPrice ? price : (_localizer ? _localizer->Translate(_getLocalizeKey) : ""));
}

void UIAreasPageEventItem::ShowLockedBubble(bool isLocked) {
  if (!_lockedBubble) return;
  if (_localizer) {
    // An unlock level takes precedence over a restore level: UnlockLevel 12 names level 12, while
    // UnlockLevel 0 with RestoreLevel 5 uses the restore text with 5.
    const std::string text = _itemData.UnlockLevel < 1
                                 ? _localizer->Translate(RestoreBubbleLocalizeKey, _itemData.RestoreLevel)
                                 : _localizer->Translate(LockedBubbleLocalizeKey, _itemData.UnlockLevel);
    _lockedBubble->Setup(text);
  }
  // Visibility is set even without a localizer, and the text is written even for a bubble that
  // stays hidden.
  _lockedBubble->GetNode().SetActive(isLocked);
}

// Called with true by the lock's button and with false by Update. It does not touch the bubble
// itself: it publishes the wish to show or hide it, and a subscriber has to act on it.
void UIAreasPageEventItem::OnLockedClick(bool visible) {
  // This click ends the press that already closed the bubble. It still sounds, but is not
  // published, and clearing the flag lets the next click through.
  if (_isAutoHidingBubble) {
    if (_audioService) _audioService->PlaySound(UiSounds::Click).Forget();
    _isAutoHidingBubble = false;
    return;
  }
  if (visible && _audioService) _audioService->PlaySound(UiSounds::Click).Forget();
  _lockedClicked.OnNext({this, visible});
}

void UIAreasPageEventItem::Update() {
  // A key closes the bubble as a press anywhere does.
  const bool keyed = Input::WasAnyKeyPressed();
  if (!Input::WasPointerPressed() && !keyed) return;
  // With no tutorial bubble to close, a leftover flag is cleared so that the coming click on the
  // lock is published normally.
  if (!_itemData.IsLockedTutorial) {
    _isAutoHidingBubble = false;
    return;
  }
  // The closing is published at the press, before the button reports its click. For a press on the
  // lock, the flag set below then makes OnLockedClick swallow that click.
  OnLockedClick(false);
  _isAutoHidingBubble = false;
  if (!_lockedButton) return;
  // A press on the lock itself only closes the bubble: the click that ends it must not open it again.
  for (const Node* hit : EventSystem::RaycastInterface(Input::PointerPosition())) {
    // The ray may hit a child of the button, such as its picture, so the parents are searched up
    // to the root.
    for (const Node* node = hit; node; node = node->Parent())
      if (node == &_lockedButton->GetNode()) _isAutoHidingBubble = true;
  }
}

// Turns the glow on regardless of the record's IsGlowEffect. The next Setup or UpdateData sets the
// node by that flag again.
void UIAreasPageEventItem::StartBounce() {
  if (!_playGlowAnimation) return;
  _playGlowAnimation->GetNode().SetActive(true);
  _playGlowAnimation->Initialize();
  _playGlowAnimation->PlayLoopedGlow();
}

void UIAreasPageEventSpecialOfferItem::Describe(Type<UIAreasPageEventSpecialOfferItem>& type) {
  type.Bases<Component>();
  type.Field("_buyButton", &UIAreasPageEventSpecialOfferItem::_buyButton);
  type.Field("_priceText", &UIAreasPageEventSpecialOfferItem::_priceText);
  type.Field("_offerNameText", &UIAreasPageEventSpecialOfferItem::_offerNameText);
  type.Field("_getLocalizeKey", &UIAreasPageEventSpecialOfferItem::_getLocalizeKey);
  type.Field("_tittleLocalizeKey", &UIAreasPageEventSpecialOfferItem::_tittleLocalizeKey);
}

// The button is subscribed once, while the title is translated again at every call. SetPrice uses
// the localizer kept from the first call.
void UIAreasPageEventSpecialOfferItem::Setup(const Core::ILocalizer& localizer) {
  if (!_isInitialized) {
    _localizer = &localizer;
    if (_buyButton) _buttonDisposables += _buyButton->OnClick().Subscribe([this] { _buyClicked.OnNext(this); });
    _isInitialized = true;
  }
  if (_offerNameText) _offerNameText->SetText(localizer.Translate(_tittleLocalizeKey));
}

// Follows the same rule as the event cell: the price, or the translated fallback text, which needs
// an earlier Setup.
void UIAreasPageEventSpecialOfferItem::SetPrice(bool isShowPrice, const std::string& price) {
  if (!_priceText) return;
  _priceText->SetText(isShowPrice ? price : (_localizer ? _localizer->Translate(_getLocalizeKey) : ""));
}

std::string ModeHeaderArgument(Color color, const std::string& mode) {
  // Clamping keeps each channel to two hex digits: an unclamped 1.2 would become 306, which is 132
  // in hex, and shift the digits after it. Rounding takes 0.5 to 128, so the colour 1, 0.5, 0, 1
  // is written as FF8000FF.
  const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.R), byte(color.G), byte(color.B),
                     byte(color.A), mode);
}

void UIAreasPageBackToDefaultItem::Describe(Type<UIAreasPageBackToDefaultItem>& type) {
  type.Bases<Component>();
  type.Field("_headerText", &UIAreasPageBackToDefaultItem::_headerText);
  type.Field("_backToDefaultButton", &UIAreasPageBackToDefaultItem::_backToDefaultButton);
  type.Field("_headerTextKey", &UIAreasPageBackToDefaultItem::_headerTextKey);
  type.Field("_modeColor", &UIAreasPageBackToDefaultItem::_modeColor);
}

// Only the button needs the one-time guard; the header is rewritten on each call, so a changed
// mode name shows at once. The click carries no value, unlike those of the event cells.
void UIAreasPageBackToDefaultItem::Setup(const Core::ILocalizer& localizer, const std::string& mode) {
  if (!_isInitialized) {
    if (_backToDefaultButton)
      _buttonDisposables += _backToDefaultButton->OnClick().Subscribe([this] { _backButtonClicked.OnNext(); });
    _isInitialized = true;
  }
  if (_headerText) _headerText->SetText(localizer.Translate(_headerTextKey, ModeHeaderArgument(_modeColor, mode)));
}

void UIAreasPageCurrentDefaultItem::Describe(Type<UIAreasPageCurrentDefaultItem>& type) {
  type.Bases<Component>();
  type.Field("_headerText", &UIAreasPageCurrentDefaultItem::_headerText);
  type.Field("_headerTextKey", &UIAreasPageCurrentDefaultItem::_headerTextKey);
  type.Field("_modeColor", &UIAreasPageCurrentDefaultItem::_modeColor);
}

// There is no button to subscribe here, so no guard is needed and repeated calls just rewrite the
// header.
void UIAreasPageCurrentDefaultItem::Setup(const Core::ILocalizer& localizer, const std::string& mode) {
  if (_headerText) _headerText->SetText(localizer.Translate(_headerTextKey, ModeHeaderArgument(_modeColor, mode)));
}

}  // namespace Kelvane::Zovavod
