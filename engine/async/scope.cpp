/*
 * Tracks which scope the running code belongs to and tears down an ended scope once none of its
 * code is on the call stack. Entries nest through two globals and are counted in the entered scope
 * and all its ancestors, so a parent also waits for its descendants' code. `End` tears down at
 * once or leaves that to the last `Entry` to go.
 */
#include "engine/async/scope.hpp"

#include "engine/async/task_state.hpp"

namespace Kelvane {
namespace {

Scope* currentScope = nullptr;
const Object* currentOwner = nullptr;

std::shared_ptr<Scope>& RootSlot() {
  // Never destroyed: objects with static storage may still ask for it at exit.
  static auto* const root = new std::shared_ptr<Scope>(std::make_shared<Scope>());
  return *root;
}

}  // namespace

Scope::Entry::Entry(Scope& scope, const Object* owner)
    : _scope(scope.shared_from_this()),
      _outerScope(std::exchange(currentScope, &scope)),
      _outerOwner(std::exchange(currentOwner, owner)) {
  for (Scope* entered = &scope; entered; entered = entered->_parent.get()) ++entered->_entries;
}

Scope::Entry::~Entry() {
  currentScope = _outerScope;
  currentOwner = _outerOwner;
  for (Scope* left = _scope.get(); left; left = left->_parent.get()) --left->_entries;
  for (Scope* left = _scope.get(); left; left = left->_parent.get()) {
    if (left->_ended && left->_entries == 0) left->TearDown();
  }
}

Scope& Scope::Root() { return *RootSlot(); }

void Scope::ResetRoot() {
  Root().End();
  // Replaced only after `End`, so code run by the teardown still finds the old root.
  RootSlot() = std::make_shared<Scope>();
}

Scope& Scope::Current() { return currentScope ? *currentScope : Root(); }

const Object* Scope::CurrentOwner() { return currentOwner; }

std::shared_ptr<Scope> Scope::CreateChild() {
  auto child = std::make_shared<Scope>();
  child->_parent = shared_from_this();
  // A child of an ended scope is born ended and is not listed. A task started in it is unwound
  // when its first `Entry` leaves.
  child->_ended = IsEnded();
  if (!child->_ended) _children.push_back(child);
  return child;
}

void Scope::End() {
  _ended = true;
  if (_entries == 0) TearDown();
}

size_t Scope::TaskCount() const {
  size_t count = _tasks.size();
  for (const auto& child : _children) count += child->TaskCount();
  return count;
}

void Scope::TearDown() {
  // Code that the teardown runs may enter this scope and, on leaving, ask for a teardown again.
  if (std::exchange(_tearingDown, true)) return;
  // Leaving the parent's list may drop the last other reference.
  const auto self = shared_from_this();
  if (_parent) std::erase(_parent->_children, self);

  while (!_children.empty()) {
    const auto child = std::move(_children.back());
    _children.pop_back();
    child->End();
  }
  UnwindTasks();
  _owned.Add(Disposable([this] { _cancellation.Cancel(); }));
  _owned.Dispose();
  while (!_finalizers.empty()) {
    Disposable finalizer(std::move(_finalizers.back()));
    // The finalizer is off the list before it runs at the end of this loop body, so one that it
    // adds runs next.
    _finalizers.pop_back();
  }
  // What the finalizers started cannot outlive the scope either.
  UnwindTasks();
  _tearingDown = false;
}

void Scope::UnwindTasks() {
  while (!_tasks.empty()) {
    std::vector<std::shared_ptr<Detail::TaskState>> unwound;
    // Newest first, so that a callee's guards run before its caller's.
    while (!_tasks.empty()) {
      // Held here because `Unwind` takes the task off the scope's list.
      unwound.push_back(_tasks.back());
      unwound.back()->Unwind();
    }
    for (const auto& task : unwound) task->ResumeWaiters();
  }
}

}  // namespace Kelvane
