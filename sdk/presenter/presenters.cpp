/*
 * Carries one creative from hidden to shown and back. PresenterController sets its state around
 * the presenter's awaited Show and Hide, and forwards clicks and close requests only in between.
 * BasePresenter fades the canvas group, wires the buttons and tints the parts that its subclasses
 * return from their getters. Show, Hide and the fades share _fadeTaskToken, which a completed fade
 * empties. SetCreative must come before Show, because PrepareForShow reads the content.
 */
#include "sdk/presenter/presenters.hpp"

#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "sdk/bundle/bundled_creative.hpp"
#include "sdk/bundle/creative_bundle.hpp"

namespace Kelvane::Tovrik {
namespace {

constexpr float CloseButtonFade = 0.35f;

void SetAlpha(Graphic& graphic, float alpha) { graphic.Tint = graphic.Tint.WithAlpha(alpha); }

/// The button's own picture, or none.
Graphic* ImageOf(Button& button) { return button.GetNode().GetComponent<Image>(); }

/// The content of kind T, or none; other content is the caller's fault.
template <class T>
T ContentOf(Creative creative, std::string_view presenter) {
  // The empty alternative is valid for either kind and clears the content;
  // TovrikPresenter::Dispose passes it.
  if (std::holds_alternative<std::monostate>(creative)) return nullptr;
  if (auto* content = std::get_if<T>(&creative)) return std::move(*content);
  throw Error(fmt::format("{} can't show a creative of another kind", presenter));
}

}  // namespace

Task<> PresenterController::Show(CampaignScreen screen) {
  _state = PresenterState::Appearing;
  co_await _presenter.Show(std::move(screen));
  _state = PresenterState::Shown;
  // Subscribed only after the awaited fade-in, so presses made during it are not forwarded.
  _listening += _presenter.OnItemClicked().Subscribe([this](int index) {
    if (_state == PresenterState::Shown) _itemClicked.OnNext(index);
  });
  _listening += _presenter.OnCloseRequested().Subscribe([this](bool byUser) { OnCloseRequestedHandler(byUser); });
}

Task<> PresenterController::Hide(bool byUser) {
  _state = PresenterState::Disappearing;
  // The state has already left Shown and the listeners go before the fade-out, so a second close
  // request starts no second Hide.
  _listening.Clear();
  co_await _presenter.Hide();
  _state = PresenterState::Hidden;
  // Sent last, so a handler that reads State() finds Hidden.
  _hidden.OnNext(byUser);
}

void PresenterController::OnCloseRequestedHandler(bool byUser) {
  if (_state == PresenterState::Shown) Hide(byUser).Forget();
}

void BasePresenter::Describe(Type<BasePresenter>& type) {
  type.Bases<Component>();
  type.Field("_appearTime", &BasePresenter::_appearTime).Range(0, 10);
  type.Field("_disappearTime", &BasePresenter::_disappearTime).Range(0, 10);
}

// FadePresenter uses _group without a check, so this must have run before the first Show or Hide.
void BasePresenter::Awake() { _group = &GetNode().GetOrAddComponent<CanvasGroup>(); }

Task<> BasePresenter::Show(CampaignScreen screen) {
  PrepareForShow(screen);
  GetNode().SetActive(true);
  // Laid out before the first faded frame, not at the end of it.
  Canvas::ForceUpdateCanvases();
  // Cancelled before emplace destroys the old source. The running fade sees it at its next frame
  // and leaves the alpha to this one.
  if (_fadeTaskToken) _fadeTaskToken->Cancel();
  _fadeTaskToken.emplace();
  co_await FadePresenter(0, 1, _appearTime, _fadeTaskToken->Token());
  // A completed fade empties the token, so one that is still set belongs to a later Show or Hide,
  // which now decides what follows.
  if (_fadeTaskToken) co_return;
  _closeButtonToken.emplace();
  ShowCloseButton(screen.ButtonCloseTimeout, _closeButtonToken->Token()).Forget();
  ShowPostprocessor();
}

Task<> BasePresenter::Hide() {
  PrepareForHide();
  // Ends a pending delay, which could otherwise reveal the close button during the fade-out.
  if (_closeButtonToken) _closeButtonToken->Cancel();
  _closeButtonToken.reset();
  if (_fadeTaskToken) _fadeTaskToken->Cancel();
  _fadeTaskToken.emplace();
  co_await FadePresenter(1, 0, _disappearTime, _fadeTaskToken->Token());
  if (_fadeTaskToken) co_return;
  GetNode().SetActive(false);
  // Comes after the fade because BundlePresenter destroys its instance here, and that instance
  // must stay visible until then.
  HidePostprocessor();
}

Task<> BasePresenter::FadePresenter(float from, float to, float time, CancellationToken token) {
  _group->Alpha = from;
  // With a time of 0.25 and frames of 0.1 seconds, a fade-in sets 0, 0.4 and 0.8, then exactly 1
  // after the loop. A time of 0 skips the loop, so nothing is divided by zero and no frame is
  // awaited.
  for (float t = 0; t < time; t += Time::Delta()) {
    _group->Alpha = from + std::clamp(t / time, 0.f, 1.f) * (to - from);
    co_await NextFrame();
    if (token.IsCancellationRequested()) co_return;
  }
  _group->Alpha = to;
  _fadeTaskToken.reset();
}

Task<> BasePresenter::ShowCloseButton(float timeout, CancellationToken token) {
  Button* button = CloseButton();
  if (!button) co_return;
  // The creative may be destroyed during a wait, so this reference is tested after each frame
  // before the raw button and image are used again.
  const Ref<Button> close = button;
  Graphic* image = ImageOf(*button);
  if (image) SetAlpha(*image, 0);
  button->Interactable = false;
  button->GetNode().SetActive(false);
  // With a timeout of 3 the button appears after 3 seconds and becomes interactable 0.35 seconds
  // later. Zero or less skips both waits and enables it within this call.
  if (timeout > 0) {
    const double end = Time::Now() + timeout;
    while (Time::Now() < end) {
      co_await NextFrame();
      if (token.IsCancellationRequested() || !close) co_return;
    }
    button->GetNode().SetActive(true);
    for (float t = 0; t < CloseButtonFade; t += Time::Delta()) {
      if (image) SetAlpha(*image, t / CloseButtonFade);
      co_await NextFrame();
      if (token.IsCancellationRequested() || !close) co_return;
    }
  }
  if (image) SetAlpha(*image, 1);
  button->Interactable = true;
  button->GetNode().SetActive(true);
  _closeButtonToken.reset();
}

// Subscriptions gather until PrepareForHide clears them, so a second Show without a Hide between
// would report each item click twice.
void BasePresenter::PrepareForShow(const CampaignScreen& screen) {
  const Color colour = screen.Color;
  const Color withOpacity = colour.WithAlpha(screen.Opacity / 100);
  if (Button* close = CloseButton()) {
    _buttonListeners += close->OnClick().Subscribe([this] { _closeRequested.OnNext(true); });
    // Clear from the start when a delay is due, or the button would be seen during the fade-in,
    // before ShowCloseButton runs.
    if (Graphic* image = ImageOf(*close)) SetAlpha(*image, screen.ButtonCloseTimeout > 0 ? 0 : 1);
  }
  // The index sent is the position among the buttons still alive: if the second of three is gone,
  // the third reports 1.
  const std::vector<Button*> items = ItemsButtons();
  for (int index = 0; index < static_cast<int>(items.size()); ++index)
    _buttonListeners += items[index]->OnClick().Subscribe([this, index] { _itemClicked.OnNext(index); });
  for (Graphic* part : ColoredParts()) part->Tint = colour;
  // Runs second, so a part in both lists ends up with the opacity.
  for (Graphic* part : OpacityParts()) part->Tint = withOpacity;
}

void BasePresenter::PrepareForHide() { _buttonListeners.Clear(); }

void TexturePresenter::Describe(Type<TexturePresenter>& type) {
  type.Bases<BasePresenter>();
  type.Field("_image", &TexturePresenter::_image);
  type.Field("_close", &TexturePresenter::_close);
  type.Field("_itemsButtons", &TexturePresenter::_itemsButtons);
  type.Field("_coloredParts", &TexturePresenter::_coloredParts);
  type.Field("_opacityParts", &TexturePresenter::_opacityParts);
}

void TexturePresenter::SetCreative(Tovrik::Creative creative) {
  _creative = ContentOf<std::shared_ptr<Texture>>(std::move(creative), "TexturePresenter");
}

void TexturePresenter::PrepareForShow(const CampaignScreen& screen) {
  // The image keeps the picture's proportions inside its rectangle.
  if (Image* image = _image.Get()) {
    image->RawTexture = _creative;
    image->KeepAspect = true;
  }
  BasePresenter::PrepareForShow(screen);
}

void BundlePresenter::Describe(Type<BundlePresenter>& type) {
  type.Bases<BasePresenter>();
  type.Field("_parent", &BundlePresenter::_parent);
}

void BundlePresenter::SetCreative(Tovrik::Creative creative) {
  _creative = ContentOf<std::shared_ptr<const CreativeBundle>>(std::move(creative), "BundlePresenter");
}

// Looked up anew at each call, so without an instance the getters below return null or empty
// lists.
Zestro::CreativeControls* BundlePresenter::Data() const {
  Node* instance = _instance.Get();
  return instance ? instance->GetComponent<Zestro::CreativeControls>() : nullptr;
}

Button* BundlePresenter::CloseButton() const {
  const Zestro::CreativeControls* data = Data();
  return data ? data->CloseButton() : nullptr;
}

std::vector<Button*> BundlePresenter::ItemsButtons() const {
  const Zestro::CreativeControls* data = Data();
  return data ? Alive(data->ItemsButtons()) : std::vector<Button*>();
}

std::vector<Graphic*> BundlePresenter::ColoredParts() const {
  const Zestro::CreativeControls* data = Data();
  return data ? Alive(data->ColoredParts()) : std::vector<Graphic*>();
}

std::vector<Graphic*> BundlePresenter::OpacityParts() const {
  const Zestro::CreativeControls* data = Data();
  return data ? Alive(data->OpacityParts()) : std::vector<Graphic*>();
}

void BundlePresenter::PrepareForShow(const CampaignScreen& screen) {
  // Removes an instance left by a showing whose Hide was overtaken before HidePostprocessor.
  if (Node* instance = _instance.Get()) instance->Destroy();
  _instance = nullptr;
  Node* parent = _parent ? _parent.Get() : &GetNode();
  if (_creative) _instance = &Instantiate(_creative->MainObject(), *parent);
  // Must follow Instantiate, since the base class asks the getters for buttons and parts of the
  // new instance.
  BasePresenter::PrepareForShow(screen);
}

void BundlePresenter::HidePostprocessor() {
  if (Node* instance = _instance.Get()) instance->Destroy();
  _instance = nullptr;
}

}  // namespace Kelvane::Tovrik
