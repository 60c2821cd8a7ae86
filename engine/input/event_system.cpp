#include "engine/input/event_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/errors.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace Kelvane {
namespace {

constexpr float DragThresholdInches = 0.04f;

EventSystem* current = nullptr;

template <class Handler>
bool Handles(const std::shared_ptr<Component>& component) {
  return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && std::ranges::none_of(node->Components(), Handles<Handler>)) node = node->Parent();
  return node;
}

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

}  // namespace

EventSystem::EventSystem() {
  current = this;
  Input::Reset();
}

EventSystem::~EventSystem() { current = nullptr; }

EventSystem& EventSystem::Current() {
  if (!current) throw Error("Can't find current EventSystem");
  return *current;
}

Disposable EventSystem::Lock() {
  _locks->insert(++_nextLock);
  return Disposable([locks = _locks, lock = _nextLock] { locks->erase(lock); });
}

void EventSystem::BreakLock() {
  if (IsLocked()) _locks->erase(_locks->begin());
}

std::vector<Node*> EventSystem::RaycastInterface(Vec2 pixel) {
  std::vector<Node*> hits;
  for (const Canvas* canvas : Canvas::InDrawOrder())
    std::ranges::copy(canvas->Raycast(pixel), std::back_inserter(hits));
  std::ranges::reverse(hits);
  return hits;
}

Node* EventSystem::NodeAt(Vec2 pixel) const {
  if (IsLocked()) return nullptr;
  if (const auto hits = RaycastInterface(pixel); !hits.empty()) return hits.front();
  const Camera* camera = Camera::Main();
  const BoxCollider* picked = camera ? Physics::Pick(camera->ScreenPointToRay(pixel), camera->CullingMask) : nullptr;
  return picked ? &picked->GetNode() : nullptr;
}

Node* EventSystem::HandlerAt(Vec2 pixel) const { return NearestWith<IPointerHandler>(NodeAt(pixel)); }

void EventSystem::Handle(const InputEvent& event) {
  if (!Input::Record(event)) return;
  const auto* focus = std::get_if<FocusEvent>(&event);
  if (IsLocked() || (focus && !focus->HasFocus)) return End(/*mayClick=*/false);

  const auto* pointer = std::get_if<PointerEvent>(&event);
  if (!pointer) return;
  if (pointer->Phase == PointerPhase::Down) return Begin(pointer->Position);
  Move(pointer->Position);
  if (pointer->Phase == PointerPhase::Up) End(/*mayClick=*/true);
}

void EventSystem::Begin(Vec2 position) {
  End(/*mayClick=*/false);
  Node* hit = NodeAt(position);
  _press = {.State = {position, position},
            .Pressed = NearestWith<IPointerHandler>(hit),
            .Dragged = NearestWith<IDragHandler>(hit)};
  Send(_press->Pressed, &IPointerHandler::OnPointerDown, _press->State);
}

void EventSystem::Move(Vec2 position) {
  if (!_press || position == _press->State.Position) return;
  auto& [pointer, pressed, dragged] = *_press;
  pointer.Delta = position - pointer.Position;
  pointer.Position = position;
  if (!dragged) return;

  if (!pointer.IsDragging) {
    if (glm::distance(position, pointer.PressPosition) < DragThresholdInches * Screen::Dpi()) return;
    pointer.IsDragging = true;
    if (pressed != dragged) Send(std::exchange(pressed, nullptr), &IPointerHandler::OnPointerUp, pointer);
    Send(dragged, &IDragHandler::OnBeginDrag, pointer);
  }
  Send(dragged, &IDragHandler::OnDrag, pointer);
}

void EventSystem::End(bool mayClick) {
  if (!_press) return;
  const auto [pointer, pressed, dragged] = *std::exchange(_press, std::nullopt);
  const bool clicked = mayClick && pressed && HandlerAt(pointer.Position) == pressed.Get();
  Send(pressed, &IPointerHandler::OnPointerUp, pointer);
  if (clicked) Send(pressed, &IPointerHandler::OnPointerClick, pointer);
  if (pointer.IsDragging) Send(dragged, &IDragHandler::OnEndDrag, pointer);
}

}  // namespace Kelvane
