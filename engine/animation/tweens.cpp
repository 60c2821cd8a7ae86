/*
 * Builds ready-made tweens from pairs of functions: one that reads the node when the tween starts,
 * and the mover it returns, which places the node for each eased progress. Plain moves, scales and
 * turns go through Property or Coordinate to To, and from there to Custom. Punches and shakes
 * first lay out keyframes of offsets, which Follow plays from wherever the node is at the start.
 * The functions hold the node by reference, so a tween must not run them once its node is gone.
 */
#include "engine/animation/tweens.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/animation/tween_state.hpp"
#include "engine/base/random.hpp"

namespace Kelvane::Tweens {
namespace {

using Detail::TweenState;
using Mover = TweenState::Mover;

/// Reads where the node is, and gives what puts it at an offset from there.
using Offsetter = std::function<void(Vec3 offset)> (*)(Node&);

// The start is read once, when this is called, and each offset counts from there. Offsets
// therefore don't add up from frame to frame, and a zero offset puts the node back exactly.
std::function<void(Vec3)> OffsetPosition(Node& node) {
  return [&node, start = node.LocalPosition()](Vec3 offset) { node.SetLocalPosition(start + offset); };
}

// The offset multiplies from the right, so it turns the node about its own axes as they stood at
// the start.
std::function<void(Vec3)> OffsetRotation(Node& node) {
  return [&node, start = node.LocalRotation()](Vec3 offset) { node.SetLocalRotation(start * FromEuler(offset)); };
}

// The offset is added, not multiplied: a scale of 2 with an offset of 0.5 shows 2.5.
std::function<void(Vec3)> OffsetScale(Node& node) {
  return [&node, start = node.LocalScale()](Vec3 offset) { node.SetLocalScale(start + offset); };
}

// The offsets are fixed when the tween is made, but the place they count from is read when it
// begins, after any delay.
Tween Follow(Node& node, Offsetter offsetter, Keyframes<Vec3> offsets, float seconds) {
  const auto begin = [&node, offsetter, offsets = std::move(offsets)]() -> Mover {
    return [offsets, place = offsetter(node)](float t) { place(offsets.Evaluate(t)); };
  };
  // Replaces the OutQuad ease that Custom sets, which would bend the times of the keys a second
  // time.
  return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

// Rounds down, but gives at least 2, as the last swing only leads back to zero: 10 a second for
// 0.25 seconds gives 2, and so does 0.1 seconds.
int SwingsIn(float seconds, int vibrato) { return std::max(2, int(float(vibrato) * seconds)); }

/// Each swing is smaller than the last, and takes longer.
Keyframes<Vec3> PunchKeys(Vec3 punch, int swings, float elasticity) {
  Keyframes<Vec3> offsets{{{0, Vec3(0)}}};
  for (int swing = 1; swing <= swings; ++swing) {
    // The gaps grow evenly: four swings end at 0.1, 0.3, 0.6 and 1.
    const float time = float(swing * (swing + 1)) / float(swings * (swings + 1));
    // Four swings reach 1, 0.75, 0.5 and 0 of the punch; the forced 0 brings the node home.
    const float reach = swing == swings ? 0 : 1 - float(swing - 1) / float(swings);
    // Even swings go the other way, scaled by the elasticity. At 0 they only return to the start
    // before the next swing out.
    offsets.Keys.push_back({time, punch * reach * (swing % 2 == 1 ? 1 : -Clamp01(elasticity)), Ease::OutQuad});
  }
  return offsets;
}

// The random draws are made here, with the tween, so a tween that repeats shows the same jolts in
// each pass.
Keyframes<Vec3> ShakeKeys(const Shake& shake, float seconds) {
  const int jolts = SwingsIn(seconds, shake.Vibrato);
  Keyframes<Vec3> offsets{{{0, Vec3(0)}}};
  for (int jolt = 1; jolt < jolts; ++jolt) {
    const float time = float(jolt) / float(jolts);
    Vec3 direction;
    // Each axis draws its own angle around 180 degrees times the jolt, so the sign tends to flip
    // from jolt to jolt. With a randomness of 90, jolt 1 falls between 90 and 270 degrees, where
    // the cosine is never positive; a draw of 0.5 gives 225 degrees, about -0.71.
    for (int axis = 0; axis < 3; ++axis) {
      direction[axis] =
          std::cos(glm::radians(180 * float(jolt) + Random::Effects().Range(-1.f, 1.f) * shake.Randomness));
    }
    offsets.Keys.push_back({time, shake.Strength * direction * (shake.FadeOut ? 1 - time : 1)});
  }
  // The loop stops one jolt short to leave time 1 to this key, which brings the node back even
  // without a fade.
  offsets.Keys.push_back({1, Vec3(0)});
  return offsets;
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  constexpr int StepsPerLeg = 12;
  // Indexes past either end repeat the end point, as the first and last legs lack a neighbour on
  // one side.
  const auto at = [&](ptrdiff_t index) { return points[std::clamp<ptrdiff_t>(index, 0, std::ssize(points) - 1)]; };
  std::vector<Vec3> smooth;
  for (ptrdiff_t leg = 0; leg + 1 < std::ssize(points); ++leg) {
    for (int step = 0; step < StepsPerLeg; ++step) {
      // Step 0 is the leg's first point itself, and the leg's end is left to the next leg, so no
      // point is doubled. Three points give 2 * 12 + 1 = 25.
      smooth.push_back(glm::catmullRom(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), float(step) / StepsPerLeg));
    }
  }
  // Needs at least one point, which Path ensures by putting the node's position first.
  smooth.push_back(points.back());
  return smooth;
}

/// The points, keyed by the distance along them.
Keyframes<Vec3> Measured(const std::vector<Vec3>& points) {
  Keyframes<Vec3> way;
  for (const Vec3& point : points) {
    // Points at x = 0, 3 and 7 get the keys 0, 3 and 7, so a long leg takes its share of the time.
    const float leg = way.Keys.empty() ? 0 : glm::distance(way.Keys.back().Value, point);
    way.Keys.push_back({way.EndTime() + leg, point, Ease::Linear});
  }
  return way;
}

template <class T>
Tween Property(Node& node, auto get, auto set, T target, float seconds) {
  return To(
      node, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); }, target, seconds);
}

