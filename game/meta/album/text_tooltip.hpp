#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

enum class RelativePosition { Left = 0, Right = 1, Center = 2 };

/// The collections screens' one speech bubble: a text box whose arrow points at the button that was tapped. It opens
/// below the button when there is room (above it when it prefers that), keeps its box inside the given area, grows
/// in, and hides on the next tap anywhere else; a second tap on the same button closes it.
class TextTooltip final : public Component {
 public:
  static void Describe(Type<TextTooltip>& type);

  void Initialize();
  /// `container` is the area to stay in, the whole canvas when null.
  void Show(std::string text, RectTransform* container, Node& button, float offsetY,
            std::vector<Ref<Node>> ignoreHide = {});
  void Hide();
  Observable<> Hidden() const { return _hidden; }
  bool IsShown() const { return _lastButton != nullptr; }
  RectTransform* ContentParent() const { return _contentParent.Get(); }

  /// Where a point lies against the middle of a rectangle, both in world x.
  static RelativePosition GetPositionRelativeToCenter(float left, float right, float x);
  /// The box's centre x: shifted inwards so that a box of `width` stays between `left` and `right`.
  static float BoxCenterX(RelativePosition side, float left, float right, float width, float x);

 protected:
  void OnDestroy() override;

 private:
  Task<> ShowAsync(std::string text, Ref<RectTransform> container, Ref<Node> button, float offsetY,
                   CancellationToken token);
  void SetPosition(const RectTransform* container, const Node& button, float offsetY);
  bool IsHideAllowed(const Node& button) const;

  float _showDuration = 0.2f;
  Ref<RectTransform> _root;
  Ref<RectTransform> _content;
  Ref<RectTransform> _contentParent;
  Ref<RectTransform> _textArea;
  Ref<RectTransform> _topArrow;
  Ref<RectTransform> _bottomArrow;
  Ref<Text> _text;
  Ref<CanvasGroup> _canvasGroup;
  bool _topAsPriority = false;

  CancellationSource _tokenSource;
  Disposable _disposable;
  Subject<> _hidden;
  Node* _lastButton = nullptr;
  std::vector<Ref<Node>> _ignoreHide;
  Tween _showTween;
};

}  // namespace Kelvane::Zovavod
