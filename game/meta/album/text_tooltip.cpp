/*
 * Opens, places and closes the album's single text tooltip. Show records the button, starts
 * watching for presses and launches ShowAsync, which sets the text, waits for layout, has
 * SetPosition measure and place the parts, and then scales the root up. Hide undoes all of this
 * and can come at any moment, so the cancellation token guards the wait. The placement is worked
 * out in screen pixels with y growing upwards, and PlaceAt turns each result into the local space
 * of the node's parent.
 */
#include "game/meta/album/text_tooltip.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/tweens.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/async/waits.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Zovavod {

namespace {

/// Where the node of the rectangle stands on the screen, in pixels.
Vec2 OnScreen(const RectTransform& rect) { return rect.OnScreen().Origin; }

/// Puts the node of the rectangle at the pixel, in its parent's space.
void PlaceAt(RectTransform* rect, Vec2 pixel) {
  // The node stays where it is when it has no parent with a rectangle, as there is then no space
  // to convert the pixel into. Its depth is kept.
  if (!rect) return;
  Node& node = rect->GetNode();
  const RectTransform* parent = node.Parent() ? node.Parent()->GetComponent<RectTransform>() : nullptr;
  if (!parent) return;
  const Vec2 local = parent->OnScreen().ToLocal(pixel);
  node.SetLocalPosition({local.x, local.y, node.LocalPosition().z});
}

Vec2 SizeOnScreen(const RectTransform* rect) { return rect ? rect->ScreenBounds().Size() : Vec2(0); }

}  // namespace

void ExtendedCollectionInfoButton::Describe(Type<ExtendedCollectionInfoButton>& type) {
  type.Bases<BaseTooltipButton>();
  type.Field("_bottomPinPoint", &ExtendedCollectionInfoButton::_bottomPinPoint);
}

void TextTooltip::Describe(Type<TextTooltip>& type) {
  type.Bases<Component>();
  type.Field("_showDuration", &TextTooltip::_showDuration);
  type.Field("_root", &TextTooltip::_root);
  type.Field("_content", &TextTooltip::_content);
  type.Field("_contentParent", &TextTooltip::_contentParent);
  type.Field("_textArea", &TextTooltip::_textArea);
  type.Field("_topArrow", &TextTooltip::_topArrow);
  type.Field("_bottomArrow", &TextTooltip::_bottomArrow);
  type.Field("_text", &TextTooltip::_text);
  type.Field("_canvasGroup", &TextTooltip::_canvasGroup);
  type.Field("_topAsPriority", &TextTooltip::_topAsPriority);
  type.Field("_useFittingY", &TextTooltip::_useFittingY);
}

void TextTooltip::Initialize() {
  // Closed means transparent here: neither this nor Hide deactivates the node.
  if (_canvasGroup) _canvasGroup->Alpha = 0;
}

RelativePosition TextTooltip::GetPositionRelativeToCenter(float left, float right, float x) {
  const float center = (left + right) / 2;
  // The tolerance grows with the coordinates: for an area from 0 to 1000 the centre is 500 and the
  // tolerance 0.0005. The tiny floor matters when x and the centre are both 0, where a tolerance
  // of 0 would fail the strict comparison and give Right.
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(x), std::abs(center)), 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(x - center) < tolerance) return RelativePosition::Center;
  return x < center ? RelativePosition::Left : RelativePosition::Right;
}

// Only the edge on the pin's side is tested, which is enough while the box is no wider than the
// area. With an area from 0 to 1000 and a width of 300, a pin at 950 gives 850, one at 50 gives
// 150, and one at 700 stays at 700.
float TextTooltip::BoxCenterX(RelativePosition side, float left, float right, float width, float x) {
  switch (side) {
    case RelativePosition::Right:
      return std::min(right - width / 2, x);
    case RelativePosition::Left:
      return std::max(left + width / 2, x);
    case RelativePosition::Center:
      break;
  }
  return x;
}

