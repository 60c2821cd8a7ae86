#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane {

class Object;
namespace Detail {
class TaskState;
}

/// A lifetime that tasks, tweens and subscriptions belong to: the app, a scene, or one spawn of a pooled object.
///
/// Ending it ends its children, unwinds its suspended tasks (their guards run, outside waiters see cancellation),
/// releases what it owns and runs its finalizers. While its own code is on the call stack all that is put off until
/// that code returns or suspends.
class Scope : public std::enable_shared_from_this<Scope> {
 public:
  /// Marks the code that runs during its life as the scope's own.
  class Entry {
   public:
    /// Tasks started here that have no object of their own keep `owner` alive.
    explicit Entry(Scope& scope, const Object* owner = nullptr);
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry();

   private:
    std::shared_ptr<Scope> _scope;
    Scope* _outerScope;
    const Object* _outerOwner;
  };

  /// The scope above all others.
  static Scope& Root();
  /// Ends the root, and so everything, and makes a new one.
  static void ResetRoot();
  /// The scope of the running code.
  static Scope& Current();

  std::shared_ptr<Scope> CreateChild();
  void End();
  bool IsEnded() const { return _ended || (_parent && _parent->IsEnded()); }

  /// Keeps a subscription or a guard until the scope ends.
  void Own(Disposable disposable) { _owned.Add(std::move(disposable)); }
  /// Runs last of all when the scope ends.
  void Finally(std::function<void()> finalizer) { _finalizers.push_back(std::move(finalizer)); }
  /// Cancelled when the scope ends, for work that it asks of a longer-lived one.
  CancellationToken Token() const { return _cancellation.Token(); }

  /// From now on no task of it or of its descendants is resumed: the first step of a shutdown that ends several scopes
  /// one by one.
  void Silence() { _silenced = true; }
  /// For a finalizer whose own work may have started tasks, before it takes away what they use.
  void UnwindTasks();

  /// Unfinished coroutines of this scope and its descendants.
  size_t TaskCount() const;

 private:
  friend class Detail::TaskState;

  static const Object* CurrentOwner();
  bool ResumesTasks() const { return !_tearingDown && !_silenced && (!_parent || _parent->ResumesTasks()); }
  void TearDown();

  std::shared_ptr<Scope> _parent;
  std::vector<std::shared_ptr<Scope>> _children;
  std::list<std::shared_ptr<Detail::TaskState>> _tasks;
  DisposableSet _owned;
  std::vector<std::function<void()>> _finalizers;
  CancellationSource _cancellation;
  /// How many entries of this scope and its descendants are on the call stack.
  int _entries = 0;
  bool _ended = false;
  bool _tearingDown = false;
  bool _silenced = false;
};

}  // namespace Kelvane
