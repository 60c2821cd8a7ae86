#pragma once

#include <memory>

#include "engine/async/scope.hpp"

namespace Kelvane {

/// Base of every class with member coroutines. They belong to its scope, and when it is owned by a `shared_ptr` (as
/// all that a container or a node makes is) they keep its memory alive.
class Object : public std::enable_shared_from_this<Object> {
 public:
  /// Belongs to the scope of the code that creates it.
  Object() : _scope(Scope::Current().shared_from_this()) {}
  /// For a part that `whole` holds by value: it shares the scope of the whole, and its coroutines keep the whole alive.
  explicit Object(const Object* whole) : _whole(whole) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  virtual Scope& GetScope() const { return _whole ? _whole->GetScope() : *_scope; }

  /// Holds this object's memory; empty when nothing shares its ownership.
  std::shared_ptr<const Object> KeepAlive() const { return _whole ? _whole->KeepAlive() : weak_from_this().lock(); }

 private:
  std::shared_ptr<Scope> _scope;
  const Object* _whole = nullptr;
};

}  // namespace Kelvane