// For an area from 0 to 800 in height, a y of 900 becomes 800 with BottomY, and a y of -50 becomes
// 0 with TopY. A pin that merely pokes out while y itself lies inside leaves y alone and gives
// None.
FitType TextTooltip::TryFitByPositionY(const Rect& area, const Rect& pin, float& y) {
  const bool holds =
      area.Min.x <= pin.Min.x && pin.Max.x <= area.Max.x && area.Min.y <= pin.Min.y && pin.Max.y <= area.Max.y;
  if (holds) return FitType::None;
  if (y > area.Max.y) {
    y = area.Max.y;
    return FitType::BottomY;
  }
  if (y < area.Min.y) {
    y = area.Min.y;
    return FitType::TopY;
  }
  return FitType::None;
}

const RectTransform* TextTooltip::PinOf(const BaseTooltipButton& button) {
  if (const Ref<RectTransform> pin = button.PinPoint()) return pin.Get();
  return button.GetNode().GetComponent<RectTransform>();
}

void TextTooltip::Show(std::string text, RectTransform* container, BaseTooltipButton& button, float offsetY,
                       std::vector<Ref<Node>> ignoreHide, std::function<void()> showed) {
  // A second call for the same button closes the tooltip, and the new text and callback are
  // dropped.
  if (_lastButton == &button) {
    Hide();
    return;
  }
  _lastButton = &button;
  _ignoreHide = std::move(ignoreHide);
  const CancellationToken token = _tokenSource.Renew();
  _disposable.Dispose();
  const Ref<BaseTooltipButton> buttonRef(&button);
  // Presses are polled each frame. One on the button itself is left to the button, whose own call
  // to Show then closes the tooltip; hiding it here first would make that call open it again.
  _disposable = FrameStreams::EveryFrame().Subscribe([this, buttonRef] {
    if (Input::WasPointerPressed() && buttonRef && IsHideAllowed(buttonRef->GetNode())) Hide();
  });
  ShowAsync(std::move(text), Ref<RectTransform>(container), buttonRef, offsetY, std::move(showed), token).Forget();
}

Task<> TextTooltip::ShowAsync(std::string text, Ref<RectTransform> container, Ref<BaseTooltipButton> button,
                              float offsetY, std::function<void()> showed, CancellationToken token) {
  // Sizes are read from screen bounds, so the root must stand at full scale while it is measured;
  // an earlier opening may have left it smaller.
  if (_root) _root->GetNode().SetLocalScale(Vec3(1));
  if (container) SetContentWidth(container->Size().x);
  if (_text) _text->SetText(std::move(text));
  // The text is laid out by the end of the frame, and only then can it be measured.
  co_await Yield(FramePhase::EndOfFrame, token).UnlessCanceled();
  // Hide may have cancelled the token during the wait, or the button may be gone; the tooltip is
  // then neither placed nor made visible.
  if (token.IsCancellationRequested() || !button) co_return;
  SetPosition(container.Get(), *button, offsetY);
  // Measuring is over, so the root drops to nothing and the tween can grow it from there.
  if (_root) _root->GetNode().SetLocalScale(Vec3(0));
  if (_canvasGroup) _canvasGroup->Alpha = 1;
  if (!_root) co_return;
  _showTween = Tweens::Scale(_root->GetNode(), 1, _showDuration).SetEase(Ease::OutBack);
  if (showed) _showTween.OnComplete(std::move(showed));
}

void TextTooltip::SetContentWidth(float width) {
  if (_content) _content->SetWidth(width);
}

