#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.hpp"

namespace Kelvane {

class Node;

/// Makes tweens. Each is tied to the node that it is given: `co_await Tweens::Scale(node, 1, 0.3f).SetEase(...)`.
namespace Tweens {

/// The form that all others are built on: `begin` runs when the tween starts and gives what shows each eased progress.
Tween Custom(Node& node, float seconds, std::function<std::function<void(float)>()> begin);

/// From whatever `get()` gives when the tween starts to `target`: a number, a vector, a colour or a rotation.
template <class T, class Getter, class Setter>
Tween To(Node& node, Getter get, Setter set, T target, float seconds) {
  return Custom(node, seconds, [get, set, target] {
    return [set, target, start = T(get())](float t) { set(t == 1 ? target : Lerp(start, target, t)); };
  });
}

/// From `start` to `target`.
template <class T, class Setter>
Tween Value(Node& node, T start, T target, float seconds, Setter set) {
  return To(node, [start] { return start; }, std::move(set), target, seconds);
}

/// A member of one of the node's components, such as a colour or an alpha.
template <class T>
Tween Field(Node& node, T& member, std::type_identity_t<T> target, float seconds) {
  return To(node, [&member] { return member; }, [&member](const T& value) { member = value; }, target, seconds);
}

Tween Move(Node& node, Vec3 worldPosition, float seconds);
Tween MoveY(Node& node, float worldY, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
/// The short way round.
Tween Rotate(Node& node, Quat worldRotation, float seconds);
Tween LocalRotate(Node& node, Vec3 degrees, float seconds);
/// By so much from where it is, however many turns that makes.
Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds);

enum class PathType { Linear, CatmullRom };
/// From where the node is through the world points, at an even pace before the ease.
Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

/// Swings out by `punch` and dies away. Vibrato is swings a second; elasticity, from 0 to 1, is how far it swings back.
Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

struct Shake {
  Vec3 Strength{1};
  /// Jolts a second.
  int Vibrato = 10;
  /// Degrees by which a jolt may stray from straight back.
  float Randomness = 90;
  bool FadeOut = true;
};
/// Each ends where it began.
Tween ShakePosition(Node& node, float seconds, Shake shake);
Tween ShakeRotation(Node& node, float seconds, Shake shake);
Tween ShakeScale(Node& node, float seconds, Shake shake);

Tween DelayedCall(Node& node, float seconds, std::function<void()> callback);
Kelvane::Sequence Sequence(Node& node);

/// These reach the tweens that are tied to the node itself, not those of its children.
void KillAll(const Node& node);
void CompleteAll(const Node& node);
void PauseAll(const Node& node);
void PlayAll(const Node& node);
bool IsTweening(const Node& node);

}  // namespace Tweens
}  // namespace Kelvane
