/*
 * Turns input events into pointer and drag messages for the components of scene nodes. `Handle` is
 * the way in: a press goes to `Begin`, movement to `Move`, and a release to `Move` and then `End`,
 * all sharing the one press held in `_press`. Which node is hit comes from the interface first and
 * from the colliders behind it second. Locks and take-overs, each known by a rising number, then
 * decide which of the hit nodes may be reached.
 */
#include "engine/input/event_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/async/time.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
namespace {

// Multiplied by the screen's dots per inch: at 160 a press must travel 6.4 pixels to count as a
// drag, so (3, 4) is too short and (6, 8) is enough.
constexpr float DragThresholdInches = 0.04f;

EventSystem* current = nullptr;

template <class Handler>
bool Handles(const std::shared_ptr<Component>& component) {
  return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
}

// Starts at the node itself and climbs. Null when neither it nor an ancestor has an enabled
// handler, or when given null.
template <class Handler>
Node* NearestWith(Node* node) {
  while (node && std::ranges::none_of(node->Components(), Handles<Handler>)) node = node->Parent();
  return node;
}

/// Whether any of the node's drag handlers takes the press.
bool TakesDrag(Node& node, const Pointer& pointer) {
  // Works on a copy, as `Send` does. A handler that throws leaves `takes` false, so the next one
  // is asked.
  return std::ranges::any_of(std::vector(node.Components()), [&](const std::shared_ptr<Component>& component) {
    if (!Handles<IDragHandler>(component)) return false;
    const Scope::Entry entry(component->GetScope(), component.get());
    bool takes = false;
    RunAndLogFailure([&] { takes = dynamic_cast<IDragHandler&>(*component).TakesDrag(pointer); });
    return takes;
  });
}

// The pointer is taken by value, because a handler may end the press that it came from. Whether a
// component is enabled is checked just before its turn, so one that an earlier handler disabled
// gets nothing.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*message)(const Pointer&), Pointer pointer) {
  if (!node) return;
  // A copy, because a handler may add components.
  for (const auto& component : std::vector(node->Components())) {
    if (!Handles<Handler>(component)) continue;
    const Scope::Entry entry(component->GetScope(), component.get());
    RunAndLogFailure([&] { (dynamic_cast<Handler&>(*component).*message)(pointer); });
  }
}

EventSystem::InterfaceHits& GivenInterfaceHits() {
  static EventSystem::InterfaceHits hits = nullptr;
  return hits;
}

}  // namespace

EventSystem::EventSystem() {
  current = this;
  Input::Reset();
}

EventSystem::~EventSystem() { current = nullptr; }

bool EventSystem::Exists() { return current != nullptr; }

EventSystem& EventSystem::Current() {
  if (!current) throw Error("Can't find current EventSystem");
  return *current;
}

// An empty exemption shuts out every node. The release holds the map and not the event system;
// finding its number already gone, as after `BreakLock`, it logs `alreadyReleased` unless that is
// empty.
Disposable EventSystem::Lock(std::string alreadyReleased) {
  _locks->emplace(++_nextLock, std::nullopt);
  return Disposable([locks = _locks, lock = _nextLock, alreadyReleased = std::move(alreadyReleased)] {
    if (locks->erase(lock) == 0 && !alreadyReleased.empty()) Log::Error(alreadyReleased);
  });
}

Disposable EventSystem::LockExcept(Node& subtree) {
  _locks->emplace(++_nextLock, Ref<Node>(&subtree));
  return Disposable([locks = _locks, lock = _nextLock] { locks->erase(lock); });
}

Disposable EventSystem::TakeOver(Node& subtree) {
  _takeOvers->emplace(++_nextLock, Ref<Node>(&subtree));
  return Disposable([takeOvers = _takeOvers, lock = _nextLock] { takeOvers->erase(lock); });
}

// The newest take-over decides alone and overrides the locks. Otherwise every lock must exempt the
// node: with two exempt subtrees side by side nothing passes, and with one inside the other only
// the inner one does. A take-over or exemption whose node is gone admits nothing.
bool EventSystem::Admits(const Node& node) const {
  if (!_takeOvers->empty()) {
    const Ref<Node>& owner = _takeOvers->rbegin()->second;
    return owner && (&node == owner.Get() || node.IsUnder(*owner));
  }
  return std::ranges::all_of(*_locks, [&node](const auto& lock) {
    const std::optional<Ref<Node>>& exempt = lock.second;
    return exempt && *exempt && (&node == exempt->Get() || node.IsUnder(**exempt));
  });
}

// True only when a single entry shuts everything out. Exemptions that merely fail to overlap are
// not noticed here, and are left to `Admits` node by node.
bool EventSystem::IsWhollyLocked() const {
  if (!_takeOvers->empty()) return !_takeOvers->rbegin()->second;
  return std::ranges::any_of(*_locks, [](const auto& lock) { return !lock.second || !*lock.second; });
}

void EventSystem::BreakLock() {
  if (IsLocked()) _locks->erase(_locks->begin());
}

void EventSystem::SetInterfaceHits(InterfaceHits hits) { GivenInterfaceHits() = hits; }

std::vector<Node*> EventSystem::RaycastInterface(Vec2 pixel) {
  std::vector<Node*> hits = GivenInterfaceHits() ? GivenInterfaceHits()(pixel) : std::vector<Node*>{};
  // Callers take the first hit as the one in front, so the order that the hook gives is turned
  // round.
  std::ranges::reverse(hits);
  return hits;
}

