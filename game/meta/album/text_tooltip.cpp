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

float WorldHeight(const RectTransform* rect) {
  if (!rect) return 0;
  const auto corners = rect->WorldCorners();
  return std::abs(corners[2].y - corners[0].y);
}

float WorldWidth(const RectTransform* rect) {
  if (!rect) return 0;
  const auto corners = rect->WorldCorners();
  return std::abs(corners[2].x - corners[0].x);
}

void PlaceAt(RectTransform* rect, float x, float y) {
  if (!rect) return;
  Node& node = rect->GetNode();
  node.SetPosition({x, y, node.Position().z});
}

}  // namespace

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
}

void TextTooltip::Initialize() {
  if (_canvasGroup) _canvasGroup->Alpha = 0;
}

RelativePosition TextTooltip::GetPositionRelativeToCenter(float left, float right, float x) {
  const float center = (left + right) / 2;
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(x), std::abs(center)), 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(x - center) < tolerance) return RelativePosition::Center;
  return x < center ? RelativePosition::Left : RelativePosition::Right;
}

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

void TextTooltip::Show(std::string text, RectTransform* container, Node& button, float offsetY,
                       std::vector<Ref<Node>> ignoreHide) {
  if (_lastButton == &button) {
    Hide();
    return;
  }
  _lastButton = &button;
  _ignoreHide = std::move(ignoreHide);
  const CancellationToken token = _tokenSource.Renew();
  _disposable.Dispose();
  Ref<Node> buttonRef(&button);
  _disposable = FrameStreams::EveryFrame().Subscribe([this, buttonRef] {
    if (Input::WasPointerPressed() && buttonRef && IsHideAllowed(*buttonRef)) Hide();
  });
  ShowAsync(std::move(text), Ref<RectTransform>(container), buttonRef, offsetY, token).Forget();
}

Task<> TextTooltip::ShowAsync(std::string text, Ref<RectTransform> container, Ref<Node> button, float offsetY,
                              CancellationToken token) {
  if (_root) _root->GetNode().SetLocalScale(Vec3(1));
  if (_text) _text->SetText(std::move(text));
  // The text is laid out by the end of the frame, and only then can it be measured.
  co_await Yield(FramePhase::EndOfFrame, token).UnlessCanceled();
  if (token.IsCancellationRequested() || !button) co_return;
  SetPosition(container.Get(), *button, offsetY);
  if (_root) _root->GetNode().SetLocalScale(Vec3(0));
  if (_canvasGroup) _canvasGroup->Alpha = 1;
  if (_root) _showTween = Tweens::Scale(_root->GetNode(), 1, _showDuration).SetEase(Ease::OutBack);
}

void TextTooltip::SetPosition(const RectTransform* container, const Node& button, float offsetY) {
  const Vec3 pin = button.Position();
  const RectTransform* area = container ? container : &GetNode().RequireComponent<RectTransform>();
  const auto corners = area->WorldCorners();
  const float left = corners[1].x;
  const float right = corners[2].x;
  const float bottom = corners[0].y;
  const float h = WorldHeight(_textArea.Get());
  const float w = WorldWidth(_textArea.Get());
  const float a = WorldHeight(_topArrow.Get());
  const float b = WorldHeight(_bottomArrow.Get());
  const float boxX = BoxCenterX(GetPositionRelativeToCenter(left, right, pin.x), left, right, w, pin.x);
  const bool roomBelow = pin.y - (h + a) >= bottom;
  PlaceAt(_root.Get(), pin.x, pin.y);
  const bool below = roomBelow && !_topAsPriority;
  if (below) {
    PlaceAt(_topArrow.Get(), pin.x, pin.y - a / 2 - offsetY);
    PlaceAt(_content.Get(), boxX, pin.y - h / 2 - a - offsetY);
  } else {
    PlaceAt(_bottomArrow.Get(), pin.x, pin.y + b / 2 + offsetY);
    PlaceAt(_content.Get(), boxX, pin.y + h / 2 + b + offsetY);
  }
  if (_topArrow) _topArrow->GetNode().SetActive(below);
  if (_bottomArrow) _bottomArrow->GetNode().SetActive(!below);
}

bool TextTooltip::IsHideAllowed(const Node& button) const {
  const std::vector<Node*> hits = EventSystem::RaycastInterface(Input::PointerPosition());
  if (hits.empty()) return true;
  const Node* hit = hits.front();
  for (const Ref<Node>& ignored : _ignoreHide)
    if (ignored && (hit == ignored.Get() || hit->IsUnder(*ignored))) return false;
  return hit != &button && !hit->IsUnder(button);
}

void TextTooltip::Hide() {
  _showTween.Kill();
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
