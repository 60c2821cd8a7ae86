/*
 * Places the nodes of level objects and keeps their visuals, shadows and dust in step with the
 * model. Initialize takes over the view data's node, which DeInitialize destroys. A barrier adds
 * corrections for its facing; a movable shifts its node to its front block, then lets state
 * changes switch its dust and LateUpdate lay its shadow. Construct must come before a movable's
 * Initialize, which already reads the injected selector.
 */
#include "game/core_game/view/in_game_view.hpp"

#include "engine/render/model_renderer.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/effects/effect_pools.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/view/transform_follower.hpp"

namespace Kelvane::Zovavod {
namespace {

bool IsAnyOf(ElementState state, std::initializer_list<ElementState> states) {
  return std::ranges::find(states, state) != states.end();
}

}  // namespace

void InGameView::Describe(Type<InGameView>& type) { type.Bases<Component, IGameView>(); }

Vec3 InGameView::WorldPosition() const { return GetNode().Position(); }

void InGameView::SetWorldPosition(Vec3 position) { GetNode().SetPosition(position); }

// Clearing the reference makes a second call do nothing.
void InGameView::DeInitialize() {
  if (_visual) _visual->Destroy();
  _visual = nullptr;
}

void InGameView::Place(const Prop& model, PropViewData& viewData) {
  _visual = viewData.GetNode();
  SetWorldPosition(model.Position);
  SetupRotation(model.Direction);
}

void InGameView::SetupRotation(Direction direction) {
  GetNode().SetLocalRotation(FromEuler(DirectionToEulerAngles(direction)));
}

void BarrierView::Initialize(Prop& model, PropViewData& viewData) {
  Place(model, viewData);
  auto* barrierData = dynamic_cast<BarrierViewData*>(&viewData);
  // With other view data the reference stays empty, and UpdateView then only turns the node.
  _viewData = barrierData ? Ref<BarrierViewData>(*barrierData) : Ref<BarrierViewData>();
  UpdateView(model);
}

void BarrierView::UpdateView(Prop& model) {
  // The simplified direction is written back, so the model and the lookups below agree on one
  // facing.
  const Direction direction = model.Direction = ToSimplifyRotation(model.Direction);
  SetupRotation(direction);
  if (!_viewData) return;
  const auto find = [direction](const BarrierViewData::Corrections& corrections) {
    const auto found = corrections.find(direction);
    return found == corrections.end() ? std::nullopt : std::optional(found->second);
  };
  Node& corrected = _viewData->CorrectedNode();
  if (const auto rotation = find(_viewData->BarrierRotation())) corrected.SetLocalRotation(FromEuler(*rotation));
  if (const auto shift = find(_viewData->BarrierShift())) corrected.SetLocalPosition(*shift);
  if (!_viewData->CustomShadows()) return;
  const Node* shadow = _viewData->ShadowOf(direction);
  // A facing without a correction keeps the shadow's present rotation and shift. The zeros stand
  // in only for a missing shadow, and then ActivateCustomShadow returns before using them.
  const Vec3 rotation = find(_viewData->ShadowRotation()).value_or(shadow ? ToEuler(shadow->LocalRotation()) : Vec3(0));
  const Vec3 shift = find(_viewData->ShadowShift()).value_or(shadow ? shadow->LocalPosition() : Vec3(0));
  _viewData->ActivateCustomShadow(direction, rotation, shift);
}

void MovableInGameView::Describe(Type<MovableInGameView>& type) {
  type.Bases<InGameView, IMovableGameView>();
  type.Field("_dustTransform", &MovableInGameView::_dustTransform);
  type.Field("_dustSizePerAnimalSize", &MovableInGameView::_dustSizePerAnimalSize);
}

void MovableInGameView::Construct(ShaderLightController& lightController, EffectPools& effectPools,
                                  DustEffectSelector& dustSelector) {
  _lightController = &lightController;
  _effectPools = &effectPools;
  _dustSelector = &dustSelector;
}

void MovableInGameView::Initialize(std::shared_ptr<Movable> model, MovableViewData& viewData) {
  _model = std::move(model);
  _viewData = viewData;
  // No placed node has an all-zero world matrix, so the first LateUpdate is sure to lay the
  // shadow.
  _shadowPlace = Mat4(0);
  Place(*_model, viewData);
  // Snaps the centre of the footprint before the node leaves it for the front block. The opposite
  // shift of the visual below keeps the figure itself where it was.
  AlignToPoint();
  Translate(PropOffset());
  viewData.GetNode().SetLocalPosition(-PropOffset());

  _isDustActive = viewData.GetMovableType() == MovableType::ANIMAL;
  _dustEffectInfo = {.PositionZ = -2 * PropOffset().z,
                     .StartSize = _dustSizePerAnimalSize * static_cast<float>(_model->Length()),
                     .Look = _dustSelector->Current()};
  // Subscribes last, because the callback relies on the dust flag and the effect settings made
  // above.
  _stateChanged = _model->ElementState.Subscribe([this](ElementState state) {
    if (_isDustActive) SetDustActive(RaisesDust(state));
  });
}

void MovableInGameView::DeInitialize() {
  InGameView::DeInitialize();
  // Ends the subscription before the dust, so that no later state change can start it again.
  _stateChanged.Dispose();
  SetDustActive(false);
  _model.reset();
}

// Turns first, since Translate works in the node's new rotation. Twice the offset brings the node
// to the other end of the same footprint: at length 4 it moves two cells, at length 2 none. The
// model's Direction is left to the caller.
void MovableInGameView::TurnToOppositeDirection() {
  SetupRotation(GetOpposite(_model->Direction));
  Translate(PropOffset() * 2.f);
}

void MovableInGameView::SetDustActive(bool isActive) {
  if (!isActive) {
    // Letting go of the borrowed effect is what ends the dust; a repeated true keeps the one
    // already playing.
    _dustEffect = {};
  } else if (!_dustEffect) {
    _dustEffect = _effectPools->Get<DustEffect>();
    _dustEffect->Play(*_dustTransform, _dustEffectInfo);
  }
}

// Passing true only lets later state changes raise dust again; it starts none by itself.
void MovableInGameView::SetActiveDustObject(bool isActive) {
  _isDustActive = isActive;
  if (!isActive) SetDustActive(false);
}

void MovableInGameView::LateUpdate() {
  if (!_viewData) return;
  const Mat4& place = _viewData->GetNode().WorldMatrix();
  // The shadow is laid again only when the visual's world matrix has changed, so a change of the
  // sun alone does not move it.
  if (std::exchange(_shadowPlace, place) != place) _viewData->SetLightSourceDirection(_lightController->SunDirection());
}

// Length 2 gives zero, as the front block is then the whole footprint; length 4 gives one cell.
Vec3 MovableInGameView::PropOffset() const {
  return -Axis::Forward * static_cast<float>(_model->Length() - 2) * (Grid::CellSize / 2);
}

// Rounds x and z to tenths of a cell and puts y at 0: 2.34 cells becomes 2.3.
void MovableInGameView::AlignToPoint() {
  constexpr float Step = Grid::CellSize / 10;
  const Vec3 position = WorldPosition();
  SetWorldPosition(Vec3(RoundToInt(position.x / Step), 0, RoundToInt(position.z / Step)) * Step);
}

void MovableInGameView::Translate(Vec3 localOffset) {
  SetWorldPosition(WorldPosition() + GetNode().Rotation() * localOffset);
}

void AnimalInGameView::Describe(Type<AnimalInGameView>& type) {
  type.Bases<MovableInGameView>();
  type.Field("_headFollower", &AnimalInGameView::_headFollower);
}

void AnimalInGameView::Initialize(std::shared_ptr<Movable> model, MovableViewData& viewData) {
  _animalViewData = viewData.GetNode().RequireComponent<AnimalViewData>();
  // The skin is looked up before the model is moved from on the next line.
  viewData.Renderer().SetSkin(_propsSetup->Setup->GetPropSkin(model->VariantType, model->SkinName).ModelSkin);
  MovableInGameView::Initialize(std::move(model), viewData);
  _headFollower->Initialize(_animalViewData->RigHead());
}

void AnimalInGameView::DeInitialize() {
  // The follower lets go of the head before the visual that holds it is destroyed.
  _headFollower->DeInitialize();
  MovableInGameView::DeInitialize();
}

Node& AnimalInGameView::HeadPoint() const { return _headFollower->GetNode(); }

// Animals list the states that raise dust, so a new state raises none until it is added; the other
// movables list those that do not.
bool AnimalInGameView::RaisesDust(ElementState state) const {
  using enum ElementState;
  return IsAnyOf(state, {OnRoad, Waiting, WaitingRoad, WaitingFinishLine, HitFarmer, Chasing, WolfEating, Howling});
}

bool CartInGameView::RaisesDust(ElementState state) const {
  using enum ElementState;
  return !IsAnyOf(state, {Idle, DizzyStars, InStack});
}

bool FarmerInGameView::RaisesDust(ElementState state) const {
  using enum ElementState;
  return !IsAnyOf(state, {Idle, Dizzy, Shocked});
}

bool WolfInGameView::RaisesDust(ElementState state) const {
  using enum ElementState;
  return !IsAnyOf(state, {Idle, Dizzy, DizzyStars, WolfEating});
}

}  // namespace Kelvane::Zovavod
