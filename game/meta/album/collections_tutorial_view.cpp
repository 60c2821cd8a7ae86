/*
 * Shows and hides a background that blocks the pointer, at once or by a fade that the next show or
 * hide cancels, and lends a node to the view's content until the returned handle puts it back.
 */
#include "game/meta/album/collections_tutorial_view.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Zovavod {

void CollectionsTutorialView::Describe(Type<CollectionsTutorialView>& type) {
  type.Bases<Component>();
  type.Field("_background", &CollectionsTutorialView::_background);
  type.Field("_showBackDuration", &CollectionsTutorialView::_showBackDuration);
  type.Field("_content", &CollectionsTutorialView::_content);
}

void CollectionsTutorialView::Initialize() {
  // Kept before the hide below sets the alpha to 0, as ShowBackground needs it as its target.
  if (_background) _backgroundAlpha = _background->Alpha;
  HideBackground(/*instantly=*/true);
}

bool CollectionsTutorialView::IsShown() const { return _background && _background->BlocksPointer; }

void CollectionsTutorialView::HideBackground(bool instantly) {
  // Cancels a fade still under way, which would otherwise keep changing the alpha against this
  // call.
  const CancellationToken token = _tokenSource.Renew();
  if (!_background) return;
  _background->BlocksPointer = false;
  if (instantly)
    _background->Alpha = 0;
  else
    Fade(0, nullptr, token).Forget();
}

void CollectionsTutorialView::ShowBackground(bool instantly, std::function<void()> showed) {
  const CancellationToken token = _tokenSource.Renew();
  if (!_background) return;
  _background->BlocksPointer = true;
  if (instantly) {
    _background->Alpha = _backgroundAlpha;
    return;
  }
  Fade(_backgroundAlpha, std::move(showed), token).Forget();
}

Task<> CollectionsTutorialView::Fade(float alpha, std::function<void()> done, CancellationToken token) {
  co_await Tweens::Field(_background->GetNode(), _background->Alpha, alpha, _showBackDuration)
      .AsTask(token)
      .UnlessCanceled();
  // A fade that was overtaken does not report itself as done.
  if (!token.IsCancellationRequested() && done) done();
}

Disposable CollectionsTutorialView::Highlight(Node& item) {
  Node* parent = item.Parent();
  // Read before the move, which gives the item another place among its siblings.
  const int index = item.SiblingIndex();
  if (!_content || !parent) return {};
  item.SetParent(_content->GetNode(), /*keepWorldPosition=*/true);
  Ref<Node> itemRef(&item);
  Ref<Node> parentRef(parent);
  return Disposable([itemRef, parentRef, index] {
    // Either node may be gone by the time the handle is disposed; then nothing is restored.
    if (!itemRef || !parentRef) return;
    itemRef->SetParent(*parentRef, /*keepWorldPosition=*/true);
    itemRef->SetSiblingIndex(index);
  });
}

}  // namespace Kelvane::Zovavod