/// One axis of a position, leaving the others to whoever else moves them.
Tween Coordinate(Node& node, auto get, auto set, int axis, float target, float seconds) {
  const auto place = [&node, get, set, axis](float value) {
    // Read again at each step, not kept from the start, so tweens on two axes of one node can run
    // together.
    Vec3 position = (node.*get)();
    position[axis] = value;
    (node.*set)(position);
  };
  return To(node, [&node, get, axis] { return (node.*get)()[axis]; }, place, target, seconds);
}

}  // namespace

Tween Custom(Node& node, float seconds, std::function<Mover()> begin) {
  return Tween(TweenState::Launch(node, seconds, std::move(begin))).SetEase(Ease::OutQuad);
}

Tween Move(Node& node, Vec3 worldPosition, float seconds) {
  return Property(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween MoveY(Node& node, float worldY, float seconds) {
  return Coordinate(node, &Node::Position, &Node::SetPosition, 1, worldY, seconds);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
  return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween LocalMoveX(Node& node, float x, float seconds) {
  return Coordinate(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
  return Coordinate(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
  return Property(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }

Tween Rotate(Node& node, Quat worldRotation, float seconds) {
  return Property(node, &Node::Rotation, &Node::SetRotation, worldRotation, seconds);
}

// The angles become a single orientation here, so 360 degrees about an axis is no turn at all;
// LocalRotateBy keeps whole turns.
Tween LocalRotate(Node& node, Vec3 degrees, float seconds) {
  return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, FromEuler(degrees), seconds);
}

Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds) {
  return Custom(node, seconds, [&node, degrees]() -> Mover {
    // Scales the degrees before they become a rotation: 720 degrees at a quarter of the way is a
    // turn of 180.
    return [degrees, turn = OffsetRotation(node)](float t) { turn(degrees * t); };
  });
}

Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathType type) {
  return Custom(node, seconds, [&node, points = std::move(points), type]() mutable -> Mover {
    // Changes the function's own copy of the points, so it must run only once per tween: a second
    // run would add another start.
    points.insert(points.begin(), node.Position());
    return [&node, way = Measured(type == PathType::Linear ? points : Smoothed(points))](float t) {
      // Turns progress into distance: halfway along a path of length 7 looks up 3.5.
      node.SetPosition(way.Evaluate(t * way.EndTime()));
    };
  });
}

Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Follow(node, OffsetPosition, PunchKeys(punch, SwingsIn(seconds, vibrato), elasticity), seconds);
}

Tween PunchRotation(Node& node, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  return Follow(node, OffsetRotation, PunchKeys(degrees, SwingsIn(seconds, vibrato), elasticity), seconds);
}

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Follow(node, OffsetScale, PunchKeys(punch, SwingsIn(seconds, vibrato), elasticity), seconds);
}

Tween ShakePosition(Node& node, float seconds, Shake shake) {
  return Follow(node, OffsetPosition, ShakeKeys(shake, seconds), seconds);
}

Tween ShakeRotation(Node& node, float seconds, Shake shake) {
  return Follow(node, OffsetRotation, ShakeKeys(shake, seconds), seconds);
}

Tween ShakeScale(Node& node, float seconds, Shake shake) {
  return Follow(node, OffsetScale, ShakeKeys(shake, seconds), seconds);
}

// With nothing to show, the tween only lets its time pass, and the callback hangs on its
// completion.
Tween DelayedCall(Node& node, float seconds, std::function<void()> callback) {
  return Custom(node, seconds, nullptr).OnComplete(std::move(callback));
}

// Skips Custom, so the sequence as a whole doesn't get the OutQuad ease.
Kelvane::Sequence Sequence(Node& node) { return Kelvane::Sequence(TweenState::Launch(node, 0, nullptr)); }

// AllOf returns its own list of handles, so the loop doesn't walk a list that ending a tween could
// change.
void KillAll(const Node& node) { std::ranges::for_each(TweenState::AllOf(node), &Tween::Kill); }
void CompleteAll(const Node& node) { std::ranges::for_each(TweenState::AllOf(node), &Tween::Complete); }
void PauseAll(const Node& node) { std::ranges::for_each(TweenState::AllOf(node), &Tween::Pause); }
void PlayAll(const Node& node) { std::ranges::for_each(TweenState::AllOf(node), &Tween::Play); }
bool IsTweening(const Node& node) { return !TweenState::AllOf(node).empty(); }

}  // namespace Kelvane::Tweens
