#pragma once

#include <functional>
#include <optional>

#include "engine/async/task.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Button;
class Camera;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class IFlyingElementsAnimator;

/// Who the counter is lent to when it is tapped.
enum class StarsPanelSourceType { HomePage, TasksPopup };
void DescribeEnum(Enum<StarsPanelSourceType>& values);

/// The home screen's star counter, which a popup may borrow to stand over it. Its number follows the balance.
class UIHomeStarsPanel final : public Component {
 public:
  static void Describe(Type<UIHomeStarsPanel>& type);
  void Construct(IFlyingElementsAnimator* flyingElements) { _flyingElements = flyingElements; }

  /// Lends it to the canvas of the node: it keeps its place on the screen and is drawn just over that canvas.
  void SetParent(Node& parent);
  void SetDefaultParent();
  void SetSourceType(StarsPanelSourceType source) { _source = source; }
  void SetDefaultSourceType() { _source = StarsPanelSourceType::HomePage; }
  /// Each tap, with the source that it is lent to.
  Observable<StarsPanelSourceType> ClickButton() const { return _clicked; }

  /// Flies so many stars from the counter to the world point under `flyParent`, the action running as each arrives,
  /// and leaves the counter at the balance.
  Task<> PlayDecreaseStars(int starsCount, Vec3 toPosition, int elementsCount, std::function<void()> onItemCompleted,
                           Ref<Node> flyParent);

 protected:
  void Start() override;

 private:
  Ref<Button> _button;
  Ref<Node> _flyingRoot;
  struct Lent {
    int Order = 0;
    bool OverrideSorting = false;
    Ref<Camera> Camera;
  };
  std::optional<Lent> _lent;
  StarsPanelSourceType _source = StarsPanelSourceType::HomePage;
  Subject<StarsPanelSourceType> _clicked;
  IFlyingElementsAnimator* _flyingElements = nullptr;
};

}  // namespace Kelvane::Zovavod
