#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/host/input_event.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {

class Node;

/// Takes the player's presses to the components that handle them: to the interface first, and where that has nothing,
/// to the field. There is one at a time.
class EventSystem {
 public:
  EventSystem();
  EventSystem(const EventSystem&) = delete;
  ~EventSystem();

  /// Throws when there is none.
  static EventSystem& Current();
  static bool Exists();

  /// Records the event in `Input` and routes it.
  void Handle(const InputEvent& event);

  /// No press reaches anything while a lock is held. A lock that `BreakLock` has let go logs the error when its holder
  /// lets go of it too, if one is given.
  Disposable Lock(std::string alreadyReleased = {});
  /// While this lock is held a press reaches only the node and what lies under it, and only where it is in front.
  Disposable LockExcept(Node& subtree);
  /// Above every lock: while this is held a press reaches only the node and what lies under it, whatever else is
  /// locked. For what plays over the whole app, such as a full-screen ad, while the app blocks its own input.
  Disposable TakeOver(Node& subtree);
  bool IsLocked() const { return !_locks->empty() || !_takeOvers->empty(); }
  /// Whether the locks let a press reach the node.
  bool Admits(const Node& node) const;
  /// For debugging: lets go of the oldest lock, whoever holds it.
  void BreakLock();

  /// The interface's nodes that catch a press on that pixel, the front one first.
  static std::vector<Node*> RaycastInterface(Vec2 pixel);
  /// What draws the interface gives its nodes under a pixel, the back one first. The canvases, which stand above
  /// the input, give this; until then no press reaches the interface.
  using InterfaceHits = std::vector<Node*> (*)(Vec2 pixel);
  static void SetInterfaceHits(InterfaceHits hits);
  /// The node whose handlers a press on that pixel would reach.
  Node* HandlerAt(Vec2 pixel) const;

 private:
  struct Press {
    Pointer State;
    Ref<Node> Pressed;
    /// The nodes whose drag handlers may take the press, nearest first.
    std::vector<Ref<Node>> MayDrag;
    Ref<Node> Dragged;
    bool DragAsked = false;
    /// The frame of the last movement: a pointer that rests through a frame has no movement left to release with.
    int64_t MovedFrame = 0;
  };

  /// The interface's nodes that catch the press, front first, or else the field's node under it.
  std::vector<Node*> NodesAt(Vec2 pixel) const;
  Node* NodeAt(Vec2 pixel) const;
  /// The node, unless the locks keep presses from it.
  Node* AdmittedHandler(Node* node) const;
  bool IsWhollyLocked() const;
  void Begin(Vec2 position);
  void Move(Vec2 position);
  void End(bool mayClick);

  std::optional<Press> _press;
  /// What each lock exempts, if anything. Shared with the guards, which may outlive the system.
  std::shared_ptr<std::map<int, std::optional<Ref<Node>>>> _locks =
      std::make_shared<std::map<int, std::optional<Ref<Node>>>>();
  /// The newest take-over decides; shared with the guards like the locks.
  std::shared_ptr<std::map<int, Ref<Node>>> _takeOvers = std::make_shared<std::map<int, Ref<Node>>>();
  int _nextLock = 0;
};

}  // namespace Kelvane