std::vector<Node*> EventSystem::NodesAt(Vec2 pixel) const {
  if (IsWhollyLocked()) return {};
  std::vector<Node*> hits = RaycastInterface(pixel);
  // Colliders are tried only where no interface node was hit.
  if (hits.empty()) {
    const Camera* camera = Camera::Main();
    const BoxCollider* picked = camera ? Physics::Pick(camera->ScreenPointToRay(pixel), camera->CullingMask) : nullptr;
    if (picked) hits.push_back(&picked->GetNode());
  }
  // What an exempting lock lets through must be in front: a press does not fall through what covers it.
  if (hits.empty() || !Admits(*hits.front())) return {};
  std::erase_if(hits, [this](const Node* node) { return !Admits(*node); });
  return hits;
}

// Climbing from an admitted node can end at an ancestor outside the exempt subtree, so the handler
// found needs a check of its own.
Node* EventSystem::AdmittedHandler(Node* node) const { return node && Admits(*node) ? node : nullptr; }

Node* EventSystem::NodeAt(Vec2 pixel) const {
  const auto hits = NodesAt(pixel);
  return hits.empty() ? nullptr : hits.front();
}

Node* EventSystem::HandlerAt(Vec2 pixel) const { return AdmittedHandler(NearestWith<IPointerHandler>(NodeAt(pixel))); }

void EventSystem::Handle(const InputEvent& event) {
  // Recorded before the locks are looked at, so `Input` sees events even while nodes are locked.
  if (!Input::Record(event)) return;
  const auto* focus = std::get_if<FocusEvent>(&event);
  // A lock or a lost focus ends a press under way: its node still gets `OnPointerUp`, but no
  // click.
  if (IsWhollyLocked() || (focus && !focus->HasFocus)) return End(/*mayClick=*/false);

  const auto* pointer = std::get_if<PointerEvent>(&event);
  if (!pointer) return;
  if (pointer->Phase == PointerPhase::Down) return Begin(pointer->Position);
  // A release first plays its own movement, so a jump to its position can still begin a drag.
  Move(pointer->Position);
  if (pointer->Phase == PointerPhase::Up) End(/*mayClick=*/true);
}

void EventSystem::Begin(Vec2 position) {
  // A new press ends the one before it, without a click.
  End(/*mayClick=*/false);
  const std::vector<Node*> hits = NodesAt(position);
  Node* front = hits.empty() ? nullptr : hits.front();
  _press = {.State = {position, position},
            .Pressed = AdmittedHandler(NearestWith<IPointerHandler>(front)),
            .MovedFrame = Time::FrameCount()};
  _press->State.UnderPointer.assign(hits.begin(), hits.end());
  // Collects candidates from the innermost outwards, the order in which `Move` asks them. One that
  // is not admitted is passed over, but the climb goes on.
  for (Node* node = NearestWith<IDragHandler>(front); node; node = NearestWith<IDragHandler>(node->Parent())) {
    if (Admits(*node)) _press->MayDrag.emplace_back(node);
  }
  const Pointer pointer = _press->State;
  for (const Ref<Node>& node : std::vector(_press->MayDrag))
    Send(node, &IDragHandler::OnInitializePotentialDrag, pointer);
  // Tested again, because a handler called above may have ended the press.
  if (_press) Send(_press->Pressed, &IPointerHandler::OnPointerDown, _press->State);
}

void EventSystem::Move(Vec2 position) {
  if (!_press || position == _press->State.Position) return;
  auto& [pointer, pressed, mayDrag, dragged, dragAsked, movedFrame] = *_press;
  pointer.Delta = position - pointer.Position;
  pointer.Position = position;
  movedFrame = Time::FrameCount();

  // The handlers are asked once a press, when it first passes the threshold. If none takes it, no
  // drag follows, and the release can still click.
  if (!dragAsked) {
    if (glm::distance(position, pointer.PressPosition) < DragThresholdInches * Screen::Dpi()) return;
    dragAsked = true;
    const auto taker =
        std::ranges::find_if(mayDrag, [&](const Ref<Node>& node) { return node && TakesDrag(*node, pointer); });
    if (taker == mayDrag.end()) return;
    dragged = *taker;
    pointer.IsDragging = true;
    // Another node's drag takes the press away: the pressed node gets its `OnPointerUp` now and is
    // forgotten, so `End` sends it no second one and no click. A node that is both pressed and
    // dragged keeps its press.
    if (pressed != dragged) Send(std::exchange(pressed, nullptr), &IPointerHandler::OnPointerUp, pointer);
    Send(dragged, &IDragHandler::OnBeginDrag, pointer);
  }
  if (dragged) Send(dragged, &IDragHandler::OnDrag, pointer);
}

void EventSystem::End(bool mayClick) {
  if (!_press) return;
  // The press is cleared before any handler runs, so one that calls back in finds none under way.
  auto [pointer, pressed, mayDrag, dragged, dragAsked, movedFrame] = *std::exchange(_press, std::nullopt);
  // A release in the frame after the last movement still flicks; one after a rest does not.
  if (Time::FrameCount() - movedFrame > 1) pointer.Delta = Vec2(0);
  // Settled before `OnPointerUp`, whose handlers may change what lies under the pointer. A click
  // needs the release to find the same handler that was pressed.
  const bool clicked = mayClick && pressed && HandlerAt(pointer.Position) == pressed.Get();
  Send(pressed, &IPointerHandler::OnPointerUp, pointer);
  if (clicked) Send(pressed, &IPointerHandler::OnPointerClick, pointer);
  if (pointer.IsDragging) Send(dragged, &IDragHandler::OnEndDrag, pointer);
}

}  // namespace Kelvane
