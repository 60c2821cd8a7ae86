#include "game/ui/tutorials/tutor_bubble.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float BubbleStartScale = 0.8f;

}  // namespace

void TutorBubble::Describe(Type<TutorBubble>& type) {
  type.Bases<Component>();
  type.Field("_message", &TutorBubble::_message);
  type.Field("_group", &TutorBubble::_group);
  type.Field("_background", &TutorBubble::_background);
  type.Field("_fadeTime", &TutorBubble::_fadeTime);
  type.Field("_minBackHeight", &TutorBubble::_minBackHeight);
  type.Field("_padding", &TutorBubble::_padding);
}

void TutorBubble::Show(std::string text, bool atTop) {
  _shown = true;
  _message->SetText(std::move(text));
  const float textHeight = _message->Measure(_message->GetRect().Size().x).y;
  _background->SetPivot({0.5f, atTop ? 1 : 0});
  _background->SetHeight(std::max(_minBackHeight, textHeight + _padding));
  _background->SetAnchoredPosition({0, 0});

  Node& node = GetNode();
  Tweens::KillAll(node);
  _group->Alpha = 0;
  node.SetLocalScale(Vec3(BubbleStartScale));
  Tweens::Fade(*_group, 1, _fadeTime).SetUnscaled();
  Tweens::Scale(node, 1, _fadeTime).SetEase(Ease::OutBack).SetUnscaled();
}

void TutorBubble::Hide() {
  _shown = false;
  Tweens::KillAll(GetNode());
  Tweens::Fade(*_group, 0, _fadeTime).SetUnscaled();
}

}  // namespace Kelvane::Zovavod
