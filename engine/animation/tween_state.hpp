#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Detail {

/// What the handles of one tween share. A sequence is a tween with children.
class TweenState {
 public:
  /// Takes the eased progress, 0 at the start and 1 at the end.
  using Mover = std::function<void(float progress)>;

  struct Child {
    float Start;
    std::shared_ptr<TweenState> State;
  };

  /// Lets it play by itself, in the scope of its node.
  static std::shared_ptr<TweenState> Launch(Node& target, float seconds, std::function<Mover()> begin);
  static std::vector<Tween> AllOf(const Node& target);

  float TotalSeconds() const;
  void Add(float start, std::shared_ptr<TweenState> child);
  void Complete();
  void Kill();

  /// Called once, when the delay is over.
  std::function<Mover()> Begin;
  std::function<float(float)> Easing;
  std::function<void()> OnStart, OnUpdate, OnComplete;
  CompletionSource<> Ended;

  float Seconds = 0;
  float Delay = 0;
  float LastAppended = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  bool Unscaled = false;
  bool Paused = false;
  bool Active = true;

 private:
  static Task<> Run(std::shared_ptr<TweenState> tween);

  bool IsOrphaned() const { return _hasTarget && !_target; }
  void Step(float seconds);
  /// Shows the tween as it is so long after its delay.
  void Seek(double time);
  void Show(float progress);
  void ShowChildren(float time);
  void Rewind();
  void Abandon();

  Ref<Node> _target;
  bool _hasTarget = false;
  bool _inSequence = false;
  Mover _move;
  /// In order of their start.
  std::vector<Child> _children;

  bool _begun = false;
  double _elapsed = 0;
  int _loop = 0;
  /// Where the last Show left the children.
  float _shownTime = 0;
  /// As a child: whether it has been shown its start, and its end, in this pass of its sequence.
  bool _entered = false;
  bool _passed = false;
};

}  // namespace Kelvane::Detail
