/*
 * Holds what the templates of barriers, movables and fences expose to the views, and applies their
 * shadows and shader slices. A barrier shows one of four shadows for its facing. A movable records
 * its shadow's original place in Awake, and SetLightSourceDirection later lays the shadow from
 * that record. Slices reach the drawables through property blocks, and a small component turns a
 * named part as its figure turns sideways.
 */
#include "game/core_game/view/view_data.hpp"

#include <fmt/format.h>

#include "engine/animation/animator.hpp"
#include "engine/base/errors.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<MovableType>& values) {
  values.Add(MovableType::ANIMAL, "ANIMAL").Add(MovableType::MACHINE, "MACHINE");
}

void PropViewData::Describe(Type<PropViewData>& type) {
  type.Bases<Component>();
  type.Field("_renderer", &PropViewData::_renderer);
}

void BarrierViewData::Describe(Type<BarrierViewData>& type) {
  type.Bases<PropViewData>();
  type.Field("_parentTransform", &BarrierViewData::_parentTransform);
  type.Field("_barrierRotation", &BarrierViewData::_barrierRotation);
  type.Field("_barrierShift", &BarrierViewData::_barrierShift);
  type.Field("_shadowRotation", &BarrierViewData::_shadowRotation);
  type.Field("_shadowShift", &BarrierViewData::_shadowShift);
  type.Field("_customShadows", &BarrierViewData::_customShadows);
  type.Field("_upShadow", &BarrierViewData::_upShadow);
  type.Field("_rightShadow", &BarrierViewData::_rightShadow);
  type.Field("_downShadow", &BarrierViewData::_downShadow);
  type.Field("_leftShadow", &BarrierViewData::_leftShadow);
}

Node& BarrierViewData::CorrectedNode() const { return _parentTransform ? *_parentTransform : Renderer().GetNode(); }

Node* BarrierViewData::ShadowOf(Direction direction) const {
  switch (direction) {
    case Direction::Left:
      return _leftShadow.Get();
    case Direction::Up:
      return _upShadow.Get();
    case Direction::Right:
      return _rightShadow.Get();
    case Direction::Down:
      return _downShadow.Get();
  }
  // Reached only by a value cast from outside the four directions.
  throw ArgumentError(fmt::format("direction: {} is none of the four", static_cast<int>(direction)));
}

void BarrierViewData::ActivateCustomShadow(Direction direction, Vec3 rotation, Vec3 shift) {
  if (CheckObjects()) return;
  Node* shadow = ShadowOf(direction);
  // All four go off before the chosen one goes on, so the shadow of the previous facing does not
  // stay visible.
  DisableShadows();
  shadow->SetActive(true);
  shadow->SetLocalRotation(FromEuler(rotation));
  shadow->SetLocalPosition(shift);
}

void BarrierViewData::DisableShadows() {
  for (const Ref<Node>& shadow : {_upShadow, _downShadow, _rightShadow, _leftShadow}) {
    if (shadow) shadow->SetActive(false);
  }
}

bool BarrierViewData::CheckObjects() const { return !_upShadow || !_rightShadow || !_downShadow || !_leftShadow; }

void MovableViewData::Describe(Type<MovableViewData>& type) {
  type.Bases<PropViewData>();
  type.Field("_animator", &MovableViewData::_animator);
  type.Field("_shadow", &MovableViewData::_shadow);
  type.Field("_movableType", &MovableViewData::_movableType);
  type.Field("_shadowReach", &MovableViewData::_shadowReach);
  type.Field("_sliceOfShadow", &MovableViewData::_sliceOfShadow).Range(0, 63);
}

// SetLightSourceDirection overwrites both values, so the originals are kept here; working from the
// current ones would add up shift and shrinking with each call.
void MovableViewData::Awake() {
  _originalShadowPosition = _shadow->LocalPosition();
  _originalShadowScale = _shadow->LocalScale();
}

void MovableViewData::Start() {
  // One block serves every figure: it is filled and handed to each drawable in one step.
  static PropertyBlock block;
  block.Clear();
  block.SetFloat(ShaderProperties::SliceID, static_cast<float>(_sliceOfShadow));
  for (Drawable* drawable : _shadow->GetComponentsInChildren<Drawable>()) drawable->SetPropertyBlock(block);
}

void MovableViewData::SetLightSourceDirection(Vec3 direction) {
  // The light's y is dropped, so it pushes the shadow along the ground only.
  const Vec3 anchor = GetNode().TransformPoint(_originalShadowPosition) + direction * Vec3(1, 0, 1) * _shadowReach;
  const float height = std::abs(anchor.y - _originalShadowPosition.y);
  // The recorded local y serves as the world height of the ground, so the shadow stays down while
  // the figure rises.
  _shadow->SetPosition({anchor.x, _originalShadowPosition.y, anchor.z});
  // A figure raised by 1.5 has a shadow of half size, and from 3 upwards the scale is 0.
  _shadow->SetLocalScale(_originalShadowScale * (1 - Clamp01(height / MaxShadowDistance)));
}

void AnimalViewData::Describe(Type<AnimalViewData>& type) {
  type.Bases<MovableViewData>();
  type.Field("_bones", &AnimalViewData::_bones);
  type.Field("_shockReference", &AnimalViewData::_shockReference);
}

// Falls back to the root when the rig has no "Head" node, so callers get a node either way.
Node& AnimalViewData::RigHead() const {
  Node* head = GetNode().Find("Head");
  return head ? *head : GetNode();
}

void FencePropView::Describe(Type<FencePropView>& type) {
  type.Bases<Component>();
  type.Field("_renderer", &FencePropView::_renderer);
  type.Field("_sliceNumber", &FencePropView::_sliceNumber).Range(0, 63);
}

void FencePropView::OnEnable() {
  // One block serves every piece: each fills it from its renderer and hands it back at once.
  static PropertyBlock block;
  if (!_renderer) return;
  // Reads the renderer's present values first, because setting the block hands over everything in
  // it.
  _renderer->GetPropertyBlock(block);
  block.SetFloat(ShaderProperties::SliceID, static_cast<float>(_sliceNumber));
  _renderer->SetPropertyBlock(block);
}

void FaceTheViewer::Describe(Type<FaceTheViewer>& type) {
  type.Bases<Component>();
  type.Field("_part", &FaceTheViewer::_part);
  type.Field("_turn", &FaceTheViewer::_turn);
}

void FaceTheViewer::Start() { _node = GetNode().Find(_part); }

void FaceTheViewer::Update() {
  // The x of the forward vector is 0 for a figure facing along Z and 1 or -1 for one fully
  // sideways. A _turn of 40 degrees about Y therefore gives 20 at x = 0.5 and -40 at x = -1.
  const float sideways = GetNode().Forward().x;
  // The rotation is written only when x changes. As the stored value starts at 0, a figure that
  // begins facing along Z keeps the part's own rotation until it turns.
  if (_node && std::exchange(_sideways, sideways) != sideways) _node->SetLocalRotation(FromEuler(_turn * sideways));
}

}  // namespace Kelvane::Zovavod