void TextTooltip::SetPosition(const RectTransform* container, const BaseTooltipButton& button, float offsetY) {
  // Worked out in pixels, where the player sees the pin and the area, whatever lies between their nodes and the
  // tooltip's.
  const RectTransform& self = GetNode().RequireComponent<RectTransform>();
  const RectTransform* area = container ? container : &self;
  const RectTransform* pinPoint = PinOf(button);
  if (!pinPoint) return;
  const Rect bounds = area->ScreenBounds();
  const float left = bounds.Min.x;
  const float right = bounds.Max.x;
  const float bottom = bounds.Min.y;
  const float h = SizeOnScreen(_textArea.Get()).y;
  const float w = SizeOnScreen(_textArea.Get()).x;
  const float a = SizeOnScreen(_topArrow.Get()).y;
  const float b = SizeOnScreen(_bottomArrow.Get()).y;
  // The offset comes in canvas units: 20 units at 1.5 pixels per unit make 30 pixels.
  const float offset = offsetY * self.OnScreen().PixelsPerUnit();
  Vec2 pin = OnScreen(*pinPoint);
  FitType fit = FitType::None;
  // Room below means the box and its arrow. With the area's bottom at 0, a box of 200 and an arrow
  // of 40, a pin at 250 has room and one at 230 does not.
  float needed = h + a;
  if (_useFittingY) {
    fit = TryFitByPositionY(bounds, pinPoint->ScreenBounds(), pin.y);
    const auto* extended = dynamic_cast<const ExtendedCollectionInfoButton*>(&button);
    // The second pin is fitted in its turn, but that result is ignored: fit stays BottomY, so the
    // tooltip opens below even if this pin lies inside the area.
    if (fit == FitType::BottomY && extended && extended->BottomPinPoint()) {
      const RectTransform& bottomPin = *extended->BottomPinPoint();
      pin = OnScreen(bottomPin);
      TryFitByPositionY(bounds, bottomPin.ScreenBounds(), pin.y);
    }
    needed = 0;
  }
  // Only the box slides inwards; the arrow keeps the pin's x and goes on pointing at it.
  const float boxX = BoxCenterX(GetPositionRelativeToCenter(left, right, pin.x), left, right, w, pin.x);
  const bool roomBelow = pin.y - needed >= bottom;
  // The root moves first, since moving it later would carry along any of the parts that hang under
  // it.
  PlaceAt(_root.Get(), pin);
  const bool below = fit == FitType::BottomY || (roomBelow && !_topAsPriority);
  if (below) {
    PlaceAt(_topArrow.Get(), {pin.x, pin.y - a / 2 - offset});
    // Half heights are used because the nodes are taken to stand at their middles. With the pin at
    // 500, an arrow of 40, a box of 200 and an offset of 10, the arrow spans 490 to 450 and the
    // box 450 to 250, so they touch.
    PlaceAt(_content.Get(), {boxX, pin.y - h / 2 - a - offset});
  } else {
    PlaceAt(_bottomArrow.Get(), {pin.x, pin.y + b / 2 + offset});
    PlaceAt(_content.Get(), {boxX, pin.y + h / 2 + b + offset});
  }
  if (_topArrow) _topArrow->GetNode().SetActive(below);
  if (_bottomArrow) _bottomArrow->GetNode().SetActive(!below);
}

bool TextTooltip::IsHideAllowed(const Node& button) const {
  // Without an event system nothing can say what was tapped.
  if (!EventSystem::Exists()) return false;
  const std::vector<Node*> hits = EventSystem::RaycastInterface(Input::PointerPosition());
  if (hits.empty()) return true;
  // The first hit is taken as what was pressed. A press on an ignored node, on the button, or on
  // anything beneath either in the hierarchy keeps the tooltip up.
  const Node* hit = hits.front();
  for (const Ref<Node>& ignored : _ignoreHide)
    if (ignored && (hit == ignored.Get() || hit->IsUnder(*ignored))) return false;
  return hit != &button && !hit->IsUnder(button);
}
void TextTooltip::Hide() {
  _showTween.Kill();
  // Cleared before Hidden is told, so a listener already finds IsShown false and may open another
  // tooltip.
  _lastButton = nullptr;
  _disposable.Dispose();
  _tokenSource.Cancel();
  if (_canvasGroup) _canvasGroup->Alpha = 0;
  _hidden.OnNext();
}

void TextTooltip::OnDestroy() {
  _disposable.Dispose();
  _tokenSource.Cancel();
  Component::OnDestroy();
}

}  // namespace Kelvane::Zovavod
