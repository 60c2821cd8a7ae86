/*
 * Runs a popup that sells one product through one main button, and its variant for refilling a
 * single booster. Preparation turns away a campaign whose first payout is not a booster known to
 * the setup. Once the popup shows, the base reads the booster into CurrentBonusType and calls
 * SetNormalState, which fills in the header and texts from it. A click locks the button and raises
 * the buy click; a failed or offline step unlocks it under the "oops" texts, so that the same
 * button tries again.
 */
#include "game/offers/single_booster_refill_popup.hpp"

#include <fmt/format.h>

#include "core/localization/localizer.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/ui/localization_keys.hpp"

namespace Kelvane::Zovavod {

using Core::PanelState;

namespace {

/// A refill's header plays this once as it shows, then its idle clip for as long as it stays.
constexpr std::string_view HeaderAppear = "appear";
constexpr std::string_view HeaderIdle = "idle";
/// The skin that shows the booster of the header's animation set.
constexpr std::string_view HeaderSkin = "booster";

}  // namespace

// Three cases give null: no products, a first product without a payout, and an empty payout list.
// Later products are not searched. The result points into the vector passed in, so it must not
// outlive that vector.
const Core::PayoutDef* FirstPayout(const std::vector<Core::ProductDef>& products) {
  if (products.empty() || !products.front().Payout || products.front().Payout->empty()) return nullptr;
  return &products.front().Payout->front();
}

// A popup that is not a creative panel is left open, as it has no creative result to hide with.
void SingleRefillButton::ClosePopup(Core::Panel& popup) {
  if (auto* creative = dynamic_cast<Core::CreativePanel*>(&popup))
    creative->HideWithResult(Core::CreativePanelResult::Closed);
}

void SingleElementBaseCreativePopup::Describe(Type<SingleElementBaseCreativePopup>& type) {
  type.Bases<Core::CreativePanel>();
  type.Field("_mainButton", &SingleElementBaseCreativePopup::_mainButton);
  type.Field("_title", &SingleElementBaseCreativePopup::_title);
  type.Field("_titleOopsKey", &SingleElementBaseCreativePopup::_titleOopsKey);
  type.Field("_message", &SingleElementBaseCreativePopup::_message);
  type.Field("_messageNoInternetKey", &SingleElementBaseCreativePopup::_messageNoInternetKey);
  type.Field("_messageSmthWrongKey", &SingleElementBaseCreativePopup::_messageSmthWrongKey);
  type.Field("_buttonText", &SingleElementBaseCreativePopup::_buttonText);
  type.Field("_retryKey", &SingleElementBaseCreativePopup::_retryKey);
}

void SingleElementBaseCreativePopup::Initialize() {
  Core::CreativePanel::Initialize();
  // One handle holds both the button's initialisation and the click subscription, so DeInitialize
  // ends them together and a popup shown again does not answer a click twice.
  _mainButtonDisposable =
      Combine(_mainButton->Initialize(*this, *Localiazer), _mainButton->ClickCallback().Subscribe([this] {
        // Accept disables the button, so a second click before the outcome arrives stops here.
        if (_mainButton->IsEnabled()) Accept();
      }));
  // Initialisation runs while the popup is showing, so this takes the current state.
  KeepWhileShown(State()
                     .Where([](PanelState state) { return state == PanelState::Showing || state == PanelState::Show; })
                     .Take(1)
                     .Subscribe([this](PanelState) {
                       // The booster has to be stored before SetNormalState, whose refill version
                       // picks the header animation and the booster's name from it. Without a
                       // payout it becomes None, which also clears the booster of an earlier
                       // showing.
                       const Core::PayoutDef* payout = FirstPayout(Products());
                       CurrentBonusType = payout ? GetBonusType(payout->Type) : BonusType::None;
                       SetNormalState();
                     }));
}

void SingleElementBaseCreativePopup::DeInitialize() {
  Core::CreativePanel::DeInitialize();
  _mainButtonDisposable.Dispose();
}

void SingleElementBaseCreativePopup::Accept() {
  // Locked before the click is raised, so an answer that comes back during the raise can enable
  // the button again and have the last word. The normal, no-internet and error states each unlock
  // it.
  _mainButton->SetEnabled(false);
  if (!Products().empty()) RaiseBuyProductClicked(Products().front());
}

void SingleElementBaseCreativePopup::LockInteraction(bool locked) { _mainButton->SetEnabled(!locked); }

void SingleElementBaseCreativePopup::SetOopsTexts(const std::string& messageKey) {
  try {
    // All three texts are translated before the first label is touched. If the retry text throws,
    // for example, the title and message also keep what they showed.
    std::string title = Localiazer->Translate(_titleOopsKey);
    std::string message = Localiazer->Translate(messageKey);
    std::string button = Localiazer->Translate(_retryKey);
    _title->SetText(std::move(title));
    _message->SetText(std::move(message));
    _buttonText->SetText(std::move(button));
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

void SingleElementBaseCreativePopup::SetNoInternetState() {
  _mainButton->SetEnabled(true);
  SetOopsTexts(_messageNoInternetKey);
  Core::CreativePanel::SetNoInternetState();
}

void SingleElementBaseCreativePopup::SetErrorState() {
  _mainButton->SetEnabled(true);
  SetOopsTexts(_messageSmthWrongKey);
  Core::CreativePanel::SetErrorState();
}

void SingleBoosterRefillPopup::Describe(Type<SingleBoosterRefillPopup>& type) {
  type.Bases<SingleElementBaseCreativePopup>();
  type.Field("_icon", &SingleBoosterRefillPopup::_icon);
  type.Field("_configFile", &SingleBoosterRefillPopup::_configFile);
  type.Field("_titleKey", &SingleBoosterRefillPopup::_titleKey);
  type.Field("_messageKey", &SingleBoosterRefillPopup::_messageKey);
  type.Field("_buttonKey", &SingleBoosterRefillPopup::_buttonKey);
}

void SingleBoosterRefillPopup::Awake() {
  SingleElementBaseCreativePopup::Awake();
  // Taken once, before Initialize moves the header. Offsets are added to this stored position, so
  // showing the popup again does not add one offset on top of another.
  _iconPosition = _icon->GetNode().LocalPosition();
}

Task<std::string> SingleBoosterRefillPopup::PrepareCreative(
    std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout, CancellationToken token) {
  // The runner hands over the campaign alone: the handle asks for its products without a spot or parameters.
  const std::optional<std::vector<Core::ProductDef>> products =
      _tovrik->GetProductsDefsFor(Core::CampaignHandle{.Placement = {}, .Campaign = campaign, .Parameters = {}});
  // Points into the local products list, which lives until the function returns.
  const Core::PayoutDef* payout = products ? FirstPayout(*products) : nullptr;
  if (!payout || !_configFile->HasBooster(GetBonusType(payout->Type)))
    return FromResult(fmt::format("Refill screen {} needs a booster as its first payout", campaign->Screen.ScreenId));
  // The campaign is moved only here, since the refusal above still reads its screen id.
  return SingleElementBaseCreativePopup::PrepareCreative(std::move(campaign), timeout, std::move(token));
}

void SingleBoosterRefillPopup::Initialize() {
  SingleElementBaseCreativePopup::Initialize();
  // Starts at zero, so the header keeps its own position if the setup leaves the offset unchanged
  // for this booster. The base has to be initialised first, because that is where CurrentBonusType
  // is set.
  Vec2 offset{0};
  _configFile->GetAnimationOffset(CurrentBonusType, offset);
  _icon->GetNode().SetLocalPosition(_iconPosition + Vec3(offset, 0));
}

void SingleBoosterRefillPopup::SetNormalState() {
  _mainButton->SetEnabled(true);
  _icon->SetData(_configFile->GetAnimation(CurrentBonusType));
  _icon->SetSkin(std::string(HeaderSkin));
  PlayHeader().Forget();
  SetTexts();
  SingleElementBaseCreativePopup::SetNormalState();
}

Task<> SingleBoosterRefillPopup::PlayHeader() {
  // Each call takes the next number. If a second normal state starts run 2 while run 1 still waits
  // for its clip, run 1 wakes to find 1 against 2 and leaves the idle clip to run 2.
  const int run = ++_headerRun;
  co_await _icon->Play(HeaderAppear);
  if (run == _headerRun && _icon) _icon->Play(HeaderIdle, /*loop=*/true).Forget();
}

void SingleBoosterRefillPopup::SetTexts() {
  try {
    const Core::PayoutDef* payout = FirstPayout(Products());
    const float quantity = payout ? payout->Quantity : 0;
    // The quantity goes into the name's translation too, so the name's text can depend on the
    // amount.
    const std::string name = Localiazer->Translate(LocalizationKeys::GetBoosterName(CurrentBonusType), quantity);
    // The arguments go in as opening tag, amount, closing tag, name. For a quantity of 3 the title
    // text receives the colour and size tag, 3, the tag that ends them, and the booster's name, so
    // its placeholders must follow that order.
    std::string title =
        Localiazer->Translate(_titleKey, std::string(AmountTag), quantity, std::string(AmountClosingTag), name);
    std::string message = Localiazer->Translate(_messageKey);
    std::string button = Localiazer->Translate(_buttonKey);
    _title->SetText(std::move(title));
    _message->SetText(std::move(message));
    _buttonText->SetText(std::move(button));
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace Kelvane::Zovavod
